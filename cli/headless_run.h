#pragma once

#include <ostream>

#include "calc/form_state.h"
#include "output/format.h"
#include "output/run_record.h"

namespace cli {

// Runs the calculation on `state` as the calculate button would and writes to `out`, as UTF-8,
// while the run goes: in the text format the report box's final text exactly (CR LF line ends
// kept), in the JSON and CSV formats the listed trains and the outcome. Each message the run
// showed goes, with a line feed, to `err`. Returns the exit status for that outcome. With a
// geometry in `fitCheck` the JSON and CSV tell for each train whether it fits on the lathe.
int runHeadless(calc::FormState state, output::Format format, std::ostream& out, std::ostream& err,
                const output::FitCheck& fitCheck);

} // namespace cli
