/*
 * Tests the JSON and CSV report writers and the recording listener by passing listed trains
 * through a report and comparing the exact text it writes. Each report gets every train through
 * trainListed and then the run record through finish. The expected text puts the outcome, which
 * only finish supplies, before the trains in JSON and on every CSV row. Train numbers come from
 * one fixed design, so the expected text can be spelled out in full.
 */
#include <limits>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "calc/run_record.h"
#include "output/csv_report.h"
#include "output/json_report.h"
#include "output/run_record.h"
#include "tests/support/row_name.h"

namespace {

// A train as a run with the design values lists it first; with `trialTeeth` a new-gear example.
calc::ListedTrain listedTrain(std::u16string_view spindleText, int trialTeeth = 0) {
    calc::ListedTrain train;
    train.spindleText = spindleText;
    // These values are what kTrainObject and the CSV rows expect: 38,120,108,56, setting 20, pitch
    // 27. The error is left at its default, which is written as 0.
    train.spindle = 38;
    train.drivenGear = 120;
    train.driverGear = 108;
    train.leadScrewGear = 56;
    train.setting = 20;
    train.pitch = 27;
    train.trialTeeth = trialTeeth;
    // example is 1 only when trial teeth are given. With 0 teeth, JSON writes null for both fields
    // and CSV leaves both fields empty.
    train.example = trialTeeth == 0 ? 0 : 1;
    return train;
}

// What a data format writes of a run that listed `trains` and ended as `record` says.
template <typename Report, typename... Args>
std::string written(const std::vector<calc::ListedTrain>& trains, const calc::RunRecord& record,
                    Args... args) {
    std::ostringstream out;
    // The arguments after FitCheck depend on the format: JSON takes the pitch-to-cut text and the
    // tolerance text, and CSV takes none.
    Report report(out, output::FitCheck{}, args...);
    for (const calc::ListedTrain& train : trains)
        report.trainListed(train);
    // finish runs once, after every train, and is where the outcome and messages reach the report.
    report.finish(record);
    return out.str();
}

std::string json(const std::vector<calc::ListedTrain>& trains, const calc::RunRecord& record,
                 std::string pitchToCut = "27") {
    // The tolerance text "0.01" is written as it stands, as a JSON string.
    return written<output::JsonReport>(trains, record, std::move(pitchToCut), "0.01");
}

std::string csv(const std::vector<calc::ListedTrain>& trains, const calc::RunRecord& record) {
    return written<output::CsvReport>(trains, record);
}

constexpr calc::RunRecord kAllFound{calc::RunOutcome::AllFound, {}};
// This is the start of each train object, up to and including the error. Each test adds
// trial_teeth, example and the closing brace.
constexpr std::string_view kTrainObject =
    "{\"spindle_text\":\"38\",\"spindle\":38,\"driven_gear\":120,\"driver_gear\":108,"
    "\"lead_screw_gear\":56,\"fixed\":false,\"setting\":20,\"pitch\":27,\"error\":0,";

TEST(JsonReport, WritesTheRunAndOneTrainPerLine) {
    // Each train object sits on its own line after "trains":[ and a newline. Objects are joined by
    // a comma and newline, and the document ends with "]}" and a newline.
    EXPECT_EQ(json({listedTrain(u"38"), listedTrain(u"38")}, kAllFound),
              "{\"pitch_to_cut\":\"27\",\"tolerance\":\"0.01\",\"outcome\":\"all_found\","
              "\"messages\":[],\"trains\":[\n" +
                  std::string(kTrainObject) + "\"trial_teeth\":null,\"example\":null},\n" +
                  std::string(kTrainObject) + "\"trial_teeth\":null,\"example\":null}]}\n");
}

// The outcome comes before the trains: new-gear examples wait for the end of the run.
TEST(JsonReport, ExamplesGetTheOutcomeTheRunEndsWith) {
    EXPECT_EQ(json({listedTrain(u"38", 52)}, {calc::RunOutcome::TriedUpTo200, {}}),
              "{\"pitch_to_cut\":\"27\",\"tolerance\":\"0.01\",\"outcome\":"
              "\"tried_up_to_200\",\"messages\":[],\"trains\":[\n" +
                  std::string(kTrainObject) + "\"trial_teeth\":52,\"example\":1}]}\n");
}

TEST(JsonReport, MessagesAndNoTrains) {
    // An empty pitch-to-cut becomes "", messages keep their order, and no trains gives "trains":[]
    // with no line break inside.
    EXPECT_EQ(json({}, {calc::RunOutcome::NoSpindleGear, {"a", "b"}}, ""),
              "{\"pitch_to_cut\":\"\",\"tolerance\":\"0.01\",\"outcome\":"
              "\"no_spindle_gear\",\"messages\":[\"a\",\"b\"],\"trains\":[]}\n");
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
        {"between plain text", "ab\"cd\x01", "\"ab\\\"cd\\u0001\""},
        {"kept as they are", "\x7F/ 歯\xF0\x9F\x94\xA7", "\"\x7F/ 歯\xF0\x9F\x94\xA7\""},
    };
    for (const auto& c : cases) {
        const std::string written = json({}, kAllFound, c.text);
        std::string expected = "{\"pitch_to_cut\":";
        expected += c.json;
        EXPECT_TRUE(written.starts_with(expected)) << c.name << ": " << written;
    }
}

