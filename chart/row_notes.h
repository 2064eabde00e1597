#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "chart/chart.h"

namespace chart {

// What a row tells the machinist beside its train, in the order every format gives them: that
// the lathe cuts it as it stands; or what its shown train needs, gears to make or buy, then
// whether it fits on the lathe and why not, and that nothing fits when no train does; or why the
// row has no train. A setting is named as the lathe file's plate gives it (plateSettingText of
// `chart`).
std::vector<RowNote> rowNotes(const ChartRow& row, const Chart& chart);

// One note per tooth count of `toGet` (one entry per gear to make or buy, grouped by count), in
// its order: "needs a new gear of 66 teeth", or "needs a second 127" where the lathe holds
// `held(teeth)` of that count already.
std::vector<RowNote> gearNotes(std::span<const double> toGet,
                               const std::function<int(double)>& held);

// The notes of a row as one line of text, "; " between them.
std::string joinedNotes(const std::vector<RowNote>& notes);

} // namespace chart
