/*
 * Tests reading pitch targets and chart requests. parseTarget turns text such as 19tpi or m1.5
 * into a Target. targetLead converts it to the lathe's unit and multiplies by starts, and
 * exactTargetLead gives the same lead as a fraction for all but module and diametral pitch.
 * parseTolerance, parseLength and addPitchList are checked too, including the wording of their
 * errors.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "chart/exact_lead.h"
#include "chart/request.h"
#include "chart/target.h"
#include "form/shortest_number.h"

namespace chart {
namespace {

// exactLead is compared with the text mpq_class::get_str gives, such as "3/2".
struct ConversionCase {
    const char* target;
    LengthUnit unit;
    int starts;
    const char* pitchText; // the shortest text of the lead, worked out independently
    const char* exactLead; // "" for π-based leads
};

constexpr LengthUnit kMm = LengthUnit::Millimetre;
constexpr LengthUnit kIn = LengthUnit::Inch;

// Each row: 25.4/t, 1/t, p/25.4, x*25.4, π·m, π·m/25.4, 25.4·π/d, π/d, and starts.
TEST(Target, ConvertsToTheLathesUnitByTheFixedFormulas) {
    // Worked example: 13tpi on a metric lathe with 3 starts is 3 × 25.4 / 13 = 381/65 ≈ 5.8615 mm,
    // and 1.5mm on an inch lathe is 1.5 / 25.4 = 15/254.
    const ConversionCase cases[] = {
        {"1.5", kMm, 1, "1.5", "3/2"},
        {"1.5mm", kIn, 1, "0.05905511811023623", "15/254"},
        {"19tpi", kMm, 1, "1.3368421052631578", "127/95"},
        {"19TPI", kIn, 1, "0.05263157894736842", "1/19"},
        {"4.5tpi", kMm, 1, "5.644444444444444", "254/45"},
        {"0.0625in", kMm, 1, "1.5875", "127/80"},
        {"0.0625in", kIn, 1, "0.0625", "1/16"},
        {"m1.5", kMm, 1, "4.71238898038469", ""},
        {"m1.5", kIn, 1, "0.18552712521199566", ""},
        {"24dp", kMm, 1, "3.3248522250491974", ""},
        {"24DP", kIn, 1, "0.1308996938995747", ""},
        {"m1.5", kMm, 2, "9.42477796076938", ""},
        {"13tpi", kMm, 3, "5.861538461538461", "381/65"},
    };
    // The two m1.5 rows on a metric lathe show starts multiplying the lead: 4.712 for one start,
    // 9.425 for two.
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(c.target);
        const result::Expected<Target> target = parseTarget(c.target);
        ASSERT_TRUE(target) << target.error();
        EXPECT_EQ(form::shortestNumber(targetLead(*target, c.unit, c.starts)), c.pitchText);
        const std::optional<mpq_class> exact = exactTargetLead(*target, c.unit, c.starts);
        // A lead with π in it has no fraction, so its row expects the empty text.
        EXPECT_EQ(exact ? exact->get_str() : "", c.exactLead);
    }
}

TEST(Target, RejectsWhatIsNotAPitch) {
    // Reasons are matched as substrings of the error. An uppercase M does not start a module,
    // though TPI and DP are accepted in capitals. 1e3 has no exponent form, so e3 is read as its
    // unit.
    const std::pair<const char*, const char*> cases[] = {
        {"19tpx", "unknown unit \"tpx\""},
        {"-1.5", "positive"},
        {"0", "positive"},
        {"0.0dp", "positive"},
        {"M1.5", "not a number"},
        {"m1.5mm", "module takes no unit"},
        {"", "not a number"},
        {"1.2.3", "not a number"},
        {"1e3", "unknown unit \"e3\""},
        {"0.00000000000000000000000000000000000000000000000000000"
         "000000000000000000000000000000000000000000000000000000"
         "000000000000000000000000000000000000000000000000000000"
         "000000000000000000000000000000000000000000000000000000"
         "000000000000000000000000000000000000000000000000000000"
         "000000000000000000000000000000000000000000000000000001",
         "out of range"},
    };
    for (const auto& [text, reason] : cases) {
        const result::Expected<Target> target = parseTarget(text);
        ASSERT_FALSE(target) << text;
        EXPECT_NE(target.error().find(reason), std::string::npos) << text << ": " << target.error();
    }
}

TEST(Request, ToleranceAndLengths) {
    // The percent sign marks a relative tolerance, but the value keeps the number as typed, 0.1,
    // not 0.001.
    const result::Expected<Tolerance> relative = parseTolerance("0.1%");
    ASSERT_TRUE(relative);
    EXPECT_TRUE(relative->relative);
    EXPECT_EQ(relative->value, 0.1);
    const result::Expected<Tolerance> absolute = parseTolerance("0.002");
    ASSERT_TRUE(absolute);
    EXPECT_FALSE(absolute->relative);
    EXPECT_FALSE(parseTolerance("-1"));
    EXPECT_FALSE(parseTolerance("1e-3"));
    // parseLength returns the length in the unit passed: 1in on a metric lathe is 25.4, and a bare
    // 30 is taken in that unit.
    EXPECT_EQ(parseLength("1in", LengthUnit::Millimetre).value_or(0), 25.4);
    EXPECT_EQ(parseLength("25.4mm", LengthUnit::Inch).value_or(0), 1.0);
    EXPECT_EQ(parseLength("30", LengthUnit::Millimetre).value_or(0), 30.0);
    const result::Expected<double> zero = parseLength("0", LengthUnit::Millimetre);
    ASSERT_FALSE(zero);
    EXPECT_EQ(zero.error(), "takes a positive length, optionally with mm or in, not \"0\"");
}

TEST(Request, PitchListNamesTheItemAtFault) {
    ChartRequest request;
    // Items are split at commas, trimmed, and kept in the order given.
    EXPECT_TRUE(addPitchList(request, " 19tpi , m1.5,24dp"));
    ASSERT_EQ(request.items.size(), 3u);
    EXPECT_EQ(request.items[1].designation, "m1.5");
    EXPECT_EQ(request.items[1].target.kind, PitchKind::Module);
    const result::Expected<void> added = addPitchList(request, "1.5,2furlong");
    ASSERT_FALSE(added);
    EXPECT_EQ(added.error(), "item \"2furlong\": unknown unit \"furlong\" (use mm, in, tpi, dp, "
                             "or m before a module)");
    // A control character in the item shows escaped, so that the error stays one line.
    const result::Expected<void> escaped = addPitchList(request, "3\nmm");
    ASSERT_FALSE(escaped);
    EXPECT_TRUE(escaped.error().starts_with("item \"3\\x0Amm\": unknown unit \"\\x0Amm\""))
        << escaped.error();
}

} // namespace
} // namespace chart
