#include "chart/gears_to_buy.h"

#include <utility>

#include "calc/gear_lists.h"
#include "calc/report.h"
#include "calc/search_pass.h"
#include "calc/state_form.h"

namespace chart {

std::vector<int> teethThatFit(const calc::FormState& form, const UnfitRun& run) {
    std::vector<int> teeth = run.exampleTeeth;
    if (run.outcome != calc::RunOutcome::FiveExamples)
        return teeth; // tried up to 200, or no new-gear search at all
    calc::FormState state = form;
    state.text3 = std::u16string(run.pitchText.begin(), run.pitchText.end());
    state.text4 = std::u16string(run.toleranceText.begin(), run.toleranceText.end());
    const calc::StateForm reader(std::move(state));
    const calc::PassInputs inputs = calc::ReadPassInputs(reader);
    const calc::PitchList pitches = calc::ReadPitchList(reader);
    calc::GearList gears = calc::ReadGearList(reader);
    // As in the run: the trial gear takes the slot after the gears on hand, and a pass needs
    // only the trains through it, since the gears on hand alone fit nothing.
    const int trialSlot = ++gears.lastGear;
    const bool onlyTrialTrains = trialSlot >= 2;
    for (int count = teeth.back() + 1; count <= kLastNewTeeth; ++count) {
        gears.slot[static_cast<std::size_t>(trialSlot)] = count;
        calc::Report report;
        if (calc::SearchPass(inputs, gears, pitches, trialSlot, onlyTrialTrains, report)
                .matchCount > 0)
            teeth.push_back(count);
    }
    return teeth;
}

} // namespace chart
