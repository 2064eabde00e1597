/*
 * Runs the calculation once for a chart row and keeps what it lists. runRow hands calc::recordRun
 * a copy of the form and a RowListener; the listener appends one ChartTrain to the RowRun for each
 * train reported while the run goes on, and the returned record then fills the RowRun's base part,
 * so the outcome and the trains end up in one object.
 */
#include "chart/row_run.h"

#include <utility>

#include "calc/report_sink.h"
#include "calc/utf.h"

namespace chart {
namespace {

// Each byte becomes one UTF-16 unit of the same value.
std::u16string ascii16(const std::string& text) {
    return std::u16string(text.begin(), text.end());
}

class RowListener final : public calc::RunListener {
public:
    RowListener(RowRun& run, double lead, const std::optional<mpq_class>& exactLead,
                const ExactTrains& exactTrains)
        : m_run(run), m_lead(lead), m_exactLead(exactLead), m_exactTrains(exactTrains) {}

    void trainListed(const calc::ListedTrain& listed) override {
        ChartTrain& train = m_run.trains.emplace_back();
        train.spindleText = calc::utf16ToUtf8(listed.spindleText);
        train.numbers = listed;
        // The double error stands unless an exact lead is given and ExactTrains yields this
        // train's pitch; then the rational difference replaces it and decides exactness.
        train.error = listed.unroundedPitch - m_lead;
        if (m_exactLead) {
            if (const std::optional<mpq_class> cut = m_exactTrains.pitch(listed)) {
                const mpq_class difference = *cut - *m_exactLead;
                train.exact = difference == 0;
                train.error = difference.get_d();
            }
        }
        train.numbers.spindleText = {}; // the run's text is gone once this call returns
    }
    void runEnded(calc::RunOutcome) override {}

private:
    RowRun& m_run;
    double m_lead;
    const std::optional<mpq_class>& m_exactLead;
    const ExactTrains& m_exactTrains;
};

} // namespace

RowRun runRow(const calc::FormState& form, const std::string& pitchText,
              const std::string& toleranceText, double lead,
              const std::optional<mpq_class>& exactLead, const ExactTrains& exactTrains) {
    calc::FormState state = form;
    state.text3 = ascii16(pitchText);
    state.text4 = ascii16(toleranceText);
    calc::DroppedReport report; // the row takes its trains from the listener
    RowRun run;
    RowListener listener(run, lead, exactLead, exactTrains);
    // Assigning only the RunRecord base leaves run.trains, filled by the listener, in place.
    static_cast<calc::RunRecord&>(run) = calc::recordRun(std::move(state), report, &listener);
    return run;
}

} // namespace chart
