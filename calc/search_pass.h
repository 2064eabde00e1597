#pragma once

#include <array>
#include <functional>
#include <string>

#include "calc/form.h"
#include "calc/gear_lists.h"
#include "calc/report.h"
#include "calc/run_listener.h"

namespace calc {

// The values a pass takes from the boxes, read once at its start.
struct PassInputs {
    std::array<std::u16string, kText5Count> spindleText; // Text5 boxes up to the first empty one
    std::array<double, kText5Count> spindle{};           // S of each of them
    int spindleCount = 0;
    double leadScrew = 0;       // L, from Text1(1)
    double existingSpindle = 0; // F0, from Text1(0)
    double pitch = 0;           // T, from Text3
    double tolerance = 0;       // tol, from Text4
    bool fixed = false;         // Check1: the existing lead-screw-side gear stays in the train

    // Whether a pass with `other` evaluates every train exactly as one with these values does.
    bool sameNumbers(const PassInputs& other) const;
};

PassInputs ReadPassInputs(const Form& form);

struct PassResult {
    int matchCount = 0;
    // Whether a train without the gear in `trialSlot` fitted (meaningful for whole passes).
    bool enteredGearsFit = false;
};

// One search pass: appends the report line of every fitting train to `report`, in the order of
// the walk over spindle-side gear, setting, then change gears k (ascending), m and q
// (descending). With `onlyTrialTrains` the pass skips the trains that do not use the gear in
// `trialSlot`; the caller knows those give nothing.
// `listed`, when given, receives each listed train as numbers, in report order.
PassResult SearchPass(const PassInputs& inputs, const GearList& gears, const PitchList& pitches,
                      int trialSlot, bool onlyTrialTrains, Report& report,
                      const std::function<void(const ListedTrain&)>& listed = {});

} // namespace calc
