#include "chart/gears_to_buy.h"

#include <utility>

#include "calc/gear_lists.h"
#include "calc/pass_inputs.h"
#include "calc/report.h"
#include "calc/report_sink.h"
#include "calc/search_pass.h"
#include "calc/state_form.h"
#include "calc/trial_gear.h"

namespace chart {

std::vector<int> teethThatFit(const calc::FormState& form, const UnfitRun& run) {
    std::vector<int> teeth = run.exampleTeeth;
    if (run.outcome != calc::RunOutcome::FiveExamples)
        return teeth; // tried up to 200, or no new-gear search at all
    calc::FormState state = form;
    state.text3 = std::u16string(run.pitchText.begin(), run.pitchText.end());
    state.text4 = std::u16string(run.toleranceText.begin(), run.toleranceText.end());
    const calc::StateForm reader(std::move(state));
    calc::PassInputsReader inputsReader;
    const calc::PassInputs& inputs = inputsReader.read(reader);
    const calc::PitchList pitches = calc::readPitchList(reader);
    const calc::GearList entered = calc::readGearList(reader);
    // As in the run's new-gear passes; the gears on hand alone fit nothing.
    const calc::PassScope scope = calc::trialScope(entered, true);
    calc::SearchPasses passes;
    calc::DroppedReport dropped; // only whether a train fits counts
    for (int count = teeth.back() + 1; count <= calc::kLastTrialTeeth; ++count) {
        calc::Report report(&dropped);
        if (passes.pass(inputs, calc::withTrialGear(entered, count), pitches, scope, report)
                .matchCount > 0)
            teeth.push_back(count);
    }
    return teeth;
}

} // namespace chart
