#pragma once

#include "calc/form_state.h"

#include <ostream>

namespace cli {

// Runs the calculation on `state` as the calculate button would, writes the report box's final
// text to `out` as UTF-8 exactly (CR LF line ends kept) and each message the run showed, with a
// line feed, to `err`. Returns the exit status for that outcome.
int runHeadless(calc::FormState state, std::ostream& out, std::ostream& err);

} // namespace cli
