#include "chart/gears_to_buy.h"

#include <utility>

#include "calc/gear_lists.h"
#include "calc/pass_inputs.h"
#include "calc/report.h"
#include "calc/report_sink.h"
#include "calc/search_pass.h"
#include "calc/state_form.h"
#include "chart/pair_band.h"

namespace chart {
namespace {

// What the run's new-gear passes read from its form, with the run's pitch and tolerance.
class TrialInputs {
public:
    TrialInputs(const calc::FormState& form, const UnfitRun& run)
        : m_reader(withRunTexts(form, run)), m_inputs(m_inputsReader.read(m_reader)),
          m_pitches(calc::readPitchList(m_reader)), m_entered(calc::readGearList(m_reader)) {}

    const calc::GearList& entered() const { return m_entered; }
    PairBand pairBand() const { return PairBand(m_inputs, m_entered, m_pitches); }

    // Whether a pass over `gears`, whose last gear is the trial gear `trialTeeth`, lists a
    // train that `usable` accepts. The gears before it give no usable train, so only the trains
    // through the trial gear need a look.
    template <typename Usable>
    bool anyUsable(calc::SearchPasses& passes, const calc::GearList& gears, int trialTeeth,
                   const Usable& usable) const {
        calc::GearList before = gears;
        --before.lastGear;
        const calc::PassScope scope = calc::trialScope(before, true);
        calc::DroppedReport dropped; // only the trains count
        calc::Report report(&dropped);
        bool found = false;
        passes.pass(m_inputs, gears, m_pitches, scope, report,
                    [&](const calc::ListedTrain& listed) {
                        calc::ListedTrain train = listed;
                        train.trialTeeth = trialTeeth;
                        found = found || usable(train);
                    });
        return found;
    }

private:
    static calc::FormState withRunTexts(calc::FormState form, const UnfitRun& run) {
        form.text3 = std::u16string(run.pitchText.begin(), run.pitchText.end());
        form.text4 = std::u16string(run.toleranceText.begin(), run.toleranceText.end());
        return form;
    }

    calc::StateForm m_reader;
    calc::PassInputsReader m_inputsReader;
    const calc::PassInputs& m_inputs;
    calc::PitchList m_pitches;
    calc::GearList m_entered;
};

} // namespace

std::vector<int> teethThatFit(const calc::FormState& form, const UnfitRun& run,
                              const UsableTrain& usable, TrialPasses& passes) {
    std::vector<int> teeth = run.usableExampleTeeth;
    const TrialInputs inputs(form, run);
    for (int count = run.decidedUpTo + 1; count <= calc::kLastTrialTeeth; ++count)
        if (inputs.anyUsable(passes.oneGear, calc::withTrialGear(inputs.entered(), count), count,
                             usable))
            teeth.push_back(count);
    return teeth;
}

std::vector<GearPair> pairsThatFit(const calc::FormState& form, const UnfitRun& run,
                                   const UsablePairTrain& usable, TrialPasses& passes) {
    const TrialInputs inputs(form, run);
    const PairBand band = inputs.pairBand();
    std::vector<GearPair> pairs;
    // The first new gear joins the entered gears; the passes over the second keep the ratio
    // band's keys of the first, so each first gear sorts them once for the whole chart.
    for (int first = calc::kFirstTrialTeeth; first <= calc::kLastTrialTeeth; ++first) {
        const calc::GearList withFirst = calc::withTrialGear(inputs.entered(), first);
        calc::SearchPasses& withFirstPasses =
            passes.pairs[static_cast<std::size_t>(first - calc::kFirstTrialTeeth)];
        for (const int second : band.secondsFor(first)) {
            const GearPair pair{first, second};
            if (inputs.anyUsable(
                    withFirstPasses, calc::withTrialGear(withFirst, second), second,
                    [&](const calc::ListedTrain& train) { return usable(train, pair); }))
                pairs.push_back(pair);
        }
    }
    return pairs;
}

} // namespace chart
