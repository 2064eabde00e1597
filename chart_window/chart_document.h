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

} // namespace chart_window
