#include "cli/run_main.h"

#include <array>
#include <utility>

#include "cli/chart_command.h"
#include "cli/command_line.h"
#include "cli/command_start.h"
#include "cli/draw_command.h"
#include "cli/exit_status.h"
#include "cli/headless_run.h"
#include "cli/usage.h"
#include "cli/version.h"

namespace cli {
namespace {

using Command = int (*)(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
                        std::ostream& err, output::Language language);

// A command named by the first argument; it gets the arguments after its name.
struct Subcommand {
    std::string_view name;
    Command run;
};

constexpr std::array kSubcommands{Subcommand{"chart", runChart}, Subcommand{"draw", runDraw}};

// What a normal run refuses beyond the command line's own rules: --only-fitting with the text
// report, which is the window's and lists every train, a lathe file's missing pitch or tolerance
// that no option gives, and more change gears than its boxes hold.
result::Expected<CommandLine> forNormalRun(result::Expected<CommandLine> commandLine) {
    if (!commandLine || commandLine->showHelp || commandLine->showVersion)
        return commandLine;
    if (commandLine->onlyFitting && commandLine->format == output::Format::Text)
        return result::Unexpected("option --only-fitting: the text report is the window's, which "
                                  "lists every train; give --format json or csv");
    if (std::string missing = missingRunInput(*commandLine); !missing.empty())
        return result::Unexpected(std::move(missing));
    if (std::optional<std::string> beyond = lathe::gearsBeyondTheBoxes(commandLine->lathe))
        return result::Unexpected(std::move(*beyond));
    return commandLine;
}

// The calculation run on boxes filled from the arguments, as the calculate button would.
int runCalculation(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
                   std::ostream& err) {
    result::Expected<CommandLine> commandLine = forNormalRun(parseCommandLine(args, in));
    if (std::optional<int> status =
            answerBeforeRunning("changegear-cli", commandLine, usageText(), out, err))
        return *status;
    if (commandLine->showVersion) {
        out << "changegear-cli " << kVersion << '\n';
        return kExitCompleted;
    }
    return runHeadless(std::move(commandLine->lathe.boxes), commandLine->format, out, err,
                       commandLine->fitCheck());
}

} // namespace

int runMain(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
            std::ostream& err, output::Language language) {
    for (const Subcommand& subcommand : kSubcommands)
        if (!args.empty() && args.front() == subcommand.name)
            return subcommand.run(args.subspan(1), in, out, err, language);
    return runCalculation(args, in, out, err);
}

} // namespace cli
