#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gmpxx.h>

#include "calc/form_state.h"
#include "calc/run_record.h"
#include "chart/chart.h"
#include "chart/exact_train.h"

namespace chart {

// What one normal run of the calculation gave for a pitch and tolerance: its outcome and
// messages, and its listed trains.
struct RowRun : calc::RunRecord {
    std::vector<ChartTrain> trains; // in report order
};

// Runs the calculation exactly as the calculate button does, on `form` with Text3 and Text4 set
// to `pitchText` and `toleranceText`, and keeps the listed trains with their exactness against
// `exactLead` (none: never exact) and their error against `lead`.
RowRun runRow(const calc::FormState& form, const std::string& pitchText,
              const std::string& toleranceText, double lead,
              const std::optional<mpq_class>& exactLead, const ExactTrains& exactTrains);

} // namespace chart
