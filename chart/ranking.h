#pragma once

#include <optional>
#include <span>

#include "chart/chart.h"

namespace chart {

// The train a row shows, from the trains its run listed (in report order): trains the lathe's
// gears can mount before those that use a gear more often than it has; then with the lathe's
// geometry, trains that fit before those that do not; then trains of the gears on hand before
// new-gear examples, and of those only the first example (the smallest new gear);
// then exact before inexact; then the smallest |pitch cut - target| before rounding; then the
// earliest in the report. Nothing when the run listed no train.
std::optional<std::size_t> bestTrain(std::span<const ChartTrain> trains, double lead);

} // namespace chart
