#pragma once

#include <span>

#include "cli/draw_command.h"
#include "cli/option_table.h"

namespace cli {

// The draw command's own options, in the order its --help lists them.
std::span<const Option<DrawCommand>> drawOptions();

} // namespace cli
