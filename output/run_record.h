#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/run_listener.h"
#include "lathe/geometry.h"

namespace output {

// A listed train kept past the listener call: the spindle-side text as UTF-8, the numbers as the
// run gave them (`numbers.spindleText` is left empty).
struct RecordedTrain {
    std::string spindleText;
    calc::ListedTrain numbers;
    std::optional<lathe::Fit> fit; // how it sits on the lathe, when the lathe file gives that
};

// How the listed trains are checked against the lathe: not at all without a geometry.
struct FitCheck {
    std::optional<lathe::Geometry> geometry;
    bool onlyFitting = false; // record only the trains that fit
};

// Everything the structured output formats show of one run.
struct RunRecord {
    std::string pitchToCut; // Text3 as typed, UTF-8
    std::string tolerance;  // Text4 as typed, UTF-8
    bool checksFit = false; // every train has its fit
    std::vector<RecordedTrain> trains;
    calc::RunOutcome outcome = calc::RunOutcome::AllFound;
    std::vector<std::string> messages; // the message boxes the run showed, UTF-8
};

// Collects the trains, with their fit as `check` says, and the outcome of a run into `record`.
class RecordingListener final : public calc::RunListener {
public:
    explicit RecordingListener(RunRecord& record, FitCheck check = {})
        : m_record(record), m_check(std::move(check)) {
        m_record.checksFit = m_check.geometry.has_value();
    }

    void trainListed(const calc::ListedTrain& train) override;
    void runEnded(calc::RunOutcome outcome) override;

private:
    RunRecord& m_record;
    FitCheck m_check;
};

// The name of `outcome` in the structured formats: "all_found", "five_examples",
// "tried_up_to_200", "no_spindle_gear" (or "stopped", which the runner never produces).
std::string_view outcomeName(calc::RunOutcome outcome);

} // namespace output
