#include "chart/exact_lead.h"

#include "chart/exact_number.h"

namespace chart {
namespace {

// lathe::kMillimetresPerInch as the exact fraction it is.
mpq_class millimetresPerInch() {
    return mpq_class(127, 5);
}

PitchKind pitchKind(lathe::PitchUnit unit, LengthUnit lengthUnit) {
    switch (unit) {
    case lathe::PitchUnit::Millimetre:
        return PitchKind::Millimetre;
    case lathe::PitchUnit::Inch:
        return PitchKind::Inch;
    case lathe::PitchUnit::Tpi:
        return PitchKind::Tpi;
    case lathe::PitchUnit::FileUnit:
        break;
    }
    return lengthUnit == LengthUnit::Inch ? PitchKind::Inch : PitchKind::Millimetre;
}

} // namespace

std::optional<mpq_class> exactTargetLead(const Target& target, LengthUnit unit, int starts) {
    if (isPiBased(target.kind))
        return std::nullopt;
    const std::optional<mpq_class> v = exactDecimal(target.number);
    if (!v || *v == 0)
        return std::nullopt;
    const bool mm = unit == LengthUnit::Millimetre;
    mpq_class lead;
    switch (target.kind) {
    case PitchKind::Millimetre:
        lead = mm ? *v : mpq_class(*v / millimetresPerInch());
        break;
    case PitchKind::Inch:
        lead = mm ? mpq_class(*v * millimetresPerInch()) : *v;
        break;
    default: // threads per inch
        lead = mm ? mpq_class(millimetresPerInch() / *v) : mpq_class(1 / *v);
        break;
    }
    return mpq_class(lead * starts);
}

std::optional<mpq_class> exactGivenPitch(const lathe::GivenPitch& pitch, LengthUnit unit) {
    return exactTargetLead({pitchKind(pitch.unit, unit), pitch.number}, unit, 1);
}

} // namespace chart
