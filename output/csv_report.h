#pragma once

#include <string>

#include "output/run_record.h"

namespace output {

// The run as RFC 4180 CSV with CR LF line ends: the header row
//   spindle_text,spindle,driven_gear,driver_gear,lead_screw_gear,fixed,setting,pitch,error,
//   trial_teeth,example,outcome
// then one row per listed train, every row carrying the run's outcome. A run that listed no
// train gives one row with only the outcome filled, so the outcome is always there. Numbers as
// in the JSON output, a non-finite one as Infinity, -Infinity or NaN; fixed is true or false;
// trial_teeth and example are empty for a train that needs no new gear.
std::string csvReport(const RunRecord& record);

} // namespace output
