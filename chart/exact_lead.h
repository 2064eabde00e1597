#pragma once

#include <optional>

#include <gmpxx.h>

#include "chart/target.h"
#include "lathe/given_pitch.h"

namespace chart {

// The lead targetLead gives as an exact rational, taking the number as the decimal fraction it
// is; nothing for the π-based kinds, whose lead no rational equals.
std::optional<mpq_class> exactTargetLead(const Target& target, LengthUnit unit, int starts);

// A pitch as a lathe file gives it, in `unit`, as an exact rational (19tpi: 1/19 in).
std::optional<mpq_class> exactGivenPitch(const lathe::GivenPitch& pitch, LengthUnit unit);

} // namespace chart
