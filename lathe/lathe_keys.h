#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "lathe/box_groups.h"
#include "lathe/box_writers.h"
#include "lathe/key_readers.h"

namespace lathe {

// What a machinist edits in a lathe file, one value each, in the order of their rows in
// kLatheKeys.
enum class LatheField {
    Name,
    Unit,
    ExistingPair,
    Gears,
    LeadScrew,
    Gearbox,
    SpindleGears,
    FixedGear,
    Module,
    DiametralPitch,
    StudDistance,
    BanjoSlot,
    StudClearance,
    LeadScrewClearance,
    Backlash,
    Studs,
    SecondStudSlot,
    IntermediateStudClearance,
};

// One key of the lathe file, NAME=VALUE at most once a file; or Check1, the box line that the
// editor shows as a field.
struct LatheKey {
    std::string_view name;
    std::optional<LatheField> field{}; // what the editor edits it as; none when it does not show it
    // Reads the value by its grammar; none for Check1, a box line that the form reader reads,
    // listed here as the field the editor shows it as.
    ReadValue read = nullptr;
    // What the value takes, in English, for the reasons that refuse one (whatKeyTakes).
    std::string_view takes{};
    // The groups of boxes it fills, which no other key and no box line may fill too.
    std::array<std::optional<Group>, 2> fills{};
    // How the editable file writes it as box lines, of the one group it fills, where the file
    // gave that group so; none for a key written only as itself.
    std::optional<BoxWriter> boxes{};
    // Whether it belongs to the geometry, which needs module or diametral_pitch and stud_distance.
    bool geometry = false;
};

// The lathe file's grammar: every key, with its value's grammar, its reader and its writer, for
// the reader (lathe_file.cpp), the editable file (lathe_document.cpp) and the chart window's
// editor. A new key is a row here, with its LatheField above when the editor shows it.
inline constexpr LatheKey kLatheKeys[] = {
    // version=1: the format version (optional).
    {.name = "version",
     .read = readVersion,
     .takes = "1, the only format version this program reads"},
    // name=TEXT: the lathe's name, as typed.
    {.name = "name", .field = LatheField::Name, .read = readName, .takes = "UTF-8 text"},
    // unit=mm|in: the length unit of its pitches and of every length below.
    {.name = "unit", .field = LatheField::Unit, .read = readUnit, .takes = "mm or in"},
    // gearbox_pair=S,L: the existing pair with which the gearbox's plate holds.
    {.name = "gearbox_pair",
     .field = LatheField::ExistingPair,
     .read = readGearboxPair,
     .takes = "two tooth counts, S,L",
     .fills = {Group::ExistingPair},
     .boxes = kListedBoxes},
    // gears=TEETH[xCOUNT], ...: the change gears on hand.
    {.name = "gears",
     .field = LatheField::Gears,
     .read = readGearCounts,
     .takes = "tooth counts, each with xCOUNT when there are more",
     .fills = {Group::ChangeGears},
     .boxes = kCountedBoxes},
    // lead_screw=PITCH: a lathe without a gearbox, so one setting, the existing pair 1:1.
    {.name = "lead_screw",
     .field = LatheField::LeadScrew,
     .read = readLeadScrew,
     .takes = "a positive number, optionally with mm, in or tpi",
     .fills = {Group::Settings, Group::ExistingPair}},
    // gearbox=PITCH, ...: the settings as the gearbox's plate gives them.
    {.name = "gearbox",
     .field = LatheField::Gearbox,
     .read = readGearbox,
     .takes = "a positive number, optionally with mm, in or tpi",
     .fills = {Group::Settings},
     .boxes = kListedBoxes},
    // lead_screw_pitch=PITCH: the lead screw's own pitch, where a gearbox stands before it.
    {.name = "lead_screw_pitch",
     .read = readLeadScrewPitch,
     .takes = "a positive number, optionally with mm, in or tpi"},
    // thread_dial=TEETH, ...: the gear or gears the thread dial comes with.
    {.name = "thread_dial", .read = readThreadDial, .takes = "tooth counts"},
    // dial_marks=COUNT: the marks on the thread dial.
    {.name = "dial_marks",
     .read = readDialMarks,
     .takes = "a whole number of marks from 1 to 9999"},
    // spindle_gears=TEETH, ...|change_gears: the spindle-side gears, or the change gears.
    {.name = "spindle_gears",
     .field = LatheField::SpindleGears,
     .read = readSpindleGears,
     .takes = "tooth counts or change_gears",
     .fills = {Group::Spindle},
     .boxes = kListedBoxes},
    // Check1=0|1, a box line: 1 when the lead-screw-side gear is the lathe's own.
    {.name = "Check1", .field = LatheField::FixedGear},
    // module=NUMBER: the change gears' module, in millimetres, or
    {.name = "module",
     .field = LatheField::Module,
     .read = readModule,
     .takes = "a number greater than 0",
     .geometry = true},
    // diametral_pitch=NUMBER: their diametral pitch, in teeth per inch of diameter.
    {.name = "diametral_pitch",
     .field = LatheField::DiametralPitch,
     .read = readDiametralPitch,
     .takes = "a number greater than 0",
     .geometry = true},
    // stud_distance=LENGTH|LOW..HIGH: D, from the stud to the lead screw.
    {.name = "stud_distance",
     .field = LatheField::StudDistance,
     .read = readPositiveRange<&Geometry::studDistance>,
     .takes = "a length greater than 0, or LOW..HIGH, such as 95, 95mm or 3.5..4.5in",
     .geometry = true},
    // banjo_slot=LOW..HIGH: the slot's reach from the lead screw (optional).
    {.name = "banjo_slot",
     .field = LatheField::BanjoSlot,
     .read = readRange<&Geometry::slot>,
     .takes = "LOW..HIGH, lengths of 0 or more with LOW <= HIGH, such as 38..85 or 1.5..3.5in",
     .geometry = true},
    // stud_clearance=LENGTH: clearance radius around the stud (optional, 0).
    {.name = "stud_clearance",
     .field = LatheField::StudClearance,
     .read = readLength<&Geometry::studClearance>,
     .takes = "a length of 0 or more, such as 6, 6mm or 0.25in",
     .geometry = true},
    // lead_screw_clearance=LENGTH: clearance radius around the lead screw (optional, 0).
    {.name = "lead_screw_clearance",
     .field = LatheField::LeadScrewClearance,
     .read = readLength<&Geometry::leadScrewClearance>,
     .takes = "a length of 0 or more, such as 6, 6mm or 0.25in",
     .geometry = true},
    // backlash=LENGTH: allowance added to each centre distance (optional, 0).
    {.name = "backlash",
     .field = LatheField::Backlash,
     .read = readLength<&Geometry::backlash>,
     .takes = "a length of 0 or more, such as 6, 6mm or 0.25in",
     .geometry = true},
    // new_gears=LOW..HIGH: the tooth counts a new gear may have (optional: from the smallest gear
    // on hand to 200).
    {.name = "new_gears",
     .read = readNewGears,
     .takes = "LOW..HIGH, tooth counts from 10 to 400 with LOW <= HIGH, such as 20..127"},
    // studs=1|2: the intermediate studs the banjo takes (optional, 1).
    {.name = "studs", .field = LatheField::Studs, .read = readStuds, .takes = "1 or 2"},
    // second_stud_slot=LOW..HIGH: how far from the lead screw the second stud can be set
    // (optional).
    {.name = "second_stud_slot",
     .field = LatheField::SecondStudSlot,
     .read = readRange<&Geometry::secondStudSlot>,
     .takes = "LOW..HIGH, lengths of 0 or more with LOW <= HIGH, such as 38..85 or 1.5..3.5in",
     .geometry = true},
    // intermediate_stud_clearance=LENGTH: clearance radius around each intermediate stud, which
    // the gears of the other shafts keep clear of (optional, 0).
    {.name = "intermediate_stud_clearance",
     .field = LatheField::IntermediateStudClearance,
     .read = readLength<&Geometry::intermediateStudClearance>,
     .takes = "a length of 0 or more, such as 6, 6mm or 0.25in",
     .geometry = true},
};

// How many fields LatheField has: one for each row that has one.
inline constexpr int kLatheFieldCount = [] {
    int count = 0;
    for (const LatheKey& key : kLatheKeys)
        count += key.field ? 1 : 0;
    return count;
}();

// The place in kLatheKeys of the key named `name`; nothing when the file has no such key.
std::optional<std::size_t> keyIndex(std::string_view name);

// The row of `field`.
const LatheKey& keyOf(LatheField field);

} // namespace lathe
