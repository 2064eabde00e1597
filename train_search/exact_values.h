#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gmpxx.h>

#include "lathe/lathe_file.h"

namespace train_search {

// The decimal `ascii` ("[-]digits[.digits][e[+-]digits]") as the exact rational it writes;
// nothing for any other text or beyond about 1e±310, where the calculation's double is no longer
// that number.
std::optional<mpq_class> exactDecimal(std::string_view ascii);

// The exact value of the number a box's text starts with, as the calculation reads it.
std::optional<mpq_class> exactBoxValue(std::u16string_view text);

// A pitch as a lathe file gives it, in `unit`, as an exact rational (19tpi: 1/19 in); nothing
// when its number has no exact reading or is 0.
std::optional<mpq_class> exactGivenPitch(const lathe::GivenPitch& pitch, lathe::LengthUnit unit);

// The exact pitch of settings box Text2(`box`) holding `text`: the pitch a lathe file gave for it
// in another unit or in TPI while the box still holds that entry's text (1/19 in for 19 TPI),
// else the box's number.
std::optional<mpq_class> exactSetting(int box, const std::u16string& text,
                                      const std::vector<lathe::GivenSetting>& givenSettings,
                                      lathe::LengthUnit unit);

// The double nearest `value`, ties to even, as the calculation's own conversions round: GMP's
// get_d() truncates, so 1/10 would read as 0.09999999999999999 beside a box's 0.1.
double nearestDouble(const mpq_class& value);

} // namespace train_search
