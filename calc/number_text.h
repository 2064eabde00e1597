#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace calc {

// The value of a box's text by the leading-number rule: blanks, tabs and line feeds are dropped
// wherever they stand, then the longest prefix of the form [+-]digits[.digits][(E|e)[+-]digits]
// is read (ASCII digits only, "." as the only separator); no such prefix gives 0. A value too
// large for a double gives an infinity, one too small a zero.
double ParseNumber(std::u16string_view text);

// The number prefix that ParseNumber reads in `text`, in ASCII: "-" when negative, the mantissa
// digits with their point, then "e" and the exponent when it has digits ("-1.25e3", ".5");
// empty when there is none. ParseNumber(text) is the double nearest to this decimal.
std::string numberPrefix(std::u16string_view text);

// The report form of a number: a blank or "-", then the value rounded to 15 significant digits
// in plain decimal without a zero before the point and without trailing zeros (" 12", " .0012",
// "-.0004"). Magnitudes from 1E+15 up and nonzero ones below 1E-04 use exponent notation
// (" 1E+15", "-2.5E-05"). Infinities and NaN read " INF", "-INF" and " NAN".
std::u16string FormatNumber(double value);

// The most code units FormatNumber writes (" 1.23456789012345E-308").
inline constexpr std::size_t kLongestNumber = 22;

// Writes FormatNumber(value) to `out`, which has room for kLongestNumber code units, and returns
// the end of what it wrote.
char16_t* writeNumber(double value, char16_t* out);

// Writes FormatNumber(RoundTo4(x)) as writeNumber does, quicker: the rounding already gives the
// ten-thousandths that the report form is written from.
char16_t* writeRoundedTo4(double x, char16_t* out);

// Appends FormatNumber(value) to `out`, without an intermediate string.
void appendNumber(std::u16string& out, double value);

// x rounded to four decimals, halves upward: floor(x * 10000 + 0.5) / 10000.
double RoundTo4(double x);

} // namespace calc
