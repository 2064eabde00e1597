#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/run.h"
#include "calc/state_form.h"
#include "chart/chart.h"
#include "chart/formats.h"
#include "chart/row_notes.h"
#include "chart/series.h"
#include "output/run_record.h"

namespace chart {
namespace {

// `request` on a lathe whose boxes are its own lathe's with `edit` applied.
ChartRequest withBoxes(ChartRequest request, const std::function<void(calc::FormState&)>& edit) {
    lathe::Lathe edited = *request.lathe;
    edit(edited.boxes);
    request.lathe = std::make_shared<const lathe::Lathe>(std::move(edited));
    return request;
}

ChartRequest pitchesRequest(std::string_view pitches, calc::FormState form = {}) {
    ChartRequest request =
        withBoxes({}, [&form](calc::FormState& boxes) { boxes = std::move(form); });
    EXPECT_TRUE(addPitchList(request, pitches));
    return request;
}

Chart makeOrFail(const ChartRequest& request) {
    result::Expected<Chart> chart = makeChart(request);
    EXPECT_TRUE(chart) << chart.error();
    return chart ? std::move(*chart) : Chart();
}

// A lathe whose one train S·P·k·L/(m·q·F0) = 20·2·127·40/(100·38·40) is 127/95 = 25.4/19 exactly.
calc::FormState exactLathe() {
    calc::FormState form;
    form.text1 = {};
    form.text1[0] = u"40";
    form.text1[1] = u"40";
    form.text1[2] = u"127";
    form.text1[3] = u"100";
    form.text1[4] = u"38";
    form.text2 = {};
    form.text2[0] = u"2";
    form.text5 = {u"20", u"", u""};
    return form;
}

const ChartTrain* shown(const ChartRow& row) {
    return row.best ? &row.trains[*row.best] : nullptr;
}

// 19 TPI and its 17-digit decimal read as the same double, so doubles call both exact or
// neither; as rationals only the TPI is, and the decimal is off by about 5e-17 mm.
TEST(Chart, ExactnessFromRationalsNotDoubles) {
    ChartRequest request = pitchesRequest("19tpi,1.3368421052631578mm", exactLathe());
    request.tolerance = {0.01, false, "0.01"};
    const Chart chart = makeOrFail(request);
    ASSERT_EQ(chart.rows.size(), 2u);
    EXPECT_EQ(chart.rows[0].pitchText, chart.rows[1].pitchText);
    const ChartTrain* tpi = shown(chart.rows[0]);
    const ChartTrain* decimal = shown(chart.rows[1]);
    ASSERT_TRUE(tpi && decimal);
    EXPECT_EQ(tpi->numbers.driverGear, 127);
    EXPECT_TRUE(tpi->exact);
    EXPECT_EQ(tpi->error, 0);
    EXPECT_FALSE(decimal->exact);
    EXPECT_GT(decimal->error, 0); // 127/95 = 1.33684210526315789..., the decimal stops short
    EXPECT_LT(decimal->error, 1e-16);
}

TEST(Chart, PiLeadsAreNeverExactAndReadInPpm) {
    ChartRequest request = pitchesRequest("m1.5");
    request.tolerance = {1, true, "1%"};
    const Chart chart = makeOrFail(request);
    ASSERT_TRUE(shown(chart.rows[0]));
    EXPECT_FALSE(shown(chart.rows[0])->exact);
    EXPECT_NE(relativeErrorText(chart.rows[0], *shown(chart.rows[0])).find(" ppm"),
              std::string::npos);
}

// A row is a normal run: the trains it holds are those a run on the same pitch text lists.
TEST(Chart, RowHoldsTheTrainsOfANormalRun) {
    const Chart chart = makeOrFail(pitchesRequest("19tpi,m1.25,0.8"));
    for (const ChartRow& row : chart.rows) {
        SCOPED_TRACE(row.designation);
        calc::FormState state;
        state.text3 = std::u16string(row.pitchText.begin(), row.pitchText.end());
        state.text4 = std::u16string(row.toleranceText.begin(), row.toleranceText.end());
        calc::StateForm form(state);
        std::vector<output::RecordedTrain> trains;
        output::RecordingListener listener(trains);
        EXPECT_EQ(row.outcome, calc::Command1_Click(form, &listener));
        ASSERT_EQ(row.trains.size(), trains.size());
        for (std::size_t i = 0; i < row.trains.size(); ++i) {
            const calc::ListedTrain& a = row.trains[i].numbers;
            const calc::ListedTrain& b = trains[i].numbers;
            EXPECT_EQ(row.trains[i].spindleText, trains[i].spindleText);
            EXPECT_EQ(std::tie(a.drivenGear, a.driverGear, a.leadScrewGear, a.setting, a.pitch,
                               a.unroundedPitch, a.trialTeeth, a.example),
                      std::tie(b.drivenGear, b.driverGear, b.leadScrewGear, b.setting, b.pitch,
                               b.unroundedPitch, b.trialTeeth, b.example));
        }
    }
}

// The oracle for the gears to buy: a normal run with the suggested gear typed into the next
// change-gear box cuts exactly the rows the suggestion names.
TEST(Chart, GearsToBuyAreWhatANormalRunWithThatGearConfirms) {
    ChartRequest request;
    addSeries(request, *findSeries("metric-coarse"));
    addSeries(request, *findSeries("ba"));
    const Chart chart = makeOrFail(request);
    ASSERT_FALSE(chart.gearsToBuy.empty());
    int firstFreeBox = 2;
    while (!request.lathe->boxes.text1[static_cast<std::size_t>(firstFreeBox)].empty())
        ++firstFreeBox;
    for (const GearSuggestion& suggestion : chart.gearsToBuy) {
        SCOPED_TRACE(suggestion.teeth);
        const std::string teeth = std::to_string(suggestion.teeth);
        const Chart after = makeOrFail(withBoxes(request, [&](calc::FormState& boxes) {
            boxes.text1[static_cast<std::size_t>(firstFreeBox)].assign(teeth.begin(), teeth.end());
        }));
        std::vector<std::size_t> fixed;
        for (std::size_t i = 0; i < chart.rows.size(); ++i)
            if (chart.rows[i].status != RowStatus::Stocked &&
                after.rows[i].status == RowStatus::Stocked)
                fixed.push_back(i);
        EXPECT_EQ(suggestion.rows, fixed);
    }
    for (std::size_t g = 1; g < chart.gearsToBuy.size(); ++g)
        EXPECT_GE(chart.gearsToBuy[g - 1].rows.size(), chart.gearsToBuy[g].rows.size());
}

// The chart of the design values that gives both single gears and pairs to buy.
ChartRequest designValuesRequest() {
    ChartRequest request;
    for (const char* series : {"metric-coarse", "ba", "unc"})
        addSeries(request, *findSeries(series));
    return request;
}

// `request` with `teeth` typed into the change-gear boxes after those filled.
ChartRequest withGears(const ChartRequest& request, std::initializer_list<int> teeth) {
    return withBoxes(request, [&](calc::FormState& boxes) {
        std::size_t box = 2;
        while (!boxes.text1[box].empty())
            ++box;
        for (const int count : teeth) {
            const std::string text = std::to_string(count);
            boxes.text1[box++].assign(text.begin(), text.end());
        }
    });
}

std::vector<bool> stockedRows(const Chart& chart) {
    std::vector<bool> stocked;
    for (const ChartRow& row : chart.rows)
        stocked.push_back(row.status == RowStatus::Stocked);
    return stocked;
}

// The oracle for the pairs: normal runs with both gears typed into the change-gear boxes cut
// exactly the rows the pair names, and with either gear alone they do not.
TEST(Chart, GearPairsAreWhatNormalRunsWithBothGearsConfirm) {
    const ChartRequest request = designValuesRequest();
    const Chart chart = makeOrFail(request);
    ASSERT_FALSE(chart.gearPairsToBuy.empty());
    // Here every row that one new gear cuts asks for such a gear, so the gears to buy name it.
    std::vector<bool> cutByOneGear = stockedRows(chart);
    for (const GearSuggestion& suggestion : chart.gearsToBuy)
        for (const std::size_t row : suggestion.rows)
            cutByOneGear[row] = true;
    for (const PairSuggestion& pair : chart.gearPairsToBuy) {
        SCOPED_TRACE(gearPairName(pair));
        EXPECT_LE(pair.first.teeth, pair.second.teeth);
        const std::vector<bool> both =
            stockedRows(makeOrFail(withGears(request, {pair.first.teeth, pair.second.teeth})));
        const std::vector<bool> first =
            stockedRows(makeOrFail(withGears(request, {pair.first.teeth})));
        const std::vector<bool> second =
            stockedRows(makeOrFail(withGears(request, {pair.second.teeth})));
        std::vector<std::size_t> fixed;
        for (std::size_t i = 0; i < chart.rows.size(); ++i)
            if (both[i] && !first[i] && !second[i] && !cutByOneGear[i])
                fixed.push_back(i);
        EXPECT_EQ(pair.rows, fixed);
    }
    for (std::size_t g = 1; g < chart.gearPairsToBuy.size(); ++g)
        EXPECT_GE(chart.gearPairsToBuy[g - 1].rows.size(), chart.gearPairsToBuy[g].rows.size());
}

// A chart made without pairs, for a window that shows the rows at once, has the same rows,
// trains, notes and single gears, save the notes that only the pairs decide; the progress runs
// up to 1, and a search told to stop fails as stopped.
TEST(Chart, TheSearchForPairsCanBeLeftOutAndStopped) {
    const ChartRequest request = designValuesRequest();
    const Chart full = makeOrFail(request);
    std::vector<double> told;
    NewGearSearch quick{.pairs = false, .progress = [&told](double done) {
                            told.push_back(done);
                            return true;
                        }};
    const result::Expected<Chart> made = makeChart(request, quick);
    ASSERT_TRUE(made);
    EXPECT_TRUE(made->gearPairsToBuy.empty());
    ASSERT_EQ(made->rows.size(), full.rows.size());
    for (std::size_t i = 0; i < full.rows.size(); ++i) {
        EXPECT_EQ(made->rows[i].best, full.rows[i].best);
        EXPECT_EQ(made->rows[i].trains.size(), full.rows[i].trains.size());
        const bool pairsDecide = std::ranges::any_of(full.gearPairsToBuy, [i](const auto& pair) {
            return std::ranges::find(pair.rows, i) != pair.rows.end();
        });
        if (!pairsDecide) {
            EXPECT_EQ(joinedNotes(made->rows[i].notes), joinedNotes(full.rows[i].notes));
        }
    }
    ASSERT_EQ(made->gearsToBuy.size(), full.gearsToBuy.size());
    EXPECT_TRUE(std::ranges::is_sorted(told));
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(), 1);

