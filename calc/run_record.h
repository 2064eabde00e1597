#pragma once

#include <string>
#include <vector>

#include "calc/form_state.h"
#include "calc/report_sink.h"
#include "calc/run_listener.h"

namespace calc {

// What a finished run showed besides its report and its listed trains.
struct RunRecord {
    RunOutcome outcome = RunOutcome::AllFound;
    std::vector<std::string> messages; // the message boxes it showed, UTF-8
};

// Runs the calculation on boxes holding `state`, as the calculate button would, without a window:
// the report goes to `report` as the run makes it, each listed train to `listener` (when given) as
// the run finds it. Returns how the run ended and what it showed.
RunRecord recordRun(FormState state, ReportSink& report, RunListener* listener);

} // namespace calc
