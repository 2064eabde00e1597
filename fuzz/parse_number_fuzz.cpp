// ParseNumber on any text: never NaN, and the value of the leading number as the C library
// reads it (strtod rounds correctly and overflows to infinity on its own, so it checks the
// range handling that from_chars leaves to the calculation).

#include <cmath>
#include <cstdlib>
#include <string>

#include "calc/number_text.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_input.h"

namespace {

bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// The leading number of `text`, blanks, tabs and line feeds dropped, as strtod would read it.
double expectedValue(const std::u16string& text) {
    std::string chars;
    for (char16_t c : text)
        if (c != u' ' && c != u'\t' && c != u'\n')
            chars.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    std::size_t pos = 0;
    if (pos < chars.size() && (chars[pos] == '+' || chars[pos] == '-'))
        ++pos;
    bool digits = false;
    for (bool point = false; pos < chars.size(); ++pos) {
        if (isDigit(static_cast<char16_t>(chars[pos])))
            digits = true;
        else if (chars[pos] == '.' && !point)
            point = true;
        else
            break;
    }
    if (!digits)
        return 0.0;
    if (pos < chars.size() && (chars[pos] == 'e' || chars[pos] == 'E')) {
        std::size_t exponent = pos + 1;
        if (exponent < chars.size() && (chars[exponent] == '+' || chars[exponent] == '-'))
            ++exponent;
        if (exponent < chars.size() && isDigit(static_cast<char16_t>(chars[exponent])))
            for (pos = exponent; pos < chars.size() && isDigit(static_cast<char16_t>(chars[pos]));)
                ++pos;
    }
    return std::strtod(chars.substr(0, pos).c_str(), nullptr);
}

bool sameValue(double a, double b) {
    return a == b && std::signbit(a) == std::signbit(b);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string text = codeUnits(data, size);
    const double value = calc::ParseNumber(text);
    fuzzCheck(!std::isnan(value), "ParseNumber gives no NaN");
    const double expected = expectedValue(text);
    // "-" or "+" alone reads as 0 where strtod reads nothing: both are zero.
    fuzzCheck(sameValue(value, expected) || (value == 0 && expected == 0),
              "ParseNumber reads the leading number as strtod does");

    // Nothing after the number changes it, and blanks count nowhere.
    fuzzCheck(sameValue(calc::ParseNumber(text + u"x"), value), "trailing text is ignored");
    std::u16string spaced;
    for (char16_t c : text) {
        spaced += u" \t";
        spaced += c;
    }
    fuzzCheck(sameValue(calc::ParseNumber(spaced + u"\n"), value), "blanks are dropped");
    return 0;
}
