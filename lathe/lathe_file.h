#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc/form_state.h"
#include "form/form_reader.h"
#include "lathe/geometry.h"
#include "lathe/length_unit.h"

namespace lathe {

// The version of the lathe file format this program reads and writes.
inline constexpr int kFormatVersion = 1;

// One lathe as its file describes it. A default Lathe has no name, millimetres, the window's
// design values in its boxes and no geometry.
struct Lathe {
    std::string name; // UTF-8
    LengthUnit unit = LengthUnit::Millimetre;
    calc::FormState boxes;
    std::optional<Geometry> geometry; // lengths in `unit`
};

// Reads a lathe file's UTF-8 `content` over `lathe`. Lines as in a form file: NAME=TEXT box
// lines, blank lines and "#" comments; besides them these lowercase keys, each at most once:
//   version=1                      the format version (optional)
//   name=TEXT                      the lathe's name, as typed
//   unit=mm|in                     the length unit of its pitches and of every length below
//   module=NUMBER                  the change gears' module, in millimetres, or
//   diametral_pitch=NUMBER         their diametral pitch, in teeth per inch of diameter
//   stud_distance=LENGTH|LOW..HIGH from the stud to the lead screw (D)
//   banjo_slot=LOW..HIGH           the slot's reach from the lead screw (optional)
//   stud_clearance=LENGTH          clearance radius around the stud (optional, 0)
//   lead_screw_clearance=LENGTH    clearance radius around the lead screw (optional, 0)
//   backlash=LENGTH                allowance added to each centre distance (optional, 0)
// A module or diametral pitch and a stud distance make the geometry; the other geometry keys
// need them. Returns the first line at fault; `lathe` is then only partly read.
std::optional<form::LineError> readLathe(std::string_view content, Lathe& lathe);

} // namespace lathe
