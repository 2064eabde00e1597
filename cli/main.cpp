// changegear-cli: runs the change-gear calculation without a window, on boxes filled from a
// form file and the command line, and prints the report, or its trains as JSON or CSV.

#include "command_line.h"
#include "exit_status.h"
#include "headless_run.h"
#include "usage.h"

#include "cli/version.h"

#include <iostream>
#include <string_view>
#include <utility>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string_view> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    cli::CommandLine commandLine = cli::parseCommandLine(args, std::cin);
    if (!commandLine.error.empty()) {
        std::cerr << "changegear-cli: " << commandLine.error << '\n';
        return cli::kExitBadInput;
    }
    if (commandLine.showHelp) {
        std::cout << cli::usageText();
        return cli::kExitCompleted;
    }
    if (commandLine.showVersion) {
        std::cout << "changegear-cli " << cli::kVersion << '\n';
        return cli::kExitCompleted;
    }
    return cli::runHeadless(std::move(commandLine.state), commandLine.format, std::cout, std::cerr,
                            commandLine.fitCheck);
}
