#pragma once

#include <string>
#include <string_view>

#include "calc/utf.h"

namespace form {

// `text` in double quotes for an error line. Control characters and bytes that are not UTF-8
// show as "\xNN", so that the error stays one readable line of UTF-8. Built by appending, as
// GCC 12 warns falsely (-Wrestrict) about "\"" + std::string at -O2.
inline std::string quoted(std::string_view text) {
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    std::string result = "\"";
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto byte = static_cast<unsigned char>(text[pos]);
        const std::size_t length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        const std::string_view sequence = text.substr(pos, length);
        const bool printable =
            byte >= 0x80 ? calc::utf8ToUtf16(sequence).has_value() : byte >= 0x20 && byte != 0x7F;
        if (printable && sequence.size() == length) {
            result += sequence;
            pos += length;
            continue;
        }
        result += "\\x";
        result += kHexDigits[byte >> 4];
        result += kHexDigits[byte & 0xF];
        ++pos;
    }
    result += '"';
    return result;
}

} // namespace form
