#pragma once

#include <istream>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "cli/command_line.h"
#include "output/format.h"
#include "output/language.h"
#include "result/expected.h"

namespace cli {

// What `changegear-cli draw` was asked to draw.
struct DrawCommand {
    CommandLine boxes;                           // the boxes and the lathe, from every other option
    int train = 1;                               // the listed train to draw, from 1
    output::Format format = output::Format::Svg; // or Pdf
    std::string outputPath;                      // empty: standard output
    bool showHelp = false;
};

// Reads the arguments after "draw": --train N, --format svg|pdf, --output FILE and --help; every
// other option fills the boxes as in a normal run, and a --lathe file with geometry is needed.
// Fails with one line naming the option at fault.
result::Expected<DrawCommand> parseDrawCommand(std::span<const std::string_view> args,
                                               std::istream& standardInput);

// `changegear-cli draw`: finds the trains of the boxes' pitch as the chart does and draws the Nth
// on the lathe, to scale, as SVG or PDF, its words in `language`. Returns the exit status.
int runDraw(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
            std::ostream& err, output::Language language);

} // namespace cli
