// Absurd and hostile box contents through a whole run: each ends with a clear outcome (a report
// with its closing line, or the message), never a crash, a hang or undefined behaviour.

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "calc/run.h"
#include "calc/state_form.h"
#include "calc/texts.h"

namespace calc {
namespace {

using Edits = std::vector<std::pair<BoxId, std::u16string>>;

class OutcomeListener final : public RunListener {
public:
    void trainListed(const ListedTrain&) override { ++trains; }
    void runEnded(RunOutcome ended) override { outcome = ended; }

    int trains = 0;
    RunOutcome outcome = RunOutcome::Stopped;
};

struct Result {
    FormState state;
    OutcomeListener listener;
    std::vector<std::u16string> messages;
    std::u16string caption;
};

// Runs on the design values with `edits` made before the run and `atYield3` at the third yield.
Result run(const Edits& edits, const Edits& atYield3 = {}) {
    FormState state;
    for (const auto& [box, text] : edits)
        state.text(box) = text;
    StateForm form(std::move(state), [&atYield3](StateForm& at) {
        if (at.yieldCount() == 3)
            for (const auto& [box, text] : atYield3)
                at.state().text(box) = text;
        return true;
    });
    Result result;
    Command1_Click(form, &result.listener);
    result.state = form.state();
    result.messages = form.messages();
    result.caption = form.caption();
    return result;
}

bool contains(const std::u16string& text, std::u16string_view part) {
    return text.find(part) != std::u16string::npos;
}

const std::u16string kMegabyte(1 << 20, u'x');
const std::u16string kNines(10000, u'9');
const std::u16string kInfinity = u"1e999";

struct HostileCase {
    const char* name;
    Edits edits;
    RunOutcome outcome;
    int trains;
    std::u16string inReport; // a piece the report must hold
};

TEST(HostileRun, EveryInputEndsWithAClearOutcome) {
    const std::u16string nul(u"\0", 1);
    const std::u16string surrogate(1, char16_t(0xD800));
    const HostileCase cases[] = {
        {"pitch 1e308",
         {{Text3, u"1e308"}},
         RunOutcome::TriedUpTo200,
         0,
         std::u16string(kNothingUpTo200[3])},
        {"pitch of 10000 nines", {{Text3, kNines}}, RunOutcome::TriedUpTo200, 0, kNines},
        // Below the smallest train error but not zero: the exact trains only.
        {"tolerance 1e-320", {{Text4, u"1e-320"}}, RunOutcome::AllFound, 4, u"誤差:1e-320"},
        {"tolerance infinity", {{Text4, kInfinity}}, RunOutcome::AllFound, 2 * 5 * 13 * 91, {}},
        // An infinite gear gives infinite or undefined pitches, which fit nothing; the trains
        // of the others are listed.
        {"gear 1e400", {{Text1(2), u"1e400"}}, RunOutcome::AllFound, 20, {}},
        {"spindle gear -0", {{Text1(0), u"-0"}}, RunOutcome::TriedUpTo200, 0, {}},
        {"megabyte in the pitch box",
         {{Text3, u"27" + kMegabyte}},
         RunOutcome::AllFound,
         22,
         kMegabyte},
        // Only the first 22 code units of a spindle-side box reach a report line.
        {"megabyte in a spindle box",
         {{Text5(0), u"38" + kMegabyte}},
         RunOutcome::AllFound,
         22,
         u"38" + kMegabyte.substr(0, 20) + u" 27"},
        {"control characters", {{Text5(0), u"\x01\x1b\r38"}}, RunOutcome::AllFound, 17, {}},
        {"NUL bytes", {{Text3, u"27" + nul + u"5"}, {Text5(1), nul}}, RunOutcome::AllFound, 5, {}},
        {"lone surrogates",
         {{Text5(0), u"38" + surrogate}, {Text4, u"0.01" + surrogate}},
         RunOutcome::AllFound,
         22,
         u"38" + surrogate + u"/ 120 x 108/  56"},
        // A surrogate pair cut in two by the train column.
        {"pair cut at the column",
         {{Text5(0), u"38" + std::u16string(19, u' ') + u"\U0001F600"}},
         RunOutcome::AllFound,
         22,
         {}},
    };
    for (const HostileCase& c : cases) {
        SCOPED_TRACE(c.name);
        Result result = run(c.edits);
        EXPECT_EQ(result.listener.outcome, c.outcome);
        EXPECT_EQ(result.listener.trains, c.trains);
        EXPECT_TRUE(contains(result.state.text6, c.inReport));
        EXPECT_TRUE(result.messages.empty());
        EXPECT_EQ(result.caption, kCalculateCaption);
    }
}

TEST(HostileRun, EveryBoxEmptyShowsTheMessage) {
    Edits edits;
    forEachInputBox([&edits](BoxId box) { edits.emplace_back(box, u""); });
    Result result = run(edits);
    EXPECT_EQ(result.listener.outcome, RunOutcome::NoSpindleGear);
    EXPECT_EQ(result.messages, std::vector<std::u16string>{std::u16string(kNoSpindleGearMessage)});
}

TEST(HostileRun, EveryBoxZeroTriesEveryTrialGearInTheFirstBox) {
    Edits edits;
    forEachInputBox([&edits](BoxId box) { edits.emplace_back(box, u"0"); });
    Result result = run(edits);
    EXPECT_EQ(result.listener.outcome, RunOutcome::TriedUpTo200);
    EXPECT_EQ(result.state.text1[0], u"0");
}

TEST(HostileRun, TwentyFourIdenticalGearsAreSeparateGears) {
    Edits edits{{Text4, kInfinity}};
    for (int i = 2; i < kText1Count; ++i)
        edits.emplace_back(Text1(i), u"60");
    Result result = run(edits);
    // Only Text1(2) to Text1(23) are read: 22 change gears, 22 * 23 * 22 / 2 trains a setting.
    EXPECT_EQ(result.listener.outcome, RunOutcome::AllFound);
    EXPECT_EQ(result.listener.trains, 2 * 5 * 22 * 253);
}

// A setting far outside the usual range, balanced by a tiny gear: the train's pitch is finite
// (1E+270) and fits, although S * P * L / F0 alone overflows. The search skips trains whose
// ratio lies outside the band around the pitch to cut; that band must not come out empty here.
TEST(HostileRun, HugeSettingBalancedByATinyGearStillFits) {
    Edits edits{{Text1(0), u"1e30"}, {Text1(1), u"1e30"},  {Text1(2), u"1e-30"}, {Text1(3), u"1"},
                {Text1(4), u""},     {Text2(0), u"1e300"}, {Text2(1), u""},      {Text5(0), u"1"},
                {Text5(1), u""},     {Text3, u"1e270"},    {Text4, u"1e260"}};
    Result result = run(edits);
    EXPECT_EQ(result.listener.outcome, RunOutcome::AllFound);
    EXPECT_EQ(result.listener.trains, 1);
    EXPECT_TRUE(contains(result.state.text6, u"\r\n1/ 1 x 1E-30/  1       1E+270   /  1E+3/    "));
}

struct YieldCase {
    const char* name;
    Edits atYield3;
    RunOutcome outcome;
    std::u16string inReport;
};

// The existing spindle-side gear made 0, empty or negative while the run yields: F0 becomes zero
// or negative and pitches infinite, undefined or negative, shown as such.
TEST(HostileRun, ExistingSpindleGearChangedAtAYield) {
    const YieldCase cases[] = {
        {"0", {{Text1(0), u"0"}}, RunOutcome::TriedUpTo200, std::u16string(kNothingUpTo200[0])},
        {"empty", {{Text1(0), u""}}, RunOutcome::TriedUpTo200, std::u16string(kNothingUpTo200[0])},
        {"0, infinite tolerance",
         {{Text1(0), u"0"}, {Text4, kInfinity}},
         RunOutcome::FiveExamples,
         u" INF      /  20  /    INF\r\n"},
        {"negative, infinite tolerance",
         {{Text1(0), u"-38"}, {Text4, kInfinity}},
         RunOutcome::FiveExamples,
         u"/   -"},
    };
    for (const YieldCase& c : cases) {
        SCOPED_TRACE(c.name);
        Result result = run({{Text3, u"31.7"}, {Text4, u"0.0005"}}, c.atYield3);
        EXPECT_EQ(result.listener.outcome, c.outcome);
        EXPECT_TRUE(contains(result.state.text6, c.inReport));
        EXPECT_EQ(result.state.text1[15], u"");
        EXPECT_EQ(result.caption, kCalculateCaption);
    }
}

} // namespace
} // namespace calc
