#include <cmath>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "train_search/exact_values.h"

namespace train_search {
namespace {

std::string exactText(std::u16string_view text) {
    const std::optional<mpq_class> value = exactBoxValue(text);
    return value ? value->get_str() : "none";
}

// Box texts are the decimal fractions they read as; what the calculation holds as an infinity or
// an underflowed zero has no exact value, and no exponent asks for a huge number.
TEST(ExactValues, BoxTextsAsDecimalFractions) {
    const std::pair<std::u16string, std::string> cases[] = {
        {u"1.25", "5/4"},
        {u"25.4", "127/5"},
        {u"-.5", "-1/2"},
        {u" 1 2 7 teeth", "127"},
        {u"0.1", "1/10"},
        {u"1.5e2", "150"},
        {u"", "0"},
        {u"abc", "0"},
        {u"0e999999999", "0"},
        {u"1e400", "none"},
        {u"1e999999999", "none"},
        {u"1e99999999999999999999", "none"},
        {u"1e-400", "none"},
        {u"-1e-999999999", "none"},
        {u"1e-300", "1/1" + std::string(300, '0')},
    };
    for (const auto& [text, exact] : cases)
        EXPECT_EQ(exactText(text), exact) << exact;
}

// The nearest double, ties to even, where GMP's own conversion truncates towards zero.
TEST(ExactValues, NearestDouble) {
    const double one = 1;
    const double ulp = std::ldexp(1.0, -52);
    const mpz_class half = mpz_class(1) << 53; // 2^53: half an ulp of 1 is 1/2^53
    const auto fraction = [](const mpz_class& numerator, const mpz_class& denominator) {
        mpq_class value(numerator, denominator);
        value.canonicalize();
        return value;
    };
    const std::pair<mpq_class, double> cases[] = {
        {mpq_class(1, 10), 0.1},
        {mpq_class(-1, 10), -0.1},
        {mpq_class(1, 3), 1.0 / 3},
        {mpq_class(5, 4), 1.25},
        {mpq_class(0), 0},
        {1 + fraction(1, half), one},           // a tie: the even one
        {1 + fraction(3, half), one + 2 * ulp}, // a tie: the even one
        {1 + fraction(3, half + 1), one + ulp}, // just short of a tie
    };
    for (const auto& [value, nearest] : cases)
        EXPECT_EQ(nearestDouble(value), nearest) << value.get_str();
}

} // namespace
} // namespace train_search
