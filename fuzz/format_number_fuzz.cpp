// FormatNumber and RoundTo4 on any double: the report form keeps its shape (sign blank or "-",
// no zero before the point, no trailing zeros, at most 15 significant digits, exponent notation
// exactly outside 1E-04 .. 1E+15), reads back within 15 significant digits, and rounding to four
// decimals is the library's floor formula bit for bit and idempotent in the report.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "calc/number_text.h"
#include "fuzz/fuzz_check.h"

namespace {

bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// Checks the shape of the report form of a finite number.
void checkShape(const std::u16string& text, double value) {
    fuzzCheck(text.size() >= 2 && text[0] == (value < 0 ? u'-' : u' '),
              "a blank before a non-negative number, '-' before a negative one");
    const std::size_t mark = text.find(u'E');
    const std::u16string mantissa = text.substr(1, mark - 1);
    const std::size_t point = mantissa.find(u'.');
    int significant = 0;
    for (std::size_t i = 0; i < mantissa.size(); ++i) {
        fuzzCheck(isDigit(mantissa[i]) || i == point, "the mantissa is digits and one point");
        significant += isDigit(mantissa[i]) && (significant > 0 || mantissa[i] != u'0');
    }
    fuzzCheck(significant <= 15, "at most 15 significant digits");
    fuzzCheck(mantissa != u"0" ? mantissa[0] != u'0' : value == 0, "no zero before the point");
    if (point != std::u16string::npos)
        fuzzCheck(mantissa.back() != u'0' && mantissa.back() != u'.', "no trailing zeros");
    if (mark != std::u16string::npos) {
        const std::u16string exponent = text.substr(mark + 1);
        fuzzCheck(exponent.size() >= 3 && (exponent[0] == u'+' || exponent[0] == u'-') &&
                      isDigit(exponent[1]) && isDigit(exponent[2]),
                  "an exponent of a sign and at least two digits");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    double value = 0;
    if (size < sizeof value)
        return -1;
    std::memcpy(&value, data, sizeof value);
    const std::u16string text = calc::FormatNumber(value);
    if (std::isnan(value)) {
        fuzzCheck(text == u" NAN", "NaN reads NAN");
        fuzzCheck(std::isnan(calc::RoundTo4(value)), "RoundTo4 keeps NaN");
        return 0;
    }
    if (std::isinf(value)) {
        fuzzCheck(text == (value < 0 ? u"-INF" : u" INF"), "infinities read INF");
        fuzzCheck(calc::RoundTo4(value) == value, "RoundTo4 keeps infinities");
        return 0;
    }
    checkShape(text, value);

    const double back = calc::ParseNumber(text);
    const double magnitude = std::fabs(value);
    if (std::isinf(back)) {
        // Only the largest doubles round, at 15 digits, beyond the largest double.
        fuzzCheck(magnitude >= 1.797693134862315e308, "the report form reads back finite");
    } else {
        fuzzCheck(std::fabs(back - value) <=
                      5.2e-15 * magnitude + std::numeric_limits<double>::denorm_min(),
                  "the report form reads back within 15 significant digits");
        const double shown = std::fabs(back);
        const bool exponentForm = text.find(u'E') != std::u16string::npos;
        fuzzCheck(exponentForm == (shown != 0 && (shown < 1e-4 || shown >= 1e15)),
                  "exponent notation exactly outside 1E-04 .. 1E+15");
        if (shown >= std::numeric_limits<double>::min())
            fuzzCheck(calc::FormatNumber(back) == text, "the report form is a fixed point");
    }

    const double rounded = calc::RoundTo4(value);
    fuzzCheck(!std::isnan(rounded), "RoundTo4 of a finite number is a number");
    const double byLibrary = std::floor(value * 10000.0 + 0.5) / 10000.0;
    fuzzCheck(std::memcmp(&rounded, &byLibrary, sizeof rounded) == 0,
              "RoundTo4 rounds bit for bit as the library's floor does");
    // Below 1E+11 four decimals fit in 15 significant digits, so the report shows the rounding.
    if (magnitude < 1e11) {
        fuzzCheck(std::fabs(rounded - value) <= 0.00005 * (1 + 1e-9) + 4e-16 * magnitude,
                  "RoundTo4 moves a number by half a unit of the fourth decimal at most");
        fuzzCheck(calc::FormatNumber(calc::RoundTo4(rounded)) == calc::FormatNumber(rounded),
                  "rounding a rounded number again shows the same report text");
    }
    return 0;
}
