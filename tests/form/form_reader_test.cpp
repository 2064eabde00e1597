/*
 * Tests for form::readForm, which reads NAME=TEXT lines over a calc::FormState and reports the
 * first bad line by its number. readAccepted starts from a default FormState, so boxes the content
 * does not name keep their design values. The cases cover text taken as typed, line ends, byte
 * order marks, comments, check boxes and the wording of each refusal.
 */
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "form/form_reader.h"

namespace {

// The design values with `content` read over them; fails the test if the reader rejects it.
calc::FormState readAccepted(std::string_view content) {
    // A default FormState holds the design values, such as "84" in Text1(1).
    calc::FormState state;
    const result::Expected<void> read = form::readForm(state, content);
    EXPECT_TRUE(read.has_value()) << read.error();
    return state;
}

TEST(FormReader, TextIsEverythingAfterTheFirstEqualsAsTyped) {
    // "\r\r\n" is two line ends, a lone CR and then a CRLF, so an empty line follows Text2(8).
    const calc::FormState state =
        readAccepted("Text3= 31.7 \n"
                     "Text4=a=b\r\n"
                     "Text1(0)=\n"
                     "Text5(1)=\xEF\xBC\x93\xEF\xBC\x98\n" // full-width 38
                     "Text2(8)=8\r\r\n"
                     "Text1(25)=200");
    EXPECT_EQ(state.text3, u" 31.7 ");
    EXPECT_EQ(state.text4, u"a=b");
    EXPECT_EQ(state.text1[0], u"");
    EXPECT_EQ(state.text5[1], u"３８");
    EXPECT_EQ(state.text2[8], u"8");    // a lone CR ends a line, as LF and CRLF do
    EXPECT_EQ(state.text1[25], u"200"); // a last line without a line end counts
    EXPECT_EQ(state.text1[1], u"84");   // boxes not named keep their design values
}

TEST(FormReader, SkipsByteOrderMarkBlankLinesAndComments) {
    // The byte order mark is skipped only at the very start. "# Text3=1" and "#Text3=3" are
    // comments, and the line of a blank and a tab counts as blank, so only Text3=2 applies.
    const calc::FormState state = readAccepted("\xEF\xBB\xBF# Text3=1\r\n"
                                               "\r\n"
                                               " \t\n"
                                               "\n"
                                               "Text3=2\n"
                                               "#Text3=3\n");
    EXPECT_EQ(state.text3, u"2");
}

TEST(FormReader, CheckBoxTakesZeroOrOneAndLaterLinesWin) {
    // The later Check1=0 clears the box set by Check1=1.
    EXPECT_TRUE(readAccepted("Check1=1\n").check1);
    EXPECT_FALSE(readAccepted("Check1=1\nCheck1=0\n").check1);
    EXPECT_EQ(readAccepted("Text3=1\nText3=2\n").text3, u"2");
}

TEST(FormReader, RejectsTheFirstBadLineByNumber) {
    struct Case {
        const char* name;
        std::string_view content;
        std::string_view error;
    };
    const Case cases[] = {
        {"unknown name", "Text3=1\nText9=2\n", "line 2: unknown control name \"Text9\""},
        {"lines counted with blanks and comments", "# c\r\n\r\nText3\r\n",
         "line 3: no \"=\" in \"Text3\", expected NAME=TEXT"},
        {"blank before name", " Text3=1", "line 1: unknown control name \" Text3\""},
        {"name in other case", "text3=1", "line 1: unknown control name \"text3\""},
        {"index past the array", "Text1(26)=1", "line 1: unknown control name \"Text1(26)\""},
        {"no name", "=1", "line 1: unknown control name \"\""},
        {"byte order mark after the start", "Text3=1\n\xEF\xBB\xBFText4=1",
         "line 2: unknown control name \"\xEF\xBB\xBFText4\""},
        {"check box 2", "Check1=2", "line 1: Check1 takes 0 or 1, not \"2\""},
        {"check box with blank", "Check1= 1", "line 1: Check1 takes 0 or 1, not \" 1\""},
        {"check box empty", "Check1=", "line 1: Check1 takes 0 or 1, not \"\""},
        {"control character shown escaped", "Check1=1\t\x0B\r\n",
         "line 1: Check1 takes 0 or 1, not \"1\\x09\\x0B\""},
        {"lines ended by a lone CR", "Text3=1\rText9=2\r",
         "line 2: unknown control name \"Text9\""},
        {"line ends mixed", "Text3=1\n# c\r\n\r\n\rText9=2",
         "line 5: unknown control name \"Text9\""},
        {"report box", "Text3=1\nText6=x", "line 2: Text6 is the report, not an input"},
        {"cut UTF-8 sequence", "Text3=1\nText4=\xE8\xAA\n", "line 2: not valid UTF-8"},
        {"bad byte in the name", "Text\xFF=1", "line 1: not valid UTF-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calc::FormState state;
        // Each case starts from a fresh state, so no earlier case's lines carry over.
        const result::Expected<void> read = form::readForm(state, c.content);
        ASSERT_FALSE(read.has_value());
        EXPECT_EQ(read.error(), c.error);
    }
}

} // namespace
