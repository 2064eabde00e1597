#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <string_view>

#include "result/expected.h"

namespace cli {

// Writes a document to a stream, a piece at a time as it is made.
using DocumentWriter = std::function<void(std::ostream& out)>;

// Writes the document that `write` makes, the `what` of the subcommand `command` ("chart",
// "drawing" of "draw"), to the file `outputPath` (see output::replaceFile) or, when that is empty
// or "-", straight to `out`. Returns the exit status; a failure gets one line on `err`.
int writeDocument(std::string_view command, std::string_view what, const std::string& outputPath,
                  const DocumentWriter& write, std::ostream& out, std::ostream& err);

// The same for a document made whole; a document that could not be made gets its one line too.
int writeDocument(std::string_view command, std::string_view what, const std::string& outputPath,
                  const result::Expected<std::string>& document, std::ostream& out,
                  std::ostream& err);

} // namespace cli
