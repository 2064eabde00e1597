#pragma once

#include <istream>
#include <string>
#include <string_view>

#include "result/expected.h"

namespace form {

// The path that names standard input in the runner's file options.
inline constexpr std::string_view kStandardInputPath = "-";

// The name of `path` in an error line: the path quoted, or "standard input" for "-".
std::string fileName(std::string_view path);

// The whole content of the file at `path` (`standardInput` for "-"), bytes as they are; failure
// says why ("No such file or directory", ...; empty when the system gives no reason).
result::Expected<std::string> readFileContent(std::string_view path, std::istream& standardInput);

} // namespace form
