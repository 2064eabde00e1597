#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "chart/chart.h"
#include "chart/exact_lead.h"
#include "chart/formats.h"
#include "chart/row_notes.h"
#include "chart/series.h"
#include "lathe/lathe_file.h"
#include "lathe/mounted_gears.h"
#include "tests/support/plain_trains.h"
#include "train_search/train.h"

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

// A row's trains are the first of those the plain enumeration finds, ranked: on the design
// values (one gear of each count, two spindle gears) and on a lathe that takes its spindle gear
// from its change gears and holds two of some counts.
TEST(Chart, RowTrainsAreThePlainEnumerationsBest) {
    calc::FormState counted = exactLathe();
    counted.text1[5] = u"38";
    counted.text1[6] = u"60";
    for (const calc::FormState& form : {calc::FormState(), counted}) {
        const ChartRequest request = pitchesRequest("19tpi,1.25,0.8,3.518,27", form);
        const Chart chart = makeOrFail(request);
        const train_search::SearchSpace space = train_search::spaceOf(*request.lathe, 1);
        for (const ChartRow& row : chart.rows) {
            SCOPED_TRACE(row.designation);
            if (row.status == RowStatus::NoChange || row.status == RowStatus::NeedsNewGear)
                continue;
            const std::optional<mpq_class> lead = exactTargetLead(row.target, chart.unit, 1);
            ASSERT_TRUE(lead);
            std::vector<train_search::Train> plain =
                train_search::test::plainTrains(space, *lead, *lead * 5 / 10000);
            std::ranges::sort(plain, train_search::rankedBefore);
            ASSERT_EQ(row.trains.size(), std::min(plain.size(), std::size_t{12}));
            for (std::size_t i = 0; i < row.trains.size(); ++i) {
                EXPECT_EQ(row.trains[i].gears, plain[i].gears) << i;
                EXPECT_EQ(row.trains[i].numbers.setting, plain[i].setting.value.get_d()) << i;
                EXPECT_EQ(row.trains[i].exact, plain[i].exact) << i;
            }
        }
    }
}

// The chart is the same, byte for byte, whatever the order of the lathe's gears and spindle
// gears: a 16 TPI mini lathe with its gears written smallest first and largest first, and the
// design values' boxes reversed.
TEST(Chart, TheOrderOfTheGearsChangesNothing) {
    const auto json = [](const ChartRequest& request) {
        std::ostringstream out;
        writeChartJson(makeOrFail(request), true, out);
        return out.str();
    };
    for (const char* series : {"unc", "metric-coarse"}) {
        SCOPED_TRACE(series);
        const auto miniLathe = [&](std::string_view gears, std::string_view spindles) {
            ChartRequest request;
            const std::string file = "unit=in\nlead_screw=16tpi\ngears=" + std::string(gears) +
                                     "\nspindle_gears=" + std::string(spindles) + "\n";
            request.lathe = std::make_shared<const lathe::Lathe>(*lathe::readLathe(file));
            addSeries(request, *findSeries(series));
            return request;
        };
        EXPECT_EQ(json(miniLathe("20,20,30,35,40,40,45,50,55,57,60,65,80", "20,40")),
                  json(miniLathe("80,65,60,57,55,50,45,40,40,35,30,20,20", "40,20")));
        ChartRequest design;
        addSeries(design, *findSeries(series));
        const ChartRequest reversed = withBoxes(design, [](calc::FormState& boxes) {
            std::reverse(boxes.text1.begin() + 2, boxes.text1.begin() + 15);
            std::swap(boxes.text2[0], boxes.text2[4]);
            std::swap(boxes.text5[0], boxes.text5[1]);
        });
        EXPECT_EQ(json(design), json(reversed));
    }
}

// Whether the plain enumeration finds a train of the gears on hand and `newGears` that needs every
// new gear and cuts `row`'s lead within the chart's 0.05 %.
bool plainlyCut(const ChartRequest& request, const ChartRow& row, std::vector<int> newGears) {
    const train_search::SearchSpace space = train_search::spaceOf(*request.lathe, 1);
    const std::optional<mpq_class> lead = exactTargetLead(row.target, LengthUnit::Millimetre, 1);
    const mpq_class target = lead ? *lead : mpq_class(row.lead);
    return !train_search::test::plainTrains(space, target, target * 5 / 10000, std::move(newGears))
                .empty();
}

// The oracle for the gears to buy: the plain enumeration, with the suggested gear on hand too,
// cuts exactly the rows the suggestion names among those the gears on hand do not cut.
TEST(Chart, GearsToBuyAreWhatThePlainEnumerationConfirms) {
    ChartRequest request;
    addSeries(request, *findSeries("metric-coarse"));
    addSeries(request, *findSeries("ba"));
    const Chart chart = makeOrFail(request);
    ASSERT_FALSE(chart.gearsToBuy.empty());
    for (const GearSuggestion& suggestion : chart.gearsToBuy) {
        SCOPED_TRACE(suggestion.teeth);
        std::vector<std::size_t> fixed;
        for (std::size_t i = 0; i < chart.rows.size(); ++i)
            if (chart.rows[i].status != RowStatus::Stocked &&
                chart.rows[i].status != RowStatus::NoChange &&
                plainlyCut(request, chart.rows[i], {suggestion.teeth}))
                fixed.push_back(i);
        EXPECT_EQ(suggestion.rows, fixed);
    }
    for (std::size_t g = 1; g < chart.gearsToBuy.size(); ++g)
        EXPECT_GE(chart.gearsToBuy[g - 1].leads, chart.gearsToBuy[g].leads);
    // Every gear to buy is one the lathe's gears could be: none smaller than the smallest on hand.
    for (const GearSuggestion& suggestion : chart.gearsToBuy)
        EXPECT_GE(suggestion.teeth, chart.fewestNewTeeth);
}

