#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "form/trimmed.h"

namespace form {

// The trimmed entries of a comma-separated list, at least one (an empty list is one empty entry).
inline std::vector<std::string_view> listEntries(std::string_view list) {
    std::vector<std::string_view> entries;
    for (std::size_t start = 0;;) {
        const std::size_t comma = list.find(',', start);
        entries.push_back(trimmed(list.substr(start, comma - start)));
        if (comma == std::string_view::npos)
            return entries;
        start = comma + 1;
    }
}

// The whole of `text` as a finite decimal number ("12", "0.5", "1e-3"), read without the locale.
inline std::optional<double> wholeNumber(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The whole of `text` as a plain decimal, digits with at most one point ("0.05", ".5", "3"),
// read without the locale; nothing for any other text or a number too large for a double.
inline std::optional<double> plainDecimal(std::string_view text) {
    const bool digits = text.find_first_of("0123456789") != std::string_view::npos;
    if (!digits || text.find_first_not_of("0123456789.") != std::string_view::npos ||
        text.find('.') != text.rfind('.'))
        return std::nullopt;
    return wholeNumber(text);
}

} // namespace form
