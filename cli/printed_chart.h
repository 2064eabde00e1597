#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "chart/chart.h"

namespace cli {

// The chart as a printable PDF (or SVG) document, drawn by the drawing module, which is loaded
// beside the runner at first use. Returns nothing, with the reason in `error`, when the module
// cannot be loaded.
std::optional<std::string> printedChart(const chart::Chart& chart, std::string_view title, bool svg,
                                        std::string& error);

} // namespace cli
