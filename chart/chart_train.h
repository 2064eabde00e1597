#pragma once

#include "chart/chart.h"
#include "train_search/train.h"

namespace chart {

// `found` as the chart shows it, for a row of lead `lead`; `fixed` when its lead-screw gear is
// the lathe's own. Its fit is the caller's to add.
ChartTrain chartTrain(const train_search::Train& found, double lead, bool fixed);

} // namespace chart
