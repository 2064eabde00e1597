#include "cli/draw_command.h"

#include <optional>
#include <utility>
#include <vector>

#include "cli/command_start.h"
#include "cli/document_output.h"
#include "cli/draw_options.h"
#include "cli/draw_usage.h"
#include "cli/drawing_module.h"
#include "cli/exit_status.h"
#include "cli/headless_run.h"
#include "draw/train_module.h"

namespace cli {

result::Expected<DrawCommand> parseDrawCommand(std::span<const std::string_view> args,
                                               std::istream& standardInput) {
    DrawCommand command;
    const result::Expected<OtherArguments> others =
        readOptions(args, drawOptions(), command, nullptr);
    if (!others)
        return result::Unexpected(others.error());
    if (others->showHelp) {
        command.showHelp = true;
        return command;
    }
    result::Expected<CommandLine> boxes = parseCommandLine(others->boxArgs, standardInput);
    if (!boxes)
        return result::Unexpected(std::move(boxes).error());
    if (boxes->showVersion)
        return result::Unexpected("option --version: give it without draw");
    if (const std::string missing = missingRunInput(*boxes); !missing.empty())
        return result::Unexpected(missing);
    if (!boxes->fitCheck.geometry)
        return result::Unexpected("needs a --lathe file with the geometry");
    command.boxes = std::move(*boxes);
    return command;
}

int runDraw(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
            std::ostream& err) {
    const result::Expected<DrawCommand> command = parseDrawCommand(args, in);
    if (std::optional<int> status =
            answerBeforeRunning("changegear-cli draw", command, drawUsageText(), out, err))
        return *status;
    const CommandLine& boxes = command->boxes;
    calc::DroppedReport report;
    const output::RunRecord run = recordRun(boxes.state, true, boxes.fitCheck, report);
    const std::vector<output::RecordedTrain>& trains = run.trains;
    for (const std::string& message : run.messages)
        err << message << '\n';
    if (!run.messages.empty())
        return kExitMessage;
    const int train = command->train;
    if (static_cast<std::size_t>(train) > trains.size()) {
        err << "changegear-cli draw: option --train: the run listed " << trains.size()
            << (trains.size() == 1 ? " train" : " trains") << ", not " << train << '\n';
        return kExitBadInput;
    }
    const draw::TrainOnLathe picture{boxes.latheName, boxes.unit, *boxes.fitCheck.geometry, train,
                                     &trains[static_cast<std::size_t>(train - 1)]};
    return writeDocument("draw", "drawing", command->outputPath,
                         drawWithModule(draw::kTrainDrawing, picture, command->format), out, err);
}

} // namespace cli
