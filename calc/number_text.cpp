#include "calc/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>

namespace calc {
namespace {

bool isDropped(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool isDigit(int c) {
    return c >= '0' && c <= '9';
}

// Reads the characters of `text` in order, skipping blanks, tabs and line feeds wherever they
// stand, so that a huge text costs only as much as its number prefix.
class NumberScanner {
public:
    explicit NumberScanner(std::u16string_view text) : m_text(text) {}

    // The next character that counts, or -1 at the end.
    int peek() {
        while (m_pos < m_text.size() && isDropped(m_text[m_pos]))
            ++m_pos;
        return m_pos < m_text.size() ? m_text[m_pos] : -1;
    }
    void take(std::string& ascii) { ascii.push_back(static_cast<char>(m_text[m_pos++])); }
    // Takes the digits that follow, dropped characters skipped; returns whether there was one.
    // Copies each run of digits at once: a box may hold megabytes of them.
    bool takeDigits(std::string& ascii) {
        bool taken = false;
        while (isDigit(peek())) {
            std::size_t end = m_pos;
            while (end < m_text.size() && isDigit(m_text[end]))
                ++end;
            std::size_t at = ascii.size();
            ascii.resize(at + (end - m_pos));
            for (; m_pos < end; ++m_pos)
                ascii[at++] = static_cast<char>(m_text[m_pos]);
            taken = true;
        }
        return taken;
    }

private:
    std::u16string_view m_text;
    std::size_t m_pos = 0;
};

// Reads the number prefix of `text` into `ascii`, without its sign; returns whether the
// mantissa had at least one digit. from_chars refuses a leading "+", hence the separate sign.
bool takeNumberPrefix(std::u16string_view text, std::string& ascii, bool& negative) {
    NumberScanner scanner(text);
    std::string sign;
    if (scanner.peek() == '+' || scanner.peek() == '-')
        scanner.take(sign);
    negative = sign == "-";
    bool digits = scanner.takeDigits(ascii);
    if (scanner.peek() == '.') {
        scanner.take(ascii);
        digits = scanner.takeDigits(ascii) || digits;
    }
    if (!digits)
        return false;
    if (scanner.peek() == 'E' || scanner.peek() == 'e') {
        const std::size_t mantissaEnd = ascii.size();
        scanner.take(ascii);
        ascii.back() = 'e'; // one case for from_chars and the range check below
        if (scanner.peek() == '+' || scanner.peek() == '-')
            scanner.take(ascii);
        if (!scanner.takeDigits(ascii))
            ascii.resize(mantissaEnd); // "12E" and "12E+" read as 12
    }
    return true;
}

// from_chars leaves the value alone when it is out of range; decide between overflow and
// underflow from where the first significant digit stands and the exponent.
double outOfRangeValue(std::string_view ascii) {
    std::size_t exponentMark = ascii.find('e');
    std::string_view mantissa = ascii.substr(0, exponentMark);
    long long position = 0; // decimal position of the first nonzero digit, 0 = units
    std::size_t point = mantissa.find('.');
    std::size_t integerDigits = point == std::string_view::npos ? mantissa.size() : point;
    std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos)
        return 0.0;
    position = first < integerDigits ? static_cast<long long>(integerDigits - first) - 1
                                     : -static_cast<long long>(first - integerDigits);
    long long exponent = 0;
    if (exponentMark != std::string_view::npos) {
        std::string_view text = ascii.substr(exponentMark + 1);
        bool negative = !text.empty() && text.front() == '-';
        if (!text.empty() && (text.front() == '-' || text.front() == '+'))
            text.remove_prefix(1);
        for (char c : text) {
            exponent = exponent * 10 + (c - '0');
            if (exponent > 1'000'000'000)
                break; // far beyond any double; the sign alone decides
        }
        if (negative)
            exponent = -exponent;
    }
    return position + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
}

// A positive number rounded to 15 significant digits: the digits, without trailing zeros, and
// the power of ten of the first.
struct SignificantDigits {
    std::array<char, 32> digits{};
    std::size_t count = 0;
    int exponent = 0;
};

// Takes the digits of `text` up to `end` (digits, maybe a point, maybe "e" and an exponent) and
// adds `exponent` to the power of ten that the text states.
SignificantDigits takeDigits(const char* text, const char* end, int exponent) {
    SignificantDigits result;
    const char* const exponentMark = std::find(text, end, 'e');
    if (exponentMark != end) {
        const char* exponentText = exponentMark + 1;
        if (*exponentText == '+')
            ++exponentText; // from_chars reads a minus sign only
        int stated = 0;
        std::from_chars(exponentText, end, stated);
        exponent += stated;
    }
    for (const char* c = text; c != exponentMark; ++c)
        if (*c != '.')
            result.digits[result.count++] = *c;
    while (result.count > 1 && result.digits[result.count - 1] == '0')
        --result.count;
    result.exponent = exponent;
    return result;
}

// `magnitude` (finite, above 0) rounded to 15 significant digits, as to_chars rounds it.
SignificantDigits roundTo15Digits(double magnitude) {
    // Two ways, each giving exactly what rounding the value itself gives, quicker first. They
    // rest on this: a decimal of at most 15 significant digits is the only such decimal that its
    // nearest double rounds back to, as long as that double is a normal one.
    std::array<char, 32> buffer{};
    char* const bufferEnd = buffer.data() + buffer.size();
    // The shortest form that reads back as the value, when it has at most 15 digits.
    const char* end =
        std::to_chars(buffer.data(), bufferEnd, magnitude, std::chars_format::scientific).ptr;
    const char* const begin = buffer.data();
    const char* const exponentMark = std::find(begin, end, 'e');
    const bool hasPoint = std::find(begin, exponentMark, '.') != exponentMark;
    const auto shortestDigits = exponentMark - begin - (hasPoint ? 1 : 0);
    // Else 15 significant digits rounded by to_chars: "d.dddddddddddddde+XX".
    if (magnitude < std::numeric_limits<double>::min() || shortestDigits > 15)
        end = std::to_chars(buffer.data(), bufferEnd, magnitude, std::chars_format::scientific, 14)
                  .ptr;
    return takeDigits(buffer.data(), end, 0);
}

// n when `magnitude` is the nearest double to n / 10000 for an integer n from 1 below 10^15, as
// most numbers in a report are. That decimal is then its rounding to 15 significant digits (see
// roundTo15Digits), and n gives its digits quickest.
std::optional<std::uint64_t> tenThousandths(double magnitude) {
    const double scaled = magnitude * 10000.0;
    if (!(scaled >= 0.5 && scaled < 1e15))
        return std::nullopt;
    // Any candidate will do, the comparison proves it; truncating costs no library call.
    const auto n = static_cast<std::uint64_t>(scaled + 0.5);
    if (static_cast<double>(n) / 10000.0 != magnitude)
        return std::nullopt;
    return n;
}

// "00" to "99", for writing two digits per division.
constexpr std::array<char16_t, 200> kDigitPairs = [] {
    std::array<char16_t, 200> pairs{};
    for (std::size_t i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char16_t>(u'0' + i / 10);
        pairs[2 * i + 1] = static_cast<char16_t>(u'0' + i % 10);
    }
    return pairs;
}();

// Writes the digits of `n` and returns their end. The digits are counted first so that they go
// straight to their places: copying them from a buffer would be a library call per number.
char16_t* putDigits(std::uint64_t n, char16_t* out) {
    std::size_t count = 1;
    for (std::uint64_t power = 10; count < 20 && n >= power; power *= 10)
        ++count;
    char16_t* at = out + count;
    for (; n >= 10; n /= 100) {
        const std::size_t pair = 2 * static_cast<std::size_t>(n % 100);
        *--at = kDigitPairs[pair + 1];
        *--at = kDigitPairs[pair];
    }
    if (at != out)
        *--at = static_cast<char16_t>(u'0' + n);
    return out + count;
}

// The report form of n / 10000 without its sign, n below 10^15: the integer part unless it is 0,
// then the decimals without trailing zeros. Writes 16 code units at most.
char16_t* putTenThousandths(std::uint64_t n, char16_t* out) {
    if (n >= 10000)
        out = putDigits(n / 10000, out);
    const auto decimals = static_cast<std::size_t>(n % 10000);
    if (decimals == 0)
        return out;
    *out++ = u'.';
    out[0] = kDigitPairs[2 * (decimals / 100)];
    out[1] = kDigitPairs[2 * (decimals / 100) + 1];
    out[2] = kDigitPairs[2 * (decimals % 100)];
    out[3] = kDigitPairs[2 * (decimals % 100) + 1];
    std::size_t length = 4;
    while (out[length - 1] == u'0')
        --length;
    return out + length;
}

// floor(x), bit for bit, inline: std::floor is a library call on processors without SSE4.1, and
// a long report rounds two numbers per line.
double floorOf(double x) {
    constexpr double kAllIntegers = 4503599627370496.0; // 2^52: every double from here is whole
    if (!(std::fabs(x) < kAllIntegers))
        return std::floor(x); // NaN too
    double whole = static_cast<double>(static_cast<std::int64_t>(x));
    if (whole > x)
        whole -= 1.0;
    return std::copysign(whole, x); // floor(-0.0) is -0.0
}

} // namespace

double ParseNumber(std::u16string_view text) {
    std::string ascii;
    ascii.reserve(text.size()); // the most it can take; only what it takes is touched
    bool negative = false;
    if (!takeNumberPrefix(text, ascii, negative))
        return 0.0;
    double value = 0.0;
    auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value,
                                        std::chars_format::general);
    if (error == std::errc::result_out_of_range)
        value = outOfRangeValue(ascii);
    else if (error != std::errc())
        value = 0.0;
    return negative ? -value : value;
}

std::string numberPrefix(std::u16string_view text) {
    std::string ascii;
    bool negative = false;
    if (!takeNumberPrefix(text, ascii, negative))
        return {};
    return negative ? "-" + ascii : ascii;
}

char16_t* writeNumber(double value, char16_t* out) {
    auto put = [&out](std::string_view ascii) {
        for (const char c : ascii)
            *out++ = static_cast<char16_t>(c);
    };
    auto putZeros = [&out](std::size_t count) {
        for (; count > 0; --count)
            *out++ = u'0';
    };
    if (std::isnan(value)) {
        put(" NAN");
        return out;
    }
    put(value < 0 ? "-" : " ");
    if (std::isinf(value)) {
        put("INF");
        return out;
    }
    if (value == 0) {
        put("0");
        return out;
    }
    const double magnitude = std::fabs(value);
    if (const std::optional<std::uint64_t> n = tenThousandths(magnitude))
        return putTenThousandths(*n, out);
    const SignificantDigits rounded = roundTo15Digits(magnitude);
    const std::string_view digits(rounded.digits.data(), rounded.count);
    const int exponent = rounded.exponent;
    if (exponent >= 15 || exponent < -4) {
        put(digits.substr(0, 1));
        if (digits.size() > 1) {
            put(".");
            put(digits.substr(1));
        }
        put(exponent < 0 ? "E-" : "E+");
        const int exponentMagnitude = std::abs(exponent);
        if (exponentMagnitude < 10)
            putZeros(1);
        std::array<char, 8> exponentDigits{};
        put(std::string_view(exponentDigits.data(),
                             std::to_chars(exponentDigits.data(),
                                           exponentDigits.data() + exponentDigits.size(),
                                           exponentMagnitude)
                                 .ptr));
    } else if (exponent >= 0) {
        const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= integerDigits) {
            put(digits);
            putZeros(integerDigits - digits.size());
        } else {
            put(digits.substr(0, integerDigits));
            put(".");
            put(digits.substr(integerDigits));
        }
    } else {
        put(".");
        putZeros(static_cast<std::size_t>(-exponent - 1));
        put(digits);
    }
    return out;
}

char16_t* writeRoundedTo4(double x, char16_t* out) {
    const double tenThousandths = floorOf(x * 10000.0 + 0.5);
    // RoundTo4 divides this whole number by 10000, and division rounds to the nearest double:
    // the decimal is the report form of the quotient, as tenThousandths() would find.
    const double magnitude = std::fabs(tenThousandths);
    if (!(magnitude >= 1 && magnitude < 1e15))
        return writeNumber(tenThousandths / 10000.0, out);
    *out++ = tenThousandths < 0 ? u'-' : u' ';
    return putTenThousandths(static_cast<std::uint64_t>(magnitude), out);
}

void appendNumber(std::u16string& out, double value) {
    std::array<char16_t, kLongestNumber> text{};
    out.append(text.data(), writeNumber(value, text.data()));
}

std::u16string FormatNumber(double value) {
    std::u16string text;
    appendNumber(text, value);
    return text;
}

double RoundTo4(double x) {
    double scaled = x * 10000.0;
    double shifted = scaled + 0.5;
    return floorOf(shifted) / 10000.0;
}

} // namespace calc
