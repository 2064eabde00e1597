#pragma once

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

// One note per tooth count that `train` needs to make or buy, ascending: "needs a new gear of 66
// teeth", or "needs a second 127" where `chart`'s lathe holds that count already.
std::vector<RowNote> gearNotes(const ChartTrain& train, const Chart& chart);

// The notes of a row as one line of text, "; " between them.
std::string joinedNotes(const std::vector<RowNote>& notes);

} // namespace chart
