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
    // Takes the character peek() gave.
    char take() { return static_cast<char>(m_text[m_pos++]); }
    // Hands the digits that follow to `take`, a run between dropped characters at a time; returns
    // whether there was one. A box may hold megabytes of them.
    template <typename TakeRun> bool takeDigits(TakeRun&& take) {
        bool taken = false;
        while (isDigit(peek())) {
            std::size_t end = m_pos;
            while (end < m_text.size() && isDigit(m_text[end]))
                ++end;
            take(m_text.substr(m_pos, end - m_pos));
            m_pos = end;
            taken = true;
        }
        return taken;
    }

private:
    std::u16string_view m_text;
    std::size_t m_pos = 0;
};

// Hands the parts of the number prefix of `text` to `parts`, in order: integer digits, the
// point, fraction digits, then the exponent's sign (0 for none) and digits when it has digits
// ("12E" and "12E+" read as 12). Returns whether the mantissa had a digit.
template <typename Parts>
bool takeNumberPrefix(std::u16string_view text, Parts& parts, bool& negative) {
    NumberScanner scanner(text);
    negative = false;
    if (scanner.peek() == '+' || scanner.peek() == '-')
        negative = scanner.take() == '-';
    bool digits = scanner.takeDigits([&](std::u16string_view run) { parts.integerDigits(run); });
    if (scanner.peek() == '.') {
        scanner.take();
        parts.point();
        digits = scanner.takeDigits([&](std::u16string_view run) { parts.fractionDigits(run); }) ||
                 digits;
    }
    if (!digits)
        return false;
    if (scanner.peek() == 'E' || scanner.peek() == 'e') {
        scanner.take();
        char sign = 0;
        if (scanner.peek() == '+' || scanner.peek() == '-')
            sign = scanner.take();
        if (isDigit(scanner.peek())) {
            parts.exponentMark(sign);
            scanner.takeDigits([&](std::u16string_view run) { parts.exponentDigits(run); });
        }
    }
    return true;
}

void appendAscii(std::string& out, std::u16string_view digits) {
    const std::size_t at = out.size();
    out.resize(at + digits.size());
    std::transform(digits.begin(), digits.end(), out.begin() + static_cast<std::ptrdiff_t>(at),
                   [](char16_t c) { return static_cast<char>(c); });
}

// The number prefix as ASCII, without its sign, exactly as written ("e" for either case).
struct AsciiPrefix {
    void integerDigits(std::u16string_view run) { appendAscii(text, run); }
    void point() { text += '.'; }
    void fractionDigits(std::u16string_view run) { appendAscii(text, run); }
    void exponentMark(char sign) {
        text += 'e';
        if (sign != 0)
            text += sign;
    }
    void exponentDigits(std::u16string_view run) { appendAscii(text, run); }

    std::string text;
};

// The decimal that a number prefix states, cut to the digits that decide its nearest double, so
// that a box of megabytes of digits is never copied: value = 0.DIGITS x 10^power. Every
// boundary between the roundings of two neighbouring doubles is a decimal of at most 767
// significant digits, so none lies strictly between a decimal cut after more digits than that
// and the cut decimal followed by a 1; the 1 stands for any nonzero digit cut off.
class DecidingDigits {
public:
    void integerDigits(std::u16string_view run) {
        if (m_digits.empty())
            run.remove_prefix(std::min(run.find_first_not_of(u'0'), run.size()));
        m_pointPower += static_cast<long long>(run.size());
        keep(run);
    }
    void point() {}
    void fractionDigits(std::u16string_view run) {
        if (m_digits.empty()) {
            const std::size_t zeros = std::min(run.find_first_not_of(u'0'), run.size());
            m_pointPower -= static_cast<long long>(zeros);
            run.remove_prefix(zeros);
        }
        keep(run);
    }
    void exponentMark(char sign) { m_exponentNegative = sign == '-'; }
    void exponentDigits(std::u16string_view run) {
        for (const char16_t digit : run)
            m_exponent = std::min(m_exponent * 10 + (digit - u'0'), kExponentCap);
    }

    // The double nearest to the decimal; beyond the range of doubles an infinity or a zero.
    double nearestDouble() const {
        if (m_digits.empty())
            return 0.0;
        const long long power = m_pointPower + (m_exponentNegative ? -m_exponent : m_exponent);
        std::array<char, kDecidingDigits + 32> ascii{};
        char* out = std::copy_n("0.", 2, ascii.data());
        out = std::copy(m_digits.begin(), m_digits.end(), out);
        if (m_cutNonzero)
            *out++ = '1';
        *out++ = 'e';
        out = std::to_chars(out, ascii.data() + ascii.size(), power).ptr;
        double value = 0.0;
        const std::from_chars_result result =
            std::from_chars(ascii.data(), out, value, std::chars_format::general);
        if (result.ec == std::errc::result_out_of_range)
            return power > 0 ? std::numeric_limits<double>::infinity() : 0.0; // 0.D >= 0.1
        return value;
    }

private:
    static constexpr std::size_t kDecidingDigits = 800;
    // Far beyond any double's power of ten, and far from overflowing with the point's power added.
    static constexpr long long kExponentCap = 1'000'000'000'000'000;

    void keep(std::u16string_view run) {
        const std::size_t kept = std::min(run.size(), kDecidingDigits - m_digits.size());
        appendAscii(m_digits, run.substr(0, kept));
        m_cutNonzero =
            m_cutNonzero || run.find_first_not_of(u'0', kept) != std::u16string_view::npos;
    }

    std::string m_digits; // the significant digits kept, the first not 0
    long long m_pointPower = 0;
    long long m_exponent = 0;
    bool m_exponentNegative = false;
    bool m_cutNonzero = false;
};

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
    DecidingDigits decimal;
    bool negative = false;
    if (!takeNumberPrefix(text, decimal, negative))
        return 0.0;
    const double value = decimal.nearestDouble();
    return negative ? -value : value;
}

std::string numberPrefix(std::u16string_view text) {
    AsciiPrefix prefix;
    bool negative = false;
    if (!takeNumberPrefix(text, prefix, negative))
        return {};
    return negative ? "-" + prefix.text : prefix.text;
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
