#pragma once

#include <string>
#include <string_view>

#include "chart/chart.h"
#include "output/format.h"
#include "output/language.h"

namespace chart_window {

// `chart` as `format` the same bytes as `changegear-cli chart --format FORMAT --title TITLE`
// writes for it: the row's shown trains only, the printed pages headed by `title` (the default
// heading when empty) in `language`.
std::string chartDocument(const chart::Chart& chart, std::string_view title, output::Format format,
                          output::Language language);

// The pages of the PDF document `pdf` as cairo writes it: one "/Type /Page" object per page beside
// the one "/Type /Pages" tree. At least 1.
int pdfPageCount(std::string_view pdf);

} // namespace chart_window
