/*
 * Builds each field's key name and box group from kLatheKeys at compile time, and uses them to
 * tell which field a NAME=TEXT line gives. A line matches a field by the name before its first
 * "=", or by naming a box within the field's group. fieldOfLine tries the fields in LatheField
 * order and returns the first match.
 */
#include "lathe/field_lines.h"

#include <array>

namespace lathe {
namespace {

// In the order of LatheField.
constexpr std::array<FieldLines, kLatheFieldCount> kFieldLines = [] {
    std::array<FieldLines, kLatheFieldCount> lines{};
    for (const LatheKey& key : kLatheKeys) {
        // Keys without a field are skipped, so a field that no key names keeps an empty name and
        // no group.
        if (key.field)
            lines[static_cast<std::size_t>(*key.field)] = {
                key.name, key.boxes ? std::optional(boxGroup(*key.fills[0])) : std::nullopt};
    }
    return lines;
}();

} // namespace

const FieldLines& fieldLines(LatheField field) {
    return kFieldLines[static_cast<std::size_t>(field)];
}

std::optional<std::string_view> lineName(std::string_view line) {
    // Only the first "=" splits the line, so "a=b=c" gives the name "a".
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    return line.substr(0, equals);
}

std::optional<int> placeInGroup(const BoxGroup& group, std::string_view name) {
    const std::optional<calc::BoxId> box = calc::parseControlName(name);
    if (!box || box->kind != group.first.kind)
        return std::nullopt;
    // Example: for a group starting at index 2 with count 3, index 4 is place 2, and index 5 is
    // nothing.
    const int place = box->index - group.first.index;
    if (place < 0 || place >= group.count)
        return std::nullopt;
    return place;
}

bool givesField(LatheField field, std::string_view line) {
    const std::optional<std::string_view> name = lineName(line);
    if (!name)
        return false;
    const FieldLines& lines = fieldLines(field);
    return *name == lines.name || (lines.group && placeInGroup(*lines.group, *name).has_value());
}

std::optional<LatheField> fieldOfLine(std::string_view line) {
    for (int f = 0; f < kLatheFieldCount; ++f) {
        if (givesField(static_cast<LatheField>(f), line))
            return static_cast<LatheField>(f);
    }
    return std::nullopt;
}

} // namespace lathe
