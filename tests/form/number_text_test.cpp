#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "form/shortest_number.h"
#include "form/value_text.h"
#include "tests/support/row_name.h"

namespace {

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
        const std::string text = form::shortestNumber(c.value);
        EXPECT_EQ(text, c.text);
        double back = 0;
        std::from_chars(text.data(), text.data() + text.size(), back);
        EXPECT_EQ(back, c.value) << text;
        EXPECT_EQ(std::signbit(back), std::signbit(c.value)) << text;
    }
}

// The shortcuts for whole numbers and for numbers of up to four decimals against the general
// conversion, where each shortcut starts and stops: below and above 1, near 1000, 10000 and 1e9,
// an exponent for 1e+05 and 0.0001, and up to four decimals on both sides of 0.
TEST(ShortestNumber, WritesWhatTheGeneralConversionWrites) {
    auto general = [](double value) {
        std::array<char, 32> text;
        return std::string(text.data(),
                           std::to_chars(text.data(), text.data() + text.size(), value).ptr);
    };
    std::vector<double> values = {0.0001,         0.001, 0.9999,    1,     999, 999.5,
                                  1000,           9999,  10000,     1e5,   1e6, 123456789.1234,
                                  999999999.9999, 1e9,   1e9 + 0.5, 2.5e-5};
    for (int n = 0; n < 2'000'000; n += 7)
        values.push_back(n / 10000.0);
    for (int n = 0; n < 200'000; n += 3)
        values.push_back(n);
    // A failure shows the general conversion's text, which names the value.
    for (const double value : values) {
        ASSERT_EQ(form::shortestNumber(value), general(value));
        ASSERT_EQ(form::shortestNumber(-value), general(-value));
    }
}

TEST(ShortestNumber, NamesTheNonFiniteValues) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    EXPECT_EQ(form::shortestNumber(kInfinity), "Infinity");
    EXPECT_EQ(form::shortestNumber(-kInfinity), "-Infinity");
    EXPECT_EQ(form::shortestNumber(std::numeric_limits<double>::quiet_NaN()), "NaN");
}

TEST(PlainDecimal, ReadsDigitsWithOnePointOnly) {
    const struct {
        std::string_view text;
        std::optional<double> value;
    } cases[] = {
        {"3", 3},
        {"0.05", 0.05},
        {".5", 0.5},
        {"5.", 5},
        {"", std::nullopt},
        {".", std::nullopt},
        {"1.2.3", std::nullopt},
        {"-1", std::nullopt},
        {"1e3", std::nullopt},
        {" 1", std::nullopt},
        {"1mm", std::nullopt},
        {std::string_view("9", 1), 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(form::plainDecimal(c.text), c.value);
    }
    // Digits past a double's range read as nothing, not as infinity.
    EXPECT_EQ(form::plainDecimal(std::string(400, '9')), std::nullopt);
}

} // namespace
