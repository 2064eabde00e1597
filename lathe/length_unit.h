#pragma once

#include <string_view>

namespace lathe {

// The unit of a lathe's pitches and of every length of its geometry.
enum class LengthUnit { Millimetre, Inch };

// The inch, exactly (127/5 mm).
inline constexpr double kMillimetresPerInch = 25.4;

// "mm" or "in".
constexpr std::string_view unitName(LengthUnit unit) {
    return unit == LengthUnit::Inch ? "in" : "mm";
}

} // namespace lathe
