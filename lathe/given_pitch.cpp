#include "lathe/given_pitch.h"

#include <array>
#include <charconv>
#include <cmath>

#include "form/quoted.h"

namespace lathe {
namespace {

struct Suffix {
    std::string_view text;
    PitchUnit unit;
};

// Longest first, so that "tpi" is not taken for a number followed by "i".
constexpr Suffix kSuffixes[] = {
    {"tpi", PitchUnit::Tpi}, {"mm", PitchUnit::Millimetre}, {"in", PitchUnit::Inch}};

double decimalValue(std::string_view number) {
    double value = 0;
    std::from_chars(number.data(), number.data() + number.size(), value);
    return value;
}

} // namespace

result::Expected<GivenPitch> parseGivenPitch(std::string_view text) {
    GivenPitch pitch;
    std::string_view number = text;
    for (const Suffix& suffix : kSuffixes) {
        if (number.ends_with(suffix.text)) {
            number.remove_suffix(suffix.text.size());
            pitch.unit = suffix.unit;
            break;
        }
    }
    const bool plainDecimal = number.find_first_of("0123456789") != std::string_view::npos &&
                              number.find_first_not_of("0123456789.") == std::string_view::npos &&
                              number.find('.') == number.rfind('.');
    if (!plainDecimal || !std::isnormal(decimalValue(number)))
        return result::Unexpected("takes a positive number, optionally with mm, in or tpi, not " +
                                  form::quotedValue(text));
    pitch.number = number;
    return pitch;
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
        return mm ? kMillimetresPerInch / v : 1 / v;
    }
    return v;
}

std::string pitchBoxText(const GivenPitch& pitch, LengthUnit unit) {
    const bool mm = unit == LengthUnit::Millimetre;
    const bool asWritten = pitch.unit == PitchUnit::FileUnit ||
                           (pitch.unit == PitchUnit::Millimetre && mm) ||
                           (pitch.unit == PitchUnit::Inch && !mm);
    if (asWritten)
        return pitch.number;
    std::array<char, 32> buffer{};
    const auto written =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), pitchIn(pitch, unit));
    return std::string(buffer.data(), written.ptr);
}

} // namespace lathe
