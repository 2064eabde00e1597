/*
 * Runs the calculate command on a windowless form built from `state`, passing the report to the
 * sink and returning the outcome with the messages in UTF-8.
 */
#include "calc/run_record.h"

#include <utility>

#include "calc/run.h"
#include "calc/state_form.h"
#include "calc/utf.h"

namespace calc {

RunRecord recordRun(FormState state, ReportSink& report, RunListener* listener) {
    StateForm form(std::move(state));
    // This must precede Command1_Click, because the run's Report takes the form's sink once, when
    // it is constructed.
    form.passReportTo(&report);
    RunRecord record;
    record.outcome = Command1_Click(form, listener);
    for (const std::u16string& message : form.messages())
        record.messages.push_back(utf16ToUtf8(message));
    return record;
}

} // namespace calc
