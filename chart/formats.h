#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "chart/chart.h"

namespace chart {

// The chart as an aligned table grouped by series, with the gears worth buying at the end;
// with `allTrains` every listed train under its row.
std::string chartText(const Chart& chart, bool allTrains);

// The chart as one JSON object (see the runner's help for its fields), ended by a line feed,
// written to `out` a piece at a time.
void writeChartJson(const Chart& chart, bool allTrains, std::ostream& out);

// The chart as CSV (RFC 4180, CR LF) written to `out` a piece at a time: one line per row with
// its shown train, or with `allTrains` one line per listed train ("shown" marks the row's own).
// The fields of a line are those of chart/fields.h.
void writeChartCsv(const Chart& chart, bool allTrains, std::ostream& out);
// The same CSV of the rows `rows` alone (indices into chart.rows, in that order), each with its
// shown train, as a selection of the chart copies.
void writeChartCsv(const Chart& chart, std::span<const std::size_t> rows, std::ostream& out);

// The names used for units ("mm", "in"), kinds and statuses in every format.
using lathe::unitName;
std::string_view kindName(PitchKind kind);
std::string_view statusName(RowStatus status);

// The suggested new gears that fix row `index`, as "57 63", and the pairs as "38+57".
std::string gearsThatFix(const Chart& chart, std::size_t index);

// A suggested gear as the machinist would ask for it: "57 teeth", or "a second 127 teeth" for a
// count on hand already.
std::string gearToBuyName(const GearSuggestion& suggestion);
// A suggested pair the same way: "38 teeth and 57 teeth", "57 teeth and a second 57 teeth".
std::string gearPairName(const PairSuggestion& suggestion);

// Tooth counts as text.
std::vector<std::string> teethTexts(std::span<const int> teeth);
// The tooth counts of `train`'s gears in the order they are mounted, an idler once.
std::vector<std::string> mountedTeethTexts(const ChartTrain& train);

// The heading of a group of rows: the series' title, or "Your pitches".
std::string seriesTitle(std::string_view seriesName);

// `value` to `digits` significant digits as a plain decimal ("0.0123", "0.000012"), with an
// exponent only beyond 1e±9; "+" before a positive value when `sign`.
std::string significant(double value, int digits, bool sign = false);

// A train's figures as a chart writes them. On a mm lathe the setting and the pitch cut read as
// the report has them and the error to `mmDigits` significant digits; an inch lathe's figures are
// a few ten-thousandths, so there the unrounded pitch cut, the setting and the error show six
// significant digits. An exact train's error is "0".
// The setting `setting` as the lathe file's plate gives it, "14 TPI" or "1.5 mm", when the file
// gave it so (Chart::plateSettings); none when it gave the number in the lathe's unit.
std::optional<std::string_view> plateSettingText(const Chart& chart, double setting);
// The setting `setting` as the setting column writes it, for a train's or a row's as it stands.
std::string settingText(const Chart& chart, double setting);
std::string settingText(const Chart& chart, const ChartTrain& train);
std::string pitchCutText(const Chart& chart, const ChartTrain& train);
std::string errorText(const Chart& chart, const ChartTrain& train, int mmDigits);

// The pitch cut in threads per inch, to six significant digits, for a thread given in TPI or
// inches on an inch lathe; empty otherwise.
std::string tpiCutText(const Chart& chart, const ChartRow& row, const ChartTrain& train);

// The way a row's error reads best: exact, or signed in percent, or in ppm for π-based leads.
std::string relativeErrorText(const ChartRow& row, const ChartTrain& train);

} // namespace chart
