// The runner's form reader on any bytes given as `--form -`: either one clear line of error, as
// the runner prints before exiting with 64, or boxes that a run accepts. The run is stopped at
// its first yield: how far a calculation gets is the calculation target's business.

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include "calc/run.h"
#include "calc/state_form.h"
#include "calc/texts.h"
#include "calc/utf.h"
#include "cli/command_line.h"
#include "fuzz/fuzz_check.h"

namespace {

// Whether `text` survives the trip to UTF-8 and back: no lone surrogate.
bool wellFormed(const std::u16string& text) {
    return calc::utf8ToUtf16(calc::utf16ToUtf8(text)) == text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream standardInput(std::string(reinterpret_cast<const char*>(data), size));
    const std::string_view args[] = {"--form", "-"};
    result::Expected<cli::CommandLine> read = cli::parseCommandLine(args, standardInput);
    if (!read) {
        const std::string& error = read.error();
        fuzzCheck(error.starts_with("standard input, line "), "the error names the line");
        fuzzCheckErrorLine(error);
        return 0;
    }
    cli::CommandLine& commandLine = *read;
    fuzzCheck(!commandLine.showHelp, "a form file never asks for help");

    calc::forEachInputBox([&](calc::BoxId box) {
        fuzzCheck(wellFormed(commandLine.lathe.boxes.text(box)), "boxes hold well-formed text");
    });
    const std::u16string text3 = commandLine.lathe.boxes.text3;
    const std::u16string text4 = commandLine.lathe.boxes.text4;
    calc::StateForm form(std::move(commandLine.lathe.boxes),
                         [](calc::StateForm&) { return false; });
    calc::Command1_Click(form);
    std::u16string header(calc::kHeaderPitch);
    header += text3;
    header += calc::kHeaderTolerance;
    header += text4;
    fuzzCheck(form.state().text6.starts_with(header), "the report starts with the header");
    return 0;
}
