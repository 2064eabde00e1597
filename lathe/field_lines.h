#pragma once

#include <optional>
#include <string_view>

#include "lathe/box_groups.h"
#include "lathe/lathe_document.h"

namespace lathe {

// The lines that give a field: NAME=TEXT with NAME its key (or Check1, which is a box line and
// the fixed gear's only form), or box lines of its group. Taken from the field's row of
// kLatheKeys.
struct FieldLines {
    std::string_view name;
    std::optional<BoxGroup> group;
};

const FieldLines& fieldLines(LatheField field);

// The name before the first "=" of `line`; nothing for a line without one.
std::optional<std::string_view> lineName(std::string_view line);

// The place in `group` of the box named `name`; nothing when it names no box of the group.
std::optional<int> placeInGroup(const BoxGroup& group, std::string_view name);

// Whether `line` gives `field`, by its name or as one of its boxes.
bool givesField(LatheField field, std::string_view line);

// The field that `line` gives; nothing for a comment, a blank line, version=, Text3, Text4 or
// any name the editor does not show.
std::optional<LatheField> fieldOfLine(std::string_view line);

} // namespace lathe
