#pragma once

#include <string_view>

namespace output {

// What a command writes: the report, a run's trains or a chart as text, JSON or CSV, or a
// printed chart or drawing as PDF or SVG. One enum for all, so a new format is one more name.
enum class Format { Text, Json, Csv, Pdf, Svg };

// The name that selects `format` on the command line: "text", "json", "csv", "pdf", "svg".
constexpr std::string_view formatName(Format format) {
    switch (format) {
    case Format::Text:
        return "text";
    case Format::Json:
        return "json";
    case Format::Csv:
        return "csv";
    case Format::Pdf:
        return "pdf";
    case Format::Svg:
        return "svg";
    }
    return {};
}

} // namespace output
