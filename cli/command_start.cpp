/*
 * Gives every command's early answer: an error line with the bad-input status, or the usage with
 * the completed status, else nothing.
 */
#include "cli/command_start.h"

#include "cli/exit_status.h"

namespace cli {

std::optional<int> answerBeforeRunning(std::string_view program, std::string_view error,
                                       bool showHelp, std::string_view usage, std::ostream& out,
                                       std::ostream& err) {
    // The error is checked first, so a rejected command line never prints the usage.
    if (!error.empty()) {
        err << program << ": " << error << '\n';
        return kExitBadInput;
    }
    if (showHelp) {
        out << usage;
        return kExitCompleted;
    }
    return std::nullopt;
}

} // namespace cli
