#include "cli/headless_run.h"

#include <string>
#include <utility>

#include "calc/run.h"
#include "calc/state_form.h"
#include "calc/utf.h"
#include "cli/exit_status.h"
#include "output/csv_report.h"
#include "output/json_report.h"
#include "output/run_record.h"

namespace cli {

int runHeadless(calc::FormState state, OutputFormat format, std::ostream& out, std::ostream& err,
                const output::FitCheck& fitCheck) {
    calc::StateForm form(std::move(state));
    output::RunRecord record;
    record.pitchToCut = calc::utf16ToUtf8(form.state().text3);
    record.tolerance = calc::utf16ToUtf8(form.state().text4);
    output::RecordingListener listener(record, fitCheck);
    calc::Command1_Click(form, format == OutputFormat::Text ? nullptr : &listener);
    for (const std::u16string& message : form.messages())
        record.messages.push_back(calc::utf16ToUtf8(message));

    std::string written;
    switch (format) {
    case OutputFormat::Text:
        written = calc::utf16ToUtf8(form.state().text6);
        break;
    case OutputFormat::Json:
        written = output::jsonReport(record);
        break;
    case OutputFormat::Csv:
        written = output::csvReport(record);
        break;
    }
    out.write(written.data(), static_cast<std::streamsize>(written.size()));
    out.flush();
    // A report cut short by a full disk or a closed pipe must not pass for a complete one.
    if (!out) {
        err << "changegear-cli: cannot write the report to standard output\n";
        return kExitOutputFailed;
    }
    for (const std::string& message : record.messages)
        err << message << '\n';
    return record.messages.empty() ? kExitCompleted : kExitMessage;
}

} // namespace cli
