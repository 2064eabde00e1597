#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "output/field.h"
#include "output/room_writer.h"

namespace output {

// Appends `text` (valid UTF-8) as a JSON string: quote, backslash and control characters escaped.
void appendJsonString(std::string& out, std::string_view text);

// Appends `value` as a number that a JSON parser reads back as the same double. JSON has no
// literal for a non-finite number: it goes out as the string "Infinity", "-Infinity" or "NaN".
void appendJsonNumber(std::string& out, double value);

// Writes `value` as null, true, false, a number or a string, as the functions above do.
void writeJsonValue(RoomWriter& writer, const FieldValue& value);

// Writes one JSON object to `out` a member at a time, {"name":value,...}, so that members of
// several kinds and sources go into one object in order. Names are plain identifiers.
class JsonObject {
public:
    explicit JsonObject(std::string& out) : m_out(out) { m_out += '{'; }

    // Starts the member `name`; its value is to be appended to the string returned.
    std::string& member(std::string_view name) {
        startMember(false, name);
        return m_out;
    }
    // The same on a line of its own, after a long member.
    std::string& memberOnNewLine(std::string_view name) {
        startMember(true, name);
        return m_out;
    }
    void member(std::string_view name, const FieldValue& value) {
        RoomWriter writer(m_out);
        writeKey(writer, false, name);
        writeJsonValue(writer, value);
    }
    // A member for each of `fields` of `record`, in order.
    template <typename Record, typename Fields>
    void members(Fields&& fields, const Record& record) {
        // One writer for the whole record: a train's object is eleven short members.
        RoomWriter writer(m_out);
        for (const Field<Record>& field : fields) {
            writeKey(writer, false, field.name);
            writeJsonValue(writer, field.value(record));
        }
    }
    void close() { m_out += '}'; }

private:
    void startMember(bool onNewLine, std::string_view name) {
        RoomWriter writer(m_out);
        writeKey(writer, onNewLine, name);
    }
    // Writes the separator and the name of the next member, `onNewLine` or not.
    void writeKey(RoomWriter& writer, bool onNewLine, std::string_view name) {
        char* at = writer.room(name.size() + 5);
        if (!m_empty)
            *at++ = ',';
        m_empty = false;
        if (onNewLine)
            *at++ = '\n';
        *at++ = '"';
        at = std::copy(name.begin(), name.end(), at);
        *at++ = '"';
        *at++ = ':';
        writer.wrote(at);
    }

    std::string& m_out;
    bool m_empty = true;
};

} // namespace output
