#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Box text from fuzzer bytes. ASCII bytes stand for themselves, so seeds stay readable; a byte
// from 0x80 up takes the next two bytes as one UTF-16 code unit (low byte first), so any code
// unit, lone surrogates and NUL included, can reach the code under test.
inline std::u16string codeUnits(const std::uint8_t* data, std::size_t size) {
    std::u16string text;
    text.reserve(size);
    for (std::size_t pos = 0; pos < size; ++pos) {
        if (data[pos] < 0x80) {
            text.push_back(data[pos]);
        } else if (pos + 2 < size) {
            text.push_back(static_cast<char16_t>(data[pos + 1] | data[pos + 2] << 8));
            pos += 2;
        }
    }
    return text;
}
