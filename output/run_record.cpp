#include "output/run_record.h"

#include <utility>

#include "calc/utf.h"

namespace output {

void RecordingListener::trainListed(const calc::ListedTrain& train) {
    std::optional<lathe::Fit> fit;
    if (m_check.geometry) {
        fit = lathe::checkFit(*m_check.geometry, lathe::trainGears(train));
        if (m_check.onlyFitting && !fit->fits())
            return;
    }
    RecordedTrain& recorded = m_record.trains.emplace_back();
    recorded.fit = std::move(fit);
    // Lone surrogates typed into a box become U+FFFD here, so every output is valid UTF-8.
    recorded.spindleText = calc::utf16ToUtf8(train.spindleText);
    recorded.numbers = train;
    recorded.numbers.spindleText = {}; // the run's text may be gone once this call returns
}

void RecordingListener::runEnded(calc::RunOutcome outcome) {
    m_record.outcome = outcome;
}

std::string_view outcomeName(calc::RunOutcome outcome) {
    switch (outcome) {
    case calc::RunOutcome::AllFound:
        return "all_found";
    case calc::RunOutcome::FiveExamples:
        return "five_examples";
    case calc::RunOutcome::TriedUpTo200:
        return "tried_up_to_200";
    case calc::RunOutcome::NoSpindleGear:
        return "no_spindle_gear";
    case calc::RunOutcome::Stopped:
        break;
    }
    return "stopped";
}

} // namespace output
