#pragma once

#include <algorithm>
#include <array>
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

// Writes one JSON object to `out` a member at a time, {"name":value,...}, so that members of
// several kinds and sources go into one object in order. Names are plain identifiers.
class JsonObject {
public:
    explicit JsonObject(std::string& out) : m_out(out) { m_out += '{'; }

    // Starts the member `name`; its value is to be appended to the string returned.
    std::string& member(std::string_view name) { return start(m_empty ? "\"" : ",\"", name); }
    // The same on a line of its own, after a long member.
    std::string& memberOnNewLine(std::string_view name) {
        return start(m_empty ? "\n\"" : ",\n\"", name);
    }
    void member(std::string_view name, const FieldValue& value) {
        appendJsonValue(member(name), value);
    }
    // A member for each of `fields` of `record`, in order.
    template <typename Record, typename Fields>
    void members(Fields&& fields, const Record& record) {
        for (const Field<Record>& field : fields)
            member(field.name, field.value(record));
    }
    void close() { m_out += '}'; }

private:
    std::string& start(std::string_view separator, std::string_view name) {
        m_empty = false;
        // Put together first and appended in one go: a train's object has eleven members, and
        // appending costs more than the few characters it copies.
        std::array<char, 64> key;
        const std::size_t length = separator.size() + name.size() + 2;
        if (length > key.size()) {
            (m_out += separator).append(name) += "\":";
            return m_out;
        }
        char* end = std::copy(separator.begin(), separator.end(), key.data());
        end = std::copy(name.begin(), name.end(), end);
        *end++ = '"';
        *end = ':';
        m_out.append(key.data(), length);
        return m_out;
    }

    std::string& m_out;
    bool m_empty = true;
};

} // namespace output
