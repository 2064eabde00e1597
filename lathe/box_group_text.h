#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lathe/lathe_document.h"
#include "lathe/length_unit.h"

namespace lathe {

// The field's value as its key would give it, from the texts of its boxes in box order (an empty
// text for a box the file does not name), by its key's writer in kLatheKeys.
std::string groupText(LatheField field, const std::vector<std::string>& boxTexts);

// The texts of the field's boxes, in box order, that give `value` as the field's key would on a
// lathe of `unit`, by its key's writer; nothing when the key does not read it or the boxes cannot
// hold it exactly: too many gears, a setting in another unit or in TPI, change_gears for the
// spindle-side gears.
std::optional<std::vector<std::string>> groupBoxTexts(LatheField field, std::string_view value,
                                                      LengthUnit unit);

} // namespace lathe
