#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lathe/geometry.h"
#include "lathe/given_pitch.h"
#include "lathe/lathe_file.h"
#include "lathe/lathe_reason.h"
#include "result/expected.h"

namespace lathe {

// A length of the geometry as a key gave it, converted into the file's unit once every line is in.
struct GivenLength {
    std::string_view key;
    double* at = nullptr; // into KeyValues::geometry, which holds it as written until then
    std::string number;   // as written, without its unit
    std::optional<LengthUnit> unit;
    bool banjoFigure = false; // a stud distance or the slot's reach: within banjoReach
};

// What the keys of a lathe file have given so far; the reader makes the lathe of it once every
// line is in. Not copied or moved while lines are read, as `lengths` point into `geometry`.
struct KeyValues {
    Lathe lathe;
    double module = 0;                // in millimetres; 0 until module= is read
    double diametralPitch = 0;        // per inch; 0 until diametral_pitch= is read
    Geometry geometry;                // lengths as the file gives them
    std::vector<GivenLength> lengths; // each length of `geometry` that a key gave
    std::vector<GivenPitch> settings; // converted once the unit is known
    std::vector<std::string> pair;
    std::vector<std::string> spindles;
    std::optional<GivenPitch> leadScrewPitch; // lead_screw_pitch=, or lead_screw='s own
    ThreadDial dial;                          // its gears and marks as read; its pitch at the end
};

// Reads the value of the key `name` into `into`; else the reason, naming the key.
using ReadValue = result::Expected<void, Reason> (*)(std::string_view name, std::string_view value,
                                                     KeyValues& into);

// What spindle_gears= holds when the first gear of a train is one of the change gears.
inline constexpr std::string_view kFromChangeGears = "change_gears";

// The readers of the table of keys (lathe/lathe_keys.h), one for each grammar of a value. Each
// is a ReadValue.

// 1, the only format version.
result::Expected<void, Reason> readVersion(std::string_view name, std::string_view value,
                                           KeyValues& into);
// Any UTF-8 text, the lathe's name.
result::Expected<void, Reason> readName(std::string_view name, std::string_view value,
                                        KeyValues& into);
// mm or in.
result::Expected<void, Reason> readUnit(std::string_view name, std::string_view value,
                                        KeyValues& into);
// One PITCH, the lead screw's: a lathe without a gearbox, its existing pair 1:1.
result::Expected<void, Reason> readLeadScrew(std::string_view name, std::string_view value,
                                             KeyValues& into);
// PITCH, ...: the gearbox's settings.
result::Expected<void, Reason> readGearbox(std::string_view name, std::string_view value,
                                           KeyValues& into);
// S,L: two tooth counts.
result::Expected<void, Reason> readGearboxPair(std::string_view name, std::string_view value,
                                               KeyValues& into);
// TEETH[xCOUNT], ...: the change gears on hand, equal ones counted together.
result::Expected<void, Reason> readGearCounts(std::string_view name, std::string_view value,
                                              KeyValues& into);
// TEETH, ... or change_gears.
result::Expected<void, Reason> readSpindleGears(std::string_view name, std::string_view value,
                                                KeyValues& into);
// LOW..HIGH, tooth counts with LOW <= HIGH: the new gears the lathe can take.
result::Expected<void, Reason> readNewGears(std::string_view name, std::string_view value,
                                            KeyValues& into);
// 1 or 2, the intermediate studs the banjo takes.
result::Expected<void, Reason> readStuds(std::string_view name, std::string_view value,
                                         KeyValues& into);
// One PITCH, the lead screw's on a lathe with a gearbox, for the thread dial.
result::Expected<void, Reason> readLeadScrewPitch(std::string_view name, std::string_view value,
                                                  KeyValues& into);
// TEETH, ...: the thread dial's gears.
result::Expected<void, Reason> readThreadDial(std::string_view name, std::string_view value,
                                              KeyValues& into);
// A whole number above 0: the thread dial's marks.
result::Expected<void, Reason> readDialMarks(std::string_view name, std::string_view value,
                                             KeyValues& into);
// A number above 0, in millimetres; not with diametral_pitch=.
result::Expected<void, Reason> readModule(std::string_view name, std::string_view value,
                                          KeyValues& into);
// A number above 0, per inch; not with module=.
result::Expected<void, Reason> readDiametralPitch(std::string_view name, std::string_view value,
                                                  KeyValues& into);

// Whether a length may be 0 and whether it is a banjo's figure, which a lathe has within reach.
enum class LengthKind { ZeroOrMore, ZeroOrMoreOnBanjo, PositiveOnBanjo };

// The whole of `value` as one length, a number with mm or in after it or none, into `at`; else
// the reason, naming the key `name`.
result::Expected<void, Reason> readOneLength(std::string_view name, std::string_view value,
                                             KeyValues& into, double& at, LengthKind kind);
// LOW..HIGH with LOW <= HIGH, or one length for a range of one, into `at`: a unit after HIGH is
// LOW's too, one after each is the same. Else the reason, naming the key `name`.
result::Expected<void, Reason> readLengthRange(std::string_view name, std::string_view value,
                                               KeyValues& into, LengthRange& at, LengthKind kind);

// A length of 0 or more, into the geometry's `length`.
template <auto length>
result::Expected<void, Reason> readLength(std::string_view name, std::string_view value,
                                          KeyValues& into) {
    return readOneLength(name, value, into, into.geometry.*length, LengthKind::ZeroOrMore);
}

// LOW..HIGH of lengths of 0 or more on the banjo, or one length, into the geometry's `range`.
template <auto range>
result::Expected<void, Reason> readRange(std::string_view name, std::string_view value,
                                         KeyValues& into) {
    return readLengthRange(name, value, into, (into.geometry.*range).emplace(),
                           LengthKind::ZeroOrMoreOnBanjo);
}

// A length on the banjo above 0, or LOW..HIGH of them, into the geometry's `range`.
template <auto range>
result::Expected<void, Reason> readPositiveRange(std::string_view name, std::string_view value,
                                                 KeyValues& into) {
    return readLengthRange(name, value, into, into.geometry.*range, LengthKind::PositiveOnBanjo);
}

} // namespace lathe
