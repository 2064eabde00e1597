/*
 * Sends a run's recorded trains to the subclass's format as they come. Trains that settle an
 * all-found outcome are written at once, and the first of them opens the document. New-gear
 * examples wait in m_examples until finish. finish opens the document if no train did, writes the
 * examples under the run's outcome, then closes the document.
 */
#include "output/train_stream.h"

#include <utility>

namespace output {

TrainStream::TrainStream(std::ostream& out, FitCheck check)
    : m_stream(out), m_check(std::move(check)) {}

void TrainStream::trainListed(const calc::ListedTrain& train) {
    if (!recordTrain(train, m_check, m_train))
        return;
    if (!calc::endsAllFound(train)) {
        m_examples.push_back(m_train);
        return;
    }
    // Once such a train is listed, the outcome is all-found, so the opening can name it before the
    // run ends.
    if (!m_opened)
        open(calc::RunRecord{calc::RunOutcome::AllFound, {}});
    write(m_train, calc::RunOutcome::AllFound);
}

void TrainStream::finish(const calc::RunRecord& record) {
    if (!m_opened)
        open(record);
    for (const RecordedTrain& example : m_examples)
        write(example, record.outcome);
    appendClosing(m_stream.piece(), record.outcome, m_noTrain);
    m_stream.passOn();
}

void TrainStream::open(const calc::RunRecord& record) {
    appendOpening(m_stream.piece(), record);
    m_opened = true;
}

void TrainStream::write(const RecordedTrain& train, calc::RunOutcome outcome) {
    appendTrain(m_stream.piece(), train, outcome, m_noTrain);
    m_noTrain = false;
    m_stream.passOnFull();
}

} // namespace output
