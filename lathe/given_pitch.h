#pragma once

#include <string>
#include <string_view>

#include "lathe/length_unit.h"
#include "result/expected.h"

namespace lathe {

// The unit a pitch is written in: a length (in the lathe file's unit when none is written) or
// threads per inch.
enum class PitchUnit { FileUnit, Millimetre, Inch, Tpi };

// A pitch as a lathe file gives it: "1.5", "1.5mm", "0.0625in", "19tpi".
struct GivenPitch {
    PitchUnit unit = PitchUnit::FileUnit;
    std::string number; // a positive plain decimal, as written
};

// Reads a positive plain decimal followed by nothing, "mm", "in" or "tpi". Returns the reason
// when `text` is not one.
result::Expected<GivenPitch> parseGivenPitch(std::string_view text);

// The pitch as a gearbox's plate gives it: "14 TPI", "1.5 mm", "0.0625 in"; the number alone in
// the file's unit.
std::string plateText(const GivenPitch& pitch);

// The pitch in `unit`, in double precision: 25.4 / t (mm) or 1 / t (in) for t TPI, p / 25.4 for
// p mm on an inch lathe, x * 25.4 for x in on a mm lathe.
double pitchIn(const GivenPitch& pitch, LengthUnit unit);

// The box text of the pitch in `unit`: the number as written when it needs no conversion, else
// the shortest text that reads back as pitchIn's double.
std::string pitchBoxText(const GivenPitch& pitch, LengthUnit unit);

} // namespace lathe
