#pragma once

#include "calc/form.h"
#include "calc/run_listener.h"

namespace calc {

// One calculation run, started by the calculate button: writes the report into Text6 and, when
// the entered gears give no train, tries one new gear of 12 to 200 teeth in the first free
// change-gear box. Returns how the run ended, or at once when a yield says to stop.
// A listener, when given, hears of every listed train and of how the run ended.
RunOutcome Command1_Click(Form& form, RunListener* listener = nullptr);

} // namespace calc
