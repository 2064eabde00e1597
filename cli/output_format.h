#pragma once

#include <optional>
#include <string_view>

namespace cli {

// What the runner writes to standard output.
enum class OutputFormat {
    Text, // the report exactly as the report box holds it
    Json, // the listed trains and the outcome as one JSON object
    Csv,  // the listed trains as RFC 4180 rows under a header row
};

// The format named `name` ("text", "json" or "csv"); nothing for any other name.
std::optional<OutputFormat> parseOutputFormat(std::string_view name);

} // namespace cli
