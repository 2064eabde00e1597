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
    std::u16string typedSpindleText; // what spindleText was converted from
    calc::ListedTrain numbers;
    std::optional<lathe::Fit> fit; // how it sits on the lathe, when the lathe file gives that
};

// How the listed trains are checked against the lathe: not at all without a geometry.
struct FitCheck {
    const lathe::Geometry* geometry = nullptr; // the lathe's, which outlives the check
    bool onlyFitting = false;                  // record only the trains that fit
};

// Records `train` into `recorded`, with its fit as `check` says, reusing what `recorded` holds.
// Returns false, with `recorded` left undefined, for a train that `check` drops.
bool recordTrain(const calc::ListedTrain& train, const FitCheck& check, RecordedTrain& recorded);

// Collects the listed trains of a run, with their fit as `check` says, into `trains`.
class RecordingListener final : public calc::RunListener {
public:
    explicit RecordingListener(std::vector<RecordedTrain>& trains, FitCheck check = {})
        : m_trains(trains), m_check(std::move(check)) {}

    void trainListed(const calc::ListedTrain& train) override;
    void runEnded(calc::RunOutcome) override {}

private:
    std::vector<RecordedTrain>& m_trains;
    FitCheck m_check;
    RecordedTrain m_train;
};

// The name of `outcome` in the structured formats: "all_found", "five_examples",
// "tried_up_to_200", "no_spindle_gear" (or "stopped", which the runner never produces).
std::string_view outcomeName(calc::RunOutcome outcome);

} // namespace output
