#pragma once

#include <string>

#include "calc/run_listener.h"
#include "lathe/geometry.h"
#include "output/language.h"

namespace draw {

// `value` with `decimals` places, read the same in every locale.
std::string fixed(double value, int decimals);

// Where to set the banjo of a train that fits, lengths to `decimals` places in `unit`.
std::string fitsText(const lathe::Fit& fit, const std::string& unit, int decimals,
                     output::Language language);

// Why the train of `gears` does not fit, with the numbers of each failing check: the drawing's
// words and the chart window's.
std::string misfitText(const lathe::Geometry& geometry, const lathe::Fit& fit,
                       const calc::ListedTrain& gears, int decimals, output::Language language);

} // namespace draw
