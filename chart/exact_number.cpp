/*
 * Reads decimal text as an exact rational. The text may have a leading minus, at most one point
 * and an exponent, and any other character gives none. exactBoxValue applies this to the numeric
 * prefix of a box's text only when calc::ParseNumber reads the text as finite.
 */
#include "chart/exact_number.h"

#include <cmath>

#include "calc/number_text.h"

namespace chart {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads "[+-]digits" into `exponent`, saturating far beyond any double's range.
bool readExponent(std::string_view text, long long& exponent) {
    // A lone sign with no digits is not an exponent.
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
        text.remove_prefix(1);
    if (text.empty())
        return false;
    exponent = 0;
    for (const char c : text) {
        if (!isDigit(c))
            return false;
        // Digits stop accumulating once the value reaches 10^12. Such an exponent still lies far
        // past the magnitude limit below, so it is rejected there.
        if (exponent < 1'000'000'000'000)
            exponent = exponent * 10 + (c - '0');
    }
    if (negative)
        exponent = -exponent;
    return true;
}

mpz_class powerOfTen(long long exponent) {
    mpz_class power;
    // Called with a nonnegative exponent only, bounded by the magnitude check.
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(exponent));
    return power;
}

} // namespace

std::optional<mpq_class> exactDecimal(std::string_view ascii) {
    const bool negative = !ascii.empty() && ascii.front() == '-';
    if (negative)
        ascii.remove_prefix(1);
    const std::size_t exponentMark = ascii.find_first_of("eE");
    std::string digits;
    long long fractionDigits = 0;
    bool point = false;
    for (const char c : ascii.substr(0, exponentMark)) {
        if (c == '.' && !point) {
            point = true;
        } else if (isDigit(c)) {
            digits += c;
            fractionDigits += point ? 1 : 0;
        } else {
            return std::nullopt;
        }
    }
    long long exponent = 0;
    if (exponentMark != std::string_view::npos &&
        !readExponent(ascii.substr(exponentMark + 1), exponent))
        return std::nullopt;
    const std::size_t first = digits.find_first_not_of('0');
    // All-zero digits give zero before the exponent's size is checked, so "0e999999" reads as 0.
    if (first == std::string::npos)
        return mpq_class(0);
    digits.erase(0, first);
    // The value lies in [10^(magnitude-1), 10^magnitude); doubles end near 1e-308 and 1e308.
    const long long scale = exponent - fractionDigits;
    // For "12.5e3": digits "125", one fraction digit and exponent 3 give scale 2 and magnitude 5.
    // The value 125 × 100 = 12500 lies in [10^4, 10^5).
    const long long magnitude = static_cast<long long>(digits.size()) + scale;
    // Values whose magnitude is beyond about ten orders past the double range are rejected rather
    // than built as huge integers.
    if (magnitude > 310 || magnitude < -310)
        return std::nullopt;
    mpq_class value(mpz_class(digits, 10));
    if (scale >= 0)
        value *= powerOfTen(scale);
    else
        value /= powerOfTen(-scale);
    if (negative)
        value = -value;
    return value;
}

std::optional<mpq_class> exactBoxValue(std::u16string_view text) {
    // Text the calculation cannot read as a finite number has no exact value either.
    const double rounded = calc::ParseNumber(text);
    if (!std::isfinite(rounded))
        return std::nullopt;
    std::optional<mpq_class> value = exactDecimal(calc::numberPrefix(text));
    // A nonzero decimal that the calculation holds as zero underflowed: the run did not use it.
    if (value && rounded == 0 && *value != 0)
        return std::nullopt;
    return value;
}

} // namespace chart
