#pragma once

#include <istream>
#include <span>
#include <string>
#include <string_view>

#include "calc/form_state.h"
#include "cli/output_format.h"

namespace cli {

// What the runner was asked to do.
struct CommandLine {
    calc::FormState state; // the design values with every option applied
    OutputFormat format = OutputFormat::Text;
    bool showHelp = false;
    bool showVersion = false;
    std::string error; // one line naming the option or the file line at fault; empty when valid
};

// Reads the arguments after the program name. Every --form file is applied first, in the order
// given ("-" reads `standardInput`, at most once); then --set, the named options and
// --fixed/--free apply in command-line order; the last --format counts. --help and --version end
// the reading, no file is read then.
CommandLine parseCommandLine(std::span<const std::string_view> args, std::istream& standardInput);

} // namespace cli