    int calls = 0;
    const result::Expected<Chart> stopped =
        makeChart(request, {.pairs = true, .progress = [&calls](double) { return ++calls < 3; }});
    ASSERT_FALSE(stopped);
    EXPECT_EQ(stopped.error(), kSearchStopped);
}

// A row whose note asks for gears finds them among the gears to buy, however few rows they add,
// or a note saying why not.
TEST(Chart, TheGearsANoteAsksForAreToBuyOrTheNoteSaysWhyNot) {
    const Chart chart = makeOrFail(designValuesRequest());
    int listed = 0;
    for (std::size_t i = 0; i < chart.rows.size(); ++i) {
        const ChartRow& row = chart.rows[i];
        if (!row.best || row.status == RowStatus::Stocked)
            continue;
        SCOPED_TRACE(row.designation + ": " + joinedNotes(row.notes));
        const ChartTrain& train = row.trains[*row.best];
        std::vector<double> asked = train.missingGears;
        if (train.numbers.trialTeeth != 0)
            asked.push_back(train.numbers.trialTeeth);
        std::ranges::sort(asked);
        if (toBuyFor(chart, i, asked)) {
            ++listed;
            continue;
        }
        const std::string notes = joinedNotes(row.notes);
        EXPECT_TRUE(notes.find("not among the gears to buy") != std::string::npos ||
                    notes.find("does not fit") != std::string::npos);
    }
    EXPECT_GT(listed, 5); // more than the five gears that add the most rows
}

TEST(Chart, RowsOutOfRangeAreNamed) {
    // 1e307 in is a double, its 2.54e308 mm are not.
    ChartRequest request = pitchesRequest("1" + std::string(307, '0') + "in");
    const result::Expected<Chart> chart = makeChart(request);
    ASSERT_FALSE(chart);
    // The 310 characters are named by their first 60.
    EXPECT_EQ(chart.error(), "\"1" + std::string(59, '0') + "…\": its lead is out of range");
}

TEST(Chart, NoSpindleGearIsSaidOnce) {
    calc::FormState form;
    form.text1[0].clear();
    const Chart chart = makeOrFail(pitchesRequest("1,1.5", form));
    EXPECT_EQ(chart.messages.size(), 1u);
    EXPECT_EQ(chart.rows[1].status, RowStatus::NoSpindleGear);
}

} // namespace
} // namespace chart

