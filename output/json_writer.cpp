/*
 * Writes JSON strings and name arrays into room reserved up front from a RoomWriter, through a
 * plain pointer with no check per character. The append functions wrap the same writers around a
 * std::string.
 */
#include "output/json_writer.h"

#include <cmath>

#include "form/shortest_number.h"

namespace output {
namespace {

bool needsEscape(char c) {
    return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
}

char* putEscaped(char* at, char c) {
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    *at++ = '\\';
    switch (c) {
    case '"':
    case '\\':
        *at++ = c;
        break;
    case '\n':
        *at++ = 'n';
        break;
    case '\r':
        *at++ = 'r';
        break;
    case '\t':
        *at++ = 't';
        break;
    default:
        const auto byte = static_cast<unsigned char>(c);
        *at++ = 'u';
        *at++ = '0';
        *at++ = '0';
        *at++ = kHexDigits[byte >> 4];
        *at++ = kHexDigits[byte & 0xF];
    }
    return at;
}

// The most characters a string of `length` bytes takes: its quotes and six for each byte, \u00XX.
constexpr std::size_t jsonStringRoom(std::size_t length) {
    return 2 + 6 * length;
}

} // namespace

void writeJsonString(RoomWriter& writer, std::string_view text) {
    // Reserving the worst case first lets the loop write without checks. "ab" reserves 14 though
    // it takes 4, and wrote() keeps only what was written.
    char* at = writer.room(jsonStringRoom(text.size()));
    *at++ = '"';
    for (const char c : text) {
        if (needsEscape(c))
            at = putEscaped(at, c);
        else
            *at++ = c;
    }
    *at++ = '"';
    writer.wrote(at);
}

void writeJsonNames(RoomWriter& writer, const NameList& names) {
    writer.put('[');
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            writer.put(',');
        writeJsonString(writer, names[i]);
    }
    writer.put(']');
}

void appendJsonString(std::string& out, std::string_view text) {
    RoomWriter writer(out);
    writeJsonString(writer, text);
}

void appendJsonNumber(std::string& out, double value) {
    RoomWriter writer(out);
    writeJsonNumber(writer, value);
}

} // namespace output
