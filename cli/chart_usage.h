#pragma once

#include <string_view>

namespace cli {

// The help text of `changegear-cli chart`.
std::string_view chartUsageText();

} // namespace cli
