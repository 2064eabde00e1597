#include "chart_window/chart_making.h"

// The chart library makes the pairs in every chart until it takes a search of new gears with a
// progress hook; both calls are then the one chart (see the integration note of the branch).
result::Expected<chart::Chart> chartWithoutPairs(const chart::ChartRequest& request) {
    return chart::makeChart(request);
}

result::Expected<chart::Chart>
wholeChart(const chart::ChartRequest& request,
           [[maybe_unused]] const std::function<bool(double done)>& progress) {
    return chart::makeChart(request);
}
