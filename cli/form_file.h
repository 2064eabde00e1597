#pragma once

#include <istream>
#include <optional>
#include <string>
#include <string_view>

#include "calc/form_state.h"
#include "lathe/lathe_file.h"
#include "result/expected.h"

namespace cli {

// Reads the form file at `path` (`standardInput` for "-") and applies its lines to `state`.
// Returns one line naming the file, and the line at fault, when it cannot be read or is rejected.
std::optional<std::string> applyFormFile(calc::FormState& state, std::string_view path,
                                         std::istream& standardInput);

// Reads the lathe file at `path` (`standardInput` for "-"). Returns one line naming the file, and
// the line at fault, when it cannot be read or is rejected.
result::Expected<lathe::Lathe> readLatheFile(std::string_view path, std::istream& standardInput);

} // namespace cli
