#pragma once

#include <string>

#include "lathe/geometry.h"
#include "lathe/mounted_gears.h"
#include "output/language.h"

namespace draw {

// `value` with `decimals` places, read the same in every locale.
std::string fixed(double value, int decimals);

// The name of the arm from shaft `index` to the next, from 0: "c1", "c2", "c3".
std::string armName(std::size_t index);

// A gear's name as the drawing writes it: "A" to "F", or the idler in `language`.
std::string gearName(lathe::GearPosition position, output::Language language);

// Where to set the banjo of a train that fits, lengths to `decimals` places in `unit`.
std::string fitsText(const lathe::Fit& fit, const std::string& unit, int decimals,
                     output::Language language);

// Why a train does not fit on `geometry`, with the numbers of each failing check: the drawing's
// words and the chart window's.
std::string misfitText(const lathe::Geometry& geometry, const lathe::Fit& fit, int decimals,
                       output::Language language);

} // namespace draw
