#pragma once

#include <iterator>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "form/shortest_number.h"
#include "output/field.h"
#include "output/room_writer.h"

namespace output {

// Writes `parts`, separated by blanks, as one RFC 4180 field: in double quotes, quotes doubled,
// when it holds a comma, a quote or a line break; as it is otherwise.
void writeCsvField(RoomWriter& writer, std::span<const std::string_view> parts);
// Writes the shortest number that reads back as `value` (Infinity, -Infinity or NaN when not
// finite).
// Inline: most of a train's values are numbers.
inline void writeCsvNumber(RoomWriter& writer, double value) {
    writer.wrote(form::putShortestNumber(writer.room(form::kShortestNumberRoom), value));
}

// Writes `value`: nothing when it is absent, true or false, the number, the text as a field, or
// the names as one field. Asks and is inlined as writeJsonValue is, for the same reason.
[[gnu::always_inline]] inline void writeCsvValue(RoomWriter& writer, const FieldValue& value) {
    if (const auto* number = std::get_if<double>(&value))
        writeCsvNumber(writer, *number);
    else if (const auto* text = std::get_if<std::string_view>(&value))
        writeCsvField(writer, {text, 1});
    else if (const auto* flag = std::get_if<bool>(&value))
        writeFlag(writer, *flag);
    else if (const auto* names = std::get_if<NameList>(&value))
        writeCsvField(writer, *names);
}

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

// The same for the fields of the table `kFields` that `shown` lets through, the table walked at
// compile time (see forEachField): several times faster, for documents of many rows.
template <const auto& kFields, typename Record, typename Shown>
void appendCsvTableValues(std::string& out, const Record& record, Shown&& shown) {
    RoomWriter writer(out);
    bool first = true;
    forEachField<kFields>([&](auto index) {
        const Field<Record>& field = kFields[index];
        if (!shown(field))
            return;
        if (!first)
            writer.put(',');
        first = false;
        writeCsvValue(writer, field.value(record));
    });
}

// Appends a row of `fields` with every field empty, without its line end.
template <typename Fields> void appendCsvEmptyValues(std::string& out, Fields&& fields) {
    const auto count = std::ranges::distance(fields);
    if (count > 0)
        out.append(static_cast<std::size_t>(count - 1), ',');
}

} // namespace output
