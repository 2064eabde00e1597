#pragma once

#include <ostream>

#include "calc/form_state.h"
#include "calc/report_sink.h"
#include "output/format.h"
#include "output/run_record.h"

namespace cli {

// Runs the calculation on `state` as the calculate button would and records the messages; with
// `listTrains` also the pitch to cut, the tolerance, every listed train (with its fit as
// `fitCheck` says) and the outcome. The report goes to `report` as the run makes it.
output::RunRecord recordRun(calc::FormState state, bool listTrains,
                            const output::FitCheck& fitCheck, calc::ReportSink& report);

// Runs the calculation on `state` as the calculate button would and writes to `out`, as UTF-8:
// in the text format the report box's final text exactly (CR LF line ends kept), in the JSON and
// CSV formats the listed trains and the outcome. Each message the run showed goes, with a line
// feed, to `err`. Returns the exit status for that outcome. With a geometry in `fitCheck` the
// JSON and CSV tell for each train whether it fits on the lathe.
int runHeadless(calc::FormState state, output::Format format, std::ostream& out, std::ostream& err,
                const output::FitCheck& fitCheck);

} // namespace cli
