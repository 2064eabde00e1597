#include "cli/chart_command.h"

#include <charconv>
#include <optional>
#include <vector>

#include "chart/chart.h"
#include "chart/formats.h"
#include "chart/series.h"
#include "cli/chart_usage.h"
#include "cli/command_line.h"
#include "cli/command_start.h"
#include "cli/document_output.h"
#include "cli/exit_status.h"
#include "cli/printed_chart.h"
#include "form/quoted.h"

namespace cli {
namespace {

constexpr std::string_view kChartOptionsWithValue[] = {
    "--unit", "--pitches", "--tolerance", "--over", "--starts", "--format", "--output", "--title"};

bool isChartOptionWithValue(std::string_view option) {
    for (const std::string_view known : kChartOptionsWithValue)
        if (option == known)
            return true;
    return false;
}

std::optional<ChartFormat> parseChartFormat(std::string_view name) {
    constexpr std::pair<std::string_view, ChartFormat> kFormats[] = {{"text", ChartFormat::Text},
                                                                     {"json", ChartFormat::Json},
                                                                     {"csv", ChartFormat::Csv},
                                                                     {"pdf", ChartFormat::Pdf},
                                                                     {"svg", ChartFormat::Svg}};
    for (const auto& [known, format] : kFormats)
        if (name == known)
            return format;
    return std::nullopt;
}

std::string seriesNames() {
    std::string names = "all";
    for (const chart::Series& series : chart::builtInSeries())
        names += ", " + std::string(series.name);
    return names;
}

// The options of the chart itself, read in command-line order; series and --pitches lists add
// rows in that order too.
class ChartOptionReader {
public:
    explicit ChartOptionReader(ChartCommand& command) : m_command(command) {}

    std::optional<std::string> apply(std::string_view option, std::string_view value) {
        chart::ChartRequest& request = m_command.request;
        std::string error;
        if (option == "--unit") {
            if (value != "mm" && value != "in")
                return "takes mm or in, not " + form::quoted(value);
            m_unitGiven = true;
            request.unit = value == "mm" ? chart::LengthUnit::Millimetre : chart::LengthUnit::Inch;
        } else if (option == "--pitches") {
            return chart::addPitchList(request, value);
        } else if (option == "--tolerance") {
            const std::optional<chart::Tolerance> tolerance = chart::parseTolerance(value, error);
            if (!tolerance)
                return error;
            request.tolerance = *tolerance;
        } else if (option == "--over") {
            m_over = value; // read once the unit is known
        } else if (option == "--starts") {
            int starts = 0;
            const auto [end, failure] =
                std::from_chars(value.data(), value.data() + value.size(), starts);
            if (failure != std::errc() || end != value.data() + value.size() || starts < 1 ||
                starts > 100)
                return "takes a whole number of starts from 1 to 100, not " + form::quoted(value);
            request.starts = starts;
        } else if (option == "--format") {
            const std::optional<ChartFormat> format = parseChartFormat(value);
            if (!format)
                return "takes text, json, csv, pdf or svg, not " + form::quoted(value);
            m_command.format = *format;
        } else if (option == "--output") {
            if (value.empty())
                return "needs a file name";
            m_command.outputPath = value;
        } else {
            m_command.title = value;
        }
        return std::nullopt;
    }

    std::optional<std::string> addSeries(std::string_view name) {
        if (name == "all") {
            for (const chart::Series& series : chart::builtInSeries())
                chart::addSeries(m_command.request, series);
            return std::nullopt;
        }
        const chart::Series* series = chart::findSeries(name);
        if (!series)
            return "unknown series " + form::quoted(name) + " (known: " + seriesNames() + ")";
        chart::addSeries(m_command.request, *series);
        return std::nullopt;
    }

    bool unitGiven() const { return m_unitGiven; }