TEST(JsonReport, NonFiniteNumbersBecomeStrings) {
    calc::ListedTrain train = listedTrain(u"1e400");
    // Values JSON cannot hold as numbers become strings: infinity becomes "Infinity" and NaN
    // becomes "NaN".
    train.spindle = std::numeric_limits<double>::infinity();
    train.error = std::numeric_limits<double>::quiet_NaN();
    const std::string written = json({train}, kAllFound);
    EXPECT_NE(written.find("\"spindle\":\"Infinity\","), std::string::npos) << written;
    EXPECT_NE(written.find("\"error\":\"NaN\","), std::string::npos) << written;
}

TEST(CsvReport, QuotesOnlyTheFieldsThatNeedIt) {
    const struct {
        std::u16string text;
        std::string_view field;
    } cases[] = {
        {u"38", "38"},         {u" 38 ", " 38 "},       {u"", ""},
        {u"38,5", "\"38,5\""}, {u"3\"8", "\"3\"\"8\""}, {u"38\r\n", "\"38\r\n\""},
        {u"38\n", "\"38\n\""},
    };
    // Rows end in CRLF. A field is quoted only when it holds a comma, quote, CR or LF, and an
    // inner quote is doubled, so 3"8 becomes "3""8". Spaces alone leave it unquoted.
    const std::string_view header = "spindle_text,spindle,driven_gear,driver_gear,lead_screw_gear,"
                                    "fixed,setting,pitch,error,trial_teeth,example,outcome\r\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(calc::test::rowName(c.text));
        std::string expected(header);
        expected += c.field;
        expected += ",38,120,108,56,false,20,27,0,,,all_found\r\n";
        EXPECT_EQ(csv({listedTrain(c.text)}, kAllFound), expected);
    }
}

TEST(CsvReport, EveryRowGetsTheOutcomeTheRunEndsWith) {
    const std::string written =
        csv({listedTrain(u"38", 52), listedTrain(u"58", 52)}, {calc::RunOutcome::FiveExamples, {}});
    // Every row carries the outcome from finish, not from the time its train was listed.
    EXPECT_TRUE(written.ends_with("outcome\r\n38,38,120,108,56,false,20,27,0,52,1,five_examples\r\n"
                                  "58,38,120,108,56,false,20,27,0,52,1,five_examples\r\n"))
        << written;
}

TEST(CsvReport, ARunWithoutTrainsStillGivesItsOutcome) {
    const std::string written = csv({}, {calc::RunOutcome::TriedUpTo200, {}});
    // With no trains, one row still carries the outcome after eleven empty fields.
    EXPECT_TRUE(written.ends_with("outcome\r\n,,,,,,,,,,,tried_up_to_200\r\n")) << written;
}

TEST(RecordingListener, KeepsTheTextAsValidUtf8PastTheCall) {
    std::vector<output::RecordedTrain> trains;
    output::RecordingListener listener(trains);
    {
        // This is a lone high surrogate, which UTF-8 cannot encode as it is.
        const std::u16string text = u"5\xD800 8";
        calc::ListedTrain train;
        train.spindleText = text;
        train.spindle = 5;
        train.trialTeeth = 52;
        listener.trainListed(train);
    }
    // The source text has gone out of scope by now, so the recorded train must hold its own copy.
    // The lone surrogate became U+FFFD, bytes EF BF BD.
    ASSERT_EQ(trains.size(), 1U);
    EXPECT_EQ(trains[0].spindleText, "5\xEF\xBF\xBD 8");
    EXPECT_EQ(trains[0].numbers.spindle, 5);
    EXPECT_EQ(trains[0].numbers.trialTeeth, 52);
}

} // namespace
