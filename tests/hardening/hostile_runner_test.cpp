// Absurd and hostile input to the runner through --form and --set: either a run with its report
// (exit 0, or 2 for the message) or one clear line of error and exit 64, never a crash.

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "calc/texts.h"
#include "calc/utf.h"
#include "cli/exit_status.h"
#include "cli/run_main.h"

namespace cli {
namespace {

struct Outcome {
    int exit = -1;
    std::string out;
    std::string err;
};

// The runner without the process: the arguments after the program name and the bytes of
// standard input.
Outcome runRunner(const std::vector<std::string>& args, const std::string& input = {}) {
    const std::vector<std::string_view> views(args.begin(), args.end());
    std::istringstream standardInput(input);
    std::ostringstream out;
    std::ostringstream err;
    Outcome outcome;
    outcome.exit = runMain(views, standardInput, out, err, output::Language::English);
    outcome.out = out.str();
    outcome.err = err.str();
    return outcome;
}

// A rejected input gets one line, without raw control characters, in valid UTF-8.
void expectOneLineError(const Outcome& outcome, const std::string& naming) {
    EXPECT_EQ(outcome.exit, kExitBadInput);
    EXPECT_TRUE(outcome.out.empty());
    EXPECT_NE(outcome.err.find(naming), std::string::npos) << outcome.err;
    ASSERT_TRUE(outcome.err.ends_with('\n')) << outcome.err;
    const std::string_view line(outcome.err.data(), outcome.err.size() - 1);
    for (const char c : line)
        EXPECT_TRUE(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) << outcome.err;
    EXPECT_TRUE(calc::utf8ToUtf16(outcome.err).has_value()) << outcome.err;
}

const std::string kHeaderStart = "加工ピッチ:";
const std::string kSurrogate = "\xED\xA0\x80"; // U+D800 written as UTF-8, which is not UTF-8

TEST(HostileRunner, ReportsForAbsurdValues) {
    const std::string nul(1, '\0');
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string input;
        std::string inReport;
    };
    const Case cases[] = {
        {"10000 nines", {"--set", "Text3=" + std::string(10000, '9')}, {}, "ありません。\r\n"},
        // The named options refuse what is not a plain positive number; a box takes any text.
        {"1e308 and 1e-320", {"--set", "Text3=1e308", "--set", "Text4=1e-320"}, {}, "試みましたが"},
        {"1e400 gear",
         {"--form", "-"},
         "Text1(2)=1e400\nText1(3)=120\nText1(4)=108\nText1(5)=56\nText1(6)=\n",
         "これで全部です"},
        {"control characters", {"--set", "Text5(0)=\x01\x1b"}, {}, "\r\n58/"},
        {"NUL bytes in a form",
         {"--form", "-"},
         "Text3=27" + nul + "x\nText5(0)=" + nul,
         "\r\n58/"},
        {"megabyte in a form", {"--form", "-"}, "Text3=27" + std::string(1 << 20, 'x'), "xx  誤差"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = runRunner(c.args, c.input);
        EXPECT_EQ(outcome.exit, kExitCompleted);
        EXPECT_TRUE(outcome.out.starts_with(kHeaderStart));
        EXPECT_NE(outcome.out.find(c.inReport), std::string::npos);
        EXPECT_TRUE(outcome.err.empty());
    }
}

TEST(HostileRunner, EveryBoxEmptyOrZero) {
    std::string empty;
    std::string zero;
    for (const char* box : {"Text1(", "Text2(", "Text5("}) {
        for (int i = 0; i < (box[4] == '1' ? 26 : box[4] == '2' ? 9 : 3); ++i) {
            empty += box + std::to_string(i) + ")=\n";
            zero += box + std::to_string(i) + ")=0\n";
        }
    }
    empty += "Text3=\nText4=\n";
    zero += "Text3=0\nText4=0\n";
    const Outcome noBox = runRunner({"--form", "-"}, empty);
    EXPECT_EQ(noBox.exit, kExitMessage);
    EXPECT_EQ(noBox.err, calc::utf16ToUtf8(calc::kNoSpindleGearMessage) + "\n");
    const Outcome zeroBox = runRunner({"--form", "-"}, zero);
    EXPECT_EQ(zeroBox.exit, kExitCompleted);
    EXPECT_TRUE(zeroBox.out.ends_with("ひとつ増やして実行してみてください。\r\n"));
}

TEST(HostileRunner, RejectsWhatIsNotUtf8OrNotAControl) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string input;
        std::string naming;
    };
    const Case cases[] = {
        {"lone surrogate in --set", {"--set", "Text3=27" + kSurrogate}, {}, "option --set"},
        {"lone surrogate in a named option", {"--spindle", kSurrogate}, {}, "option --spindle"},
        {"lone surrogate in a form", {"--form", "-"}, "Text4=0\nText3=" + kSurrogate, "line 2"},
        {"control characters in a name", {"--set", "Text3\x1b[2J=1"}, {}, "\\x1B[2J"},
        {"NUL in a name", {"--form", "-"}, std::string("Text\0003=1", 8), "\\x00"},
        {"megabyte of binary", {"--form", "-"}, std::string(1 << 20, '\xFF'), "line 1"},
        {"10000 digits in a lathe file",
         {"chart", "all", "--lathe", "-"},
         "module=" + std::string(10000, '9'),
         "line 1"},
        {"megabyte name in a form", {"--form", "-"}, std::string(1 << 20, 'x') + "=1", "line 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = runRunner(c.args, c.input);
        expectOneLineError(outcome, c.naming);
        // A value is named by its start, not repeated whole.
        EXPECT_LT(outcome.err.size(), 200U);
    }
}

// An option or a path that is not UTF-8 is shown with such bytes escaped, so the error line
// stays UTF-8.
TEST(HostileRunner, ErrorLinesStayUtf8) {
    expectOneLineError(runRunner({"--\xFF"}), "unknown option");
    expectOneLineError(runRunner({"--form", "/nonexistent/\xFF.form"}), "cannot read");
}

} // namespace
} // namespace cli
