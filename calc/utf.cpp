/*
 * Converts between UTF-8 and UTF-16, moving runs of 32 ASCII units as blocks and handling one code
 * point at a time elsewhere. Decoding rejects the whole input on any malformed UTF-8. Encoding
 * replaces lone surrogates with U+FFFD. The string form of UTF-16 to UTF-8 first measures the
 * exact output length, then writes into it through the pointer form.
 */
#include "calc/utf.h"

#include <type_traits>

namespace calc {
namespace {

// ASCII, most of a report or a box, is taken a block of code units at a time, checked and narrowed
// in loops that compilers turn into vector instructions.
constexpr std::size_t kAsciiBlock = 32;

// ORs the unsigned values of all units, so the result stays below 0x80 only if no unit has a bit
// at or above 0x80. The unsigned cast keeps a negative char from hiding that bit.
template <typename Unit> bool isAsciiBlock(const Unit* units) {
    unsigned any = 0;
    for (std::size_t i = 0; i < kAsciiBlock; ++i)
        any |= static_cast<std::make_unsigned_t<Unit>>(units[i]);
    return any < 0x80;
}

// The length of utf16ToUtf8(text).
std::size_t utf8Length(std::u16string_view text) {
    std::size_t length = 0;
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        const char16_t unit = text[pos];
        if (isHighSurrogate(unit) && pos + 1 < text.size() && isLowSurrogate(text[pos + 1])) {
            length += 4;
            ++pos;
        } else {
            // A lone surrogate, 0xD800 to 0xDFFF, counts 3 bytes, the same as the U+FFFD written
            // in its place.
            length += unit < 0x80 ? 1 : unit < 0x800 ? 2 : 3; // a lone surrogate becomes U+FFFD
        }
    }
    return length;
}

} // namespace

std::optional<std::u16string> utf8ToUtf16(std::string_view text) {
    // Written through a pointer into room for the longest result, then cut: a box may hold
    // megabytes, and appending unit by unit checks the room each time.
    std::u16string out(text.size(), u'\0');
    char16_t* to = out.data();
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (text.size() - pos >= kAsciiBlock && isAsciiBlock(text.data() + pos)) {
            for (std::size_t i = 0; i < kAsciiBlock; ++i)
                to[i] = static_cast<unsigned char>(text[pos + i]);
            to += kAsciiBlock;
            pos += kAsciiBlock;
            continue;
        }
        auto lead = static_cast<unsigned char>(text[pos]);
        // Leads 0xC0 and 0xC1 could only start overlong 2-byte forms, 0xF5 and above would exceed
        // U+10FFFF, and continuation bytes 0x80 to 0xBF cannot lead; all of these give 0.
        int length = lead < 0x80                   ? 1
                     : lead >= 0xC2 && lead < 0xE0 ? 2
                     : lead >= 0xE0 && lead < 0xF0 ? 3
                     : lead >= 0xF0 && lead < 0xF5 ? 4
                                                   : 0;
        if (length == 0 || pos + static_cast<std::size_t>(length) > text.size())
            return std::nullopt;
        // Keeps the payload bits of the lead: 0x7F >> 2 is 0x1F, >> 3 is 0x0F and >> 4 is 0x07.
        // For C3 A9 the lead gives 3, then (3 << 6) | 0x29 is U+00E9.
        char32_t code = length == 1 ? lead : lead & (0x7Fu >> length);
        for (int i = 1; i < length; ++i) {
            auto next = static_cast<unsigned char>(text[pos + static_cast<std::size_t>(i)]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            code = (code << 6) | (next & 0x3Fu);
        }
        // Refuse overlong forms, surrogates and code points beyond U+10FFFF.
        bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
        if (overlong || (code >= 0xD800 && code < 0xE000) || code > 0x10FFFF)
            return std::nullopt;
        if (code >= 0x10000) {
            // For U+1F600, 0xF600 splits into 0xD800 + 0x3D and 0xDC00 + 0x200, the pair D83D
            // DE00.
            code -= 0x10000;
            *to++ = static_cast<char16_t>(0xD800 + (code >> 10));
            *to++ = static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        } else {
            *to++ = static_cast<char16_t>(code);
        }
        pos += static_cast<std::size_t>(length);
    }
    out.resize(static_cast<std::size_t>(to - out.data()));
    return out;
}

std::string utf16ToUtf8(std::u16string_view text) {
    std::string out(utf8Length(text), '\0');
    utf16ToUtf8(text, out.data());
    return out;
}

char* utf16ToUtf8(std::u16string_view text, char* out) {
    auto byte = [&out](char32_t value) { *out++ = static_cast<char>(value); };
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (text.size() - pos >= kAsciiBlock && isAsciiBlock(text.data() + pos)) {
            for (std::size_t i = 0; i < kAsciiBlock; ++i)
                out[i] = static_cast<char>(text[pos + i]);
            out += kAsciiBlock;
            pos += kAsciiBlock;
            continue;
        }
        char32_t code = text[pos++];
        if (isHighSurrogate(code) && pos < text.size() && isLowSurrogate(text[pos]))
            code = 0x10000 + ((code - 0xD800) << 10) + (text[pos++] - 0xDC00u);
        else if (isHighSurrogate(code) || isLowSurrogate(code))
            code = 0xFFFD;
        if (code < 0x80) {
            byte(code);
        } else if (code < 0x800) {
            byte(0xC0 | (code >> 6));
            byte(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            byte(0xE0 | (code >> 12));
            byte(0x80 | ((code >> 6) & 0x3F));
            byte(0x80 | (code & 0x3F));
        } else {
            byte(0xF0 | (code >> 18));
            byte(0x80 | ((code >> 12) & 0x3F));
            byte(0x80 | ((code >> 6) & 0x3F));
            byte(0x80 | (code & 0x3F));
        }
    }
    return out;
}

} // namespace calc
