#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "calc/utf.h"

namespace form {

// The most characters of a value that an error line shows.
inline constexpr std::size_t kMostShownCharacters = 60;

// `text` in double quotes, its first `mostCharacters` characters only, then "…" inside the quotes
// if more were left. Control characters and bytes that are not UTF-8 show as "\xNN" (one
// character each), so that the error stays one readable line of UTF-8. Built by appending, as
// GCC 12 warns falsely (-Wrestrict) about "\"" + std::string at -O2.
inline std::string quotedUpTo(std::string_view text, std::size_t mostCharacters) {
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    std::string result = "\"";
    std::size_t pos = 0;
    for (std::size_t shown = 0; pos < text.size(); ++shown) {
        if (shown == mostCharacters) {
            result += "…";
            break;
        }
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

// `text` whole in double quotes, as quotedUpTo shows it: for a path or a name the system gives,
// which a cut would no longer name.
inline std::string quoted(std::string_view text) {
    return quotedUpTo(text, std::string_view::npos);
}

// A value in double quotes, as quotedUpTo shows it, cut after kMostShownCharacters: a value
// typed or read from a file may be megabytes long, and the error line names it, not repeats it.
inline std::string quotedValue(std::string_view text) {
    return quotedUpTo(text, kMostShownCharacters);
}

} // namespace form
