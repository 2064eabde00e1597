#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc/form_state.h"

namespace cli {

// Sets one box from `assignment`, UTF-8 "NAME=TEXT": NAME a control name exactly as the window
// names it, TEXT everything after the first "=" as typed; Check1 takes "0" or "1". Returns the
// reason when the assignment is rejected; `state` is then unchanged.
std::optional<std::string> applyAssignment(calc::FormState& state, std::string_view assignment);

// Applies every NAME=TEXT line of `content` to `state`, in order. A trailing CR is dropped from
// each line; blank lines and lines starting with "#" are skipped, as is a UTF-8 byte order mark
// at the start. Returns "line N: reason" for the first rejected line.
std::optional<std::string> readForm(calc::FormState& state, std::string_view content);

} // namespace cli
