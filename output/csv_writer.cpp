#include "output/csv_writer.h"

#include <type_traits>

#include "output/shortest_number.h"

namespace output {

void appendCsvField(std::string& out, std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += text;
        return;
    }
    out += '"';
    for (const char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

namespace {

std::string joinedByBlanks(const NameList& names) {
    std::string joined;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            joined += ' ';
        joined += names[i];
    }
    return joined;
}

} // namespace

void appendCsvValue(std::string& out, const FieldValue& value) {
    std::visit(
        [&out](const auto& v) {
            using Value = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<Value, bool>)
                out += v ? "true" : "false";
            else if constexpr (std::is_same_v<Value, double>)
                appendShortestNumber(out, v);
            else if constexpr (std::is_same_v<Value, std::string_view>)
                appendCsvField(out, v);
            else if constexpr (std::is_same_v<Value, NameList>)
                appendCsvField(out, joinedByBlanks(v));
        },
        value);
}

} // namespace output
