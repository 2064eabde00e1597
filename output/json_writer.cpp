#include "output/json_writer.h"

#include <cmath>
#include <type_traits>

#include "output/shortest_number.h"

namespace output {

void appendJsonString(std::string& out, std::string_view text) {
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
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
            if (byte >= 0x20) {
                out += c;
                break;
            }
            out += "\\u00";
            out += kHexDigits[byte >> 4];
            out += kHexDigits[byte & 0xF];
        }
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
