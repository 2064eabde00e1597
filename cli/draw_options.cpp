/*
 * Defines the draw subcommand's own options as a table of name, value placeholder, help text and
 * handler. Each handler checks its value and stores it in a DrawCommand. The same table serves the
 * parser and the generated --help lines.
 */
#include "cli/draw_options.h"

#include <charconv>

#include "cli/output_format.h"
#include "form/quoted.h"

namespace cli {
namespace {

using result::Expected;

Expected<void> applyTrain(DrawCommand& command, std::string_view value) {
    // from_chars writes straight into command.train; trailing text such as "2x", a non-number, or
    // a value under 1 such as "0" is rejected.
    const auto [end, failure] =
        std::from_chars(value.data(), value.data() + value.size(), command.train);
    if (failure != std::errc() || end != value.data() + value.size() || command.train < 1)
        return result::Unexpected("takes the number of a listed train, 1 or more, not " +
                                  form::quotedValue(value));
    return {};
}

Expected<void> applyFormat(DrawCommand& command, std::string_view value) {
    // Only svg and pdf are accepted for a drawing.
    return store(command.format, parseFormat(value, {output::Format::Svg, output::Format::Pdf}));
}

Expected<void> applyOutput(DrawCommand& command, std::string_view value) {
    // An empty name is refused, while "-" passes and later means standard output.
    if (value.empty())
        return result::Unexpected("needs a file name");
    command.outputPath = value;
    return {};
}

// The entries are listed in help order, and --help has no handler.
constexpr Option<DrawCommand> kDrawOptions[] = {
    {"--train", "N",
     "the listed train to draw, counted from 1; with\n"
     "--only-fitting, among the trains that fit",
     applyTrain},
    {"--format", "FORMAT", "svg (the default) or pdf", applyFormat},
    {"--output", "FILE",
     "write the drawing to FILE instead of standard output\n"
     "(\"-\"): a regular file is replaced whole by a new one\n"
     "renamed over it, a symbolic link is followed to its\n"
     "file, a device, FIFO or socket is written into, a\n"
     "folder is an error",
     applyOutput},
    {"-h, --help", "", "show this text and exit", nullptr},
};

} // namespace

std::span<const Option<DrawCommand>> drawOptions() {
    return kDrawOptions;
}

} // namespace cli
