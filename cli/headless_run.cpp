#include "cli/headless_run.h"

#include <string>
#include <utility>

#include "calc/run.h"
#include "calc/state_form.h"
#include "calc/utf.h"
#include "cli/exit_status.h"
#include "output/csv_report.h"
#include "output/json_report.h"
#include "output/utf8_stream.h"

namespace cli {
namespace {

void writeString(std::ostream& out, const std::string& text) {
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

} // namespace

output::RunRecord recordRun(calc::FormState state, bool listTrains,
                            const output::FitCheck& fitCheck, calc::ReportSink& report) {
    calc::StateForm form(std::move(state));
    form.passReportTo(&report);
    output::RunRecord record;
    output::RecordingListener listener(record, fitCheck);
    if (listTrains) {
        record.pitchToCut = calc::utf16ToUtf8(form.state().text3);
        record.tolerance = calc::utf16ToUtf8(form.state().text4);
    }
    calc::Command1_Click(form, listTrains ? &listener : nullptr);
    for (const std::u16string& message : form.messages())
        record.messages.push_back(calc::utf16ToUtf8(message));
    return record;
}

int runHeadless(calc::FormState state, output::Format format, std::ostream& out, std::ostream& err,
                const output::FitCheck& fitCheck) {
    // The text report is written out while the run makes it, so it is never held whole.
    output::Utf8Stream text(out);
    calc::DroppedReport dropped;
    const bool asText = format == output::Format::Text;
    const output::RunRecord record =
        recordRun(std::move(state), !asText, fitCheck,
                  asText ? static_cast<calc::ReportSink&>(text) : dropped);
    switch (format) {
    case output::Format::Text:
        break; // written already
    case output::Format::Json:
        writeString(out, output::jsonReport(record));
        break;
    case output::Format::Csv:
        writeString(out, output::csvReport(record));
        break;
    case output::Format::Pdf:
    case output::Format::Svg:
        break; // not offered by the normal run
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
