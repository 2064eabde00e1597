#include "chart_window/thread_choice.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "chart/series.h"

using chart_window::chartRequest;
using chart_window::ChoiceError;
using chart_window::ChoiceField;
using chart_window::ThreadChoice;

namespace {

constexpr std::string_view kInchLathe = "unit=in\n"
                                        "lead_screw=8tpi\n"
                                        "gears=20, 30, 40, 60\n"
                                        "spindle_gears=20\n";

// The same lathe with the geometry that tells whether a train fits.
constexpr std::string_view kInchLatheWithGeometry = "unit=in\n"
                                                    "lead_screw=8tpi\n"
                                                    "gears=20, 30, 40, 60\n"
                                                    "spindle_gears=20\n"
                                                    "diametral_pitch=20\n"
                                                    "stud_distance=4\n";

std::shared_ptr<const lathe::Lathe> latheOf(std::string_view file) {
    const auto read = lathe::readLathe(file);
    EXPECT_TRUE(read.has_value());
    return std::make_shared<const lathe::Lathe>(read.value_or(lathe::Lathe()));
}

// The series of the request's rows, each once, in the rows' order.
std::vector<std::string> seriesOfRows(const chart::ChartRequest& request) {
    std::vector<std::string> series;
    for (const chart::ChartItem& item : request.items)
        if (series.empty() || series.back() != item.series)
            series.push_back(item.series);
    return series;
}

TEST(ThreadChoice, ChartsTheTickedSeriesInTheChartsOrderThenTheOwnPitches) {
    const ThreadChoice choice{.series = {"unc", "no-such-series", "metric-coarse"},
                              .ownPitches = " 1.5, 19tpi ",
                              .tolerance = "0.002",
                              .over = "2",
                              .starts = 3};
    const auto request = chartRequest(latheOf(kInchLathe), choice);
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(
        seriesOfRows(*request),
        (std::vector<std::string>{"metric-coarse", "unc", std::string(chart::kUserSeriesName)}));
    EXPECT_EQ(request->items.back().designation, "19tpi");
    EXPECT_EQ(request->tolerance.text, "0.002");
    EXPECT_FALSE(request->tolerance.relative);
    // In the lathe's unit: two inches.
    EXPECT_EQ(request->over, 2.0);
    EXPECT_EQ(request->starts, 3);
}

// Blank own pitches and a blank length are no rows and the default length, not faults.
TEST(ThreadChoice, BlankFieldsAreLeftOut) {
    // Made whole: GCC 12 warns falsely (-Wrestrict) of a short string assigned to a member.
    const ThreadChoice choice{.series = {}, .ownPitches = " \t", .over = " "};
    const auto request = chartRequest(latheOf(kInchLathe), choice);
    ASSERT_TRUE(request.has_value());
    EXPECT_TRUE(request->items.empty());
    EXPECT_FALSE(request->over.has_value());
}

// Every field that does not read is told at once, with the value at fault: for the own pitches
// the first pitch that does not read, not the whole list.
TEST(ThreadChoice, TellsEveryFieldThatDoesNotReadWithItsValue) {
    const ThreadChoice choice{
        .series = {"unc"}, .ownPitches = "1.5, 19tpi, 2x, 3y", .tolerance = "much", .over = "-1"};
    const auto request = chartRequest(latheOf(kInchLathe), choice);
    ASSERT_FALSE(request.has_value());
    const std::vector<ChoiceError>& errors = request.error();
    ASSERT_EQ(errors.size(), 3U);
    const std::vector<std::pair<ChoiceField, std::string>> expected{
        {ChoiceField::OwnPitches, "2x"},
        {ChoiceField::Tolerance, "much"},
        {ChoiceField::Over, "-1"}};
    for (std::size_t i = 0; i < errors.size(); ++i) {
        SCOPED_TRACE(expected[i].second);
        EXPECT_EQ(errors[i].field, expected[i].first);
        EXPECT_EQ(errors[i].value, expected[i].second);
        EXPECT_FALSE(errors[i].reason.empty());
    }
}

// "Only trains that fit" means something only where the lathe's geometry says what fits.
TEST(ThreadChoice, OnlyFittingHoldsOnlyWithTheLathesGeometry) {
    ThreadChoice choice;
    choice.onlyFitting = true;
    for (const auto& [file, holds] :
         {std::pair{kInchLathe, false}, std::pair{kInchLatheWithGeometry, true}}) {
        SCOPED_TRACE(holds ? "with geometry" : "without geometry");
        const auto request = chartRequest(latheOf(file), choice);
        ASSERT_TRUE(request.has_value());
        EXPECT_EQ(request->onlyFitting, holds);
    }
}

} // namespace
