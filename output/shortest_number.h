#pragma once

#include <string>

namespace output {

// Appends `value` in the shortest decimal form that reads back as the same double ("27",
// "26.9917", "-0", "1e+300"); a non-finite value as "Infinity", "-Infinity" or "NaN", the
// spellings that JavaScript's Number() and Python's float() read back.
void appendShortestNumber(std::string& out, double value);

} // namespace output
