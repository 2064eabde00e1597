#pragma once

#include <cstddef>
#include <string_view>

namespace form {

// The UTF-8 byte order mark, which a lathe or form file may start with.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A line of a text file and the end it had. Files come with LF, CRLF or, from old Macs, a lone CR
// after each line, and an edited file may mix them.
struct TextLine {
    std::string_view text; // without its end
    std::string_view end;  // "\n", "\r\n", "\r", or "" for a last line that has none
};

// The first line of `content`, taken off it; "\r\n" is one end. Call it while `content` is not
// empty.
constexpr TextLine takeLine(std::string_view& content) {
    const std::size_t found = content.find_first_of("\r\n");
    const std::size_t end = found == std::string_view::npos ? content.size() : found;
    const std::size_t endLength = end == content.size()              ? 0
                                  : content.substr(end, 2) == "\r\n" ? 2
                                                                     : 1;
    const TextLine line{content.substr(0, end), content.substr(end, endLength)};
    content.remove_prefix(end + endLength);
    return line;
}

} // namespace form
