#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gmpxx.h>

#include "calc/form_state.h"
#include "chart/exact_train.h"
#include "chart/gears_on_hand.h"
#include "chart/request.h"
#include "chart/row_run.h"

namespace chart {

// A form a row runs on, and the exact values of its boxes.
struct RowForm {
    calc::FormState form;
    ExactTrains exactTrains;
};

// The forms each row runs on: the request's own; or, when the spindle-side gear is one of the
// change gears, one form for each three distinct tooth counts on hand, in Text5 in box order,
// as the window would be filled for a run that takes only three.
std::vector<RowForm> rowForms(const ChartRequest& request, const GearsOnHand& onHand);

// Runs a row on each of `forms` as runRow does and merges the runs: the listed trains in the
// order of the runs, the messages once each, and the outcome the best run had (trains of the gears
// on hand, then five examples, then tried up to 200).
RowRun runRowOnForms(const std::vector<RowForm>& forms, const std::string& pitchText,
                     const std::string& toleranceText, double lead,
                     const std::optional<mpq_class>& exactLead);

} // namespace chart
