/*
 * Holds the table of the chart subcommand's own options. Each entry pairs names, an argument
 * placeholder and help text with a handler that stores the parsed value into ChartOptions.
 * readOptions uses the same table for parsing and optionsHelp uses it for the usage text, so an
 * entry added here appears in both.
 */
#include "cli/chart_options.h"

#include <charconv>

#include "cli/output_format.h"
#include "form/quoted.h"
#include "lathe/length_unit.h"

namespace cli {
namespace {

using result::Expected;

Expected<void> applyPitches(ChartOptions& options, std::string_view value) {
    return chart::addPitchList(options.command.request, value);
}

// The unit goes into options.unit, not into the request, because parseCommandLine needs it to read
// the box lengths and to check the lathe file's unit.
Expected<void> applyUnit(ChartOptions& options, std::string_view value) {
    if (Expected<void> stored = store(options.unit, lathe::parseLengthUnit(value)); !stored)
        return stored;
    return {};
}

Expected<void> applyTolerance(ChartOptions& options, std::string_view value) {
    return store(options.command.request.tolerance, chart::parseTolerance(value));
}

// Keeps only a view of the argument's text. parseChartCommand parses it once the lathe's unit is
// known, so the arguments must outlive that call.
Expected<void> applyOver(ChartOptions& options, std::string_view value) {
    options.over = value;
    return {};
}

// from_chars must use up the whole value and takes no leading "+" or spaces. "12" gives 12, while
// "12.5", "3x", "0", "101" or a number too large for int are refused.
Expected<void> applyStarts(ChartOptions& options, std::string_view value) {
    int starts = 0;
    const auto [end, failure] = std::from_chars(value.data(), value.data() + value.size(), starts);
    if (failure != std::errc() || end != value.data() + value.size() || starts < 1 || starts > 100)
        return result::Unexpected("takes a whole number of starts from 1 to 100, not " +
                                  form::quotedValue(value));
    options.command.request.starts = starts;
    return {};
}

// A flag: its table entry has an empty argument placeholder, and the value is ignored.
Expected<void> applyAll(ChartOptions& options, std::string_view) {
    options.command.allTrains = true;
    return {};
}

Expected<void> applyFormat(ChartOptions& options, std::string_view value) {
    using enum output::Format;
    // A chart accepts these five formats; parseFormat refuses any other name.
    return store(options.command.format, parseFormat(value, {Text, Json, Csv, Pdf, Svg}));
}

// An empty value is refused here; any other text, "-" included, is stored as given.
Expected<void> applyOutput(ChartOptions& options, std::string_view value) {
    if (value.empty())
        return result::Unexpected("needs a file name");
    options.command.outputPath = value;
    return {};
}

Expected<void> applyTitle(ChartOptions& options, std::string_view value) {
    options.command.title = value;
    return {};
}

// The order here is the order --help lists them in, and the help texts break their own lines with
// \n. The help entry has no handler, since --help ends the reading instead.
constexpr Option<ChartOptions> kChartOptions[] = {
    {"--pitches", "LIST",
     "your own threads, comma-separated, each with its unit:\n"
     "1.5 or 1.5mm (pitch in mm), 0.0625in, 19tpi, m1.5\n"
     "(module), 24dp (diametral pitch); may be repeated",
     applyPitches},
    {"--unit", "mm|in",
     "the unit of the lengths in the boxes (the settings'\n"
     "pitches), and so of every lead, tolerance and error;\n"
     "the --lathe file's unit, else mm by default",
     applyUnit},
    {"--tolerance", "V|P%",
     "the tolerance of every row: V in the lathe's unit, or P\n"
     "percent of each row's lead; default 0.05%. Why: over a\n"
     "25 mm engagement a 0.05% lead error adds up to 0.0125 mm,\n"
     "which a 60-degree thread takes up as about 0.02 mm of\n"
     "pitch diameter (1.73 times the lead error), a small share\n"
     "of the 0.1 to 0.2 mm pitch-diameter tolerance of a\n"
     "medium-fit (6g/6H, 2A/2B) fastener: the nut still runs.\n"
     "For long engagements, leadscrews and worms give less.",
     applyTolerance},
    {"--over", "LENGTH",
     "the engagement length the lead error is added up over,\n"
     "in the lathe's unit or with mm or in; default 25 mm or\n"
     "1 in",
     applyOver},
    {"--starts", "N",
     "multi-start threads and worms: every lead is N times the\n"
     "pitch (1 to 100; default 1)",
     applyStarts},
    {"--all", "", "list every train a row's run lists, not only the best", applyAll},
    {"--format", "FORMAT", "text (default), json, csv, pdf or svg", applyFormat},
    {"--output", "FILE",
     "write to FILE instead of standard output (\"-\"): a\n"
     "regular file is replaced whole by a new one renamed over\n"
     "it, a symbolic link is followed to its file, a device,\n"
     "FIFO or socket is written into, a folder is an error",
     applyOutput},
    {"--title", "TEXT", "the heading of the printed chart (pdf, svg)", applyTitle},
    {"-h, --help", "", "show this text and exit", nullptr},
};

} // namespace

std::span<const Option<ChartOptions>> chartOptions() {
    return kChartOptions;
}

} // namespace cli
