#pragma once

#include <string>

namespace cli {

// The help text of `changegear-cli chart`.
std::string chartUsageText();

} // namespace cli
