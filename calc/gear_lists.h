#pragma once

#include "form.h"

#include <array>
#include <cstddef>

namespace calc {

// Numbers read from a run of boxes; slots after `last` are empty (0).
template <std::size_t Slots> struct NumberList {
    std::array<double, Slots> slot{};
    int last = -1; // index of the last filled slot, -1 when empty
};

// Gear teeth: slot 0 the existing spindle-side gear, slot 1 the existing lead-screw-side gear,
// slots 2 onward the change gears, and during new-gear passes the trial gear after them.
struct GearList : NumberList<27> {};
// Pitches of the lathe's existing settings.
struct PitchList : NumberList<9> {};

// Reads Text1(0) to Text1(23) up to the first box that is not a positive number.
GearList ReadGearList(const Form& form);
// Reads Text2(0) to Text2(8) up to the first box that is not a positive number.
PitchList ReadPitchList(const Form& form);

} // namespace calc
