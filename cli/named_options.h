#pragma once

#include <string_view>
#include <vector>

#include "calc/box_id.h"
#include "calc/form_state.h"
#include "lathe/lathe_file.h"
#include "lathe/length_unit.h"
#include "result/expected.h"

namespace cli {

// How the entries of a named option are read.
enum class EntryKind {
    Verbatim, // any text, as typed
    Pitch,    // a pitch as a chart reads it
    Length,   // a length of 0 or more, optionally with mm or in
    Positive, // a positive number
};

// The run of boxes a named option (--pitch, --gears, ...) sets, from `first` on.
struct BoxRun {
    calc::BoxId first;
    int boxes;
    int minEntries;
    EntryKind kind;
};

// The boxes the named options fill, in the lathe's unit, and the settings given in another unit.
struct NamedOptionBoxes {
    calc::FormState& state;
    lathe::LengthUnit unit;
    std::vector<lathe::GivenSetting>& givenSettings;
};

// Fills `run` from a named option's UTF-8 `value`. A single box (--pitch, --tolerance) takes one
// value, a run of boxes (--existing, --gears, --settings, --spindle) a comma-separated list, and
// its boxes past the list are emptied; blanks around entries are dropped. --pitch and --settings
// take pitches as a chart does ("1.5", "13tpi", "0.0625in", "m1.5", "24dp"), --tolerance a length
// of 0 or more ("0.01", "0.001in"), --gears and --spindle positive numbers; a pitch or length in
// the lathe's unit keeps its text, another becomes the shortest text of its double. --existing
// takes its two texts as typed. Returns the reason when the value is rejected; the boxes are then
// unchanged.
result::Expected<void> fillBoxRun(const NamedOptionBoxes& boxes, const BoxRun& run,
                                  std::string_view value);

} // namespace cli
