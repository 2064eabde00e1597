#pragma once

#include <istream>
#include <optional>
#include <string>
#include <string_view>

namespace form {

// The path that names standard input in the runner's file options.
inline constexpr std::string_view kStandardInputPath = "-";

// The name of `path` in an error line: the path quoted, or "standard input" for "-".
std::string fileName(std::string_view path);

// The whole content of the file at `path` (`standardInput` for "-"), bytes as they are; on
// failure nothing, and `reason` says why ("No such file or directory", ...).
std::optional<std::string> readFileContent(std::string_view path, std::istream& standardInput,
                                           std::string& reason);

} // namespace form
