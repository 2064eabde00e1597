#pragma once

#include <array>

#include "calc/form.h"

namespace calc {

// Slots of a gear list: the gears read and the trial gear after them take at most slots 0 to 24.
inline constexpr int kGearSlots = 27;
// Only Text1(0) to Text1(23) are read, so that the trial gear always finds a box after the entered
// gears (Text1(24) at the latest); Text1(25) is never used.
inline constexpr int kGearBoxesRead = 24;
// Slots of a pitch list, one per pitch box.
inline constexpr int kPitchSlots = kText2Count;

// Gear teeth: slot 0 the existing spindle-side gear, slot 1 the existing lead-screw-side gear,
// slots 2 onward the change gears, and during new-gear passes the trial gear after them. Slots
// after `lastGear` are empty (0).
struct GearList {
    std::array<double, kGearSlots> slot{};
    int lastGear = -1; // index of the last filled slot, -1 when empty
};

// Pitches of the lathe's existing settings; slots after `lastPitch` are empty (0).
struct PitchList {
    std::array<double, kPitchSlots> slot{};
    int lastPitch = -1; // index of the last filled slot, -1 when empty
};

// `entered` with a trial gear of `teeth` in the slot after its gears, where a run's new-gear
// passes place it.
GearList withTrialGear(GearList entered, int teeth);

// Reads Text1(0) to Text1(23) up to the first box that is not a positive number.
GearList readGearList(const Form& form);
// Reads Text2(0) to Text2(8) up to the first box that is not a positive number.
PitchList readPitchList(const Form& form);

} // namespace calc
