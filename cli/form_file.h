#pragma once

#include "calc/form_state.h"

#include <istream>
#include <optional>
#include <string>
#include <string_view>

namespace cli {

// One line naming the file that could not be read, and why.
std::string cannotRead(std::string_view path, const std::string& reason);

// Reads the form file at `path` (`standardInput` for "-") and applies its lines to `state`.
// Returns one line naming the file, and the line at fault, when it cannot be read or is rejected.
std::optional<std::string> applyFormFile(calc::FormState& state, std::string_view path,
                                         std::istream& standardInput);

} // namespace cli
