#include "output/run_record.h"

#include <utility>

#include "calc/utf.h"

namespace output {

bool recordTrain(const calc::ListedTrain& train, const FitCheck& check, RecordedTrain& recorded) {
    recorded.fit.reset();
    if (check.geometry) {
        recorded.fit = lathe::checkFit(*check.geometry, lathe::teethOf(train));
        if (check.onlyFitting && !recorded.fit->fits())
            return false;
    }
    // A run lists train after train with the same spindle text: it is converted when it changes.
    if (recorded.typedSpindleText != train.spindleText) {
        // Lone surrogates typed into a box become U+FFFD here, so every output is valid UTF-8.
        std::string& text = recorded.spindleText;
        text.resize(train.spindleText.size() * calc::kUtf8BytesPerUnit);
        text.resize(static_cast<std::size_t>(calc::utf16ToUtf8(train.spindleText, text.data()) -
                                             text.data()));
        recorded.typedSpindleText = train.spindleText;
    }
    recorded.numbers = train;
    recorded.numbers.spindleText = {}; // the run's text may be gone once the call returns
    return true;
}

void RecordingListener::trainListed(const calc::ListedTrain& train) {
    if (recordTrain(train, m_check, m_train))
        m_trains.push_back(m_train);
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
