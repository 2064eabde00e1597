#pragma once

#include <string>
#include <string_view>

namespace cli {

// `text` in double quotes for an error line, control characters shown as "\xNN" so that the
// error stays on one line. Built by appending, as GCC 12 warns falsely (-Wrestrict) about
// "\"" + std::string at -O2.
inline std::string quoted(std::string_view text) {
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    std::string result = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F) {
            result += c;
            continue;
        }
        result += "\\x";
        result += kHexDigits[byte >> 4];
        result += kHexDigits[byte & 0xF];
    }
    result += '"';
    return result;
}

} // namespace cli
