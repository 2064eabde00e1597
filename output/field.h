#pragma once

#include <string_view>
#include <variant>
#include <vector>

namespace output {

// Names, such as the reasons a train does not fit: an array of strings in JSON, one CSV field
// with the names separated by blanks.
using NameList = std::vector<std::string_view>;

// The value of one field of a record: absent (null in JSON, an empty CSV field), a flag, a number,
// UTF-8 text or a list of names.
using FieldValue = std::variant<std::monostate, bool, double, std::string_view, NameList>;

// One field of a record as every output format shows it: its name and how to get its value.
template <typename Record> struct Field {
    std::string_view name; // a plain identifier, written as it is
    FieldValue (*value)(const Record& record);
    // Tells how a train fits on the lathe, which only a lathe file's geometry gives; such a field
    // is shown only when that was checked, so that the output without a geometry stays the same.
    bool fit = false;
};

// `count` as a number, or absent when it is 0 (a count that does not apply).
inline FieldValue countOrAbsent(int count) {
    return count == 0 ? FieldValue() : FieldValue(static_cast<double>(count));
}

} // namespace output
