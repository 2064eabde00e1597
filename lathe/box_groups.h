#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "calc/box_id.h"

namespace lathe {

// The groups of boxes that a lathe file owns whole once it fills any of their boxes.
enum class Group { ExistingPair, ChangeGears, Settings, Spindle };

// Boxes of one control array that a group holds, one value a box.
struct BoxGroup {
    std::string_view name; // as the reader's messages name it
    calc::BoxId first;
    int count = 0;
};

// In the order of Group.
inline constexpr std::array<BoxGroup, 4> kBoxGroups = {{
    {"the existing pair", calc::Text1(0), 2},
    {"the change gears", calc::Text1(2), calc::kText1Count - 2},
    {"the settings", calc::Text2(0), calc::kText2Count},
    {"the spindle-side gears", calc::Text5(0), calc::kText5Count},
}};

constexpr const BoxGroup& boxGroup(Group group) {
    return kBoxGroups[static_cast<std::size_t>(group)];
}

// The box at `place` of `group`, counted from 0.
constexpr calc::BoxId boxAt(const BoxGroup& group, int place) {
    return {group.first.kind, group.first.index + place};
}

// The group `box` belongs to; nothing for Text3 and Text4.
std::optional<Group> groupOf(calc::BoxId box);

} // namespace lathe
