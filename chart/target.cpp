/*
 * Reads a pitch as the user writes it into a Target, and turns a Target into a lead in the lathe's
 * length unit. parseTarget takes off an optional leading module "m" and splits the digits and dots
 * from the suffix. It looks the lower-cased suffix up in kSuffixes, then checks that the number is
 * a positive, normal double. targetLead passes millimetre, inch and TPI targets to lathe::pitchIn
 * through givenPitchUnit, and works out the π-based module and diametral-pitch leads itself; both
 * paths multiply by the start count.
 */
#include "chart/target.h"

#include <cmath>
#include <numbers>

#include "form/quoted.h"
#include "form/value_text.h"

namespace chart {
namespace {

using lathe::kMillimetresPerInch;

// One written unit and the kind it selects; the empty suffix makes a bare number a pitch in
// millimetres.
struct UnitSuffix {
    std::string_view suffix;
    PitchKind kind;
};

// Matched whole against the lowered suffix, so "MM", "Mm" and "mm" all select millimetres.
constexpr UnitSuffix kSuffixes[] = {
    {"", PitchKind::Millimetre}, {"mm", PitchKind::Millimetre},     {"in", PitchKind::Inch},
    {"tpi", PitchKind::Tpi},     {"dp", PitchKind::DiametralPitch},
};

// Lowers only ASCII capitals and leaves every other byte as it is.
std::string lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// A number too large or too small for a double reads as 0, which no pitch is.
double numberValue(std::string_view number) {
    return form::plainDecimal(number).value_or(0);
}

} // namespace

result::Expected<Target> parseTarget(std::string_view text) {
    Target target;
    std::string_view rest = text;
    // "m1.5" is a module with rest "1.5"; a lone "m" or "mm…" is not, and then fails below for
    // having no number in front.
    const bool module = rest.starts_with('m') && rest.size() > 1 && rest[1] != 'm';
    if (module) {
        target.kind = PitchKind::Module;
        rest.remove_prefix(1);
    }
    // Checked before the number is cut, so "-2mm" gets the sign's reason rather than "not a
    // number".
    if (rest.starts_with('-'))
        return result::Unexpected("a pitch must be positive");
    // When the text is all digits and dots, npos makes the substr below take the whole rest.
    const std::size_t numberEnd = rest.find_first_not_of("0123456789.");
    target.number = rest.substr(0, numberEnd);
    const std::string suffix = lowered(rest.substr(target.number.size()));
    const bool digits = target.number.find_first_of("0123456789") != std::string::npos;
    // Rejects "." or "mm" with no digits, and "1.2.3", where the first and last dots differ; a
    // single dot or no dot passes.
    if (!digits || target.number.find('.') != target.number.rfind('.'))
        return result::Unexpected("not a number with a unit");
    if (!module) {
        const UnitSuffix* unit = nullptr;
        for (const UnitSuffix& candidate : kSuffixes)
            if (candidate.suffix == suffix)
                unit = &candidate;
        // The message quotes the suffix as typed, not lowered.
        if (!unit)
            return result::Unexpected("unknown unit " +
                                      form::quotedValue(rest.substr(target.number.size())) +
                                      " (use mm, in, tpi, dp, or m before a module)");
        target.kind = unit->kind;
    } else if (!suffix.empty()) {
        return result::Unexpected("a module takes no unit after its number");
    }
    const double value = numberValue(target.number);
    // Written as a negation so that NaN fails as well, and an unreadable number (read as 0) fails
    // with it.
    if (!(value > 0))
        return result::Unexpected("a pitch must be positive");
    // Rejects positive values that are not normal doubles, such as subnormals and infinity.
    if (!std::isnormal(value))
        return result::Unexpected("out of range");
    return target;
}

bool isPiBased(PitchKind kind) {
    return kind == PitchKind::Module || kind == PitchKind::DiametralPitch;
}

// Only module and DP targets get past the first branch. Module 1.5 on a mm lathe gives π·1.5 ≈
// 4.712; 24 DP on an inch lathe gives π/24 ≈ 0.1309; two starts double either.
double targetLead(const Target& target, LengthUnit unit, int starts) {
    // A length or TPI converts as a lathe file's pitch does, so that both give the same double.
    if (const std::optional<lathe::PitchUnit> given = givenPitchUnit(target.kind))
        return lathe::pitchIn({*given, target.number}, unit) * starts;
    constexpr double pi = std::numbers::pi;
    // For a Target from parseTarget, v is positive, so the DP division never divides by zero.
    const double v = numberValue(target.number);
    const bool mm = unit == LengthUnit::Millimetre;
    const double lead = target.kind == PitchKind::Module
                            ? (mm ? pi * v : pi * v / kMillimetresPerInch)
                            : (mm ? kMillimetresPerInch * pi / v : pi / v);
    return lead * starts;
}

std::optional<lathe::PitchUnit> givenPitchUnit(PitchKind kind) {
    switch (kind) {
    case PitchKind::Millimetre:
        return lathe::PitchUnit::Millimetre;
    case PitchKind::Inch:
        return lathe::PitchUnit::Inch;
    case PitchKind::Tpi:
        return lathe::PitchUnit::Tpi;
    case PitchKind::Module:
    case PitchKind::DiametralPitch:
        break;
    }
    return std::nullopt;
}

} // namespace chart
