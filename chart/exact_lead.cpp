/*
 * Computes a target's lead as an exact rational in the lathe's unit, scaled by the number of
 * starts.
 */
#include "chart/exact_lead.h"

#include "train_search/exact_values.h"

namespace chart {
namespace {

// lathe::kMillimetresPerInch as the exact fraction it is.
mpq_class millimetresPerInch() {
    // 25.4 written as 127/5, so conversions stay exact.
    return mpq_class(127, 5);
}

} // namespace

std::optional<mpq_class> exactTargetLead(const Target& target, LengthUnit unit, int starts) {
    if (isPiBased(target.kind))
        return std::nullopt;
    const std::optional<mpq_class> v = train_search::exactDecimal(target.number);
    // Zero is rejected, so the threads-per-inch division below never divides by zero.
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
        // For example, 8 TPI on a mm lathe gives (127/5)/8 = 127/40, which is 3.175; with 2 starts
        // the lead is 127/20.
        lead = mm ? mpq_class(millimetresPerInch() / *v) : mpq_class(1 / *v);
        break;
    }
    return mpq_class(lead * starts);
}

} // namespace chart
