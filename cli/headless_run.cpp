#include "cli/headless_run.h"

#include <string>
#include <utility>

#include "calc/run.h"
#include "calc/state_form.h"
#include "calc/utf.h"
#include "cli/exit_status.h"
#include "cli/report_memory.h"
#include "output/csv_report.h"
#include "output/json_report.h"
#include "output/run_record.h"
#include "output/utf8_stream.h"

namespace cli {
namespace {

void writeString(std::ostream& out, const std::string& text) {
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

} // namespace

RecordedRun recordRun(calc::FormState state, bool listTrains, const output::FitCheck& fitCheck) {
    calc::StateForm form(std::move(state));
    prepareReportBox(form.state().text6);
    RecordedRun run;
    output::RunRecord& record = run.record;
    record.pitchToCut = calc::utf16ToUtf8(form.state().text3);
    record.tolerance = calc::utf16ToUtf8(form.state().text4);
    output::RecordingListener listener(record, fitCheck);
    calc::Command1_Click(form, listTrains ? &listener : nullptr);
    for (const std::u16string& message : form.messages())
        record.messages.push_back(calc::utf16ToUtf8(message));
    run.report = std::move(form.state().text6);
    return run;
}

int runHeadless(calc::FormState state, OutputFormat format, std::ostream& out, std::ostream& err,
                const output::FitCheck& fitCheck) {
    const RecordedRun run = recordRun(std::move(state), format != OutputFormat::Text, fitCheck);
    const output::RunRecord& record = run.record;
    switch (format) {
    case OutputFormat::Text:
        output::writeUtf8(out, run.report);
        break;
    case OutputFormat::Json:
        writeString(out, output::jsonReport(record));
        break;
    case OutputFormat::Csv:
        writeString(out, output::csvReport(record));
        break;
    }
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
