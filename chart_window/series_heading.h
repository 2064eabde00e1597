#pragma once

#include <string_view>

#include <QString>

// The heading of the series named `name` in the window's language: the printed chart's Japanese
// heading, or the series' English title; for the user's own pitches, theirs.
QString seriesHeading(std::string_view name);
