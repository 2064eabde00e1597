/*
 * Looks up the drawing module's chart-pages function by symbol and has it draw the chart into a
 * string.
 */
#include "cli/printed_chart.h"

#include "cli/drawing_module.h"
#include "draw/chart_module.h"

namespace cli {

std::optional<std::string> printedChart(const chart::Chart& chart, std::string_view title, bool svg,
                                        std::string& error) {
    void* symbol = drawingModuleSymbol(draw::kChartPagesSymbol, error);
    if (!symbol)
        return std::nullopt;
    std::string document;
    // The function fills document rather than returning it.
    reinterpret_cast<draw::ChartPagesFunction>(symbol)(chart, title, svg, document);
    return document;
}

} // namespace cli
