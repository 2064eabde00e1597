#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "output/csv_report.h"
#include "output/json_report.h"
#include "output/run_record.h"
#include "output/shortest_number.h"
#include "tests/support/row_name.h"

namespace {

std::string shortest(double value) {
    std::string text;
    output::appendShortestNumber(text, value);
    return text;
}

// A record of one train, as a run with the design values lists it first.
output::RunRecord oneTrainRecord(std::string spindleText) {
    output::RunRecord record;
    record.pitchToCut = "27";
    record.tolerance = "0.01";
    output::RecordedTrain& train = record.trains.emplace_back();
    train.spindleText = std::move(spindleText);
    calc::ListedTrain& n = train.numbers;
    n.spindle = 38;
    n.drivenGear = 120;
    n.driverGear = 108;
    n.leadScrewGear = 56;
    n.setting = 20;
    n.pitch = 27;
    return record;
}

TEST(ShortestNumber, ReadsBackAsTheSameDouble) {
    constexpr double kMax = std::numeric_limits<double>::max();
    constexpr double kSubnormal = std::numeric_limits<double>::denorm_min();
    const struct {
        double value;
        std::string_view text;
    } cases[] = {
        {27, "27"},
        {26.9917, "26.9917"},
        {-0.0083, "-0.0083"},
        {0.1 + 0.2, "0.30000000000000004"},
        {-0.0, "-0"},
        {1e300, "1e+300"},
        {kSubnormal, "5e-324"},
        {kMax, "1.7976931348623157e+308"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(calc::test::rowName(c.value));
        const std::string text = shortest(c.value);
        EXPECT_EQ(text, c.text);
        double back = 0;
        std::from_chars(text.data(), text.data() + text.size(), back);
        EXPECT_EQ(back, c.value) << text;
        EXPECT_EQ(std::signbit(back), std::signbit(c.value)) << text;
    }
}

TEST(ShortestNumber, NamesTheNonFiniteValues) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    EXPECT_EQ(shortest(kInfinity), "Infinity");
    EXPECT_EQ(shortest(-kInfinity), "-Infinity");
    EXPECT_EQ(shortest(std::numeric_limits<double>::quiet_NaN()), "NaN");
}

TEST(JsonReport, WritesTheRunAndOneTrainPerLine) {
    output::RunRecord record = oneTrainRecord("38");
    output::RecordedTrain example = record.trains.front();
    example.numbers.trialTeeth = 52;
    example.numbers.example = 1;
    record.trains.push_back(example);
    record.outcome = calc::RunOutcome::FiveExamples;
    EXPECT_EQ(output::jsonReport(record),
              "{\"pitch_to_cut\":\"27\",\"tolerance\":\"0.01\",\"outcome\":\"five_examples\","
              "\"messages\":[],\"trains\":[\n"
              "{\"spindle_text\":\"38\",\"spindle\":38,\"driven_gear\":120,\"driver_gear\":108,"
              "\"lead_screw_gear\":56,\"fixed\":false,\"setting\":20,\"pitch\":27,\"error\":0,"
              "\"trial_teeth\":null,\"example\":null},\n"
              "{\"spindle_text\":\"38\",\"spindle\":38,\"driven_gear\":120,\"driver_gear\":108,"
              "\"lead_screw_gear\":56,\"fixed\":false,\"setting\":20,\"pitch\":27,\"error\":0,"
              "\"trial_teeth\":52,\"example\":1}]}\n");
}

TEST(JsonReport, MessagesAndNoTrains) {
    output::RunRecord record;
    record.outcome = calc::RunOutcome::NoSpindleGear;
    record.messages = {"a", "b"};
    EXPECT_EQ(output::jsonReport(record), "{\"pitch_to_cut\":\"\",\"tolerance\":\"\",\"outcome\":"
                                          "\"no_spindle_gear\",\"messages\":[\"a\",\"b\"],"
                                          "\"trains\":[]}\n");
}

TEST(JsonReport, EscapesEveryCharacterJsonForbidsRaw) {
    const struct {
        std::string_view name;
        std::string text;
        std::string_view json;
    } cases[] = {
        {"quote and backslash", "a\"b\\c", "\"a\\\"b\\\\c\""},
        {"short escapes", "\n\r\t", "\"\\n\\r\\t\""},
        {"other controls", std::string("\0\x01\x08\x0C\x1F", 5),
         "\"\\u0000\\u0001\\u0008\\u000c\\u001f\""},
        {"kept as they are", "\x7F/ 歯\xF0\x9F\x94\xA7", "\"\x7F/ 歯\xF0\x9F\x94\xA7\""},
    };
    for (const auto& c : cases) {
        output::RunRecord record;
        record.pitchToCut = c.text;
        const std::string json = output::jsonReport(record);
        std::string expected = "{\"pitch_to_cut\":";
        expected += c.json;
        EXPECT_TRUE(json.starts_with(expected)) << c.name << ": " << json;
    }
}

TEST(JsonReport, NonFiniteNumbersBecomeStrings) {
    output::RunRecord record = oneTrainRecord("1e400");
    record.trains.front().numbers.spindle = std::numeric_limits<double>::infinity();
    record.trains.front().numbers.error = std::numeric_limits<double>::quiet_NaN();
    const std::string json = output::jsonReport(record);
    EXPECT_NE(json.find("\"spindle\":\"Infinity\","), std::string::npos) << json;
    EXPECT_NE(json.find("\"error\":\"NaN\","), std::string::npos) << json;
}

TEST(CsvReport, QuotesOnlyTheFieldsThatNeedIt) {
    const struct {
        std::string text;
        std::string_view field;
    } cases[] = {
        {"38", "38"},         {" 38 ", " 38 "},       {"", ""},
        {"38,5", "\"38,5\""}, {"3\"8", "\"3\"\"8\""}, {"38\r\n", "\"38\r\n\""},
        {"38\n", "\"38\n\""},
    };
    const std::string_view header = "spindle_text,spindle,driven_gear,driver_gear,lead_screw_gear,"
                                    "fixed,setting,pitch,error,trial_teeth,example,outcome\r\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        std::string expected(header);
        expected += c.field;
        expected += ",38,120,108,56,false,20,27,0,,,all_found\r\n";
        EXPECT_EQ(output::csvReport(oneTrainRecord(c.text)), expected);
    }
}

TEST(CsvReport, ARunWithoutTrainsStillGivesItsOutcome) {
    output::RunRecord record;
    record.outcome = calc::RunOutcome::TriedUpTo200;
    const std::string csv = output::csvReport(record);
    EXPECT_TRUE(csv.ends_with("outcome\r\n,,,,,,,,,,,tried_up_to_200\r\n")) << csv;
}

TEST(RecordingListener, KeepsTheTextAsValidUtf8PastTheCall) {
    output::RunRecord record;
    output::RecordingListener listener(record);
    {
        const std::u16string text = u"5\xD800 8";
        calc::ListedTrain train;
        train.spindleText = text;
        train.spindle = 5;
        train.trialTeeth = 52;
        listener.trainListed(train);
    }
    listener.runEnded(calc::RunOutcome::FiveExamples);
    ASSERT_EQ(record.trains.size(), 1U);
    EXPECT_EQ(record.trains[0].spindleText, "5\xEF\xBF\xBD 8");
    EXPECT_EQ(record.trains[0].numbers.spindle, 5);
    EXPECT_EQ(record.trains[0].numbers.trialTeeth, 52);
    EXPECT_EQ(record.outcome, calc::RunOutcome::FiveExamples);
}

} // namespace
