/*
 * Reads a pitch written as a decimal with an optional mm, in or tpi suffix, and keeps its number
 * text as written. It renders that text for a plate or a box, converting to the lathe's unit when
 * needed. parseGivenPitch strips the first suffix that ends the text, then requires the rest to be
 * a plain decimal that is normal (not zero, subnormal, infinite or NaN). plateText, pitchIn and
 * pitchBoxText all work from the stored text and unit.
 */
#include "lathe/given_pitch.h"

#include <cmath>
#include <optional>

#include "form/quoted.h"
#include "form/shortest_number.h"
#include "form/value_text.h"

namespace lathe {
namespace {

struct Suffix {
    std::string_view text;
    PitchUnit unit;
};

// Longest first, so that "tpi" is not taken for a number followed by "i".
constexpr Suffix kSuffixes[] = {
    {"tpi", PitchUnit::Tpi}, {"mm", PitchUnit::Millimetre}, {"in", PitchUnit::Inch}};

// The number of a GivenPitch, which parseGivenPitch read as a positive plain decimal.
double decimalValue(std::string_view number) {
    // Falls back to 0 if the stored text does not parse; parseGivenPitch stores only texts that
    // did.
    return form::plainDecimal(number).value_or(0);
}

} // namespace

result::Expected<GivenPitch> parseGivenPitch(std::string_view text) {
    GivenPitch pitch;
    std::string_view number = text;
    for (const Suffix& suffix : kSuffixes) {
        // The suffix must end the text directly; whatever precedes it, spaces included, goes to
        // plainDecimal.
        if (number.ends_with(suffix.text)) {
            number.remove_suffix(suffix.text.size());
            pitch.unit = suffix.unit;
            break;
        }
    }
    const std::optional<double> value = form::plainDecimal(number);
    if (!value || !std::isnormal(*value))
        return result::Unexpected("takes a positive number, optionally with mm, in or tpi, not " +
                                  form::quotedValue(text));
    pitch.number = number;
    return pitch;
}

std::string plateText(const GivenPitch& pitch) {
    switch (pitch.unit) {
    case PitchUnit::FileUnit:
        // A pitch in the file's unit is shown bare, with no unit word.
        break;
    case PitchUnit::Millimetre:
        return pitch.number + " mm";
    case PitchUnit::Inch:
        return pitch.number + " in";
    case PitchUnit::Tpi:
        return pitch.number + " TPI";
    }
    return pitch.number;
}

double pitchIn(const GivenPitch& pitch, LengthUnit unit) {
    const double v = decimalValue(pitch.number);
    const bool mm = unit == LengthUnit::Millimetre;
    switch (pitch.unit) {
    case PitchUnit::FileUnit:
        return v;
    case PitchUnit::Millimetre:
        return mm ? v : v / kMillimetresPerInch;
    case PitchUnit::Inch:
        return mm ? v * kMillimetresPerInch : v;
    case PitchUnit::Tpi:
        // TPI inverts: 8 tpi gives 1/8 = 0.125 on an inch lathe, and kMillimetresPerInch / 8 on a
        // millimetre lathe.
        return mm ? kMillimetresPerInch / v : 1 / v;
    }
    return v;
}

std::string pitchBoxText(const GivenPitch& pitch, LengthUnit unit) {
    const bool mm = unit == LengthUnit::Millimetre;
    const bool asWritten = pitch.unit == PitchUnit::FileUnit ||
                           (pitch.unit == PitchUnit::Millimetre && mm) ||
                           (pitch.unit == PitchUnit::Inch && !mm);
    // When no conversion is needed, the text is kept as written, so "1.50mm" on a millimetre lathe
    // gives "1.50"; only converted values go through shortestNumber.
    if (asWritten)
        return pitch.number;
    return form::shortestNumber(pitchIn(pitch, unit));
}

} // namespace lathe
