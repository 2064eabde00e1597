#pragma once

#include <optional>
#include <ostream>
#include <string_view>

#include "result/expected.h"

namespace cli {

// What every command answers before it runs: a rejected command line (`error` not empty) gets
// the line "PROGRAM: ERROR" on `err` and exit status 64; --help gets `usage` on `out` and exit
// status 0. Returns that exit status, or nothing when the command is to run.
std::optional<int> answerBeforeRunning(std::string_view program, std::string_view error,
                                       bool showHelp, std::string_view usage, std::ostream& out,
                                       std::ostream& err);

// The same for a command read into `command`, which says whether --help was given.
template <class Command>
std::optional<int>
answerBeforeRunning(std::string_view program, const result::Expected<Command>& command,
                    std::string_view usage, std::ostream& out, std::ostream& err) {
    return answerBeforeRunning(program, command ? std::string_view() : command.error(),
                               command && command->showHelp, usage, out, err);
}

} // namespace cli
