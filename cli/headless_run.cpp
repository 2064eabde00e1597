#include "cli/headless_run.h"

#include <memory>
#include <string>
#include <utility>

#include "calc/report_sink.h"
#include "calc/run_record.h"
#include "calc/utf.h"
#include "cli/exit_status.h"
#include "output/csv_report.h"
#include "output/json_report.h"
#include "output/utf8_stream.h"

namespace cli {
namespace {

// The run's listed trains written to `out` in a data format.
std::unique_ptr<output::TrainStream> trainStream(output::Format format,
                                                 const calc::FormState& state, std::ostream& out,
                                                 const output::FitCheck& fitCheck) {
    if (format == output::Format::Csv)
        return std::make_unique<output::CsvReport>(out, fitCheck);
    return std::make_unique<output::JsonReport>(out, fitCheck, calc::utf16ToUtf8(state.text3),
                                                calc::utf16ToUtf8(state.text4));
}

calc::RunRecord run(calc::FormState state, output::Format format, std::ostream& out,
                    const output::FitCheck& fitCheck) {
    if (format == output::Format::Text) {
        output::Utf8Stream text(out);
        return calc::recordRun(std::move(state), text, nullptr);
    }
    // The trains are taken from the listener; the report is not written.
    const std::unique_ptr<output::TrainStream> trains = trainStream(format, state, out, fitCheck);
    calc::DroppedReport dropped;
    const calc::RunRecord record = calc::recordRun(std::move(state), dropped, trains.get());
    trains->finish(record);
    return record;
}

} // namespace

int runHeadless(calc::FormState state, output::Format format, std::ostream& out, std::ostream& err,
                const output::FitCheck& fitCheck) {
    const calc::RunRecord record = run(std::move(state), format, out, fitCheck);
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
