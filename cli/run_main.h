#pragma once

#include <istream>
#include <ostream>
#include <span>
#include <string_view>

#include "output/language.h"

namespace cli {

// The runner as a whole: `args` are the arguments after the program name, `in`, `out` and `err`
// stand for standard input, output and error; `language` is that of the printed chart and the
// drawing. Returns the exit status (see exit_status.h).
int runMain(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
            std::ostream& err, output::Language language);

} // namespace cli
