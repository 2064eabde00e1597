#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/form_state.h"
#include "chart/series.h"
#include "chart/target.h"
#include "lathe/geometry.h"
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

// Everything a chart is made from. The form gives the lathe exactly as a normal run would see it;
// its Text3 and Text4 are replaced row by row.
struct ChartRequest {
    calc::FormState form;
    LengthUnit unit = LengthUnit::Millimetre;
    // Settings boxes that hold the nearest double to a pitch given in TPI or another unit.
    std::vector<lathe::GivenSetting> givenSettings;
    // The lathe file's counts of change gears (gears=); without them each box is one gear.
    std::vector<lathe::GearCount> gearCounts;
    bool spindleIsChangeGear = false; // spindle_gears=change_gears: S is one of the change gears
    // lead_screw=: nothing turns the lead screw but change gears, so no thread is cut as the
    // lathe stands.
    bool leadScrewOnly = false;
    std::vector<ChartItem> items;
    Tolerance tolerance;
    std::optional<double> over; // engagement length in the lathe's unit; 25 mm or 1 in if unset
    int starts = 1;
    std::optional<lathe::Geometry> geometry; // the lathe file's: trains that fit rank first
    bool onlyFitting = false;                // with a geometry: drop the trains that do not fit
};

// The name under which the user's own --pitches rows are grouped.
inline constexpr std::string_view kUserSeriesName = "pitches";

// Reads "VALUE" (in the lathe's unit) or "VALUE%" (of each row's lead), VALUE a plain decimal,
// not negative. Fails with the reason when it is not one.
result::Expected<Tolerance> parseTolerance(std::string_view text);

// Reads a positive plain decimal length, optionally followed by "mm" or "in", into `unit`. Fails
// with the reason when it is not one.
result::Expected<double> parseLength(std::string_view text, LengthUnit unit);

// Makes the request's lathe `lathe`: its boxes, unit, settings given in TPI or another unit, gear
// counts, spindle-side gears and geometry, as the runner's --lathe gives them. The items, the
// tolerance and the other choices stay.
void setLathe(ChartRequest& request, const lathe::Lathe& lathe);

// Appends every thread of `series` to the request's items.
void addSeries(ChartRequest& request, const Series& series);

// Appends the comma-separated targets of `list` (blanks around items dropped) as user rows named
// as typed. Fails with one line naming the item at fault.
result::Expected<void> addPitchList(ChartRequest& request, std::string_view list);

// The engagement length the lead error is shown over.
double engagementLength(const ChartRequest& request);

} // namespace chart
