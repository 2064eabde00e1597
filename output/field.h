#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>
#include <type_traits>
#include <utility>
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

// Calls `visit` with the index of each field of the table `kFields` in order, as a
// std::integral_constant: each call is compiled for its own field, whose value function is then
// known where it is called and is inlined, with the kind of its value, which a loop over the
// table would look up at run time for every record.
template <const auto& kFields, typename Visit> void forEachField(Visit&& visit) {
    [&visit]<std::size_t... I>(std::index_sequence<I...>) {
        (visit(std::integral_constant<std::size_t, I>()), ...);
    }
    (std::make_index_sequence<std::size(kFields)>());
}

// `count` as a number, or absent when it is 0 (a count that does not apply).
inline FieldValue countOrAbsent(int count) {
    return count == 0 ? FieldValue() : FieldValue(static_cast<double>(count));
}

} // namespace output
