#pragma once

#include <istream>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "chart/request.h"
#include "output/format.h"
#include "output/language.h"
#include "result/expected.h"

namespace cli {

// What `changegear-cli chart` was asked to do.
struct ChartCommand {
    chart::ChartRequest request;
    output::Format format = output::Format::Text;
    bool allTrains = false;
    std::string outputPath; // empty: standard output
    std::string title;      // of the printed chart; empty: the default heading
    bool showHelp = false;
};

// Reads the arguments after "chart": series names, the chart's options, and the box options of a
// normal run (--form, --set, the named options but --pitch, --fixed, --free), which fill the form
// as they would for a run. --help ends the reading. Fails with one line naming the option or the
// item at fault.
result::Expected<ChartCommand> parseChartCommand(std::span<const std::string_view> args,
                                                 std::istream& standardInput);

// `changegear-cli chart ARGS...`: writes the chart, a printed one in `language`, returns the exit
// status.
int runChart(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
             std::ostream& err, output::Language language);

} // namespace cli
