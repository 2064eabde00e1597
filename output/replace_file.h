#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace output {

// Writes `contents` to a new file beside `path` and renames it over `path`, so that `path` holds
// either its old contents or all of the new ones, never a part. The file keeps the mode of the
// file it replaces, or gets the usual mode for a new file (0666 less the umask). Returns one line
// naming the file and the reason when it cannot be written; the file beside it is removed then.
std::optional<std::string> replaceFile(const std::string& path, std::string_view contents);

} // namespace output
