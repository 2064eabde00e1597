#pragma once

#include <string>
#include <string_view>

#include "chart/chart.h"

namespace draw {

// The printed chart as the drawing module exports it, for a program that loads the module with
// dlopen only when it prints: linked in, cairo and pango would cost every start of the program
// (about 13 ms) whether it prints or not. Appends draw::chartPages(chart, title, PDF or SVG) to
// `document`.
using ChartPagesFunction = void (*)(const chart::Chart& chart, std::string_view title, bool svg,
                                    std::string& document);

// The name under which the module exports its ChartPagesFunction.
inline constexpr const char* kChartPagesSymbol = "changegear_chart_pages";

} // namespace draw
