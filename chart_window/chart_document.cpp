/*
 * Turns a finished chart into the bytes of one export format, and counts the pages of a PDF. Text,
 * JSON and CSV come from the chart writers with only the shown trains. PDF and SVG leave the
 * switch and go to draw::chartPages, which also takes the title and language.
 */
#include "chart_window/chart_document.h"

#include <algorithm>
#include <sstream>

#include "chart/formats.h"
#include "draw/chart_page.h"

namespace chart_window {

std::string chartDocument(const chart::Chart& chart, std::string_view title, output::Format format,
                          output::Language language) {
    // The runner lists every train only with --all, which the window does not offer.
    constexpr bool kShownTrainsOnly = false;
    // Shared by the JSON and CSV cases; str() on the moved stream hands over its buffer.
    std::ostringstream data;
    switch (format) {
    case output::Format::Text:
        return chart::chartText(chart, kShownTrainsOnly);
    case output::Format::Json:
        chart::writeChartJson(chart, kShownTrainsOnly, data);
        return std::move(data).str();
    case output::Format::Csv:
        chart::writeChartCsv(chart, kShownTrainsOnly, data);
        return std::move(data).str();
    case output::Format::Pdf:
    case output::Format::Svg:
        break;
    }
    return draw::chartPages(chart, title, format, language);
}

int pdfPageCount(std::string_view pdf) {
    constexpr std::string_view kPage = "/Type /Page";
    int pages = 0;
    for (std::size_t at = pdf.find(kPage); at != std::string_view::npos;
         at = pdf.find(kPage, at + kPage.size()))
        if (pdf.substr(at + kPage.size(), 1) != "s")
            ++pages;
    // A PDF with no matching object still reads as one page.
    return std::max(pages, 1);
}

} // namespace chart_window
