#pragma once

#include <string>
#include <string_view>

namespace cli {

// `text` in double quotes, for naming a value in an error line. Built by appending, as GCC 12
// warns falsely (-Wrestrict) about "\"" + std::string at -O2.
inline std::string quoted(std::string_view text) {
    std::string result;
    result.reserve(text.size() + 2);
    result += '"';
    result += text;
    result += '"';
    return result;
}

} // namespace cli
