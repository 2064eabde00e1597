#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lathe/box_groups.h"
#include "lathe/lathe_file.h"

namespace lathe {

// How the editable lathe file writes a key that stands for a group of boxes as that group's box
// lines, and shows such box lines as the key's text.
struct BoxWriter {
    // The group's box texts, in box order, that give what `read`, the lathe that the key alone
    // gives, holds; nothing when the boxes cannot hold it exactly.
    std::optional<std::vector<std::string>> (*boxTexts)(const Lathe& read, const BoxGroup& group);
    // The key's text for the group's box texts in box order ("" for a box the file does not name).
    std::string (*keyText)(const std::vector<std::string>& boxTexts);
};

// One value a box, as reading the key fills them; nothing for what the boxes do not hold: a
// setting in another unit or in TPI, change_gears for the spindle-side gears.
std::optional<std::vector<std::string>> boxTextsAsRead(const Lathe& read, const BoxGroup& group);
// The texts that are not empty, joined by ", ".
std::string listedText(const std::vector<std::string>& boxTexts);

// One gear a box, the counts expanded; nothing for more gears than boxes.
std::optional<std::vector<std::string>> gearBoxTexts(const Lathe& read, const BoxGroup& group);
// As listedText, but equal tooth counts counted as gears= counts them ("24x2"), at the first.
std::string countedText(const std::vector<std::string>& boxTexts);

inline constexpr BoxWriter kListedBoxes{boxTextsAsRead, listedText};
inline constexpr BoxWriter kCountedBoxes{gearBoxTexts, countedText};

} // namespace lathe
