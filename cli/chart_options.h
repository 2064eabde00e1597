#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "cli/chart_command.h"
#include "cli/option_table.h"

namespace cli {

// The chart's own options as read, before the box options fill the form.
struct ChartOptions {
    ChartCommand command;
    std::optional<std::string_view> over;  // read once the unit is known
    std::optional<chart::LengthUnit> unit; // --unit, which the lathe's must match
};

// The chart's own options, in the order its --help lists them.
std::span<const Option<ChartOptions>> chartOptions();

} // namespace cli
