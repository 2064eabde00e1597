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
                        std::ostream& err);

// A command named by the first argument; it gets the arguments after its name.
struct Subcommand {
    std::string_view name;
    Command run;
};

constexpr std::array kSubcommands{Subcommand{"chart", runChart}, Subcommand{"draw", runDraw}};

// The calculation run on boxes filled from the arguments, as the calculate button would.
int runCalculation(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
                   std::ostream& err) {
    CommandLine commandLine = parseCommandLine(args, in);
    if (commandLine.error.empty() && commandLine.fitCheck.onlyFitting &&
        commandLine.format == OutputFormat::Text)
        commandLine.error = "option --only-fitting: the text report is the window's, which lists "
                            "every train; give --format json or csv";
    if (commandLine.error.empty())
        commandLine.error = missingRunInput(commandLine);
    if (std::optional<int> status = answerBeforeRunning(
            "changegear-cli", commandLine.error, commandLine.showHelp, usageText(), out, err))
        return *status;
    if (commandLine.showVersion) {
        out << "changegear-cli " << kVersion << '\n';
        return kExitCompleted;
    }
    return runHeadless(std::move(commandLine.state), commandLine.format, out, err,
                       commandLine.fitCheck);
}

} // namespace

int runMain(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
            std::ostream& err) {
    for (const Subcommand& subcommand : kSubcommands)
        if (!args.empty() && args.front() == subcommand.name)
            return subcommand.run(args.subspan(1), in, out, err);
    return runCalculation(args, in, out, err);
}

} // namespace cli
