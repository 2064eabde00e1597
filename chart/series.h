#pragma once

#include <span>
#include <string_view>

#include "chart/target.h"

namespace chart {

// One standard thread: its designation as a machinist writes it and its pitch as the standard
// gives it (TPI for inch threads, so that 25.4/TPI stays exact).
struct SeriesThread {
    std::string_view designation;
    PitchKind kind;
    std::string_view number;
};

// A built-in series of standard threads, chosen on the command line by `name`.
struct Series {
    std::string_view name;    // "metric-coarse", "unc", ...
    std::string_view title;   // "ISO metric coarse (ISO 261/262)", the English printed chart's too
    std::string_view heading; // the Japanese printed chart's, with the same standard; UTF-8
    std::span<const SeriesThread> threads;
};

// Every built-in series, in the order a chart shows them.
std::span<const Series> builtInSeries();

// The built-in series named `name`, or nullptr.
const Series* findSeries(std::string_view name);

} // namespace chart
