#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/form_state.h"
#include "form/form_reader.h"
#include "lathe/geometry.h"
#include "lathe/given_pitch.h"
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

// One lathe as its file describes it. A default Lathe has no name, millimetres, the window's
// design values in its boxes and no geometry.
struct Lathe {
    std::string name; // UTF-8
    LengthUnit unit = LengthUnit::Millimetre;
    calc::FormState boxes;
    std::optional<Geometry> geometry;    // lengths in `unit`
    std::vector<GearCount> gearCounts;   // from gears=, in the order given; empty without it
    bool spindleFromChangeGears = false; // spindle_gears=change_gears
    // lead_screw=: no gearbox, so only change gears turn the lead screw; its 1:1 pair is the
    // calculation's, not gears on the lathe.
    bool leadScrewOnly = false;
    std::vector<GivenSetting> givenSettings;
    // Whether the file leaves the pitch to cut or the tolerance to the user.
    bool lacksPitch = false;
    bool lacksTolerance = false;
};

// Reads a lathe file's UTF-8 `content`. Lines as in a form file: NAME=TEXT box lines, blank
// lines and "#" comments; besides them these lowercase keys, each at most once:
//   version=1                      the format version (optional)
//   name=TEXT                      the lathe's name, as typed
//   unit=mm|in                     the length unit of its pitches and of every length below
//   lead_screw=PITCH               a lathe without a gearbox: one setting, the existing pair 1:1
//   gearbox=PITCH, ...             the settings as the gearbox's plate gives them
//   gearbox_pair=S,L               the existing pair with which the plate holds
//   gears=TEETH[xCOUNT], ...       the change gears on hand
//   spindle_gears=TEETH, ...|change_gears   the spindle-side gears
//   module=NUMBER                  the change gears' module, in millimetres, or
//   diametral_pitch=NUMBER         their diametral pitch, in teeth per inch of diameter
//   stud_distance=LENGTH|LOW..HIGH from the stud to the lead screw (D)
//   banjo_slot=LOW..HIGH           the slot's reach from the lead screw (optional)
//   stud_clearance=LENGTH          clearance radius around the stud (optional, 0)
//   lead_screw_clearance=LENGTH    clearance radius around the lead screw (optional, 0)
//   backlash=LENGTH                allowance added to each centre distance (optional, 0)
// A PITCH is a number in the file's unit, or with mm, in or tpi after it. A module or diametral
// pitch and a stud distance make the geometry; the other geometry keys need them.
// A file with box lines only is a form file: the boxes it does not name keep the design values.
// A file with any key is a lathe file: each group of boxes (the existing pair Text1(0..1), the
// change gears Text1(2..25), the settings Text2, the spindle-side gears Text5) that it fills, by
// box lines or by keys, holds only what it gives, and Text3 and Text4 only what it gives.
// Returns the first line at fault.
result::Expected<Lathe, form::LineError> readLathe(std::string_view content);

} // namespace lathe
