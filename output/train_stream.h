#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "calc/run_listener.h"
#include "calc/run_record.h"
#include "output/piece_stream.h"
#include "output/run_record.h"

namespace output {

// Writes a run's listed trains as a structured document while the run finds them, a piece at a
// time, so that a run of any length is never held. The documents name the run's outcome before
// the trains or on each of them: the trains that settle it (calc::endsAllFound) go out at once,
// and only the new-gear examples, a few at most, wait for the end of the run.
class TrainStream : public calc::RunListener {
public:
    TrainStream(std::ostream& out, FitCheck check);

    void trainListed(const calc::ListedTrain& train) final;
    void runEnded(calc::RunOutcome) final {}
    // Writes the rest of the document once the run has ended as `record` says, and passes it on.
    void finish(const calc::RunRecord& record);

protected:
    bool checksFit() const { return m_check.geometry != nullptr; }

private:
    // The document up to its first train.
    virtual void appendOpening(std::string& out, const calc::RunRecord& record) = 0;
    // A train; `first` when no train came before it.
    virtual void appendTrain(std::string& out, const RecordedTrain& train, calc::RunOutcome outcome,
                             bool first) = 0;
    // The end of the document; `noTrain` when it holds none.
    virtual void appendClosing(std::string& out, calc::RunOutcome outcome, bool noTrain) = 0;

    void open(const calc::RunRecord& record);
    void write(const RecordedTrain& train, calc::RunOutcome outcome);

    PieceStream m_stream;
    FitCheck m_check;
    RecordedTrain m_train; // reused for every train
    std::vector<RecordedTrain> m_examples;
    bool m_opened = false;
    bool m_noTrain = true;
};

} // namespace output
