#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace calc {

constexpr bool isHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit < 0xDC00;
}

constexpr bool isLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit < 0xE000;
}

// UTF-8 to UTF-16; nothing when `text` is not valid UTF-8.
std::optional<std::u16string> utf8ToUtf16(std::string_view text);

// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD.
std::string utf16ToUtf8(std::u16string_view text);

// The most UTF-8 bytes a code unit of UTF-16 becomes (a surrogate pair: 4 bytes for 2 units).
inline constexpr std::size_t kUtf8BytesPerUnit = 3;

// Writes `text` as UTF-8 to `out`, which has room for kUtf8BytesPerUnit bytes per code unit, and
// returns the end of what it wrote; a lone surrogate becomes U+FFFD.
char* utf16ToUtf8(std::u16string_view text, char* out);

} // namespace calc
