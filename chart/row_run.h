#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gmpxx.h>

#include "calc/form_state.h"
#include "chart/chart.h"
#include "chart/exact_train.h"
#include "lathe/geometry.h"

namespace chart {

// What one normal run of the calculation gave for a pitch and tolerance.
struct RowRun {
    calc::RunOutcome outcome = calc::RunOutcome::AllFound;
    std::vector<ChartTrain> trains;    // in report order
    std::vector<std::string> messages; // the message boxes it showed, UTF-8
};

// What a row asks of its run.
struct RowTarget {
    std::string pitchText;              // Text3
    std::string toleranceText;          // Text4
    double lead = 0;                    // the lead the errors are taken against
    std::optional<mpq_class> exactLead; // none: no train is exact
};

// Runs the calculation exactly as the calculate button does, on `form` with Text3 and Text4 set
// as `target` says, and keeps the listed trains with their exactness and error against the
// target's lead, and their fit on `geometry` when there is one.
RowRun runRow(const calc::FormState& form, const RowTarget& target, const ExactTrains& exactTrains,
              const std::optional<lathe::Geometry>& geometry);

} // namespace chart
