#include "lathe/box_group_text.h"

#include "lathe/field_lines.h"
#include "lathe/lathe_file.h"

namespace lathe {

std::string groupText(LatheField field, const std::vector<std::string>& boxTexts) {
    return keyOf(field).boxes->keyText(boxTexts);
}

std::optional<std::vector<std::string>> groupBoxTexts(LatheField field, std::string_view value,
                                                      LengthUnit unit) {
    // The lathe reader alone says what the key takes: the value is read as the key of a lathe
    // file that gives nothing else.
    const LatheKey& key = keyOf(field);
    const result::Expected<Lathe, LatheError> read =
        readLatheValues("unit=" + std::string(unitName(unit)) + "\n" + std::string(key.name) + "=" +
                        std::string(value));
    if (!read)
        return std::nullopt;
    return key.boxes->boxTexts(*read, *fieldLines(field).group);
}

} // namespace lathe
