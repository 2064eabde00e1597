/*
 * Both functions call chart::makeChart on the same request and differ only in whether pairs are
 * sought and progress is reported.
 */
#include "chart_window/chart_making.h"

result::Expected<chart::Chart> chartWithoutPairs(const chart::ChartRequest& request) {
    return chart::makeChart(request, {.pairs = false, .progress = {}});
}

result::Expected<chart::Chart> wholeChart(const chart::ChartRequest& request,
                                          const std::function<bool(double done)>& progress) {
    return chart::makeChart(request, {.pairs = true, .progress = progress});
}