namespace chart {
namespace {

const ChartRow& rowNamed(const Chart& chart, std::string_view designation) {
    for (const ChartRow& row : chart.rows)
        if (row.designation == designation)
            return row;
    ADD_FAILURE() << designation;
    return chart.rows.front();
}

// On the design values one gear of each count is on hand. Rows that a train using one gear twice
// used to show show a train the lathe can mount, or say which gear they are short of.
TEST(Chart, ShownTrainsCanBeMountedOrSayWhatIsMissing) {
    ChartRequest request;
    addSeries(request, *findSeries("metric-coarse"));
    addSeries(request, *findSeries("unc"));
    const Chart chart = makeOrFail(request);
    for (const ChartRow& row : chart.rows) {
        SCOPED_TRACE(row.designation);
        if (row.best && !row.trains[*row.best].mountable()) {
            EXPECT_NE(joinedNotes(row.notes).find("needs a"), std::string::npos);
        }
    }
    const struct {
        std::string_view designation;
        RowStatus status;
        bool mountable;
        std::string notes;
    } expected[] = {
        {"M18", RowStatus::ShortOfGears, false, "needs a second 127"},
        {"M3", RowStatus::NeedsNewGear, false, "needs a new gear of 12 teeth; needs a second 127"},
        {"1/2-13 UNC", RowStatus::ShortOfGears, false, "needs a second 140"},
        {"M30", RowStatus::Stocked, true, ""},
        {"5/8-11 UNC", RowStatus::NeedsNewGear, true, "needs a new gear of 22 teeth"},
    };
    for (const auto& e : expected) {
        const ChartRow& row = rowNamed(chart, e.designation);
        SCOPED_TRACE(row.designation);
        EXPECT_EQ(row.status, e.status);
        EXPECT_EQ(joinedNotes(row.notes), e.notes);
        ASSERT_TRUE(row.best);
        EXPECT_EQ(row.trains[*row.best].mountable(), e.mountable);
    }
}

// G[k] = G[m] from one box is one gear, an idler. A pitch of 27 on the design values lists
// thirteen such trains, G[m] = G[k] = each change gear with G[q] = 38: twelve can be mounted,
// 38/38 x 38/38 needs a second 38.
TEST(Chart, OneGearAsDrivenAndDriverIsAnIdler) {
    const Chart chart = makeOrFail(pitchesRequest("27"));
    int idlers = 0;
    for (const ChartTrain& train : chart.rows[0].trains) {
        if (!train.numbers.idler)
            continue;
        ++idlers;
        EXPECT_EQ(train.numbers.drivenGear, train.numbers.driverGear);
        EXPECT_EQ(train.missingGears,
                  train.numbers.drivenGear == 38 ? std::vector<double>{38} : std::vector<double>{})
            << train.numbers.drivenGear;
    }
    EXPECT_EQ(idlers, 13);
}

// 40·127/(38·38) needs the one 38 twice: a second 38 is the fix, named as such, and a normal run
// with a second 38 box mounts the train.
TEST(Chart, ASecondGearOfACountOnHandIsSuggested) {
    ChartRequest request = pitchesRequest("3.518", exactLathe());
    const Chart chart = makeOrFail(request);
    EXPECT_EQ(chart.rows[0].status, RowStatus::ShortOfGears);
    EXPECT_EQ(joinedNotes(chart.rows[0].notes), "needs a second 38");
    ASSERT_EQ(chart.gearsToBuy.size(), 1u);
    EXPECT_EQ(chart.gearsToBuy[0].teeth, 38);
    EXPECT_EQ(chart.gearsToBuy[0].held, 1);
    EXPECT_EQ(gearToBuyName(chart.gearsToBuy[0]), "a second 38 teeth");
    request = withBoxes(request, [](calc::FormState& boxes) { boxes.text1[5] = u"38"; });
    EXPECT_EQ(makeOrFail(request).rows[0].status, RowStatus::Stocked);
}

} // namespace
} // namespace chart
