#pragma once

#include <string>

namespace cli {

// The text of `changegear-cli draw --help`.
std::string drawUsageText();

} // namespace cli
