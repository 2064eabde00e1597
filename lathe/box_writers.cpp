/*
 * Converts between a lathe read from one key and the box texts of a group, in both directions,
 * giving the two writer pairs that kListedBoxes and kCountedBoxes bind. The listed pair copies the
 * filled boxes as read and joins them with commas. The counted pair expands each gear count into
 * one tooth count per box, then merges equal texts back into "teethxN".
 */
#include "lathe/box_writers.h"

#include <algorithm>
#include <utility>

#include "calc/utf.h"

namespace lathe {
namespace {

// The texts that are not empty, joined by ", "; equal ones once with their count ("24x2") when
// `countEqual`.
std::string joined(const std::vector<std::string>& boxTexts, bool countEqual) {
    std::vector<std::pair<std::string, int>> counted;
    for (const std::string& text : boxTexts) {
        if (text.empty())
            continue;
        // The search runs even when countEqual is false, but a match is then ignored and every
        // text gets its own entry.
        const auto same = std::ranges::find(counted, text, &std::pair<std::string, int>::first);
        if (countEqual && same != counted.end())
            ++same->second;
        else
            counted.emplace_back(text, 1);
    }
    std::string list;
    for (const auto& [text, count] : counted) {
        if (!list.empty())
            list += ", ";
        list += text;
        // Only merged entries carry a count: ["24","","24","30"] counted gives "24x2, 30", and
        // listed gives "24, 24, 30".
        if (count > 1) {
            list += 'x';
            list += std::to_string(count);
        }
    }
    return list;
}

} // namespace

std::optional<std::vector<std::string>> boxTextsAsRead(const Lathe& read, const BoxGroup& group) {
    // Given settings, or spindle gears taken from change_gears, are what these boxes cannot hold.
    if (!read.givenSettings.empty() || read.spindleFromChangeGears)
        return std::nullopt;
    std::vector<std::string> texts;
    for (int i = 0; i < group.count; ++i) {
        const std::u16string& text = read.boxes.text(boxAt(group, i));
        // Empty boxes are dropped, so the result can be shorter than the group.
        if (!text.empty())
            texts.push_back(calc::utf16ToUtf8(text));
    }
    return texts;
}

std::string listedText(const std::vector<std::string>& boxTexts) {
    return joined(boxTexts, false);
}

std::optional<std::vector<std::string>> gearBoxTexts(const Lathe& read, const BoxGroup& group) {
    int boxes = 0;
    for (const GearCount& gear : read.gearCounts)
        boxes += gear.count;
    // Example: 24 twice and 30 once need three boxes; any total above group.count fails.
    if (boxes > group.count)
        return std::nullopt;
    std::vector<std::string> texts;
    for (const GearCount& gear : read.gearCounts)
        texts.insert(texts.end(), static_cast<std::size_t>(gear.count), std::to_string(gear.teeth));
    return texts;
}

std::string countedText(const std::vector<std::string>& boxTexts) {
    return joined(boxTexts, true);
}

} // namespace lathe
