#pragma once

#include <string_view>

#include "calc/form_state.h"
#include "result/expected.h"

namespace cli {

// Whether `option` ("--pitch", "--gears", ...) is one of the named options that set boxes.
bool isNamedOption(std::string_view option);

// Applies the named option `option` with its UTF-8 `value`: a single box (--pitch, --tolerance)
// takes the value as its text, a run of boxes (--existing, --gears, --settings, --spindle) takes
// a comma-separated list and its boxes past the list are emptied. Blanks around entries are
// dropped. Fails with the reason when the value is rejected; `state` is then unchanged.
result::Expected<void> applyNamedOption(calc::FormState& state, std::string_view option,
                                        std::string_view value);

} // namespace cli
