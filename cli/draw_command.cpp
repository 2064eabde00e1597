#include "cli/draw_command.h"

#include <charconv>
#include <optional>
#include <vector>

#include "calc/report_sink.h"
#include "calc/run_record.h"
#include "cli/command_start.h"
#include "cli/document_output.h"
#include "cli/draw_usage.h"
#include "cli/drawing_module.h"
#include "cli/exit_status.h"
#include "draw/train_module.h"
#include "form/quoted.h"
#include "output/run_record.h"

namespace cli {
namespace {

std::optional<std::string> applyDrawOption(DrawCommand& command, std::string_view option,
                                           std::string_view value) {
    if (option == "--train") {
        const auto [end, failure] =
            std::from_chars(value.data(), value.data() + value.size(), command.train);
        if (failure != std::errc() || end != value.data() + value.size() || command.train < 1)
            return "takes the number of a listed train, 1 or more, not " + form::quoted(value);
    } else if (option == "--format") {
        if (value != "svg" && value != "pdf")
            return "takes svg or pdf, not " + form::quoted(value);
        command.svg = value == "svg";
    } else if (value.empty()) {
        return std::string("needs a file name");
    } else {
        command.outputPath = value;
    }
    return std::nullopt;
}

} // namespace

DrawCommand parseDrawCommand(std::span<const std::string_view> args, std::istream& standardInput) {
    DrawCommand command;
    std::vector<std::string_view> boxArgs;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const auto [option, value] = splitOption(args[i]);
        if (option == "--help" || option == "-h") {
            command.showHelp = true;
            return command;
        }
        if (option != "--train" && option != "--format" && option != "--output") {
            // A box option: passed on whole, with its value, to the normal run's reader.
            boxArgs.push_back(args[i]);
            if (!value && isBoxOptionWithValue(option) && i + 1 < args.size())
                boxArgs.push_back(args[++i]);
            continue;
        }
        if (!value && i + 1 == args.size()) {
            command.error = "option " + std::string(option) + " needs a value";
            return command;
        }
        if (std::optional<std::string> error =
                applyDrawOption(command, option, value ? *value : args[++i])) {
            command.error = "option " + std::string(option) + ": " + *error;
            return command;
        }
    }
    command.boxes = parseCommandLine(boxArgs, standardInput);
    if (!command.boxes.error.empty())
        command.error = command.boxes.error;
    else if (command.boxes.showVersion)
        command.error = "option --version: give it without draw";
    else if (!command.boxes.fitCheck.geometry)
        command.error = "needs a --lathe file with the geometry";
    return command;
}

int runDraw(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
            std::ostream& err) {
    DrawCommand command = parseDrawCommand(args, in);
    if (std::optional<int> status = answerBeforeRunning(
            "changegear-cli draw", command.error, command.showHelp, drawUsageText(), out, err))
        return *status;
    const CommandLine& boxes = command.boxes;
    calc::DroppedReport report;
    std::vector<output::RecordedTrain> trains;
    output::RecordingListener listener(trains, boxes.fitCheck);
    const calc::RunRecord run = calc::recordRun(boxes.state, report, &listener);
    for (const std::string& message : run.messages)
        err << message << '\n';
    if (!run.messages.empty())
        return kExitMessage;
    if (static_cast<std::size_t>(command.train) > trains.size()) {
        err << "changegear-cli draw: option --train: the run listed " << trains.size()
            << (trains.size() == 1 ? " train" : " trains") << ", not " << command.train << '\n';
        return kExitBadInput;
    }
    std::string error;
    void* symbol = drawingModuleSymbol(draw::kTrainDrawingSymbol, error);
    if (!symbol) {
        err << "changegear-cli draw: " << error << '\n';
        return kExitOutputFailed;
    }
    const draw::TrainOnLathe picture{boxes.latheName, boxes.unit, *boxes.fitCheck.geometry,
                                     command.train,
                                     &trains[static_cast<std::size_t>(command.train - 1)]};
    std::string document;
    reinterpret_cast<draw::TrainDrawingFunction>(symbol)(picture, command.svg, document);
    return writeDocument("draw", "drawing", command.outputPath, document, out, err);
}

} // namespace cli
