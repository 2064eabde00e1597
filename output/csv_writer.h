#pragma once

#include <iterator>
#include <ranges>
#include <string>
#include <string_view>

#include "output/field.h"
#include "output/room_writer.h"

namespace output {

// Writes `value`: nothing when it is absent, true or false, the shortest number that reads back
// as the same double (Infinity, -Infinity or NaN when not finite), the text as a field, or the
// names separated by blanks as one field. A field is an RFC 4180 one: in double quotes, quotes
// doubled, when it holds a comma, a quote or a line break; as it is otherwise.
void writeCsvValue(RoomWriter& writer, const FieldValue& value);

// Appends the names of `fields`, comma-separated: the header row without its line end.
template <typename Fields> void appendCsvNames(std::string& out, Fields&& fields) {
    bool first = true;
    for (const auto& field : fields) {
        if (!first)
            out += ',';
        first = false;
        out += field.name;
    }
}

// Appends the values of `record`'s fields, comma-separated: a row without its line end.
template <typename Record, typename Fields>
void appendCsvValues(std::string& out, Fields&& fields, const Record& record) {
    // One writer for the whole row: a train's row is eleven short fields.
    RoomWriter writer(out);
    bool first = true;
    for (const Field<Record>& field : fields) {
        if (!first)
            writer.put(',');
        first = false;
        writeCsvValue(writer, field.value(record));
    }
}

// Appends a row of `fields` with every field empty, without its line end.
template <typename Fields> void appendCsvEmptyValues(std::string& out, Fields&& fields) {
    const auto count = std::ranges::distance(fields);
    if (count > 0)
        out.append(static_cast<std::size_t>(count - 1), ',');
}

} // namespace output
