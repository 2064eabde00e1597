#pragma once

// Names for the rows of table tests, so that a failing row names its input.

#include <array>
#include <charconv>
#include <string>
#include <string_view>

#include "calc/utf.h"

namespace calc::test {

// `text` in double quotes as UTF-8; control characters and lone surrogates as \uXXXX.
inline std::string rowName(std::u16string_view text) {
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    std::string name = "\"";
    for (const char16_t unit : text) {
        const bool surrogate = unit >= 0xD800 && unit < 0xE000;
        if (unit >= 0x20 && unit != 0x7F && !surrogate) {
            name += utf16ToUtf8(std::u16string_view(&unit, 1));
            continue;
        }
        name += "\\u";
        for (int shift = 12; shift >= 0; shift -= 4)
            name += kHexDigits[(unit >> shift) & 0xF];
    }
    name += '"';
    return name;
}

// `value` in the shortest form that reads back as the same double.
inline std::string rowName(double value) {
    std::array<char, 32> buffer{};
    const std::to_chars_result result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

} // namespace calc::test
