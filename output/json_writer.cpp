#include "output/json_writer.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "output/shortest_number.h"

namespace output {

namespace {

bool needsEscape(char c) {
    return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
}

void appendEscaped(std::string& out, char c) {
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    switch (c) {
    case '"':
        out += "\\\"";
        break;
    case '\\':
        out += "\\\\";
        break;
    case '\n':
        out += "\\n";
        break;
    case '\r':
        out += "\\r";
        break;
    case '\t':
        out += "\\t";
        break;
    default:
        const auto byte = static_cast<unsigned char>(c);
        out += "\\u00";
        out += kHexDigits[byte >> 4];
        out += kHexDigits[byte & 0xF];
    }
}

} // namespace

void appendJsonString(std::string& out, std::string_view text) {
    out += '"';
    // Runs of characters that need no escape, which is nearly all text, go in at once.
    for (auto start = text.begin(); start != text.end();) {
        const auto escaped = std::find_if(start, text.end(), needsEscape);
        out.append(start, escaped);
        if (escaped == text.end())
            break;
        appendEscaped(out, *escaped);
        start = escaped + 1;
    }
    out += '"';
}

void appendJsonNumber(std::string& out, double value) {
    const bool finite = std::isfinite(value);
    if (!finite)
        out += '"';
    appendShortestNumber(out, value);
    if (!finite)
        out += '"';
}

namespace {

void appendJsonNames(std::string& out, const NameList& names) {
    out += '[';
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            out += ',';
        appendJsonString(out, names[i]);
    }
    out += ']';
}

} // namespace

void appendJsonValue(std::string& out, const FieldValue& value) {
    std::visit(
        [&out](const auto& v) {
            using Value = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<Value, std::monostate>)
                out += "null";
            else if constexpr (std::is_same_v<Value, bool>)
                out += v ? "true" : "false";
            else if constexpr (std::is_same_v<Value, double>)
                appendJsonNumber(out, v);
            else if constexpr (std::is_same_v<Value, std::string_view>)
                appendJsonString(out, v);
            else
                appendJsonNames(out, v);
        },
        value);
}

} // namespace output
