#pragma once

#include <compare>
#include <functional>
#include <string>
#include <vector>

#include "calc/form_state.h"
#include "calc/run_listener.h"
#include "calc/search_pass.h"
#include "calc/trial_gear.h"

namespace chart {

// Whether the lathe can use a train with the new gear in it: mount it, and fit it when the lathe
// file gives the geometry. The train's trialTeeth is the new gear's.
using UsableTrain = std::function<bool(const calc::ListedTrain&)>;

// A run whose gears on hand give no usable train, and what it already showed about new gears.
struct UnfitRun {
    std::string pitchText;
    std::string toleranceText;
    std::vector<int> usableExampleTeeth; // the new gears of its usable listed examples, ascending
    int decidedUpTo =
        calc::kFirstTrialTeeth - 1; // its examples cover every new gear up to this one
};

// The passes of the new-gear searches, kept from call to call: the ratio band's sorted keys
// depend only on the gears a pass adds to, which every row and every form of a chart share.
struct TrialPasses {
    calc::SearchPasses oneGear;
    // By the first gear of a pair, from calc::kFirstTrialTeeth on.
    std::vector<calc::SearchPasses> pairs =
        std::vector<calc::SearchPasses>(calc::kLastTrialTeeth - calc::kFirstTrialTeeth + 1);
};

// Every tooth count the calculation tries (calc/trial_gear.h) that, as the one new gear placed
// where the new-gear passes place it, gives `run` a usable train. The run has decided the counts
// up to `decidedUpTo`; the rest get a search pass each with the trial gear, the pass of the
// calculation itself.
std::vector<int> teethThatFit(const calc::FormState& form, const UnfitRun& run,
                              const UsableTrain& usable, TrialPasses& passes);

// Two new gears, the first no larger than the second; both may have the same teeth.
struct GearPair {
    int first = 0;
    int second = 0;
    auto operator<=>(const GearPair&) const = default;
};

// Whether the lathe can use a train with both gears of the pair added: the train's trialTeeth is
// the pair's second gear, and its first is one more gear on hand.
using UsablePairTrain = std::function<bool(const calc::ListedTrain&, const GearPair&)>;

// Every pair of tooth counts the calculation tries that gives `run` a usable train through the
// pair's second gear, with the first among the gears on hand: for a run that no single new gear
// helps, the trains that need both. The passes are the calculation's own, so its ratio band
// leaves out the trains that cannot fit.
std::vector<GearPair> pairsThatFit(const calc::FormState& form, const UnfitRun& run,
                                   const UsablePairTrain& usable, TrialPasses& passes);

} // namespace chart
