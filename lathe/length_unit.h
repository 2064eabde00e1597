#pragma once

#include <string_view>

#include "result/expected.h"

namespace lathe {

// The unit of a lathe's pitches and of every length of its geometry.
enum class LengthUnit { Millimetre, Inch };

// The inch, exactly (127/5 mm).
inline constexpr double kMillimetresPerInch = 25.4;

// "mm" or "in".
constexpr std::string_view unitName(LengthUnit unit) {
    return unit == LengthUnit::Inch ? "in" : "mm";
}

// The unit named exactly `text`, "mm" or "in"; else the reason, "takes mm or in, not ...".
result::Expected<LengthUnit> parseLengthUnit(std::string_view text);

} // namespace lathe
