#include "output/shortest_number.h"

#include <array>
#include <charconv>
#include <cmath>

namespace output {

void appendShortestNumber(std::string& out, double value) {
    if (std::isnan(value)) {
        out += "NaN";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-Infinity" : "Infinity";
        return;
    }
    // 24 characters hold the longest shortest form of a double ("-2.2250738585072014e-308").
    std::array<char, 32> buffer{};
    const std::to_chars_result result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), result.ptr);
}

} // namespace output
