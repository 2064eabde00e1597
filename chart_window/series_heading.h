#pragma once

#include <string_view>

#include <QString>

#include "output/language.h"

namespace chart_window {

// The heading of the series named `name` in `language`: the printed chart's Japanese heading, or
// the series' English title; for the user's own pitches, the printed chart's too.
QString seriesHeading(std::string_view name, output::Language language);

} // namespace chart_window
