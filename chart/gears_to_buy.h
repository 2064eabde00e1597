#pragma once

#include <string>
#include <vector>

#include "calc/form_state.h"
#include "calc/run_listener.h"

namespace chart {

// A run whose gears on hand cut nothing, and what it already showed about new gears.
struct UnfitRun {
    std::string pitchText;
    std::string toleranceText;
    calc::RunOutcome outcome;
    std::vector<int> exampleTeeth; // the new gears of its listed examples, ascending
};

// Every tooth count the calculation tries (calc/trial_gear.h) that, as the one new gear placed
// where the new-gear passes place it, gives `run` a fitting train. The run has decided the counts
// up to its last example (all of them when it tried up to 200); the rest get a search pass each
// with the trial gear, the pass of the calculation itself.
std::vector<int> teethThatFit(const calc::FormState& form, const UnfitRun& run);

} // namespace chart
