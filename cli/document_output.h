#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "result/expected.h"

namespace cli {

// Writes `document`, the `what` of the subcommand `command` ("chart", "drawing" of "draw"), to
// the file `outputPath` (see output::replaceFile) or, when that is empty or "-", to `out`.
// Returns the exit status; a failure, or a document that could not be made, gets one line on
// `err`.
int writeDocument(std::string_view command, std::string_view what, const std::string& outputPath,
                  const result::Expected<std::string>& document, std::ostream& out,
                  std::ostream& err);

} // namespace cli
