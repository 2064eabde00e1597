/*
 * Runs the draw subcommand: it reads the draw options and the box options, builds a chart for the
 * single pitch the boxes give, picks the requested train from that chart's first row and hands it
 * to the drawing module, then writes the document through writeDocument. The run stops early when
 * the chart has messages (exit 2), when the lathe cuts the pitch as it stands, or when --train is
 * past the trains it may count (exit 64). With --only-fitting, --train counts only the trains that
 * fit, and the count is mapped back to the train's place in the full row.
 */
#include "cli/draw_command.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/number_text.h"
#include "chart/chart.h"
#include "chart/formats.h"
#include "cli/command_start.h"
#include "cli/document_output.h"
#include "cli/draw_options.h"
#include "cli/draw_usage.h"
#include "cli/drawing_module.h"
#include "cli/exit_status.h"
#include "draw/train_module.h"
#include "form/shortest_number.h"
#include "output/language.h"

namespace cli {
namespace {

// For example, 1 gives "1 train" and 3 gives "3 trains".
std::string trainsText(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " train" : " trains");
}

// Why the chart has no train `train` to draw: how many it lists and, with --only-fitting, how many
// of them fit; when none does, why each does not.
std::string noSuchTrain(const std::vector<chart::ChartTrain>& trains, std::size_t fitting,
                        int train, bool onlyFitting) {
    const std::string listed = "the chart lists " + trainsText(trains.size());
    const std::string option = "changegear-cli draw: option --train: ";
    // Without --only-fitting, or with nothing listed, only the count is told.
    if (!onlyFitting || trains.empty())
        return option + listed + ", not " + std::to_string(train) + "\n";
    // For example, 5 listed, 2 fitting and --train 3 gives "the chart lists 5 trains, of which 2
    // fit, not 3".
    if (fitting > 0)
        return option + listed + ", of which " + std::to_string(fitting) +
               (fitting == 1 ? " fits" : " fit") + ", not " + std::to_string(train) + "\n";
    // When no train fits, the fault is laid on --only-fitting and each train is named with its
    // misfits, such as "train 1 ...; train 2 ...".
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

// The chart of the one pitch the boxes give (Text3, in the lathe's unit) within their tolerance
// (Text4, a length), as the chart finds its trains.
result::Expected<chart::Chart> chartOfThePitch(const CommandLine& boxes) {
    const lathe::Lathe& lathe = boxes.lathe;
    // The pitch is parsed and written back in its shortest form, and that one text serves as both
    // the item's label and its pitch.
    const std::string pitch = form::shortestNumber(calc::ParseNumber(lathe.boxes.text3));
    const double tolerance = calc::ParseNumber(lathe.boxes.text4);
    chart::ChartRequest request;
    // The request gets its own copy of the lathe, held by a shared pointer.
    request.lathe = std::make_shared<const lathe::Lathe>(lathe);
    // There is a single item in the user series, and its kind follows the lathe's unit.
    request.items.push_back({std::string(chart::kUserSeriesName),
                             pitch,
                             {lathe.unit == lathe::LengthUnit::Inch ? chart::PitchKind::Inch
                                                                    : chart::PitchKind::Millimetre,
                              pitch}});
    request.tolerance = {tolerance, false, form::shortestNumber(tolerance)};
    return chart::makeChart(request);
}

} // namespace

result::Expected<DrawCommand> parseDrawCommand(std::span<const std::string_view> args,
                                               std::istream& standardInput) {
    DrawCommand command;
    // The draw options fill `command`; the arguments left over go to the boxes.
    const result::Expected<OtherArguments> others =
        readOptions(args, drawOptions(), command, nullptr);
    if (!others)
        return result::Unexpected(others.error());
    // Help returns before the boxes are read, so --help works without a lathe file.
    if (!others->endedBy.empty()) {
        command.showHelp = true;
        return command;
    }
    result::Expected<CommandLine> boxes = parseCommandLine(others->boxArgs, standardInput);
    if (!boxes)
        return result::Unexpected(std::move(boxes).error());
    // --version is rejected here because it only belongs to the top-level command.
    if (boxes->showVersion)
        return result::Unexpected("option --version: give it without draw");
    if (const std::string missing = missingRunInput(*boxes); !missing.empty())
        return result::Unexpected(missing);
    // Drawing to scale needs the lathe's geometry, so a lathe file without it is refused at parse
    // time.
    if (!boxes->lathe.geometry)
        return result::Unexpected("needs a --lathe file with the geometry");
    command.boxes = std::move(*boxes);
    return command;
}

int runDraw(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
            std::ostream& err, output::Language language) {
    const result::Expected<DrawCommand> command = parseDrawCommand(args, in);
    // When answerBeforeRunning returns a status, such as after a parse failure or --help, the run
    // ends with it.
    if (std::optional<int> status =
            answerBeforeRunning("changegear-cli draw", command, drawUsageText(), out, err))
        return *status;
    const CommandLine& boxes = command->boxes;
    const result::Expected<chart::Chart> made = chartOfThePitch(boxes);
    if (!made) {
        err << "changegear-cli draw: " << made.error() << '\n';
        return kExitBadInput;
    }
    for (const std::string& message : made->messages)
        err << message << '\n';
    // Any chart message ends the run with the message status after all messages are printed.
    if (!made->messages.empty())
        return kExitMessage;
    // The request held one pitch, so the first row is the row for that pitch.
    const chart::ChartRow& row = made->rows.front();
    if (row.settingAsItStands) {
        err << "changegear-cli draw: the lathe cuts " << row.pitchText
            << " as it stands, with the setting "
            << chart::settingText(*made, *row.settingAsItStands) << ": no change gears to draw\n";
        return kExitBadInput;
    }
    std::vector<std::size_t> chosen; // the places of the trains --train counts
    // For example, with five trains where only the second and fourth fit, --only-fitting gives
    // chosen = {1, 3}, and --train 2 picks place 3.
    for (std::size_t i = 0; i < row.trains.size(); ++i)
        if (!boxes.onlyFitting || row.trains[i].fit->fits())
            chosen.push_back(i);
    // applyTrain ensures train is at least 1, so after this check train - 1 indexes `chosen`.
    if (static_cast<std::size_t>(command->train) > chosen.size()) {
        err << noSuchTrain(row.trains, chosen.size(), command->train, boxes.onlyFitting);
        return kExitBadInput;
    }
    const std::size_t place = chosen[static_cast<std::size_t>(command->train - 1)];
    // place + 1 is the train's number in the full list; the last argument is the --train number
    // only under --only-fitting, and 0 otherwise.
    const draw::TrainOnLathe picture =
        draw::chartTrainOnLathe(boxes.lathe, *made, static_cast<int>(place) + 1, row.trains[place],
                                boxes.onlyFitting ? command->train : 0);
    // A drawing module that cannot be loaded comes back as an error, which writeDocument reports
    // as one line.
    return writeDocument("draw", "drawing", command->outputPath,
                         drawWithModule(draw::kTrainDrawing, picture, command->format, language),
                         out, err);
}

} // namespace cli
