/*
 * Turns the decimal text of boxes and lathe-file pitches into exact rationals, and rounds
 * rationals back to the double nearest them. exactDecimal reads sign, digits, one point and an
 * optional exponent as digits·10^scale. exactBoxValue checks that result against the double
 * calc::ParseNumber reads, so overflow or underflow gives nothing. exactSetting prefers a lathe
 * file's given pitch while the box still holds that entry's text, converting units through the
 * exact 127/5 mm to the inch.
 */
#include "train_search/exact_values.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "calc/number_text.h"

namespace train_search {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// "[+-]digits" as a number, saturating far beyond any double's exponent.
std::optional<long long> exponentOf(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    long long exponent = 0;
    for (const char c : text) {
        if (!isDigit(c))
            return std::nullopt;
        // Digits past a billion are still checked but no longer added, so a long exponent stays
        // near 1e10 instead of overflowing long long; exactDecimal's ±310 bound then rejects it.
        if (exponent < 1'000'000'000)
            exponent = exponent * 10 + (c - '0');
    }
    return negative ? -exponent : exponent;
}

mpz_class powerOfTen(long long exponent) {
    mpz_class power;
    // As called, `exponent` is never negative: exactDecimal passes `scale` or `-scale` by its
    // sign.
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(exponent));
    return power;
}

// The inch in millimetres, exactly.
mpq_class millimetresPerInch() {
    return mpq_class(127, 5);
}

} // namespace

std::optional<mpq_class> exactDecimal(std::string_view ascii) {
    const bool negative = !ascii.empty() && ascii.front() == '-';
    if (negative)
        ascii.remove_prefix(1);
    // Without an exponent mark, substr(0, npos) takes the whole text; "1e" reaches exponentOf with
    // nothing after the mark and is rejected.
    const std::size_t exponentMark = ascii.find_first_of("eE");
    std::string digits;
    long long fractionDigits = 0;
    bool point = false;
    for (const char c : ascii.substr(0, exponentMark)) {
        // A second point falls to the else branch and rejects the text.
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
    if (exponentMark != std::string_view::npos) {
        const std::optional<long long> read = exponentOf(ascii.substr(exponentMark + 1));
        if (!read)
            return std::nullopt;
        exponent = *read;
    }
    // Leading zeros are dropped so magnitude counts significant digits only: "0.00250" keeps
    // "250", fractionDigits 5, scale -5, magnitude 3-5 = -2, value 250/100000, reduced to 1/400.
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return mpq_class(0);
    digits.erase(0, first);
    const long long scale = exponent - fractionDigits;
    const long long magnitude = static_cast<long long>(digits.size()) + scale;
    // Past about 10^±310 no double holds the value, and the bound also keeps powerOfTen small.
    if (magnitude > 310 || magnitude < -310)
        return std::nullopt;
    mpq_class value{mpz_class(digits, 10)};
    if (scale >= 0)
        value *= powerOfTen(scale);
    else
        value /= powerOfTen(-scale);
    value.canonicalize();
    return negative ? mpq_class(-value) : value;
}

std::optional<mpq_class> exactBoxValue(std::u16string_view text) {
    const double rounded = calc::ParseNumber(text);
    if (!std::isfinite(rounded))
        return std::nullopt;
    // ParseNumber gives the double the calculation uses; the exact value is read from the same
    // leading number text.
    std::optional<mpq_class> value = exactDecimal(calc::numberPrefix(text));
    // A nonzero decimal that the calculation holds as zero underflowed: it has no exact reading.
    if (value && rounded == 0 && *value != 0)
        return std::nullopt;
    return value;
}

std::optional<mpq_class> exactGivenPitch(const lathe::GivenPitch& pitch, lathe::LengthUnit unit) {
    const std::optional<mpq_class> number = exactDecimal(pitch.number);
    if (!number || *number == 0)
        return std::nullopt;
    const bool mm = unit == lathe::LengthUnit::Millimetre;
    switch (pitch.unit) {
    case lathe::PitchUnit::FileUnit:
        return number;
    case lathe::PitchUnit::Millimetre:
        // Conversions go through the exact 127/5: 1.27 mm in an inch file is 1.27·5/127 = 1/20 in.
        return mm ? *number : mpq_class(*number / millimetresPerInch());
    case lathe::PitchUnit::Inch:
        return mm ? mpq_class(*number * millimetresPerInch()) : *number;
    case lathe::PitchUnit::Tpi:
        break;
    }
    // A TPI pitch is one inch over the count: 19 TPI in millimetres is (127/5)/19 = 127/95 mm.
    return mm ? mpq_class(millimetresPerInch() / *number) : mpq_class(1 / *number);
}

std::optional<mpq_class> exactSetting(int box, const std::u16string& text,
                                      const std::vector<lathe::GivenSetting>& givenSettings,
                                      lathe::LengthUnit unit) {
    // The first entry of this box with exactly this text wins; once the text is edited, the box's
    // own number is read instead.
    for (const lathe::GivenSetting& given : givenSettings)
        if (given.box == box && given.boxText == text)
            return exactGivenPitch(given.pitch, unit);
    return exactBoxValue(text);
}

double nearestDouble(const mpq_class& value) {
    const double truncated = value.get_d();
    // get_d truncates toward zero, so the value lies between `truncated` and the next double
    // outward.
    const double away = std::nextafter(truncated, value > 0 ? HUGE_VAL : -HUGE_VAL);
    // At the largest finite double the next one out is infinite, and it is never nearer than
    // `truncated`.
    if (value == 0 || !std::isfinite(away))
        return truncated;
    const mpq_class toTruncated = abs(value - mpq_class(truncated));
    const mpq_class toAway = abs(mpq_class(away) - value);
    if (toAway != toTruncated)
        return toAway < toTruncated ? away : truncated;
    // On an exact tie, the double whose lowest mantissa bit is 0 is the even one.
    return (std::bit_cast<std::uint64_t>(truncated) & 1) == 0 ? truncated : away;
}

} // namespace train_search
