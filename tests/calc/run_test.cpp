/*
 * Runs Command1_Click on in-memory forms and checks what a run leaves: the report in text6 against
 * golden files, the number of yields, the caption, the messages, and the box the trial passes
 * borrow. Each case builds a FormState with withEdits, wraps it in a StateForm through run, and
 * reads the state afterwards. Yield hooks get the form at each yield and may read it, edit it or
 * stop the run. Later tests send the report to a ReportSink instead of text6, count box reads
 * through a wrapping Form, and record trains and outcomes through RunListener and recordRun.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "calc/report_sink.h"
#include "calc/run.h"
#include "calc/run_record.h"
#include "calc/state_form.h"
#include "calc/texts.h"
#include "calc/utf.h"

namespace calc {
namespace {

// Reads a golden report from the CHANGEGEAR_TEST_DATA directory as raw bytes and decodes it from
// UTF-8. value() throws if the bytes are not valid UTF-8, which fails the calling test instead of
// comparing against a partial report.
std::u16string golden(const std::string& name) {
    // Binary mode keeps the CRLF line ends the reports hold, which a text-mode read could change
    // on some platforms.
    std::ifstream file(std::string(CHANGEGEAR_TEST_DATA) + "/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return utf8ToUtf16(bytes.str()).value();
}

using Edits = std::vector<std::pair<BoxId, std::u16string>>;

// Starts from FormState's default boxes and overwrites only the listed ones, so a later edit of
// the same box wins; fixed goes to check1.
FormState withEdits(const Edits& edits, bool fixed = false) {
    FormState state;
    for (const auto& [box, text] : edits)
        state.text(box) = text;
    state.check1 = fixed;
    return state;
}

// With no hook given, an empty YieldHook is passed. The returned form carries the yield count,
// caption and messages the tests read.
StateForm run(FormState state, StateForm::YieldHook onYield = {}) {
    StateForm form(std::move(state), std::move(onYield));
    Command1_Click(form);
    return form;
}

// Counts overlapping occurrences, because each search restarts one unit after the last match:
// "aaa" holds "aa" twice. An empty part matches at every position, giving text.size() + 1.
std::size_t countOf(const std::u16string& text, std::u16string_view part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::u16string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// One golden file and the run that must produce it: the boxes to edit, the check1 state, and how
// many times the run yields.
struct GoldenCase {
    const char* file;
    Edits edits;
    bool fixed;
    int yields;
};

TEST(Run, WritesTheGoldenReports) {
    // 1 yield when the first pass settles the run. 146 is that yield plus one per trial from 12 to
    // 156 teeth (145). 190 is that yield plus trials 12 through 200 (189).
    const GoldenCase cases[] = {
        {"default.txt", {}, false, 1},
        {"fixed.txt", {}, true, 1},
        {"tolerance_zero.txt", {{Text4, u"0"}}, false, 1},
        {"new_gear_examples.txt", {{Text3, u"31.7"}, {Text4, u"0.0005"}}, false, 146},
        {"no_setting.txt", {{Text2(0), u""}}, false, 190},
        {"no_change_gears.txt", {{Text1(2), u""}}, false, 190},
    };
    for (const GoldenCase& c : cases) {
        SCOPED_TRACE(c.file);
        StateForm form = run(withEdits(c.edits, c.fixed));
        // Compared as UTF-8 so that a mismatch prints readable text.
        EXPECT_EQ(utf16ToUtf8(form.state().text6), utf16ToUtf8(golden(c.file)));
        EXPECT_EQ(form.yieldCount(), c.yields);
        // A run that ends on its own puts kCalculateCaption back; a stopped run leaves
        // kCalculatingCaption.
        EXPECT_EQ(form.caption(), kCalculateCaption);
        EXPECT_TRUE(form.messages().empty());
        // Trial passes write into a text1 box, so this checks that the entered text comes back.
        // check1 does not touch text1, so the edits alone rebuild the expected boxes.
        EXPECT_EQ(form.state().text1, FormState(withEdits(c.edits)).text1);
    }
}

TEST(Run, ReportLineLayout) {
    // The first two lines are the header: the pitch and tolerance as entered, then the column
    // titles.
    const std::u16string report = run(FormState()).state().text6;
    EXPECT_EQ(report.substr(0, report.find(u"38/")),
              u"加工ピッチ:27  誤差:0.01\r\n"
              u"歯車組み合わせ          実ピッチ   既存ピッチ  誤差\r\n");
    // In both this line and the cut one below, the pitch column starts 23 units into the line. The
    // train text is padded up to it here; setting 20 and error 0 follow.
    EXPECT_NE(report.find(u"\r\n38/ 120 x 108/  56     27       /  20  /    0\r\n"),
              std::u16string::npos);
    // A piece longer than its column is cut, never widened.
    FormState longSpindle;
    // Only 22 units of this spindle text fit before the pitch column, so the gears that follow it
    // in the train text are cut off with it.
    longSpindle.text5[0] = u"38 (existing spindle gear)";
    longSpindle.text5[1] = u"";
    EXPECT_NE(run(longSpindle)
                  .state()
                  .text6.find(u"\r\n38 (existing spindle g 27       /  20  /    0\r\n"),
              std::u16string::npos);
}

TEST(Run, EmptyExistingSpindleGearShowsTheMessageAfterTheHeader) {
    // An empty text1[0] ends the run before any pass or yield: the report is the header and then
    // the message, and the message is shown once.
    StateForm form = run(withEdits({{Text1(0), u""}}));
    EXPECT_EQ(form.state().text6, golden("no_spindle_gear.txt"));
    ASSERT_EQ(form.messages().size(), 1u);
    EXPECT_EQ(form.messages()[0], kNoSpindleGearMessage);
    EXPECT_EQ(form.yieldCount(), 0);
    EXPECT_EQ(form.caption(), kCalculateCaption);
}

TEST(Run, TrialGearBoxShowsEachTrialAndGetsItsTextBack) {
    // Empty, zero and non-numeric texts in the trial box must all come through the run unchanged.
    const std::u16string typed[] = {u"", u"0", u"abc"};
    for (const std::u16string& text : typed) {
        std::vector<std::u16string> seen;
        StateForm form = run(withEdits({{Text3, u"31.7"}, {Text4, u"0.0005"}, {Text1(15), text}}),
                             [&seen](StateForm& at) {
                                 seen.push_back(at.state().text1[15]);
                                 return true;
                             });
        ASSERT_EQ(seen.size(), 146u);
        EXPECT_EQ(seen[1], u" 12");
        EXPECT_EQ(seen.back(), u" 156");
        // The typed text is back after the last pass, whatever it was.
        EXPECT_EQ(form.state().text1[15], text);
    }
}

TEST(Run, ExistingSpindleGearZeroRunsTrialPassesInItsBox) {
    // A 0 is not an empty box: instead of the message, the run goes through all 190 yields and
    // leaves the 0 in text1[0].
    StateForm form = run(withEdits({{Text1(0), u"0"}}));
    EXPECT_EQ(form.yieldCount(), 190);
    EXPECT_EQ(form.state().text1[0], u"0");
    EXPECT_NE(form.state().text6.find(u"ひとつ増やして実行してみてください。\r\n"),
              std::u16string::npos);
}

TEST(Run, EachYieldShowsTheReportSoFar) {
    std::vector<std::u16string> reports;
    // Each yield copies text6, so reports[k] is the report as shown at yield k + 1.
    run(withEdits({{Text3, u"31.7"}, {Text4, u"0.0005"}}), [&reports](StateForm& at) {
        reports.push_back(at.state().text6);
        return true;
    });
    ASSERT_EQ(reports.size(), 146u);
    // The first yield comes after the header and before any train line.
    EXPECT_EQ(reports[0], u"加工ピッチ:31.7  誤差:0.0005\r\n"
                          u"歯車組み合わせ          実ピッチ   既存ピッチ  誤差\r\n");
    // By the second yield, the first pass has found nothing with the entered gears, and the
    // progress line names example 1 with a 12-tooth trial.
    EXPECT_TRUE(reports[1].ends_with(u"ありません。\r\n新規のギヤ作成例: 1  歯数: 12\r\n"));
    // At the third yield, the same progress line reads 13 teeth: it was rewritten in place rather
    // than appended.
    EXPECT_TRUE(reports[2].ends_with(u"\r\n新規のギヤ作成例: 1  歯数: 13           \r\n"));
    // Between two examples only one progress line stands below the last train.
    for (const std::u16string& report : reports) {
        // "  /" finds the last train line's column separator. With no train yet, the whole report
        // is searched.
        std::size_t lastTrain = report.rfind(u"  /");
        std::size_t tail = lastTrain == std::u16string::npos ? 0 : lastTrain;
        EXPECT_LE(countOf(report.substr(tail), u"新規のギヤ"), 1u);
    }
}

// A StateForm that counts how often the run asks for each box's text.
class TextReadCounter final : public Form {
public:
    // Forwards every Form call to the wrapped StateForm and counts only text() reads. The yield
    // hook gets the inner StateForm, so a hook's own reads and edits are not counted.
    explicit TextReadCounter(StateForm::YieldHook onYield)
        : m_form(withEdits({{Text3, u"1000000"}}), std::move(onYield)) {}

    std::u16string_view text(BoxId box) const override {
        // text() is const, which is why the counters are mutable. inputBoxIndex picks each box's
        // slot among the kInputBoxCount counters.
        ++m_reads[static_cast<std::size_t>(inputBoxIndex(box))];
        return m_form.text(box);
    }
    // Forwarded unchanged, so the run sees the change counts that edits on the inner form move.
    std::optional<std::uint64_t> changeCount(BoxId box) const override {
        return m_form.changeCount(box);
    }
    void setText(BoxId box, std::u16string_view text) override { m_form.setText(box, text); }
    void setReport(std::u16string_view report, std::size_t unchangedPrefix) override {
        m_form.setReport(report, unchangedPrefix);
    }
    bool isChecked() const override { return m_form.isChecked(); }
    void setCalculateCaption(std::u16string_view caption) override {
        m_form.setCalculateCaption(caption);
    }
    bool processEvents() override { return m_form.processEvents(); }
    void showMessage(std::u16string_view text) override { m_form.showMessage(text); }

    int reads(BoxId box) const { return m_reads[static_cast<std::size_t>(inputBoxIndex(box))]; }

private:
    StateForm m_form;
    mutable std::array<int, kInputBoxCount> m_reads{};
};

// A box may hold megabytes, and a run makes up to 190 passes: the run reads a box's text again
// only when the box changed at a yield.
TEST(Run, ReadsABoxAgainOnlyWhenItChanged) {
    // A hook that only lets the run go on changes no box, so later passes reuse the texts read at
    // the start: Text4 twice and Text5(0) once.
    TextReadCounter untouched([](StateForm&) { return true; });
    Command1_Click(untouched);
    EXPECT_EQ(untouched.reads(Text4), 2); // the header, the first pass
    EXPECT_EQ(untouched.reads(Text5(0)), 1);

    // The edit at yield 50 goes through the inner form's setText, which moves Text4's change
    // count. The run then reads Text4 once more, 3 in all, while Text5(0) is still read once.
    TextReadCounter edited([](StateForm& at) {
        if (at.yieldCount() == 50)
            at.setText(Text4, u"0.001");
        return true;
    });
    Command1_Click(edited);
    EXPECT_EQ(edited.reads(Text4), 3);
    EXPECT_EQ(edited.reads(Text5(0)), 1);
}

TEST(Run, StopsAtOnceWhenAYieldSaysSo) {
    FormState atStop;
    // The hook lets 49 yields pass and refuses the 50th, after copying the state as it stood then.
    StateForm form = run(withEdits({{Text3, u"31.7"}, {Text4, u"0.0005"}}), [&](StateForm& at) {
        if (at.yieldCount() < 50)
            return true;
        atStop = at.state();
        return false;
    });
    // No step runs after the refusal: the report and boxes match the copy, so the trial box keeps
    // its trial value and the caption stays kCalculatingCaption.
    EXPECT_EQ(form.yieldCount(), 50);
    EXPECT_EQ(form.state().text6, atStop.text6);
    EXPECT_EQ(form.state().text1, atStop.text1);
    EXPECT_EQ(form.caption(), kCalculatingCaption);
}

// Edits at a yield take effect from the next pass, and trains of the entered gears that the
// edited values make fit are listed, although the first pass found none.
TEST(Run, EditsAtAYieldTakeEffectFromTheNextPass) {
    // From yield 3 to yield 5, the boxes hold the default pitch 27 and tolerance 0.01, so the
    // passes for 13 and 14 teeth both list every train the default run lists.
    StateForm form = run(withEdits({{Text3, u"31.7"}, {Text4, u"0.0005"}}), [](StateForm& at) {
        if (at.yieldCount() == 3) { // before the pass with 13 teeth
            at.state().text3 = u"27";
            at.state().text4 = u"0.01";
        }
        if (at.yieldCount() == 5) {
            at.state().text3 = u"31.7";
            at.state().text4 = u"0.0005";
        }
        return true;
    });
    const std::u16string& report = form.state().text6;
    const std::u16string defaultReport = golden("default.txt");
    // Walks default.txt line by line, from the first train up to the kAllFound line. Each of those
    // train lines must appear twice, once for each edited pass.
    for (std::size_t line = defaultReport.find(u"38/"); line < defaultReport.find(kAllFound);
         line = defaultReport.find(u"\r\n", line) + 2) {
        std::u16string train = defaultReport.substr(line, defaultReport.find(u"\r\n", line) - line);
        EXPECT_EQ(countOf(report, train), 2u) << utf16ToUtf8(train);
    }
    // The two edited passes count as examples 1 and 2, so the 52-tooth trial, which is example 1
    // in new_gear_examples, becomes example 3 here.
    EXPECT_NE(report.find(u"新規のギヤ作成例: 1  歯数: 13"), std::u16string::npos);
    EXPECT_NE(report.find(u"新規のギヤ作成例: 2  歯数: 14"), std::u16string::npos);
    EXPECT_NE(report.find(u"新規のギヤ作成例: 3  歯数: 52           \r\n"
                          u"58/ 56 x 60/  52       31.7004  /  12  /    .0004\r\n"),
              std::u16string::npos);
    EXPECT_NE(report.find(u"新規のギヤ作成例: 5  歯数: 91"), std::u16string::npos);
    EXPECT_TRUE(report.ends_with(u"新規歯車作成5例までです\r\n"));
    // One yield after the header plus one per trial from 12 to 91 teeth, where example 5 ends the
    // run: 1 + 80 = 81.
    EXPECT_EQ(form.yieldCount(), 1 + 91 - 11);
}

TEST(Run, AllFitReportListsEveryTrainOnce) {
    // The 22 boxes text1[2] through text1[23] hold 40, every text2 box holds 2, and with three
    // spindle gears and a tolerance of 1e9 every train fits.
    FormState state;
    for (int i = 2; i <= 23; ++i)
        state.text1[static_cast<std::size_t>(i)] = u"40";
    state.text2.fill(u"2");
    state.text5 = {u"30", u"40", u"50"};
    state.text4 = u"1e9";
    const std::u16string report = run(state).state().text6;
    // There are 2 header lines, 3 · 9 · 22 · 253 = 150282 train lines and one closing line, so
    // 150285 line ends; 253 is 22 · 23 / 2. An exact count catches any repeated or dropped train.
    EXPECT_EQ(countOf(report, u"\r\n"), 2u + 3 * 9 * 22 * (22 * 23 / 2) + 1);
    // The last train uses the 50 spindle gear at setting 2: its pitch 5.5263 against the default
    // 27 gives the error -21.4737.
    EXPECT_TRUE(report.ends_with(u"50/ 40 x 40/  40       5.5263   /  2   /   -21.4737\r\n"
                                 u"これで全部です\r\n"));
}

// Gathers what the run passes on, and checks that no surrogate pair is split between pieces.
struct GatheredReport final : ReportSink {
    // Fails if a piece starts with a low surrogate right after text ending in a high one, that is,
    // if a pair was split between two writes. Empty pieces on either side are skipped.
    void write(std::u16string_view piece) override {
        EXPECT_FALSE(!text.empty() && !piece.empty() && isHighSurrogate(text.back()) &&
                     isLowSurrogate(piece.front()));
        text += piece;
    }
    std::u16string text;
};

struct PassedOnCase {
    const char* name;
    Edits edits;
};

// Long pitch boxes make headers longer than a piece, at both parities of the pairs in them.
TEST(Run, AReportPassedOnIsTheReportHeld) {
    // pairs is "31.7" plus 20000 two-unit characters, 40004 units. pairsOneUnitOn puts one more
    // unit in front, so each pair starts at the other parity.
    std::u16string pairs = u"31.7";
    for (int i = 0; i < 20'000; ++i)
        pairs += u"\U0001F527";
    std::u16string pairsOneUnitOn = u"0";
    pairsOneUnitOn += pairs;
    // 40001 high surrogates are followed by one low one. Only the last high pairs with it, and
    // that pair must not be split between pieces.
    std::u16string loneHighs = u"27";
    loneHighs.append(40'001, u'\xD83D');
    loneHighs += u'\xDD27';
    const PassedOnCase cases[] = {
        {"design values", {}},
        {"new gear examples", {{Text3, u"31.7"}, {Text4, u"0.0005"}}},
        {"no setting", {{Text2(0), u""}}},
        {"message", {{Text1(0), u""}}},
        {"every train", {{Text3, u"27"}, {Text4, u"1e9"}}},
        {"pairs in the header", {{Text3, pairs}, {Text4, u"0.0005"}}},
        {"pairs one unit on", {{Text3, pairsOneUnitOn}, {Text4, u"0.0005"}}},
        {"lone surrogates", {{Text3, loneHighs}, {Text4, u"1e9"}}},
    };
    for (const PassedOnCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The same state is run twice, once into text6 and once into the sink. The sink must get
        // the same text, text6 must stay empty, and the messages must match.
        const StateForm held = run(withEdits(c.edits));
        StateForm passedOn(withEdits(c.edits));
        GatheredReport gathered;
        passedOn.passReportTo(&gathered);
        Command1_Click(passedOn);
        EXPECT_TRUE(gathered.text == held.state().text6);
        EXPECT_TRUE(passedOn.state().text6.empty());
        EXPECT_EQ(passedOn.messages(), held.messages());
    }
}

// Keeps a copy of each listed train, its spindle text, and every outcome the run reports.
struct RecordingListener final : RunListener {
    std::vector<ListedTrain> trains;
    std::vector<std::u16string> spindleTexts; // the views in `trains` end with each call
    std::vector<RunOutcome> outcomes;
    void trainListed(const ListedTrain& train) override {
        trains.push_back(train);
        spindleTexts.emplace_back(train.spindleText);
    }
    void runEnded(RunOutcome outcome) override { outcomes.push_back(outcome); }
};

TEST(RunListener, HearsEveryListedTrainAndTheOutcome) {
    RecordingListener examples;
    StateForm fiveExamples(withEdits({{Text3, u"31.7"}, {Text4, u"0.0005"}}));
    Command1_Click(fiveExamples, &examples);
    // Seven trains across five examples: examples 1 and 4 each list two. Each train's lead screw
    // gear is the trial gear.
    ASSERT_EQ(examples.trains.size(), 7u);
    const int teeth[] = {52, 52, 78, 91, 104, 104, 156};
    const int example[] = {1, 1, 2, 3, 4, 4, 5};
    for (std::size_t t = 0; t < 7; ++t) {
        EXPECT_EQ(examples.trains[t].trialTeeth, teeth[t]);
        EXPECT_EQ(examples.trains[t].example, example[t]);
        EXPECT_EQ(examples.trains[t].leadScrewGear, teeth[t]);
        // All seven cut 31.7004, which is 0.0004 over the entered pitch and within the 0.0005
        // tolerance.
        EXPECT_EQ(examples.trains[t].pitch, 31.7004);
        EXPECT_EQ(examples.trains[t].error, 0.0004);
    }
    EXPECT_EQ(examples.spindleTexts[0], u"58");
    EXPECT_EQ(examples.trains[0].drivenGear, 56);
    EXPECT_EQ(examples.trains[0].driverGear, 60);
    EXPECT_EQ(examples.trains[0].setting, 12);
    EXPECT_EQ(examples.outcomes, std::vector{RunOutcome::FiveExamples});

    RecordingListener fixed;
    StateForm fixedForm(withEdits({}, true));
    Command1_Click(fixedForm, &fixed);
    // With check1 set, the first pass fits two trains of the entered gears with lead screw gear
    // 84, and no trial gear is used (trialTeeth 0).
    ASSERT_EQ(fixed.trains.size(), 2u);
    EXPECT_TRUE(fixed.trains[0].fixed);
    EXPECT_EQ(fixed.trains[0].leadScrewGear, 84);
    EXPECT_EQ(fixed.trains[0].trialTeeth, 0);
    EXPECT_EQ(fixed.outcomes, std::vector{RunOutcome::AllFound});

    // Neither the run that tries every trial gear nor the one ended by the empty spindle box lists
    // a train.
    const std::pair<FormState, RunOutcome> others[] = {
        {withEdits({{Text2(0), u""}}), RunOutcome::TriedUpTo200},
        {withEdits({{Text1(0), u""}}), RunOutcome::NoSpindleGear},
    };
    for (const auto& [state, outcome] : others) {
        RecordingListener listener;
        StateForm form(state);
        Command1_Click(form, &listener);
        EXPECT_TRUE(listener.trains.empty());
        EXPECT_EQ(listener.outcomes, std::vector{outcome});
    }
    RecordingListener stopped;
    // A hook that refuses the very first yield gives the Stopped outcome.
    StateForm stopping(FormState(), [](StateForm&) { return false; });
    Command1_Click(stopping, &stopped);
    EXPECT_EQ(stopped.outcomes, std::vector{RunOutcome::Stopped});
}

// Output written while the run goes names the outcome before the trains on the strength of
// endsAllFound: a train that needs no new gear comes only from a run that ends AllFound.
TEST(RecordRun, ATrainWithoutNewGearSettlesTheOutcome) {
    // Each case runs through recordRun with a DroppedReport. The record and the listener must
    // agree on the outcome, a train for which endsAllFound holds must appear exactly in the
    // AllFound runs, and such runs carry no messages.
    const struct {
        std::string_view name;
        FormState state;
        RunOutcome outcome;
    } cases[] = {
        {"design values", withEdits({}), RunOutcome::AllFound},
        {"fixed", withEdits({}, true), RunOutcome::AllFound},
        {"five examples", withEdits({{Text3, u"31.7"}, {Text4, u"0.0005"}}),
         RunOutcome::FiveExamples},
        {"no setting", withEdits({{Text2(0), u""}}), RunOutcome::TriedUpTo200},
        {"no spindle-side gear", withEdits({{Text1(0), u""}}), RunOutcome::NoSpindleGear},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingListener listener;
        DroppedReport dropped;
        const RunRecord record = recordRun(c.state, dropped, &listener);
        EXPECT_EQ(record.outcome, c.outcome);
        EXPECT_EQ(listener.outcomes, std::vector{c.outcome});
        const bool settled = std::ranges::any_of(listener.trains, endsAllFound);
        EXPECT_EQ(settled, record.outcome == RunOutcome::AllFound);
        if (settled) {
            EXPECT_TRUE(record.messages.empty());
        }
    }
    RecordingListener none;
    DroppedReport dropped;
    // The no-spindle-gear run records its one message, converted to UTF-8.
    EXPECT_EQ(recordRun(withEdits({{Text1(0), u""}}), dropped, &none).messages,
              std::vector<std::string>{utf16ToUtf8(kNoSpindleGearMessage)});
}

} // namespace
} // namespace calc
