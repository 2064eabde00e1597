#pragma once

#include <string_view>

namespace cli {

// The text of `changegear-cli draw --help`.
std::string_view drawUsageText();

} // namespace cli
