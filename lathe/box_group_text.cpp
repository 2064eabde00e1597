#include "lathe/box_group_text.h"

#include <algorithm>
#include <utility>

#include "calc/utf.h"
#include "lathe/field_lines.h"
#include "lathe/lathe_file.h"

namespace lathe {

std::string groupText(LatheField field, const std::vector<std::string>& boxTexts) {
    std::vector<std::pair<std::string, int>> counted;
    for (const std::string& text : boxTexts) {
        if (text.empty())
            continue;
        const auto same = std::ranges::find(counted, text, &std::pair<std::string, int>::first);
        if (field == LatheField::Gears && same != counted.end())
            ++same->second;
        else
            counted.emplace_back(text, 1);
    }
    std::string joined;
    for (const auto& [text, count] : counted) {
        if (!joined.empty())
            joined += ", ";
        joined += text;
        if (count > 1) {
            joined += 'x';
            joined += std::to_string(count);
        }
    }
    return joined;
}

std::optional<std::vector<std::string>> groupBoxTexts(LatheField field, std::string_view value,
                                                      LengthUnit unit) {
    // The lathe reader alone says what the key takes: the value is read as the key of a lathe
    // file that gives nothing else.
    const FieldLines& lines = fieldLines(field);
    const result::Expected<Lathe, form::LineError> read =
        readLathe("unit=" + std::string(unitName(unit)) + "\n" + std::string(lines.name) + "=" +
                  std::string(value));
    if (!read || !read->givenSettings.empty() || read->spindleFromChangeGears)
        return std::nullopt;
    const BoxGroup& group = *lines.group;
    std::vector<std::string> texts;
    if (field == LatheField::Gears) {
        int boxes = 0;
        for (const GearCount& gear : read->gearCounts)
            boxes += gear.count;
        if (boxes > group.count)
            return std::nullopt;
        for (const GearCount& gear : read->gearCounts)
            texts.insert(texts.end(), static_cast<std::size_t>(gear.count),
                         std::to_string(gear.teeth));
        return texts;
    }
    for (int i = 0; i < group.count; ++i) {
        const std::u16string& text = read->boxes.text({group.first.kind, group.first.index + i});
        if (!text.empty())
            texts.push_back(calc::utf16ToUtf8(text));
    }
    return texts;
}

} // namespace lathe
