#include "chart/row_run.h"

#include <utility>

#include "calc/run.h"
#include "calc/state_form.h"
#include "calc/utf.h"

namespace chart {
namespace {

std::u16string ascii16(const std::string& text) {
    return std::u16string(text.begin(), text.end());
}

class RowListener final : public calc::RunListener {
public:
    RowListener(RowRun& run, const RowTarget& target, const ExactTrains& exactTrains,
                const std::optional<lathe::Geometry>& geometry)
        : m_run(run), m_target(target), m_exactTrains(exactTrains), m_geometry(geometry) {}

    void trainListed(const calc::ListedTrain& listed) override {
        ChartTrain& train = m_run.trains.emplace_back();
        train.spindleText = calc::utf16ToUtf8(listed.spindleText);
        train.numbers = listed;
        train.error = listed.unroundedPitch - m_target.lead;
        if (m_geometry)
            train.fit = lathe::checkFit(*m_geometry, lathe::trainGears(listed));
        if (m_target.exactLead) {
            if (const std::optional<mpq_class> cut = m_exactTrains.pitch(listed)) {
                const mpq_class difference = *cut - *m_target.exactLead;
                train.exact = difference == 0;
                train.error = difference.get_d();
            }
        }
        train.numbers.spindleText = {}; // the run's text is gone once this call returns
    }
    void runEnded(calc::RunOutcome outcome) override { m_run.outcome = outcome; }

private:
    RowRun& m_run;
    const RowTarget& m_target;
    const ExactTrains& m_exactTrains;
    const std::optional<lathe::Geometry>& m_geometry;
};

} // namespace

RowRun runRow(const calc::FormState& form, const RowTarget& target, const ExactTrains& exactTrains,
              const std::optional<lathe::Geometry>& geometry) {
    calc::FormState state = form;
    state.text3 = ascii16(target.pitchText);
    state.text4 = ascii16(target.toleranceText);
    calc::StateForm stateForm(std::move(state));
    RowRun run;
    RowListener listener(run, target, exactTrains, geometry);
    calc::Command1_Click(stateForm, &listener);
    for (const std::u16string& message : stateForm.messages())
        run.messages.push_back(calc::utf16ToUtf8(message));
    return run;
}

} // namespace chart
