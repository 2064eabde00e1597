#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "chart/chart.h"
#include "chart/gears_on_hand.h"

namespace chart {

// What a row tells the machinist beside its train, in the order every format gives them: that
// the lathe cuts it as it stands; or what its shown train needs, gears to make or buy, then
// whether it fits on the lathe and why not; or why the row has no train.
// A setting is named as the lathe file's plate gives it (plateSettingText of `chart`).
std::vector<RowNote> rowNotes(const ChartRow& row, const Chart& chart, const GearsOnHand& onHand);

// What `train` needs beyond `onHand`, one note per tooth count: its new gear of a new-gear
// example first ("needs a new gear of 66 teeth"), then what the lathe is short of, ascending
// ("needs a second 127"); `missing` is missingGears(train, onHand).
std::vector<RowNote> gearNotes(const calc::ListedTrain& train, std::span<const double> missing,
                               const GearsOnHand& onHand);
// The gears a row's notes ask to get for its shown train (gearsToGet), ascending; none when it
// shows no train.
std::vector<double> gearsTheNotesAskFor(const ChartRow& row);

// Why the gears a row's notes ask for are not among the gears to buy, when that is not that the
// train does not fit: one new gear of `oneGearInstead` teeth cuts the row, or (none) the train
// needs more new gears than the pairs hold.
RowNote notToBuyNote(std::optional<int> oneGearInstead);

// The notes of a row as one line of text, "; " between them.
std::string joinedNotes(const std::vector<RowNote>& notes);

} // namespace chart
