#pragma once

#include <string>
#include <string_view>

#include "chart/chart.h"
#include "draw/module_function.h"
#include "output/format.h"
#include "output/language.h"

namespace draw {

// The printed chart as the drawing module exports it, for a program that loads the module with
// dlopen only when it prints: linked in, cairo and pango would cost every start of the program
// (about 13 ms) whether it prints or not. Appends draw::chartPages(chart, title, format,
// language), format Pdf or Svg, to `document`.
using ChartPagesFunction = void (*)(const chart::Chart& chart, std::string_view title,
                                    output::Format format, output::Language language,
                                    std::string& document);

inline constexpr ModuleFunction<ChartPagesFunction> kChartPages{"changegear_chart_pages"};

} // namespace draw
