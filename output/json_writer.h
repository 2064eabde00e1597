#pragma once

#include <string>
#include <string_view>

#include "output/field.h"

namespace output {

// Appends `text` (valid UTF-8) as a JSON string: quote, backslash and control characters escaped.
void appendJsonString(std::string& out, std::string_view text);

// Appends `value` as a number that a JSON parser reads back as the same double. JSON has no
// literal for a non-finite number: it goes out as the string "Infinity", "-Infinity" or "NaN".
void appendJsonNumber(std::string& out, double value);

// Appends `value` as null, true, false, a number or a string.
void appendJsonValue(std::string& out, const FieldValue& value);

// Appends `record` as one JSON object: {"name":value,...}, its fields in the order of `fields`.
template <typename Record, typename Fields>
void appendJsonObject(std::string& out, const Fields& fields, const Record& record) {
    out += '{';
    bool first = true;
    for (const Field<Record>& field : fields) {
        if (!first)
            out += ',';
        first = false;
        appendJsonString(out, field.name);
        out += ':';
        appendJsonValue(out, field.value(record));
    }
    out += '}';
}

} // namespace output
