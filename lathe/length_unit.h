#pragma once

#include <string_view>

#include "result/expected.h"

namespace lathe {

// The unit of a lathe's pitches and of every length of its geometry.
enum class LengthUnit { Millimetre, Inch };

// The inch, exactly (127/5 mm).
inline constexpr double kMillimetresPerInch = 25.4;

// The unit that `unit` is not.
constexpr LengthUnit otherUnit(LengthUnit unit) {
    return unit == LengthUnit::Inch ? LengthUnit::Millimetre : LengthUnit::Inch;
}

// The lengths a banjo's figures (a stud distance, the slot's reach) can have on a lathe: from
// half an inch to 40 inches. Beyond them a figure was most likely written in the other unit.
struct BanjoReach {
    double shortest = 0;
    double longest = 0;
};

constexpr BanjoReach banjoReach(LengthUnit unit) {
    return unit == LengthUnit::Inch ? BanjoReach{0.5, 40} : BanjoReach{12.7, 1016};
}

// "mm" or "in".
constexpr std::string_view unitName(LengthUnit unit) {
    return unit == LengthUnit::Inch ? "in" : "mm";
}

// The unit named exactly `text`, "mm" or "in"; else the reason, "takes mm or in, not ...".
result::Expected<LengthUnit> parseLengthUnit(std::string_view text);

} // namespace lathe
