#pragma once

#include <vector>

#include "chart/chart.h"
#include "chart/row_search.h"

namespace chart {

// The new gears worth making and the pairs of them, ranked for the chart.
struct NewGears {
    std::vector<GearSuggestion> single; // the top five, and any a row's shown train needs
    std::vector<PairSuggestion> pairs;  // the top three, and any a row's shown train needs
};

// What the search found for a row that wants new gears: it is cut neither as the lathe stands
// nor by a train of the gears on hand that fits.
struct RowWanting {
    std::size_t row = 0; // index into the chart's rows
    const SearchTarget* target = nullptr;
    const FoundTrains* found = nullptr;
};

// Ranks the new gears, and the pairs of them, by how many distinct leads of `wanting` each lets
// the lathe cut with a train that fits; then by the rows, then the smaller gear, which is cheaper
// and fits more easily.
NewGears rankGears(const Chart& chart, const std::vector<RowWanting>& wanting);

} // namespace chart
