#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "lathe/given_pitch.h"
#include "lathe/length_unit.h"
#include "result/expected.h"

namespace chart {

// The unit of the lengths in the boxes (the pitches of the lathe's settings, and so the unit in
// which the calculation compares the pitch to cut), as the lathe file gives it.
using lathe::LengthUnit;

// How a thread's pitch is given.
enum class PitchKind {
    Millimetre,     // pitch in mm
    Inch,           // pitch in inches
    Tpi,            // threads per inch
    Module,         // worm module m: lead π·m mm
    DiametralPitch, // worm diametral pitch DP: lead π/DP inch
};

// A pitch to cut, as written: its kind and its positive decimal number ("1.5", "13", "4.5").
struct Target {
    PitchKind kind = PitchKind::Millimetre;
    std::string number;
};

// Reads a target as the user writes it: "1.5" or "1.5mm", "0.0625in", "19tpi", "m1.5" (module),
// "24dp"; units in any case except the module's "m". Fails with the reason when it is not one.
result::Expected<Target> parseTarget(std::string_view text);

// The target's lead in `unit`, in double precision and in this order of operations, so that a
// chart row and a normal run on the same pitch text agree: 25.4 / t (mm) or 1 / t (in) for t TPI;
// p / 25.4 for p mm on an inch lathe, x * 25.4 for x in on a mm lathe; π·m (mm) or π·m / 25.4 (in)
// for module m; 25.4·π / d (mm) or π / d (in) for d DP; then times `starts`.
double targetLead(const Target& target, LengthUnit unit, int starts);

// The unit of a pitch of `kind` as a lathe file writes it (mm, in or TPI); none for the π-based
// worm leads, which a lathe file does not take.
std::optional<lathe::PitchUnit> givenPitchUnit(PitchKind kind);

bool isPiBased(PitchKind kind);

} // namespace chart