    std::optional<std::string> finish() {
        if (!m_over)
            return std::nullopt;
        std::string error;
        const std::optional<double> over =
            chart::parseLength(*m_over, m_command.request.unit, error);
        if (!over)
            return "option --over: " + error;
        m_command.request.over = over;
        return std::nullopt;
    }

private:
    ChartCommand& m_command;
    std::optional<std::string_view> m_over;
    bool m_unitGiven = false;
};

} // namespace

ChartCommand parseChartCommand(std::span<const std::string_view> args,
                               std::istream& standardInput) {
    ChartCommand command;
    ChartOptionReader reader(command);
    std::vector<std::string_view> boxArgs;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const auto [option, value] = splitOption(args[i]);
        if (option == "--help" || option == "-h") {
            command.showHelp = true;
            return command;
        }
        if (option == "--pitch") {
            command.error = "option --pitch: a chart sets each row's pitch; give --pitches";
            return command;
        }
        std::optional<std::string> error;
        if (option == "--all") {
            command.allTrains = true;
            if (value)
                error = "takes no value";
        } else if (isChartOptionWithValue(option)) {
            if (!value && i + 1 == args.size()) {
                command.error = "option " + std::string(option) + " needs a value";
                return command;
            }
            error = reader.apply(option, value ? *value : args[++i]);
        } else if (!option.starts_with('-')) {
            if (std::optional<std::string> seriesError = reader.addSeries(option)) {
                command.error = *seriesError;
                return command;
            }
        } else {
            // A box option: passed on whole, with its value, to the normal run's reader.
            boxArgs.push_back(args[i]);
            if (!value && isBoxOptionWithValue(option) && i + 1 < args.size())
                boxArgs.push_back(args[++i]);
        }
        if (error) {
            command.error = "option " + std::string(option) + ": " + *error;
            return command;
        }
    }
    CommandLine boxes = parseCommandLine(boxArgs, standardInput);
    if (!boxes.error.empty()) {
        command.error = boxes.error;
        return command;
    }
    chart::ChartRequest& request = command.request;
    request.form = std::move(boxes.state);
    request.geometry = boxes.fitCheck.geometry;
    request.onlyFitting = boxes.fitCheck.onlyFitting;
    // A lathe file gives the unit of its pitches, unless --unit says otherwise.
    if (!reader.unitGiven())
        request.unit = boxes.unit;
    if (std::optional<std::string> error = reader.finish()) {
        command.error = *error;
        return command;
    }
    if (command.request.items.empty())
        command.error = "nothing to chart: name a series (" + seriesNames() + ") or give --pitches";
    return command;
}

int runChart(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
             std::ostream& err) {
    ChartCommand command = parseChartCommand(args, in);
    if (std::optional<int> status = answerBeforeRunning(
            "changegear-cli chart", command.error, command.showHelp, chartUsageText(), out, err))
        return *status;
    std::string error;
    const std::optional<chart::Chart> made = chart::makeChart(command.request, error);
    if (!made) {
        err << "changegear-cli chart: " << error << '\n';
        return kExitBadInput;
    }
    std::string document;
    DocumentWriter streamed; // the data formats are written as they are made
    switch (command.format) {
    case ChartFormat::Text:
        document = chart::chartText(*made, command.allTrains);
        break;
    case ChartFormat::Json:
        streamed = [&](std::ostream& to) { chart::writeChartJson(*made, command.allTrains, to); };
        break;
    case ChartFormat::Csv:
        streamed = [&](std::ostream& to) { chart::writeChartCsv(*made, command.allTrains, to); };
        break;
    case ChartFormat::Pdf:
    case ChartFormat::Svg: {
        std::optional<std::string> printed =
            printedChart(*made, command.title, command.format == ChartFormat::Svg, error);
        if (!printed) {
            err << "changegear-cli chart: " << error << '\n';
            return kExitOutputFailed;
        }
        document = std::move(*printed);
        break;
    }
    }
    if (const int status =
            streamed ? writeDocument("chart", "chart", command.outputPath, streamed, out, err)
                     : writeDocument("chart", "chart", command.outputPath, document, out, err);
        status != kExitCompleted)
        return status;
    for (const std::string& message : made->messages)
        err << message << '\n';
    return made->messages.empty() ? kExitCompleted : kExitMessage;
}

} // namespace cli
