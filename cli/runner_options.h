#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "cli/option_table.h"
#include "output/format.h"

namespace cli {

// The normal run's options as read. The arguments are read twice: first for the files and the
// output, then, with `boxes` set once the files have filled the boxes, for the options that set
// boxes, which so apply over the files in command-line order.
struct RunnerOptions {
    std::optional<std::string_view> latheFile;
    std::vector<std::string_view> formFiles;
    output::Format format = output::Format::Text;
    bool onlyFitting = false;
    CommandLine* boxes = nullptr; // the second reading's
};

// The options that fill the boxes, in the order the runner's --help lists them.
std::span<const Option<RunnerOptions>> boxOptions();

// The options that choose the output, then --help and --version, as the --help lists them.
std::span<const Option<RunnerOptions>> outputOptions();

// Every option of the normal run.
std::span<const Option<RunnerOptions>> runnerOptions();

} // namespace cli
