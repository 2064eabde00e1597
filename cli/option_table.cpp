/*
 * Matches one option against an option entry's comma-separated names, and lays out one entry's
 * help lines, with the names and argument padded to a help column and each further help line
 * indented to it.
 */
#include "cli/option_table.h"

namespace cli {

bool isNamed(std::string_view names, std::string_view option) {
    constexpr std::string_view kSeparator = ", ";
    // Each piece runs to the next ", " or, when there is none, to the end, because substr clamps
    // the npos - start count; "-h, --help" tries "-h", then "--help".
    for (std::size_t start = 0;;) {
        const std::size_t end = names.find(kSeparator, start);
        if (names.substr(start, end - start) == option)
            return true;
        if (end == std::string_view::npos)
            return false;
        start = end + kSeparator.size();
    }
}

void appendOptionHelp(std::string& text, std::string_view names, std::string_view argument,
                      std::string_view help, std::size_t column) {
    // The entry's width so far is text.size() - start. For "  --pitch PITCH" (15) and column 23,
    // max(23, 16) - 15 = 8 blanks follow; at width 25 only one does.
    const std::size_t start = text.size();
    text += "  ";
    text += names;
    if (!argument.empty()) {
        text += ' ';
        text += argument;
    }
    // A name too long for its column still keeps one blank before its help.
    text.append(std::max(column, text.size() - start + 1) - (text.size() - start), ' ');
    // Every help line, the last included, ends in a line feed, and each after the first starts
    // with column blanks, so a help without "\n" gives a single line.
    for (std::size_t lineStart = 0;;) {
        const std::size_t lineEnd = help.find('\n', lineStart);
        text += help.substr(lineStart, lineEnd - lineStart);
        text += '\n';
        if (lineEnd == std::string_view::npos)
            return;
        text.append(column, ' ');
        lineStart = lineEnd + 1;
    }
}

} // namespace cli
