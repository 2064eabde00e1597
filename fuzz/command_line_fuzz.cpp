// The runner's arguments: any list of them (the input cut at each NUL, as argv cannot hold one)
// either sets the boxes, asks for help or the version, or gets one line of error naming the
// option at fault, as the runner prints before exiting with 64. Form and lathe files are the
// business of the form reader and lathe file targets: arguments naming --form or --lathe are left
// out, so no file is ever read.

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string_view>
#include <vector>

#include "calc/utf.h"
#include "cli/command_line.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (input.find("--form") != std::string_view::npos ||
        input.find("--lathe") != std::string_view::npos)
        return -1;
    std::vector<std::string_view> args;
    for (std::size_t start = 0; start <= input.size();) {
        const std::size_t end = std::min(input.find('\0', start), input.size());
        args.push_back(input.substr(start, end - start));
        start = end + 1;
    }
    std::istringstream standardInput;
    const result::Expected<cli::CommandLine> commandLine =
        cli::parseCommandLine(args, standardInput);

    if (!commandLine) {
        const std::string& error = commandLine.error();
        fuzzCheck(error.starts_with("option ") || error.starts_with("unknown option ") ||
                      error.starts_with("unexpected argument "),
                  "the error names the option or the argument");
        fuzzCheckErrorLine(error);
        return 0;
    }
    calc::forEachInputBox([&](calc::BoxId box) {
        const std::u16string& text = commandLine->lathe.boxes.text(box);
        fuzzCheck(calc::utf8ToUtf16(calc::utf16ToUtf8(text)) == text,
                  "boxes hold well-formed text");
    });
    return 0;
}
