#include "cli/draw_command.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/report_sink.h"
#include "calc/run_record.h"
#include "cli/command_start.h"
#include "cli/document_output.h"
#include "cli/draw_options.h"
#include "cli/draw_usage.h"
#include "cli/drawing_module.h"
#include "cli/exit_status.h"
#include "draw/train_module.h"
#include "output/language.h"
#include "output/run_record.h"

namespace cli {
namespace {

std::string trainsText(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " train" : " trains");
}

// Why the run has no train `train` to draw: how many it listed and, with --only-fitting, how many
// of them fit; when none does, why each does not.
std::string noSuchTrain(const std::vector<output::RecordedTrain>& trains, std::size_t fitting,
                        int train, bool onlyFitting) {
    const std::string listed = "the run listed " + trainsText(trains.size());
    const std::string option = "changegear-cli draw: option --train: ";
    if (!onlyFitting || trains.empty())
        return option + listed + ", not " + std::to_string(train) + "\n";
    if (fitting > 0)
        return option + listed + ", of which " + std::to_string(fitting) +
               (fitting == 1 ? " fits" : " fit") + ", not " + std::to_string(train) + "\n";
    std::string text =
        "changegear-cli draw: option --only-fitting: " + listed + " and none fits on the lathe:";
    for (std::size_t i = 0; i < trains.size(); ++i) {
        text += (i == 0 ? " train " : "; train ") + std::to_string(i + 1);
        const std::vector<lathe::Misfit>& misfits = trains[i].fit->misfits;
        for (std::size_t m = 0; m < misfits.size(); ++m)
            text += (m == 0 ? " " : ", ") + std::string(lathe::misfitName(misfits[m]));
    }
    return text + "\n";
}

} // namespace

result::Expected<DrawCommand> parseDrawCommand(std::span<const std::string_view> args,
                                               std::istream& standardInput) {
    DrawCommand command;
    const result::Expected<OtherArguments> others =
        readOptions(args, drawOptions(), command, nullptr);
    if (!others)
        return result::Unexpected(others.error());
    if (!others->endedBy.empty()) {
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
    // The trains it draws are a normal run's, of the calculation's boxes.
    if (std::optional<std::string> beyond = lathe::gearsBeyondTheBoxes(boxes->lathe))
        return result::Unexpected(std::move(*beyond));
    if (!boxes->lathe.geometry)
        return result::Unexpected("needs a --lathe file with the geometry");
    command.boxes = std::move(*boxes);
    return command;
}

int runDraw(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
            std::ostream& err, output::Language language) {
    const result::Expected<DrawCommand> command = parseDrawCommand(args, in);
    if (std::optional<int> status =
            answerBeforeRunning("changegear-cli draw", command, drawUsageText(), out, err))
        return *status;
    const CommandLine& boxes = command->boxes;
    calc::DroppedReport report;
    // Every train is recorded, so that the drawing numbers it as the run lists it.
    output::FitCheck everyTrain = boxes.fitCheck();
    everyTrain.onlyFitting = false;
    std::vector<output::RecordedTrain> trains;
    output::RecordingListener listener(trains, everyTrain);
    const calc::RunRecord run = calc::recordRun(boxes.lathe.boxes, report, &listener);
    std::vector<std::size_t> chosen; // the places of the trains --train counts
    for (std::size_t i = 0; i < trains.size(); ++i)
        if (!boxes.onlyFitting || trains[i].fit->fits())
            chosen.push_back(i);
    for (const std::string& message : run.messages)
        err << message << '\n';
    if (!run.messages.empty())
        return kExitMessage;
    if (static_cast<std::size_t>(command->train) > chosen.size()) {
        err << noSuchTrain(trains, chosen.size(), command->train, boxes.onlyFitting);
        return kExitBadInput;
    }
    const std::size_t place = chosen[static_cast<std::size_t>(command->train - 1)];
    const draw::TrainOnLathe picture =
        draw::listedTrainOnLathe(boxes.lathe, static_cast<int>(place) + 1, trains[place],
                                 boxes.onlyFitting ? command->train : 0);
    return writeDocument("draw", "drawing", command->outputPath,
                         drawWithModule(draw::kTrainDrawing, picture, command->format, language),
                         out, err);
}

} // namespace cli
