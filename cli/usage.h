#pragma once

#include <string>

namespace cli {

// The text of --help: every option, the form file format, the JSON and CSV output and the exit
// statuses.
std::string usageText();

} // namespace cli
