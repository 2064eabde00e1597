#include "cli/output_format.h"

namespace cli {

std::optional<OutputFormat> parseOutputFormat(std::string_view name) {
    if (name == "text")
        return OutputFormat::Text;
    if (name == "json")
        return OutputFormat::Json;
    if (name == "csv")
        return OutputFormat::Csv;
    return std::nullopt;
}

} // namespace cli
