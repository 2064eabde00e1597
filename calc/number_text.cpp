#include "calc/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace calc {
namespace {

bool isDropped(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n';
}

// Reads the characters of `text` one by one, skipping blanks, tabs and line feeds wherever
// they stand, so that a huge text costs only as much as its number prefix.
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

private:
    std::u16string_view m_text;
    std::size_t m_pos = 0;
};

bool isDigit(int c) {
    return c >= '0' && c <= '9';
}

// Reads the number prefix of `text` into `ascii`, without its sign; returns whether the
// mantissa had at least one digit. from_chars refuses a leading "+", hence the separate sign.
bool takeNumberPrefix(std::u16string_view text, std::string& ascii, bool& negative) {
    NumberScanner scanner(text);
    std::string sign;
    if (scanner.peek() == '+' || scanner.peek() == '-')
        scanner.take(sign);
    negative = sign == "-";
    bool digits = false;
    bool point = false;
    for (int c = scanner.peek(); isDigit(c) || (c == '.' && !point); c = scanner.peek()) {
        digits = digits || isDigit(c);
        point = point || c == '.';
        scanner.take(ascii);
    }
    if (!digits)
        return false;
    if (scanner.peek() == 'E' || scanner.peek() == 'e') {
        const std::size_t mantissaEnd = ascii.size();
        scanner.take(ascii);
        ascii.back() = 'e'; // one case for from_chars and the range check below
        if (scanner.peek() == '+' || scanner.peek() == '-')
            scanner.take(ascii);
        bool exponentDigits = false;
        for (; isDigit(scanner.peek()); exponentDigits = true)
            scanner.take(ascii);
        if (!exponentDigits)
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

} // namespace

double ParseNumber(std::u16string_view text) {
    std::string ascii;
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

void AppendNumber(std::u16string& out, double value) {
    if (std::isnan(value)) {
        out += u" NAN";
        return;
    }
    out += value < 0 ? u'-' : u' ';
    if (std::isinf(value)) {
        out += u"INF";
        return;
    }
    if (value == 0) {
        out += u'0';
        return;
    }
    // 15 significant digits, rounded by to_chars: "d.dddddddddddddde+XX".
    std::array<char, 32> buffer{};
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                std::chars_format::scientific, 14);
    std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
    std::size_t exponentMark = text.find('e');
    int exponent = std::atoi(text.data() + exponentMark + 1);
    std::string digits;
    for (char c : text.substr(0, exponentMark))
        if (c != '.')
            digits.push_back(c);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    auto put = [&out](std::string_view ascii) {
        for (char c : ascii)
            out.push_back(static_cast<char16_t>(c));
    };
    if (exponent >= 15 || exponent < -4) {
        put(digits.substr(0, 1));
        if (digits.size() > 1) {
            out += u'.';
            put(std::string_view(digits).substr(1));
        }
        out += exponent < 0 ? u"E-" : u"E+";
        std::string magnitude = std::to_string(std::abs(exponent));
        if (magnitude.size() < 2)
            out += u'0';
        put(magnitude);
    } else if (exponent >= 0) {
        auto integerDigits = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= integerDigits) {
            put(digits);
            out.append(integerDigits - digits.size(), u'0');
        } else {
            put(std::string_view(digits).substr(0, integerDigits));
            out += u'.';
            put(std::string_view(digits).substr(integerDigits));
        }
    } else {
        out += u'.';
        out.append(static_cast<std::size_t>(-exponent - 1), u'0');
        put(digits);
    }
}

std::u16string FormatNumber(double value) {
    std::u16string text;
    AppendNumber(text, value);
    return text;
}

double RoundTo4(double x) {
    double scaled = x * 10000.0;
    double shifted = scaled + 0.5;
    return std::floor(shifted) / 10000.0;
}

} // namespace calc
