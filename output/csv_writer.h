#pragma once

#include <iterator>
#include <ranges>
#include <string>
#include <string_view>

#include "output/field.h"

namespace output {

// Appends `text` as an RFC 4180 field: in double quotes, quotes doubled, when it holds a comma, a
// quote or a line break; as it is otherwise.
void appendCsvField(std::string& out, std::string_view text);

// Appends `value`: nothing when it is absent, true or false, the shortest number that reads back
// as the same double (Infinity, -Infinity or NaN when not finite), or the text as a field.
void appendCsvValue(std::string& out, const FieldValue& value);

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
    bool first = true;
    for (const Field<Record>& field : fields) {
        if (!first)
            out += ',';
        first = false;
        appendCsvValue(out, field.value(record));
    }
}

// Appends a row of `fields` with every field empty, without its line end.
template <typename Fields> void appendCsvEmptyValues(std::string& out, Fields&& fields) {
    const auto count = std::ranges::distance(fields);
    if (count > 0)
        out.append(static_cast<std::size_t>(count - 1), ',');
}

} // namespace output
