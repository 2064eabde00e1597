// changegear-cli: runs the change-gear calculation without a window, on boxes filled from a
// form file and the command line, and prints the report, or its trains as JSON or CSV.

#include <iostream>
#include <string_view>
#include <vector>

#include "cli/run_main.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    return cli::runMain(args, std::cin, std::cout, std::cerr);
}
