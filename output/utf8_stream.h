#pragma once

#include <ostream>
#include <string_view>

namespace output {

// Writes `text` to `out` as UTF-8, a lone surrogate as U+FFFD. It converts a piece at a time
// into a small buffer, so a long report is never held a second time in UTF-8.
void writeUtf8(std::ostream& out, std::u16string_view text);

} // namespace output
