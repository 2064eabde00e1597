#include "headless_run.h"

#include "csv_report.h"
#include "exit_status.h"
#include "json_report.h"

#include "calc/run.h"
#include "calc/state_form.h"
#include "calc/utf.h"

#include <string>
#include <utility>

namespace cli {

int runHeadless(calc::FormState state, OutputFormat format, std::ostream& out, std::ostream& err,
                const FitCheck& fitCheck) {
    calc::StateForm form(std::move(state));
    RunRecord record;
    record.pitchToCut = calc::utf16ToUtf8(form.state().text3);
    record.tolerance = calc::utf16ToUtf8(form.state().text4);
    RecordingListener listener(record, fitCheck);
    calc::Command1_Click(form, format == OutputFormat::Text ? nullptr : &listener);
    for (const std::u16string& message : form.messages())
        record.messages.push_back(calc::utf16ToUtf8(message));

    std::string output;
    switch (format) {
    case OutputFormat::Text:
        output = calc::utf16ToUtf8(form.state().text6);
        break;
    case OutputFormat::Json:
        output = jsonReport(record);
        break;
    case OutputFormat::Csv:
        output = csvReport(record);
        break;
    }
    out.write(output.data(), static_cast<std::streamsize>(output.size()));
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
