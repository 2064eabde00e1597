#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <gmpxx.h>

namespace chart {

// The value of the decimal `ascii`, "[-]digits[.digits][e[+-]digits]" as calc::numberPrefix
// gives it ("" is 0), as an exact rational. Nothing when its double would not be finite and
// normal-sized (beyond about 1e±310) or when it is not such a decimal: a value the calculation
// holds as an infinity or an underflowed zero has no exact reading, and refusing it keeps a text
// like "1e999999999" from asking for a billion-digit number.
std::optional<mpq_class> exactDecimal(std::string_view ascii);

// The exact value of a box's text as the calculation reads it (its number prefix).
std::optional<mpq_class> exactBoxValue(std::u16string_view text);

} // namespace chart
