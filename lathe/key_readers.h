#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lathe/geometry.h"
#include "lathe/given_pitch.h"
#include "lathe/lathe_file.h"
#include "result/expected.h"

namespace lathe {

// What the keys of a lathe file have given so far; the reader makes the lathe of it once every
// line is in.
struct KeyValues {
    Lathe lathe;
    double module = 0;                // in millimetres; 0 until module= is read
    double diametralPitch = 0;        // per inch; 0 until diametral_pitch= is read
    Geometry geometry;                // lengths as the file gives them
    std::vector<GivenPitch> settings; // converted once the unit is known
    std::vector<std::string> pair;
    std::vector<std::string> spindles;
    std::optional<GivenPitch> leadScrewPitch; // lead_screw_pitch=, or lead_screw='s own
    ThreadDial dial;                          // its gears and marks as read; its pitch at the end
};

// Reads the value of the key `name` into `into`; else the reason, naming the key.
using ReadValue = result::Expected<void> (*)(std::string_view name, std::string_view value,
                                             KeyValues& into);

// What spindle_gears= holds when the first gear of a train is one of the change gears.
inline constexpr std::string_view kFromChangeGears = "change_gears";

// The readers of the table of keys (lathe/lathe_keys.h), one for each grammar of a value. Each
// is a ReadValue.

// 1, the only format version.
result::Expected<void> readVersion(std::string_view name, std::string_view value, KeyValues& into);
// Any UTF-8 text, the lathe's name.
result::Expected<void> readName(std::string_view name, std::string_view value, KeyValues& into);
// mm or in.
result::Expected<void> readUnit(std::string_view name, std::string_view value, KeyValues& into);
// One PITCH, the lead screw's: a lathe without a gearbox, its existing pair 1:1.
result::Expected<void> readLeadScrew(std::string_view name, std::string_view value,
                                     KeyValues& into);
// PITCH, ...: the gearbox's settings.
result::Expected<void> readGearbox(std::string_view name, std::string_view value, KeyValues& into);
// S,L: two tooth counts.
result::Expected<void> readGearboxPair(std::string_view name, std::string_view value,
                                       KeyValues& into);
// TEETH[xCOUNT], ...: the change gears on hand, equal ones counted together.
result::Expected<void> readGearCounts(std::string_view name, std::string_view value,
                                      KeyValues& into);
// TEETH, ... or change_gears.
result::Expected<void> readSpindleGears(std::string_view name, std::string_view value,
                                        KeyValues& into);
// 1 or 2, the intermediate studs the banjo takes.
result::Expected<void> readStuds(std::string_view name, std::string_view value, KeyValues& into);
// One PITCH, the lead screw's on a lathe with a gearbox, for the thread dial.
result::Expected<void> readLeadScrewPitch(std::string_view name, std::string_view value,
                                          KeyValues& into);
// TEETH, ...: the thread dial's gears.
result::Expected<void> readThreadDial(std::string_view name, std::string_view value,
                                      KeyValues& into);
// A whole number above 0: the thread dial's marks.
result::Expected<void> readDialMarks(std::string_view name, std::string_view value,
                                     KeyValues& into);
// A number above 0, in millimetres; not with diametral_pitch=.
result::Expected<void> readModule(std::string_view name, std::string_view value, KeyValues& into);
// A number above 0, per inch; not with module=.
result::Expected<void> readDiametralPitch(std::string_view name, std::string_view value,
                                          KeyValues& into);

// The whole of `value` as one length (LOW..HIGH with equal ends too), above 0 when `positive`,
// else of 0 or more; else the reason, naming the key `name`.
result::Expected<double> readOneLength(std::string_view name, std::string_view value,
                                       bool positive);
// LOW..HIGH with LOW <= HIGH, or one length for a range of one; lengths above 0 when `positive`,
// else of 0 or more. Else the reason, naming the key `name`.
result::Expected<LengthRange> readLengthRange(std::string_view name, std::string_view value,
                                              bool positive);

// A length of 0 or more, into the geometry's `length`.
template <auto length>
result::Expected<void> readLength(std::string_view name, std::string_view value, KeyValues& into) {
    return result::store(into.geometry.*length, readOneLength(name, value, false));
}

// LOW..HIGH of lengths of 0 or more, or one length, into the geometry's `range`.
template <auto range>
result::Expected<void> readRange(std::string_view name, std::string_view value, KeyValues& into) {
    return result::store(into.geometry.*range, readLengthRange(name, value, false));
}

// A length above 0, or LOW..HIGH of them, into the geometry's `range`.
template <auto range>
result::Expected<void> readPositiveRange(std::string_view name, std::string_view value,
                                         KeyValues& into) {
    return result::store(into.geometry.*range, readLengthRange(name, value, true));
}

} // namespace lathe
