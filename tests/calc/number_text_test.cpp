/*
 * Tests the text-to-number and number-to-text rules. ParseNumber reads the number at the start of
 * a text, whatever follows it and whatever the process locale. numberPrefix gives the decimal that
 * this reading rounded, FormatNumber writes numbers in the report's form, and RoundTo4 rounds to
 * four decimals. Cases cover blanks inside numbers, overflow and underflow, ties decided by digits
 * far out, decimal-comma locales and the exponent forms of the output.
 */
#include <clocale>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "calc/number_text.h"
#include "tests/support/row_name.h"

namespace calc {
namespace {

const double kInf = std::numeric_limits<double>::infinity();

struct ParseCase {
    std::u16string text;
    double value;
};

TEST(ParseNumber, LeadingNumberRule) {
    // Spaces, tabs and LF are skipped anywhere in the number, but CR is not, and the number ends
    // at the first character that cannot continue it. An exponent without digits is dropped,
    // overflow gives infinity and underflow gives zero. Full-width digits, hex forms and D
    // exponents read nothing past their first ASCII digits.
    const ParseCase cases[] = {
        {u"", 0},
        {u" 12", 12},
        {u"1 2", 12},
        {u"\t1\n2 ", 12},
        {u"1.5E1", 15},
        {u"1.5e+1", 15},
        {u"15e-1", 1.5},
        {u"0.01", 0.01},
        {u"1,5", 1},
        {u"-3", -3},
        {u"+4", 4},
        {u".5", 0.5},
        {u"5.", 5},
        {u"-.25", -0.25},
        {u"12abc", 12},
        {u"abc12", 0},
        {u".", 0},
        {u"-", 0},
        {u"+-1", 0},
        {u"1.2.3", 1.2},
        {u"2e", 2},
        {u"2e+", 2},
        {u"2E3x", 2000},
        {u"1e0400", kInf},
        {u"1e400", kInf},
        {u"1E400", kInf},
        {u"1 E 4 0 0", kInf},
        {u"-1E-400", -0.0},
        {u"-1e400", -kInf},
        {u"1e-400", 0},
        {u"0e999999999999", 0},
        {u"\r12", 0},
        {u"１２", 0},
        {u"0x1A", 0},
        {u"1D2", 1},
        {u"&H10", 0},
        {std::u16string(u"38\0x", 4), 38},
        {u"1e308", 1e308},
        {u"4.9e-324", 4.9e-324},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(test::rowName(c.text));
        double value = ParseNumber(c.text);
        EXPECT_EQ(value, c.value);
    }
}

TEST(ParseNumber, NegativeZeroAndHugeTexts) {
    EXPECT_TRUE(std::signbit(ParseNumber(u"-0")));
    EXPECT_EQ(ParseNumber(std::u16string(10000, u'9')), kInf);
    // 10000 zeros after the point and then a 1 make 1e-10001, and the exponent 10000 brings that
    // back to exactly 0.1.
    EXPECT_EQ(ParseNumber(u"0." + std::u16string(10000, u'0') + u"1e10000"), 1e-1);
    EXPECT_EQ(ParseNumber(std::u16string(1 << 20, u' ') + u"7"), 7);
}

// Past the 767th significant digit only whether a digit is not 0 can matter: these decimals lie
// on, or a hair beyond, the boundary between the roundings of two neighbouring doubles.
TEST(ParseNumber, DigitsFarOutStillDecideTheRounding) {
    const std::u16string halfwayAfterOne =
        u"1.00000000000000011102230246251565404236316680908203125";
    // One more than 2^53, halfway between 2^53 and 2^53 + 2; the tie goes to the even 2^53 unless
    // some later digit is nonzero.
    const std::u16string halfwayAfter2To53 = u"9007199254740993";
    const std::u16string zeros(1'000'000, u'0');
    const double afterOne = std::nextafter(1.0, 2.0);
    const std::pair<std::u16string, double> cases[] = {
        {halfwayAfterOne, 1.0},
        {halfwayAfterOne + zeros, 1.0},
        {halfwayAfterOne + zeros + u"1", afterOne},
        {halfwayAfterOne + u" 0 0" + zeros + u"1 0", afterOne},
        {u"-" + halfwayAfterOne + zeros + u"1e0", -afterOne},
        {halfwayAfter2To53, 9007199254740992.0},
        {halfwayAfter2To53 + u"." + zeros + u"1", 9007199254740994.0},
        {halfwayAfter2To53 + zeros + u"1e-1000001", 9007199254740994.0},
        {halfwayAfter2To53 + zeros + u"e-1000000", 9007199254740992.0},
        {u"0." + zeros + u"1e1000000", 0.1},
        {u"0." + zeros + u"1e+" + zeros + u"1000000", 0.1},
        {u"1e" + zeros + u"400", kInf},
        {u"1e-" + std::u16string(30, u'9'), 0.0},
    };
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(test::rowName(text.substr(0, 60)));
        EXPECT_EQ(ParseNumber(text), value);
    }
}

// The decimal that exact readings start from is the one ParseNumber rounded.
TEST(numberPrefix, IsTheDecimalParseNumberReads) {
    // The prefix drops a plus sign and blanks, lowercases the exponent mark and leaves out an
    // exponent without digits, so "2e+" gives "2".
    const std::pair<std::u16string, std::string> cases[] = {
        {u"", ""},          {u"abc12", ""},          {u"+4", "4"},
        {u"-.25", "-.25"},  {u"1 E 4 0 0", "1e400"}, {u"2e+", "2"},
        {u"2E-3x", "2e-3"}, {u"1.2.3", "1.2"},
    };
    for (const auto& [text, prefix] : cases)
        EXPECT_EQ(numberPrefix(text), prefix) << prefix;
}

TEST(ParseNumber, IgnoresTheProcessLocale) {
    const char* commaLocales[] = {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE.utf8", "fr_FR.utf8"};
    const char* chosen = nullptr;
    for (const char* name : commaLocales)
        if (std::setlocale(LC_ALL, name)) {
            chosen = name;
            break;
        }
    // Without such a locale the test has nothing to show and is skipped.
    if (!chosen)
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(ParseNumber(u"0.01"), 0.01);
    EXPECT_EQ(ParseNumber(u"1,5"), 1);
    EXPECT_EQ(FormatNumber(27.0012), u" 27.0012");
    EXPECT_EQ(FormatNumber(1e20), u" 1E+20");
    // Setting the C locale back keeps the change from reaching later tests.
    std::setlocale(LC_ALL, "C");
}

struct FormatCase {
    double value;
    std::u16string text;
};

TEST(FormatNumber, ReportForms) {
    // Numbers that are not negative start with a space, and a zero before the point is left out.
    // At most 15 significant digits are written, and values from 1e15 up or below 1e-4 use an
    // exponent of at least two digits. So 999999999999999.9 rounds to 15 digits and becomes 1E+15,
    // and -0.0 prints as " 0".
    const FormatCase cases[] = {
        {12, u" 12"},
        {27.0012, u" 27.0012"},
        {0.0012, u" .0012"},
        {-0.0004, u"-.0004"},
        {0, u" 0"},
        {-0.0, u" 0"},
        {12.5, u" 12.5"},
        {100, u" 100"},
        {1.0 / 3, u" .333333333333333"},
        {2.0 / 3, u" .666666666666667"},
        {123456789012345, u" 123456789012345"},
        {999999999999999.9, u" 1E+15"},
        {1e15, u" 1E+15"},
        {-2.5e20, u"-2.5E+20"},
        {1e308, u" 1E+308"},
        {0.0001, u" .0001"},
        {0.00001, u" 1E-05"},
        {-1.25e-7, u"-1.25E-07"},
        {4.9e-324, u" 4.94065645841247E-324"},
        {kInf, u" INF"},
        {-kInf, u"-INF"},
        {std::nan(""), u" NAN"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(test::rowName(c.value));
        EXPECT_EQ(FormatNumber(c.value), c.text);
    }
}

TEST(RoundTo4, HalvesRoundUpward) {
    // Halves go toward positive infinity: -0.00005 becomes 0 and -0.00015 becomes -0.0001, while
    // 0.00005 becomes 0.0001.
    const double cases[][2] = {
        {27.00124, 27.0012}, {-0.00126, -0.0013}, {-0.00005, 0},  {-0.00015, -0.0001},
        {0.00005, 0.0001},   {26.99166, 26.9917}, {1e300, 1e300}, {kInf, kInf},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(test::rowName(c[0]));
        EXPECT_EQ(RoundTo4(c[0]), c[1]);
    }
    // Rounded values must also print with no leftover binary digits.
    EXPECT_EQ(FormatNumber(RoundTo4(27.00124)), u" 27.0012");
    EXPECT_EQ(FormatNumber(RoundTo4(-0.00126)), u"-.0013");
}

} // namespace
} // namespace calc
