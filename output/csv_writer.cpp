#include "output/csv_writer.h"

#include <algorithm>
#include <span>

#include "form/shortest_number.h"

namespace output {
namespace {

bool needsQuotes(std::string_view text) {
    return text.find_first_of(",\"\r\n") != std::string_view::npos;
}

// Puts `text` with its quotes doubled, as it goes inside a quoted field; text that needs no
// quotes has none to double.
char* putDoublingQuotes(char* at, std::string_view text) {
    for (const char c : text) {
        if (c == '"')
            *at++ = '"';
        *at++ = c;
    }
    return at;
}

} // namespace

void writeCsvField(RoomWriter& writer, std::span<const std::string_view> parts) {
    const bool quoted = std::ranges::any_of(parts, needsQuotes);
    std::size_t room = 2 + parts.size(); // the quotes and the blanks
    for (const std::string_view part : parts)
        room += 2 * part.size();
    char* at = writer.room(room);
    if (quoted)
        *at++ = '"';
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            *at++ = ' ';
        at = putDoublingQuotes(at, parts[i]);
    }
    if (quoted)
        *at++ = '"';
    writer.wrote(at);
}

} // namespace output
