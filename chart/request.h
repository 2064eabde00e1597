#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/series.h"
#include "chart/target.h"
#include "lathe/lathe_file.h"
#include "result/expected.h"

namespace chart {

// The tolerance of every row: a length in the lathe's unit, or a percentage of each row's lead.
struct Tolerance {
    double value = 0.05;
    bool relative = true;
    std::string text = "0.05%"; // as the user wrote it, "0.05%" or "0.01"
};

// One thread to chart: which series it belongs to ("pitches" for the user's own), its name, and
// its pitch.
struct ChartItem {
    std::string series;
    std::string designation;
    Target target;
};

// Everything a chart is made from.
struct ChartRequest {
    // The lathe whole, as a normal run would see it (Text3 and Text4 of its boxes are replaced row
    // by row): the runner's lathe file with the options applied, or the window's document. Shared,
    // as a window still draws on it once the chart is made.
    std::shared_ptr<const lathe::Lathe> lathe = std::make_shared<const lathe::Lathe>();
    std::vector<ChartItem> items;
    Tolerance tolerance;
    std::optional<double> over; // engagement length in the lathe's unit; 25 mm or 1 in if unset
    int starts = 1;
    bool onlyFitting = false; // with the lathe's geometry: drop the trains that do not fit
};

// The name under which the user's own --pitches rows are grouped.
inline constexpr std::string_view kUserSeriesName = "pitches";

// Reads "VALUE" (in the lathe's unit) or "VALUE%" (of each row's lead), VALUE a plain decimal,
// not negative. Fails with the reason when it is not one.
result::Expected<Tolerance> parseTolerance(std::string_view text);

// Reads a positive length as lathe::readWrittenLength does, "mm" or "in" after it if any, into
// `unit`. Fails with the reason when it is not one.
result::Expected<double> parseLength(std::string_view text, LengthUnit unit);

// Appends every thread of `series` to the request's items.
void addSeries(ChartRequest& request, const Series& series);

// Appends the comma-separated targets of `list` (blanks around items dropped) as user rows named
// as typed. Fails with one line naming the item at fault.
result::Expected<void> addPitchList(ChartRequest& request, std::string_view list);

// The engagement length the lead error is shown over.
double engagementLength(const ChartRequest& request);

} // namespace chart
