#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "chart/chart.h"
#include "chart/exact_lead.h"
#include "lathe/lathe_file.h"
#include "thread_dial/thread_dial.h"

namespace chart {
namespace {

using thread_dial::Advice;
using thread_dial::Closing;

constexpr Advice kAnywhere{Closing::Anywhere, 0, 1};
constexpr Advice kKeepClosed{Closing::KeepClosed, 0, 0};

Chart chartOf(std::string_view latheFile, std::string_view pitches) {
    result::Expected<lathe::Lathe, lathe::LatheError> lathe = lathe::readLathe(latheFile);
    EXPECT_TRUE(lathe) << lathe::describe(lathe.error());
    ChartRequest request;
    request.lathe = std::make_shared<const lathe::Lathe>(std::move(*lathe));
    EXPECT_TRUE(addPitchList(request, pitches));
    result::Expected<Chart> chart = makeChart(request, {.pairs = false, .progress = {}});
    EXPECT_TRUE(chart) << chart.error();
    return std::move(*chart);
}

struct Row {
    std::string_view designation;
    std::optional<Advice> dial;
};

void expectDials(const Chart& chart, const std::vector<Row>& rows) {
    ASSERT_EQ(chart.rows.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].designation);
        EXPECT_EQ(chart.rows[i].designation, rows[i].designation);
        EXPECT_EQ(chart.rows[i].dial, rows[i].dial);
    }
}

// An 8 TPI lead screw and no gearbox, a dial of 16 teeth and 8 marks: each row's train cuts its
// lead exactly (1.5 mm through the 127), so the advice is the lead's.
TEST(ThreadDialRows, EachRowsTrainGetsItsAdvice) {
    const Chart chart = chartOf("unit=in\nlead_screw=8tpi\nthread_dial=16\ndial_marks=8\n"
                                "gears=20, 24, 30, 40, 48, 50, 60, 64, 100, 127\n"
                                "spindle_gears=20\n",
                                "12tpi,10tpi,1.5mm,16tpi,100mm");
    EXPECT_EQ(chart.dialGears, 1);
    EXPECT_EQ(chart.dialMarks, 8);
    expectDials(chart, {{"12tpi", Advice{Closing::OnMarks, 16, 1}},
                        {"10tpi", Advice{Closing::OnMarks, 16, 2}},
                        {"1.5mm", kKeepClosed},
                        {"16tpi", kAnywhere},
                        // No train, not even with a new gear: nothing to advise on.
                        {"100mm", std::nullopt}});
    EXPECT_EQ(chart.rows[4].status, RowStatus::Nothing);
}

// A 6 mm lead screw behind a gearbox: a row cut as it stands takes its setting's lead (1 and
// 2 mm), a row with a train the train's (1.25 mm); with gears of 28, 30 and 32 on offer the one
// with the most marks. 1.25 mm: P/L = 24/5; only 30 teeth give whole leads a turn (144), a mark
// is 18 leads and 15/4 teeth: every fourth mark. 2 mm: P/L = 3, anywhere.
TEST(ThreadDialRows, ASettingAsItStandsTakesItsOwnLead) {
    const Chart chart = chartOf("gearbox=1, 1.5, 2\ngearbox_pair=40, 40\nlead_screw_pitch=6mm\n"
                                "gears=20, 25, 40, 50\nspindle_gears=40\n"
                                "thread_dial=32, 28, 30\ndial_marks=8\n",
                                "1.25,2,1.75mm");
    EXPECT_EQ(chart.dialGears, 3);
    ASSERT_EQ(chart.rows.size(), 3U);
    EXPECT_EQ(chart.rows[0].status, RowStatus::Stocked);
    EXPECT_EQ(chart.rows[1].status, RowStatus::NoChange);
    // 1.75 mm: P/L = 24/7; 28 teeth: 96 leads a turn, a mark 12 leads and 7/2 teeth: every
    // second mark.
    expectDials(chart, {{"1.25", Advice{Closing::OnMarks, 30, 4}},
                        {"2", kAnywhere},
                        {"1.75mm", Advice{Closing::OnMarks, 28, 2}}});
}

// The spindle-side gear from the change gears: the rows run on several forms, each with three
// of the tooth counts in its spindle boxes, and a train's lead is found on the form that holds
// its spindle-side gear. Every exact train's advice is its lead's.
TEST(ThreadDialRows, TrainsOfEveryFormOfSpindleGears) {
    const Chart chart =
        chartOf("unit=in\nlead_screw=8tpi\nthread_dial=16, 24\ndial_marks=4\n"
                "gears=20, 22, 24, 26, 28, 30, 32, 36, 38, 40, 44, 46, 48, 52, 56, 60, 64, 72\n"
                "spindle_gears=change_gears\n",
                "11tpi,13tpi,9tpi,11.5tpi,19tpi,23tpi,27tpi,4.5tpi");
    bool laterForm = false; // a shown train whose spindle-side gear is not in the first form
    for (const ChartRow& row : chart.rows) {
        SCOPED_TRACE(row.designation);
        ASSERT_TRUE(row.best);
        const ChartTrain& train = row.trains[*row.best];
        ASSERT_TRUE(train.exact);
        laterForm = laterForm || train.numbers.spindle > 24;
        const std::optional<mpq_class> lead = exactTargetLead(row.target, LengthUnit::Inch, 1);
        const std::vector<int> gears = {16, 24};
        EXPECT_EQ(row.dial, thread_dial::halfNutAdvice(mpq_class("1/8"), gears, 4, *lead));
    }
    EXPECT_TRUE(laterForm);
}

} // namespace
} // namespace chart
