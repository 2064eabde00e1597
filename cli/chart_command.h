#pragma once

#include <istream>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "chart/request.h"

namespace cli {

enum class ChartFormat { Text, Json, Csv, Pdf, Svg };

// What `changegear-cli chart` was asked to do.
struct ChartCommand {
    chart::ChartRequest request;
    ChartFormat format = ChartFormat::Text;
    bool allTrains = false;
    std::string outputPath; // empty: standard output
    std::string title;      // of the printed chart; empty: the default heading
    bool showHelp = false;
    std::string error; // one line naming the option or the item at fault; empty when valid
};

// Reads the arguments after "chart": series names, the chart's options, and the box options of a
// normal run (--form, --set, the named options but --pitch, --fixed, --free), which fill the form
// as they would for a run. --help ends the reading.
ChartCommand parseChartCommand(std::span<const std::string_view> args, std::istream& standardInput);

// `changegear-cli chart ARGS...`: writes the chart, returns the exit status.
int runChart(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
             std::ostream& err);

} // namespace cli
