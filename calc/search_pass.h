#pragma once

#include "form.h"
#include "gear_lists.h"
#include "report.h"
#include "run_listener.h"

#include <array>
#include <functional>
#include <string>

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

// Which trains a pass walks.
struct PassScope {
    int trialSlot = -1; // the slot of the trial gear; -1 when the pass has none
    // Walk only the trains that use the trial gear; the caller knows the others give nothing.
    bool onlyTrialTrains = false;
};

struct PassResult {
    int matchCount = 0;
    // Whether a train without the trial gear fitted (meaningful for whole passes).
    bool enteredGearsFit = false;
};

// One search pass: appends the report line of every fitting train to `report`, in the order of
// the walk over spindle-side gear, setting, then change gears k (ascending), m and q
// (descending), over the trains that `scope` says.
// `listed`, when given, receives each listed train as numbers, in report order.
PassResult SearchPass(const PassInputs& inputs, const GearList& gears, const PitchList& pitches,
                      PassScope scope, Report& report,
                      const std::function<void(const ListedTrain&)>& listed = {});

} // namespace calc
