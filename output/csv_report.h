#pragma once

#include <ostream>
#include <string>

#include "output/train_stream.h"

namespace output {

// The run as RFC 4180 CSV with CR LF line ends: a header row naming the fields of
// output/train_fields.h and then "outcome", then one row per listed train, every row carrying the
// run's outcome. A run that listed no train gives one row with only the outcome filled, so the
// outcome is always there. Numbers as in the JSON output, a non-finite one as Infinity, -Infinity
// or NaN; flags are true or false; a field without a value is empty.
class CsvReport final : public TrainStream {
public:
    CsvReport(std::ostream& out, FitCheck check);

private:
    void appendOpening(std::string& out, const calc::RunRecord& record) override;
    void appendTrain(std::string& out, const RecordedTrain& train, calc::RunOutcome outcome,
                     bool first) override;
    void appendClosing(std::string& out, calc::RunOutcome outcome, bool noTrain) override;
};

} // namespace output
