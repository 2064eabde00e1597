#pragma once

#include "calc/box_id.h"
#include "calc/gear_lists.h"
#include "calc/train.h"

namespace calc {

// When the entered gears give no train, a run tries one new gear after another, from 12 to 200
// teeth, and ends once five of them have given trains (the new-gear examples).
inline constexpr int kFirstTrialTeeth = 12;
inline constexpr int kLastTrialTeeth = 200;
inline constexpr int kMaxExamples = 5;

// The trial gear takes the slot after the entered gears, and the Text1 box of that index, where
// the run shows its teeth.
inline int trialSlot(const GearList& entered) {
    return entered.lastGear + 1;
}
inline BoxId trialBox(const GearList& entered) {
    return Text1(trialSlot(entered));
}

// The trains a pass with the trial gear walks. When a pass over the entered gears alone, on the
// same numbers, found nothing (`enteredGearsFitNothing`), only the trains through a trial change
// gear can fit.
inline PassScope trialScope(const GearList& entered, bool enteredGearsFitNothing) {
    PassScope scope;
    scope.trialSlot = trialSlot(entered);
    scope.onlyTrialTrains = scope.trialSlot >= 2 && enteredGearsFitNothing;
    return scope;
}

} // namespace calc
