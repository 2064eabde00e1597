#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/request.h"
#include "lathe/gear_train.h"
#include "lathe/plate_settings.h"
#include "output/language.h"
#include "output/run_record.h"
#include "result/expected.h"
#include "thread_dial/advice.h"

namespace chart {

// A train the chart's search found for a row. `numbers` gives it as a normal run lists its trains
// (S, G[m] and G[k] on the first intermediate stud, G[q] on the lead screw; the first new gear as
// its trial gear), so that the chart's formats share the run's fields; `gears` is the whole train,
// with a second intermediate stud where the banjo takes one.
struct ChartTrain : output::RecordedTrain {
    lathe::GearTrain gears;
    bool exact = false; // cuts the target exactly, as rationals
    double error = 0;   // lead cut minus target in the lathe's unit, from the rationals
    // The tooth counts to get for it, ascending, one entry per gear; empty for gears on hand.
    std::vector<int> newGears;
    // Which gears are new, in the order lathe::mountedGears gives them (an idler once).
    std::vector<bool> newInMountedOrder;

    bool needsNewGears() const { return !newGears.empty(); }
};

// Whether the lathe's geometry says that `train` does not fit on the lathe (false when unknown).
inline bool misfits(const ChartTrain& train) {
    return train.fit && !train.fit->fits();
}

enum class RowStatus {
    NoChange,      // a setting cuts it with the lathe as it stands, no change gears: no train shown
    Stocked,       // a train of the gears on hand cuts it
    NeedsNewGear,  // the train shown needs one or two new gears
    Nothing,       // no train of the gears on hand, nor with one or two new gears, cuts it
    NoSpindleGear, // the existing spindle-side gear is not given, so nothing can be worked out
};

// Something a row tells the machinist beside its train: in English for the text and data
// formats, and as the printed chart's short label in each language of the pages.
struct RowNote {
    std::string text;
    output::InLanguages<std::string> printed;
};

// One thread of the chart: its lead and the train it shows.
struct ChartRow {
    std::string series;
    std::string designation;
    Target target;
    double lead = 0;           // the pitch to cut in the lathe's unit
    std::string pitchText;     // Text3 of its run
    std::string toleranceText; // the tolerance as a length, as the pitch is written
    // The trains found, best first: those that fit (of the gears on hand, then the best with the
    // fewest new gears), then those that do not. Empty or nothing shown for a NoChange row.
    std::vector<ChartTrain> trains;
    std::optional<std::size_t> best;         // the train the row shows
    std::optional<double> settingAsItStands; // the setting of a NoChange row
    RowStatus status = RowStatus::Nothing;
    std::vector<RowNote> notes; // in every format, in this order (row_notes.h)
    // With a thread dial: when the half-nut may close for what the row shows; none when the row
    // shows nothing or its lead has no exact reading.
    std::optional<thread_dial::Advice> dial;
};

// A new gear worth making: the rows (indices into Chart::rows) it lets the lathe cut with a train
// that fits, and how many distinct leads those rows are (a lead in two series counts once).
struct GearSuggestion {
    int teeth = 0;
    int held = 0; // how many of that count are on hand already: 1 makes it a second gear
    std::vector<std::size_t> rows;
    int leads = 0;
};

// Two new gears worth making together (the first no larger): the rows that no single new gear
// lets the lathe cut and the pair does. The two gears' own `rows` stay empty.
struct PairSuggestion {
    GearSuggestion first;
    GearSuggestion second;
    std::vector<std::size_t> rows;
    int leads = 0;
};

struct Chart {
    LengthUnit unit = LengthUnit::Millimetre;
    std::vector<lathe::PlateSetting> plateSettings; // shown in place of their numbers
    Tolerance tolerance;
    double over = 25; // engagement length for the lead error, in the lathe's unit
    int starts = 1;
    bool checksFit = false; // every train has its fit on the lathe (the lathe file's geometry)
    int studs = 1;          // the intermediate studs the banjo takes: 2 adds the columns E and F
    std::vector<lathe::GearCount> gearsOnHand; // distinct tooth counts, ascending
    int fewestNewTeeth = 0;                    // the range of tooth counts a new gear may have
    int mostNewTeeth = 0;
    bool pairsSearched = false; // the rows no one new gear cuts were searched for pairs
    int dialGears = 0;          // how many gears the lathe's thread dial comes with; 0: no dial
    int dialMarks = 0;
    std::vector<ChartRow> rows;
    std::vector<GearSuggestion>
        gearsToBuy; // best first, at most five, and any a row's note asks for
    std::vector<PairSuggestion> gearPairsToBuy; // best first, at most three
    std::vector<std::string> messages;          // why nothing could be worked out, UTF-8, once each
};

// How far makeChart looks for new gears to buy, and who hears how far it has got.
struct NewGearSearch {
    // Pairs of new gears for the rows that no single new gear lets the lathe cut: the slow part.
    bool pairs = true;
    // Told now and then the share of the search done, from 0 to 1; returning false stops it, and
    // makeChart then fails with kSearchStopped.
    std::function<bool(double done)> progress;
};

inline constexpr std::string_view kSearchStopped = "the search for new gears was stopped";

// Finds the trains of every row of `request` in every arrangement the lathe's banjo takes, and
// ranks them; then ranks the new gears that would let the lathe cut the rows it cannot, as
// `search` says. Fails with one line naming the item whose lead or tolerance is out of range.
result::Expected<Chart> makeChart(const ChartRequest& request, const NewGearSearch& search = {});

// How many gears of `teeth` teeth the lathe has.
int heldOf(const Chart& chart, int teeth);

// The error relative to the row's lead, and the lead error accumulated over `over`.
double relativeError(const ChartRow& row, const ChartTrain& train);
double leadError(const ChartRow& row, const ChartTrain& train, double over);

} // namespace chart
