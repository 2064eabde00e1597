#pragma once

#include <string>
#include <string_view>

#include "chart/chart.h"
#include "output/format.h"
#include "output/language.h"

// `chart` as `format`, the same bytes as `changegear-cli chart --format FORMAT --title TITLE`
// writes for it under a locale of `language`: the rows' shown trains only, the printed pages in
// `language` and headed by `title` (the default heading when empty).
std::string chartDocument(const chart::Chart& chart, std::string_view title, output::Format format,
                          output::Language language);
