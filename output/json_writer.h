#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <variant>

#include "form/shortest_number.h"
#include "output/field.h"
#include "output/room_writer.h"

namespace output {

// Appends `text` (valid UTF-8) as a JSON string: quote, backslash and control characters escaped.
void appendJsonString(std::string& out, std::string_view text);

// Appends `value` as a number that a JSON parser reads back as the same double. JSON has no
// literal for a non-finite number: it goes out as the string "Infinity", "-Infinity" or "NaN".
void appendJsonNumber(std::string& out, double value);

// Write values as the functions above append them.
void writeJsonString(RoomWriter& writer, std::string_view text);
void writeJsonNames(RoomWriter& writer, const NameList& names);

// Always inlined: most of a train's values are numbers, and the call costs as much as the rest.
[[gnu::always_inline]] inline void writeJsonNumber(RoomWriter& writer, double value) {
    const bool finite = std::isfinite(value);
    char* at = writer.room(form::kShortestNumberRoom + 2);
    if (!finite)
        *at++ = '"';
    at = form::putShortestNumber(at, value);
    if (!finite)
        *at++ = '"';
    writer.wrote(at);
}

// Writes `value` as null, true, false, a number, a string or an array of strings. It asks for each
// kind in turn rather than through std::visit's table of calls, and is always inlined (GCC would
// keep it out of line in a walk of a table), so that where the kind of the value is known, as in
// JsonObject::tableMembers, the choice is made at compile time.
[[gnu::always_inline]] inline void writeJsonValue(RoomWriter& writer, const FieldValue& value) {
    if (const auto* number = std::get_if<double>(&value))
        writeJsonNumber(writer, *number);
    else if (const auto* text = std::get_if<std::string_view>(&value))
        writeJsonString(writer, *text);
    else if (const auto* flag = std::get_if<bool>(&value))
        writeFlag(writer, *flag);
    else if (const auto* names = std::get_if<NameList>(&value))
        writeJsonNames(writer, *names);
    else
        writer.put("null");
}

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
        writeMember(writer, name, value);
    }
    // A member for each of `fields` of `record`, in order.
    template <typename Record, typename Fields>
    void members(Fields&& fields, const Record& record) {
        // One writer for the whole record: a train's object is eleven short members.
        RoomWriter writer(m_out);
        for (const Field<Record>& field : fields)
            writeMember(writer, field.name, field.value(record));
    }
    // The same for the fields of the table `kFields` that `shown` lets through, the table walked
    // at compile time (see forEachField): several times faster, for documents of many records.
    template <const auto& kFields, typename Record, typename Shown>
    void tableMembers(const Record& record, Shown&& shown) {
        RoomWriter writer(m_out);
        forEachField<kFields>([&](auto index) {
            const Field<Record>& field = kFields[index];
            if (shown(field))
                writeMember(writer, field.name, field.value(record));
        });
    }
    void close() { m_out += '}'; }

private:
    // Always inlined, with writeKey, for the same reason as writeJsonValue.
    [[gnu::always_inline]] void writeMember(RoomWriter& writer, std::string_view name,
                                            const FieldValue& value) {
        writeKey(writer, false, name);
        writeJsonValue(writer, value);
    }
    void startMember(bool onNewLine, std::string_view name) {
        RoomWriter writer(m_out);
        writeKey(writer, onNewLine, name);
    }
    // Writes the separator and the name of the next member, `onNewLine` or not.
    [[gnu::always_inline]] void writeKey(RoomWriter& writer, bool onNewLine,
                                         std::string_view name) {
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
