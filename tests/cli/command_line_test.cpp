/*
 * Tests for cli::parseCommandLine, which turns an argument list, plus standard input when a form
 * is read from "-", into a cli::CommandLine holding the lathe's boxes, the output format and the
 * help and version flags. The helpers parse, parseAccepted and rejection each make one call and
 * record a test failure on the wrong outcome. They still return a default value, so the checks
 * after them run. The cases cover how options fill boxes, the gear list's limit, files against
 * options in order, --set, help and version, flags given values, formats and bytes that are not
 * UTF-8.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "cli/chart_command.h"
#include "cli/command_line.h"

namespace {

// What `args` ask for; fails the test if they are rejected.
cli::CommandLine parse(std::vector<std::string_view> args, std::string_view standardInput = {}) {
    // The text becomes standard input, which is read when an argument is "--form -".
    std::istringstream input{std::string(standardInput)};
    result::Expected<cli::CommandLine> commandLine = cli::parseCommandLine(args, input);
    EXPECT_TRUE(commandLine) << commandLine.error();
    // A default CommandLine keeps the caller's checks running once the failure is recorded.
    return commandLine ? std::move(*commandLine) : cli::CommandLine();
}

// The state `args` give; fails the test if they are rejected.
calc::FormState parseAccepted(std::vector<std::string_view> args,
                              std::string_view standardInput = {}) {
    cli::CommandLine commandLine = parse(std::move(args), standardInput);
    EXPECT_FALSE(commandLine.showHelp);
    // Only the boxes are returned; the format and flags are dropped.
    return commandLine.lathe.boxes;
}

// Why `args` are rejected; fails the test if they are not.
std::string rejection(std::vector<std::string_view> args) {
    std::istringstream input;
    const result::Expected<cli::CommandLine> commandLine = cli::parseCommandLine(args, input);
    EXPECT_FALSE(commandLine);
    return commandLine ? std::string() : commandLine.error();
}

TEST(CommandLine, NamedOptionsFillTheirBoxesAndEmptyTheRest) {
    // Blanks around entries are trimmed (" 40 " gives "40"), and an empty entry leaves its box
    // empty. In this call --existing fills Text1 from 0 and --gears follows from 2, so "127,,60"
    // lands in boxes 2, 3 and 4.
    const calc::FormState state =
        parseAccepted({"--existing", " 40 , 90 ", "--gears", "127,,60", "--settings=1.5,2",
                       "--spindle", ",58", "--pitch", " 3.5 ", "--tolerance=0"});
    EXPECT_EQ(state.text1[0], u"40");
    EXPECT_EQ(state.text1[1], u"90");
    EXPECT_EQ(state.text1[2], u"127");
    EXPECT_EQ(state.text1[3], u"");
    EXPECT_EQ(state.text1[4], u"60");
    for (std::size_t i = 5; i < state.text1.size(); ++i)
        EXPECT_EQ(state.text1[i], u"") << "Text1(" << i << ")";
    EXPECT_EQ(state.text2[0], u"1.5");
    EXPECT_EQ(state.text2[1], u"2");
    for (std::size_t i = 2; i < state.text2.size(); ++i)
        EXPECT_EQ(state.text2[i], u"") << "Text2(" << i << ")";
    EXPECT_EQ(state.text5[0], u"");
    EXPECT_EQ(state.text5[1], u"58");
    EXPECT_EQ(state.text5[2], u"");
    EXPECT_EQ(state.text3, u"3.5");
    EXPECT_EQ(state.text4, u"0");
}

TEST(CommandLine, GearListReachesTheLastBoxAndNoFurther) {
    const std::string gears =
        "12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33,34,35";
    // From Text1(2), the 24 entries 12 to 35 end at index 2 + 23 = 25.
    EXPECT_EQ(parseAccepted({"--gears", gears}).text1[25], u"35");
    EXPECT_EQ(rejection({"--gears", gears + ",36"}),
              "option --gears: takes at most 24 comma-separated entries, got 25");
}

TEST(CommandLine, FilesApplyFirstThenTheOptionsInTheirOrder) {
    const std::filesystem::path second =
        std::filesystem::path(testing::TempDir()) / "changegear_second.form";
    std::ofstream(second) << "Text1(0)=40\nText1(1)=90\n";

    // Trace: standard input sets Text3=0, Text4=0, Text1(0)=39 and Text2(0)=21. The second file
    // sets Text1(0)=40 and Text1(1)=90. The options then run in their order: Text3=1, Text4=x then
    // 0.5, existing 41 and 91, then Text1(1)=92. Text2(0) keeps 21 because no option names it.
    const calc::FormState state =
        parseAccepted({"--set", "Text3=1", "--form", "-", "--set", "Text4=x", "--tolerance", "0.5",
                       "--form", second.string(), "--existing", "41,91", "--set", "Text1(1)=92",
                       "--fixed", "--free", "--set", "Check1=1"},
                      "Text3=0\nText4=0\nText1(0)=39\nText2(0)=21\n");
    EXPECT_EQ(state.text3, u"1");
    EXPECT_EQ(state.text4, u"0.5");
    EXPECT_EQ(state.text2[0], u"21");
    EXPECT_EQ(state.text1[0], u"41");
    EXPECT_EQ(state.text1[1], u"92");
    EXPECT_TRUE(state.check1);
    std::filesystem::remove(second);
}

TEST(CommandLine, SetTakesNameAndTextFromOneArgument) {
    // The name ends at the first "=" after --set=, so the rest, "a=b", is the text; a blank after
    // it is kept as typed.
    EXPECT_EQ(parseAccepted({"--set=Text3=a=b"}).text3, u"a=b");
    EXPECT_EQ(parseAccepted({"--set", "Text5(2)= 60"}).text5[2], u" 60");
}

TEST(CommandLine, HelpEndsTheReading) {
    for (std::string_view help : {"--help", "-h"}) {
        // The form file before help is never opened, and the unknown option after it is never
        // rejected.
        const cli::CommandLine commandLine = parse({"--form", "/nonexistent", help, "--bogus"});
        EXPECT_TRUE(commandLine.showHelp) << help;
    }
}

TEST(CommandLine, VersionEndsTheReadingLikeHelp) {
    // Whichever of --version and --help comes first is the only one set.
    const cli::CommandLine version = parse({"--form", "/nonexistent", "--version", "--help"});
    EXPECT_TRUE(version.showVersion);
    EXPECT_FALSE(version.showHelp);
    EXPECT_FALSE(parse({"--help", "--version"}).showVersion);
    EXPECT_EQ(rejection({"--version=1"}), "option --version takes no value");
}

// The runner and the subcommands read through one option reader, each keeping its own wording.
TEST(CommandLine, EachCommandRefusesAValueOnAFlagInItsOwnWords) {
    EXPECT_EQ(rejection({"--help=1"}), "option --help takes no value");
    EXPECT_EQ(rejection({"--only-fitting=1"}), "option --only-fitting takes no value");
    std::istringstream input;
    const auto chart = [&input](std::vector<std::string_view> args) {
        return cli::parseChartCommand(args, input);
    };
    // The chart command's --all words its refusal with a colon, while its --fixed uses the
    // runner's wording.
    EXPECT_EQ(chart({"me", "--all=1"}).error(), "option --all: takes no value");
    EXPECT_EQ(chart({"me", "--fixed=1"}).error(), "option --fixed takes no value");
    // Here a value on --help is still taken as help, and the unknown option after it is not
    // reached.
    const result::Expected<cli::ChartCommand> help = chart({"--help=1", "--bogus"});
    EXPECT_TRUE(help && help->showHelp);
}

TEST(CommandLine, FormatDefaultsToTextAndTheLastOneCounts) {
    EXPECT_EQ(parse({}).format, output::Format::Text);
    EXPECT_EQ(parse({"--format", "csv"}).format, output::Format::Csv);
    // The last --format counts, even with other options between.
    EXPECT_EQ(parse({"--format=csv", "--pitch", "5", "--format", "json"}).format,
              output::Format::Json);
    EXPECT_EQ(parse({"--format", "json", "--format=text"}).format, output::Format::Text);
    // Format names are matched case by case, so "JSON" is refused.
    EXPECT_EQ(rejection({"--format", "JSON"}),
              "option --format: takes text, json or csv, not \"JSON\"");
    EXPECT_EQ(rejection({"--format"}), "option --format needs a value");
}

TEST(CommandLine, RejectsValuesThatAreNotUtf8) {
    // 0xFF never occurs in UTF-8, and 0xC3 opens a two-byte sequence that the value cuts off.
    EXPECT_EQ(rejection({"--pitch", "3\xFF"}), "option --pitch: not valid UTF-8");
    EXPECT_EQ(rejection({"--gears", "60,\xC3"}), "option --gears: not valid UTF-8");
    EXPECT_EQ(rejection({"--set", "Text3=\xFF"}), "option --set: not valid UTF-8");
}

} // namespace
