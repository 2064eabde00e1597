#pragma once

#include <string>
#include <string_view>

#include "chart/chart.h"
#include "draw/canvas.h"
#include "output/language.h"

namespace draw {

// The chart as a printable A4 document to hang beside the lathe: grouped by series under
// headings, each row's gears to mount in large figures, the new gears worth buying at the end,
// every text in `language`. `title` heads the first page (a default heading when empty). A PDF
// has as many pages as the rows need; an SVG is one A4-wide sheet as long as the chart.
std::string chartPages(const chart::Chart& chart, std::string_view title, output::Format format,
                       output::Language language);

} // namespace draw
