#pragma once

#include <string>

#include "output/run_record.h"

namespace output {

// The run as one JSON object, ended by a line feed; one train per line:
//   {"pitch_to_cut":TEXT,"tolerance":TEXT,"outcome":NAME,"messages":[TEXT...],"trains":[
//   {"spindle_text":TEXT,"spindle":N,"driven_gear":N,"driver_gear":N,"lead_screw_gear":N,
//    "fixed":BOOL,"setting":N,"pitch":N,"error":N,"trial_teeth":INT|null,"example":INT|null},
//   ...]}
// Numbers are written so that a JSON parser gets the same double; a non-finite one is the
// string "Infinity", "-Infinity" or "NaN".
std::string jsonReport(const RunRecord& record);

} // namespace output