// The chart of the design values that gives both single gears and pairs to buy.
ChartRequest designValuesRequest() {
    ChartRequest request;
    for (const char* series : {"metric-coarse", "ba", "unc"})
        addSeries(request, *findSeries(series));
    return request;
}

// The oracle for the pairs: the plain enumeration with both gears on hand too cuts exactly the
// rows the pair names among those no one new gear cuts, and needs both.
TEST(Chart, GearPairsAreWhatThePlainEnumerationConfirms) {
    const ChartRequest request = designValuesRequest();
    const Chart chart = makeOrFail(request);
    ASSERT_FALSE(chart.gearPairsToBuy.empty());
    // The rows no one new gear cuts: those the gears to buy do not name, as every gear that cuts
    // a row is counted for it (the test above).
    std::vector<bool> cutByOneGear(chart.rows.size());
    for (std::size_t i = 0; i < chart.rows.size(); ++i)
        cutByOneGear[i] = chart.rows[i].status == RowStatus::Stocked ||
                          chart.rows[i].status == RowStatus::NoChange ||
                          (chart.rows[i].best && chart.rows[i].trains[0].newGears.size() == 1);
    for (const PairSuggestion& pair : chart.gearPairsToBuy) {
        SCOPED_TRACE(gearPairName(pair));
        EXPECT_LE(pair.first.teeth, pair.second.teeth);
        std::vector<std::size_t> fixed;
        for (std::size_t i = 0; i < chart.rows.size(); ++i)
            if (!cutByOneGear[i] &&
                plainlyCut(request, chart.rows[i], {pair.first.teeth, pair.second.teeth}))
                fixed.push_back(i);
        EXPECT_EQ(pair.rows, fixed);
    }
    for (std::size_t g = 1; g < chart.gearPairsToBuy.size(); ++g)
        EXPECT_GE(chart.gearPairsToBuy[g - 1].leads, chart.gearPairsToBuy[g].leads);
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
        const ChartRow& row = full.rows[i];
        const bool pairsDecide = row.best && row.trains[*row.best].newGears.size() == 2;
        if (!pairsDecide && row.status != RowStatus::Nothing) {
            EXPECT_EQ(made->rows[i].trains.size(), row.trains.size());
            EXPECT_EQ(joinedNotes(made->rows[i].notes), joinedNotes(row.notes));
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

// The gears a row's shown train needs are among the gears to buy for that row, however few rows
// they add.
TEST(Chart, TheGearsARowNeedsAreAmongTheGearsToBuy) {
    const Chart chart = makeOrFail(designValuesRequest());
    int asked = 0;
    for (std::size_t i = 0; i < chart.rows.size(); ++i) {
        const ChartRow& row = chart.rows[i];
        if (row.status != RowStatus::NeedsNewGear)
            continue;
        SCOPED_TRACE(row.designation + ": " + joinedNotes(row.notes));
        ++asked;
        const std::vector<int>& needed = row.trains[*row.best].newGears;
        const auto names = [i](const auto& suggestion) {
            return std::ranges::find(suggestion.rows, i) != suggestion.rows.end();
        };
        if (needed.size() == 1) {
            EXPECT_TRUE(std::ranges::any_of(chart.gearsToBuy, [&](const GearSuggestion& gear) {
                return gear.teeth == needed[0] && names(gear);
            }));
        } else {
            ASSERT_EQ(needed.size(), 2u);
            EXPECT_TRUE(std::ranges::any_of(chart.gearPairsToBuy, [&](const PairSuggestion& pair) {
                return pair.first.teeth == needed[0] && pair.second.teeth == needed[1] &&
                       names(pair);
            }));
        }
    }
    EXPECT_GT(asked, 5); // more than the five gears that add the most leads
}

// A lathe file's new_gears= bounds the new gears offered, in the gears to buy and in the notes.
TEST(Chart, NewGearsComeFromTheLathesRange) {
    const std::string file = "lead_screw=1.5mm\ngears=20x2,30,35,40x2,45,50,55,57,60,65,80\n"
                             "spindle_gears=change_gears\nnew_gears=30..60\n";
    ChartRequest request;
    request.lathe = std::make_shared<const lathe::Lathe>(*lathe::readLathe(file));
    addSeries(request, *findSeries("ba"));
    const Chart chart = makeOrFail(request);
    EXPECT_EQ(chart.fewestNewTeeth, 30);
    EXPECT_EQ(chart.mostNewTeeth, 60);
    ASSERT_FALSE(chart.gearsToBuy.empty());
    for (const GearSuggestion& gear : chart.gearsToBuy)
        EXPECT_TRUE(gear.teeth >= 30 && gear.teeth <= 60) << gear.teeth;
    for (const PairSuggestion& pair : chart.gearPairsToBuy)
        EXPECT_TRUE(pair.first.teeth >= 30 && pair.second.teeth <= 60);
}

// A gear added to the set never makes a row's advice worse: its shown train fits if one did,
// needs no more new gears, and is as exact and as close. The mini lathe with and without its 21,
// on the banjo.
TEST(Chart, AGearMoreNeverMakesARowWorse) {
    const auto miniLathe = [](std::string_view gears) {
        ChartRequest request;
        const std::string file = "lead_screw=1.5mm\ngears=" + std::string(gears) +
                                 "\nspindle_gears=change_gears\nmodule=1\nstud_distance=80\n"
                                 "banjo_slot=38..85\nstud_clearance=6\nlead_screw_clearance=6\n";
        request.lathe = std::make_shared<const lathe::Lathe>(*lathe::readLathe(file));
        for (const char* series : {"metric-coarse", "unc", "ba"})
            addSeries(request, *findSeries(series));
        return makeOrFail(request);
    };
    const Chart before = miniLathe("20x2,30,35,40x2,45,50,55,57,60,65,80");
    const Chart after = miniLathe("20x2,21,30,35,40x2,45,50,55,57,60,65,80");
    const auto advice = [](const ChartRow& row) {
        if (!row.best)
            return std::tuple(true, 3, true, 1e300);
        const ChartTrain& train = row.trains[*row.best];
        return std::tuple(misfits(train), static_cast<int>(train.newGears.size()), !train.exact,
                          std::fabs(train.error));
    };
    int better = 0;
    for (std::size_t i = 0; i < before.rows.size(); ++i) {
        SCOPED_TRACE(before.rows[i].designation);
        EXPECT_LE(advice(after.rows[i]), advice(before.rows[i]));
        better += advice(after.rows[i]) < advice(before.rows[i]) ? 1 : 0;
    }
    EXPECT_GT(better, 0);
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

// On the design values one gear of each count is on hand: no shown train uses a count more often
// than held, but for the new gears its notes ask for. A, the spindle gear, is the lathe's own.
TEST(Chart, ShownTrainsUseTheGearsOnHandOrSayWhatToGet) {
    ChartRequest request;
    addSeries(request, *findSeries("metric-coarse"));
    addSeries(request, *findSeries("unc"));
    const Chart chart = makeOrFail(request);
    for (const ChartRow& row : chart.rows) {
        if (!row.best)
            continue;
        SCOPED_TRACE(row.designation);
        const ChartTrain& train = row.trains[*row.best];
        std::map<int, int> used;
        for (const lathe::MountedGear& gear : lathe::mountedGears(lathe::teethOf(train.gears)))
            if (gear.position != lathe::GearPosition::A)
                ++used[static_cast<int>(gear.teeth)];
        for (const int teeth : train.newGears)
            --used[teeth];
        for (const auto& [teeth, count] : used)
            EXPECT_LE(count, heldOf(chart, teeth)) << teeth;
    }
    const struct {
        std::string_view designation;
        RowStatus status;
        std::string notes;
    } expected[] = {
        {"M30", RowStatus::Stocked, ""},
        {"M10", RowStatus::NeedsNewGear, "needs a new gear of 152 teeth"},
        {"M3", RowStatus::Nothing, "no train, not even with new gears of 38 to 200 teeth"},
    };
    for (const auto& e : expected) {
        const ChartRow& row = rowNamed(chart, e.designation);
        SCOPED_TRACE(row.designation);
        EXPECT_EQ(row.status, e.status);
        EXPECT_EQ(joinedNotes(row.notes), e.notes);
    }
}

// One gear meshing with both A and D is an idler, one gear: every simple train a pitch of 27 on
// the design values lists has one gear on its stud.
TEST(Chart, OneGearAsDrivenAndDriverIsAnIdler) {
    const Chart chart = makeOrFail(pitchesRequest("27"));
    int idlers = 0;
    for (const ChartTrain& train : chart.rows[0].trains) {
        if (lathe::shapeOf(train.gears) != lathe::TrainShape::Simple)
            continue;
        ++idlers;
        EXPECT_TRUE(train.numbers.idler);
        EXPECT_EQ(train.numbers.drivenGear, train.numbers.driverGear);
        EXPECT_EQ(mountedTeethTexts(train).size(), 3u);
    }
    EXPECT_GT(idlers, 0);
}

// 40·127/(38·38) needs the one 38 twice: a second 38 is the fix, named as such, and a normal run
// with a second 38 box mounts the train.
TEST(Chart, ASecondGearOfACountOnHandIsSuggested) {
    ChartRequest request = pitchesRequest("3.518", exactLathe());
    const Chart chart = makeOrFail(request);
    EXPECT_EQ(chart.rows[0].status, RowStatus::NeedsNewGear);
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
