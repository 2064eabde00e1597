/*
 * Finds the group that holds a box by scanning kBoxGroups in Group order.
 */
#include "lathe/box_groups.h"

namespace lathe {

std::optional<Group> groupOf(calc::BoxId box) {
    for (std::size_t g = 0; g < kBoxGroups.size(); ++g) {
        const BoxGroup& group = kBoxGroups[g];
        // The range is half-open: for the existing pair, Text1(0) with count 2, index 2 falls
        // outside it.
        if (box.kind == group.first.kind && box.index >= group.first.index &&
            box.index < group.first.index + group.count)
            return static_cast<Group>(g);
    }
    return std::nullopt;
}

} // namespace lathe
