#pragma once

#include <cstddef>
#include <string>

namespace form {

// Appends `value` in the shortest decimal form that reads back as the same double ("27",
// "26.9917", "-0", "1e+300"); a non-finite value as "Infinity", "-Infinity" or "NaN", the
// spellings that JavaScript's Number() and Python's float() read back.
void appendShortestNumber(std::string& out, double value);

// The shortest text of `value`, as appendShortestNumber writes it.
std::string shortestNumber(double value);

// The most characters a number takes in that form: "-2.2250738585072014e-308".
inline constexpr std::size_t kShortestNumberRoom = 24;

// Writes `value` as appendShortestNumber does at `at`, which has room for kShortestNumberRoom
// characters, any of which it may overwrite; returns the end of the number.
char* putShortestNumber(char* at, double value);

} // namespace form
