// changegear-cli: runs the change-gear calculation without a window, on boxes filled from a
// form file and the command line, and prints the report, or its trains as JSON or CSV.

#include <cstdlib>
#include <iostream>
#include <string_view>
#include <vector>

#include "cli/run_main.h"
#include "phrases/language.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    // The one place the runner reads the locale: everything below is handed the language.
    const phrases::Language language = phrases::languageOfEnvironment(
        [](const char* name) -> const char* { return std::getenv(name); });
    return cli::runMain(args, std::cin, std::cout, std::cerr, language);
}
