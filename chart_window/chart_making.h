#pragma once

#include <functional>

#include "chart/chart.h"
#include "chart/request.h"
#include "result/expected.h"

// The chart without the pairs of new gears to buy: quick enough to make at every edit, on the
// interface thread.
result::Expected<chart::Chart> chartWithoutPairs(const chart::ChartRequest& request);

// The whole chart, pairs included, for a worker thread: `progress` hears the share done (0 to
// 1), and returning false from it cancels the work, which then fails.
result::Expected<chart::Chart> wholeChart(const chart::ChartRequest& request,
                                          const std::function<bool(double done)>& progress);
