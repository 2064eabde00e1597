#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/run_listener.h"
#include "chart/request.h"
#include "lathe/plate_settings.h"
#include "output/language.h"
#include "output/run_record.h"
#include "result/expected.h"
#include "thread_dial/advice.h"

namespace chart {

// A train a row's run listed (as a normal run's output records it), with what the chart knows of
// it beyond the report.
struct ChartTrain : output::RecordedTrain {
    bool exact = false; // cuts the target exactly, as rationals
    double error = 0;   // pitch cut minus target in the lathe's unit; from the rationals when known
    std::vector<double> missingGears; // tooth counts the lathe lacks to mount it (gears_on_hand.h)

    bool mountable() const { return missingGears.empty(); }
};

// Whether the lathe's geometry says that `train` does not fit on the lathe (false when unknown).
inline bool misfits(const ChartTrain& train) {
    return train.fit && !train.fit->fits();
}

enum class RowStatus {
    NoChange,      // a setting cuts it with the lathe as it stands, no change gears: no train shown
    Stocked,       // a train of the gears on hand cuts it
    ShortOfGears,  // trains of the gears on hand cut it, but each uses a gear more often than held
    NeedsNewGear,  // only new-gear examples: the best of the smallest new gear is shown
    Nothing,       // not even one new gear of 12 to 200 teeth helps
    NoSpindleGear, // the run could not start (Text1(0) empty)
};

// Something a row tells the machinist beside its train: in English for the text and data
// formats, and as the printed chart's short label in each language of the pages.
struct RowNote {
    std::string text;
    output::InLanguages<std::string> printed;
};

// One thread of the chart: its run on the form and the train it shows.
struct ChartRow {
    std::string series;
    std::string designation;
    Target target;
    double lead = 0;           // the pitch to cut in the lathe's unit
    std::string pitchText;     // Text3 of its run
    std::string toleranceText; // Text4 of its run
    calc::RunOutcome outcome = calc::RunOutcome::AllFound;
    std::vector<ChartTrain> trains;          // every train the run listed, in report order
    std::optional<std::size_t> best;         // the train the row shows
    std::optional<double> settingAsItStands; // the setting of a NoChange row
    RowStatus status = RowStatus::Nothing;
    std::vector<RowNote> notes; // in every format, in this order (row_notes.h)
    // With a thread dial: when the half-nut may close for what the row shows; none when the row
    // shows nothing or its lead has no exact reading.
    std::optional<thread_dial::Advice> dial;
};

// A new gear worth making: the rows (indices into Chart::rows) it lets the lathe cut.
struct GearSuggestion {
    int teeth = 0;
    int held = 0; // how many of that count are on hand already: 1 makes it a second gear
    std::vector<std::size_t> rows;
};

// Two new gears worth making together (the first no larger): the rows that no single new gear
// lets the lathe cut and the pair does. The two gears' own `rows` stay empty.
struct PairSuggestion {
    GearSuggestion first;
    GearSuggestion second;
    std::vector<std::size_t> rows;
};

struct Chart {
    LengthUnit unit = LengthUnit::Millimetre;
    std::vector<lathe::PlateSetting> plateSettings; // shown in place of their numbers
    Tolerance tolerance;
    double over = 25; // engagement length for the lead error, in the lathe's unit
    int starts = 1;
    bool checksFit = false; // every train has its fit on the lathe (the lathe file's geometry)
    int dialGears = 0;      // how many gears the lathe's thread dial comes with; 0: no dial
    int dialMarks = 0;
    std::vector<ChartRow> rows;
    std::vector<GearSuggestion>
        gearsToBuy; // best first, at most five, and any a row's note asks for
    std::vector<PairSuggestion> gearPairsToBuy; // best first, at most three
    std::vector<std::string> messages;          // message boxes a run showed, UTF-8, once each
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

// Runs every row of `request` as the calculate button would and ranks its trains; then ranks the
// new gears that would let the lathe cut the rows it cannot, as `search` says. Fails with one
// line naming the item whose lead or tolerance is out of range.
result::Expected<Chart> makeChart(const ChartRequest& request, const NewGearSearch& search = {});

// Whether the one new gear or the pair `gears` (ascending) is among `chart`'s gears to buy for
// row `index`.
bool toBuyFor(const Chart& chart, std::size_t index, const std::vector<double>& gears);

// The error relative to the row's lead, and the lead error accumulated over `over`.
double relativeError(const ChartRow& row, const ChartTrain& train);
double leadError(const ChartRow& row, const ChartTrain& train, double over);

} // namespace chart
