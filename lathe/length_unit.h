#pragma once

#include <string_view>

namespace lathe {

enum class LengthUnit { Millimetre, Inch };

inline constexpr double kMillimetresPerInch = 25.4;

// "mm" or "in".
inline std::string_view unitName(LengthUnit unit) {
    return unit == LengthUnit::Inch ? "in" : "mm";
}

} // namespace lathe
