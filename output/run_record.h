#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calc/run_listener.h"

namespace output {

// A listed train kept past the listener call: the spindle-side text as UTF-8, the numbers as the
// run gave them (`numbers.spindleText` is left empty).
struct RecordedTrain {
    std::string spindleText;
    calc::ListedTrain numbers;
};

// Everything the structured output formats show of one run.
struct RunRecord {
    std::string pitchToCut; // Text3 as typed, UTF-8
    std::string tolerance;  // Text4 as typed, UTF-8
    std::vector<RecordedTrain> trains;
    calc::RunOutcome outcome = calc::RunOutcome::AllFound;
    std::vector<std::string> messages; // the message boxes the run showed, UTF-8
};

// Collects the trains and the outcome of a run into `record`.
class RecordingListener final : public calc::RunListener {
public:
    explicit RecordingListener(RunRecord& record) : m_record(record) {}

    void trainListed(const calc::ListedTrain& train) override;
    void runEnded(calc::RunOutcome outcome) override;

private:
    RunRecord& m_record;
};

// The name of `outcome` in the structured formats: "all_found", "five_examples",
// "tried_up_to_200", "no_spindle_gear" (or "stopped", which the runner never produces).
std::string_view outcomeName(calc::RunOutcome outcome);

} // namespace output
