#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace calc {

// UTF-8 to UTF-16; nothing when `text` is not valid UTF-8.
std::optional<std::u16string> utf8ToUtf16(std::string_view text);

// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD.
std::string utf16ToUtf8(std::u16string_view text);

} // namespace calc
