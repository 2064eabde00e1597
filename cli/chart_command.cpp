/*
 * Implements the chart subcommand. parseChartCommand reads the chart's own options and series
 * names and hands the other arguments to parseCommandLine to build the lathe. It then reads --over
 * and checks that there is something to chart. runChart answers errors and --help first, makes the
 * chart and writes it in the chosen format through writeChart. Only after a successful write does
 * it report the chart's messages on the error stream.
 */
#include "cli/chart_command.h"

#include <memory>
#include <utility>

#include "chart/chart.h"
#include "chart/formats.h"
#include "chart/series.h"
#include "cli/chart_options.h"
#include "cli/chart_usage.h"
#include "cli/command_line.h"
#include "cli/command_start.h"
#include "cli/document_output.h"
#include "cli/drawing_module.h"
#include "cli/exit_status.h"
#include "draw/chart_module.h"
#include "form/quoted.h"
#include "output/language.h"

namespace cli {
namespace {

// Builds the list shown in error messages: "all" first, then each built-in series' name after ",
// ", in the order builtInSeries gives them.
std::string seriesNames() {
    std::string names = "all";
    for (const chart::Series& series : chart::builtInSeries())
        names += ", " + std::string(series.name);
    return names;
}

// Adds the rows of the series `name` ("all" for every one), in command-line order with the
// --pitches lists.
result::Expected<void> addSeries(chart::ChartRequest& request, std::string_view name) {
    // "all" is checked before the lookup, so it never reaches findSeries and adds every built-in
    // series in turn.
    if (name == "all") {
        for (const chart::Series& series : chart::builtInSeries())
            chart::addSeries(request, series);
        return {};
    }
    const chart::Series* series = chart::findSeries(name);
    if (!series)
        return result::Unexpected("unknown series " + form::quotedValue(name) +
                                  " (known: " + seriesNames() + ")");
    chart::addSeries(request, *series);
    return {};
}

// Writes the chart as `format` says: the data formats as they are made, the text whole, PDF and
// SVG drawn by the drawing module.
int writeChart(const chart::Chart& made, const ChartCommand& command, output::Language language,
               std::ostream& out, std::ostream& err) {
    // Adapts a writer that streams the chart, taking the --all flag, into the DocumentWriter that
    // writeDocument calls with its target stream.
    const auto writeStreamed = [&](void (*write)(const chart::Chart&, bool, std::ostream&)) {
        const DocumentWriter writer = [&](std::ostream& to) { write(made, command.allTrains, to); };
        return writeDocument("chart", "chart", command.outputPath, writer, out, err);
    };
    switch (command.format) {
    case output::Format::Json:
        return writeStreamed(chart::writeChartJson);
    case output::Format::Csv:
        return writeStreamed(chart::writeChartCsv);
    case output::Format::Text:
        return writeDocument("chart", "chart", command.outputPath,
                             chart::chartText(made, command.allTrains), out, err);
    case output::Format::Pdf:
    // Pdf and Svg leave the switch and are drawn below. Only these formats use the title and the
    // language.
    case output::Format::Svg:
        break;
    }
    return writeDocument("chart", "chart", command.outputPath,
                         drawWithModule(draw::kChartPages, made, std::string_view(command.title),
                                        command.format, language),
                         out, err);
}

} // namespace

result::Expected<ChartCommand> parseChartCommand(std::span<const std::string_view> args,
                                                 std::istream& standardInput) {
    ChartOptions options;
    chart::ChartRequest& request = options.command.request;
    // Called for each argument that is none of the chart's options. --pitch is refused, since each
    // row brings its own pitch. Any other option gets false and stays with the box arguments. A
    // bare word is a series name, so series rows join the --pitches lists in command-line order.
    const auto takeOther = [&request](std::string_view option) -> result::Expected<bool> {
        if (option == "--pitch")
            return result::Unexpected(
                "option --pitch: a chart sets each row's pitch; give --pitches");
        if (option.starts_with('-'))
            return false;
        if (result::Expected<void> added = addSeries(request, option); !added)
            return result::Unexpected(std::move(added).error());
        return true;
    };
    const result::Expected<OtherArguments> others =
        readOptions(args, chartOptions(), options, takeOther);
    if (!others)
        return result::Unexpected(others.error());
    // An option that ended the reading, such as --help, returns at once with showHelp set. No box
    // argument is read, so no lathe file or standard input is touched.
    if (!others->endedBy.empty()) {
        options.command.showHelp = true;
        return std::move(options.command);
    }
    // The box arguments build the lathe. options.unit, from --unit, is passed so their lengths are
    // read in it, and a lathe file in another unit fails there.
    result::Expected<CommandLine> boxes =
        parseCommandLine(others->boxArgs, standardInput, options.unit);
    if (!boxes)
        return result::Unexpected(std::move(boxes).error());
    request.lathe = std::make_shared<const lathe::Lathe>(std::move(boxes->lathe));
    request.onlyFitting = boxes->onlyFitting;
    // --over was kept as text until now because a bare number is read in the lathe's unit, which
    // is known only once the lathe is built; for example --over 1 means 1 in on an inch lathe.
    if (options.over) {
        const result::Expected<double> over =
            chart::parseLength(*options.over, request.lathe->unit);
        if (!over)
            return result::Unexpected("option --over: " + over.error());
        request.over = *over;
    }
    // Checked last, after the box options, so a bad box option is reported before an empty chart.
    if (request.items.empty())
        return result::Unexpected("nothing to chart: name a series (" + seriesNames() +
                                  ") or give --pitches");
    return std::move(options.command);
}

int runChart(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
             std::ostream& err, output::Language language) {
    // Once answerBeforeRunning returns nothing, command holds a value with showHelp false, so it
    // is dereferenced without a further check.
    const result::Expected<ChartCommand> command = parseChartCommand(args, in);
    if (std::optional<int> status =
            answerBeforeRunning("changegear-cli chart", command, chartUsageText(), out, err))
        return *status;
    const result::Expected<chart::Chart> made = chart::makeChart(command->request);
    if (!made) {
        err << "changegear-cli chart: " << made.error() << '\n';
        return kExitBadInput;
    }
    // A failed write returns its status at once, and the chart's messages are then not printed.
    if (const int status = writeChart(*made, *command, language, out, err);
        status != kExitCompleted)
        return status;
    for (const std::string& message : made->messages)
        err << message << '\n';
    // Messages never stop the chart from being written, but any message turns the exit status into
    // kExitMessage.
    return made->messages.empty() ? kExitCompleted : kExitMessage;
}

} // namespace cli
