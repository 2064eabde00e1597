#pragma once

#include <optional>
#include <vector>

#include "chart/chart.h"
#include "chart/gears_on_hand.h"
#include "chart/request.h"
#include "chart/spindle_runs.h"

namespace chart {

// The new gears worth making and the pairs of them, ranked for the chart.
struct NewGears {
    std::vector<GearSuggestion> single; // the top five, and any a row's notes ask for
    std::vector<PairSuggestion> pairs;  // the top three, and any a row's notes ask for
    // For each row, the first gear of the ranking before the cut that cuts it alone, if any.
    std::vector<std::optional<int>> oneGearFor;
};

// Ranks the new gears, and the pairs of them as `search` says, by how many of `rows` each lets
// the lathe cut through a train it can then mount and, with the request's geometry, fit, on one
// of `forms`; a row the gears on hand cut already does not count. Nothing when `search` was
// stopped.
std::optional<NewGears> rankGears(const ChartRequest& request, const NewGearSearch& search,
                                  const GearsOnHand& onHand, const std::vector<RowForm>& forms,
                                  const std::vector<ChartRow>& rows);

} // namespace chart
