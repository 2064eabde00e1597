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

std::vector<int> teethThatFit(const calc::FormState& form, const UnfitRun& run,
                              const UsableTrain& usable) {
    std::vector<int> teeth = run.usableExampleTeeth;
    calc::FormState state = form;
    state.text3 = std::u16string(run.pitchText.begin(), run.pitchText.end());
    state.text4 = std::u16string(run.toleranceText.begin(), run.toleranceText.end());
    const calc::StateForm reader(std::move(state));
    calc::PassInputsReader inputsReader;
    const calc::PassInputs& inputs = inputsReader.read(reader);
    const calc::PitchList pitches = calc::readPitchList(reader);
    const calc::GearList entered = calc::readGearList(reader);
    // As in the run's new-gear passes; the gears on hand alone give no usable train, so only the
    // trains through the trial gear need a look.
    const calc::PassScope scope = calc::trialScope(entered, true);
    calc::SearchPasses passes;
    calc::DroppedReport dropped; // only the trains count
    for (int count = run.decidedUpTo + 1; count <= calc::kLastTrialTeeth; ++count) {
        calc::Report report(&dropped);
        bool found = false;
        passes.pass(inputs, calc::withTrialGear(entered, count), pitches, scope, report,
                    [&](const calc::ListedTrain& listed) {
                        calc::ListedTrain train = listed;
                        train.trialTeeth = count;
                        found = found || usable(train);
                    });
        if (found)
            teeth.push_back(count);
    }
    return teeth;
}

} // namespace chart
