#pragma once

#include <optional>

#include <gmpxx.h>

#include "chart/target.h"

namespace chart {

// The lead targetLead gives as an exact rational, taking the number as the decimal fraction it
// is; nothing for the π-based kinds, whose lead no rational equals.
std::optional<mpq_class> exactTargetLead(const Target& target, LengthUnit unit, int starts);

} // namespace chart
