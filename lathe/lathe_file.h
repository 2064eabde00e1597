#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/form_state.h"
#include "lathe/geometry.h"
#include "lathe/given_pitch.h"
#include "lathe/lathe_reason.h"
#include "lathe/length_unit.h"
#include "result/expected.h"

namespace lathe {

// The version of the lathe file format this program reads and writes.
inline constexpr int kFormatVersion = 1;

// Change gears of one tooth count, and how many of them the lathe has.
struct GearCount {
    int teeth = 0;
    int count = 1;
};

// A settings box Text2(box) filled from a pitch given in another unit or in TPI: its text is the
// nearest double's, `pitch` the exact value the machinist gave. It holds while nothing else types
// over the box.
struct GivenSetting {
    int box = 0;
    std::u16string boxText;
    GivenPitch pitch;
};

// The thread dial on the carriage: the gears it comes with, one of which meshes the lead screw,
// the marks on its face, and the lead screw's pitch.
struct ThreadDial {
    std::vector<int> gears; // teeth, as the file lists them
    int marks = 0;
    GivenPitch leadScrew;
};

// One lathe as its file describes it. A default Lathe has no name, millimetres, the window's
// design values in its boxes and no geometry.
struct Lathe {
    std::string name; // UTF-8
    LengthUnit unit = LengthUnit::Millimetre;
    calc::FormState boxes;
    std::optional<Geometry> geometry;    // lengths in `unit`
    std::vector<GearCount> gearCounts;   // from gears=, in the order given; empty without it
    bool spindleFromChangeGears = false; // spindle_gears=change_gears
    int studs = 1;                       // studs=: the intermediate studs the banjo takes
    // new_gears=LOW..HIGH: the tooth counts a new gear may have, both included; none: from the
    // smallest gear on hand to 200.
    std::optional<std::pair<int, int>> newGears;
    // lead_screw=: no gearbox, so only change gears turn the lead screw; its 1:1 pair is the
    // calculation's, not gears on the lathe.
    bool leadScrewOnly = false;
    std::vector<GivenSetting> givenSettings;
    std::optional<ThreadDial> threadDial; // thread_dial= and dial_marks=
    // Whether the file leaves the pitch to cut or the tolerance to the user.
    bool lacksPitch = false;
    bool lacksTolerance = false;
};

// Reads a lathe file's UTF-8 `content`. Lines as in a form file: NAME=TEXT box lines, blank
// lines and "#" comments; besides them the lowercase keys of kLatheKeys (lathe/lathe_keys.h),
// each at most once, with the value each row's reader takes.
// A PITCH is a number in the file's unit, or with mm, in or tpi after it. A module or diametral
// pitch and a stud distance make the geometry; the other geometry keys need them.
// A file with box lines only is a form file: the boxes it does not name keep the design values.
// A file with any key is a lathe file: each group of boxes (the existing pair Text1(0..1), the
// change gears Text1(2..25), the settings Text2, the spindle-side gears Text5) that it fills, by
// box lines or by keys, holds only what it gives, and Text3 and Text4 only what it gives.
// A file with keys, or with no line at all, gives the change gears and the settings (gears= and
// lead_screw= or gearbox=, or their box lines). A length of the geometry may have mm or in after
// it; a banjo's figure (stud_distance, banjo_slot) within banjoReach of the file's unit.
// Returns the first line at fault, or the file's fault at line 0.
result::Expected<Lathe, LatheError> readLathe(std::string_view content);

// As readLathe, without asking for the change gears and the settings: for reading one key's value
// by its grammar.
result::Expected<Lathe, LatheError> readLatheValues(std::string_view content);

// Why the calculator's boxes cannot hold `lathe`: gears= gives more tooth counts than its
// change-gear boxes, which hold the first of them. The chart and its drawings take every gear; the
// calculator window and a normal run refuse such a lathe with this reason. None when the boxes
// hold it.
std::optional<std::string> gearsBeyondTheBoxes(const Lathe& lathe);

} // namespace lathe
