#pragma once

#include <string>
#include <string_view>

#include "result/expected.h"

namespace output {

// Writes `contents` into the regular file `target` itself, so that every hard link to it sees
// them, as editors do for such a file: a copy of its old contents is first made beside it, synced
// and named `NAME~` (or `NAME.~N~` when that is taken), and removed once the new contents are
// synced. A process that dies between leaves the copy, so the old contents are never only in a
// file cut short. A write that fails puts the old contents back. Returns the errno on failure.
result::Expected<void, int> writeInPlace(const std::string& target, std::string_view contents);

} // namespace output
