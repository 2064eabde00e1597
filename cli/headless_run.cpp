#include "headless_run.h"

#include "exit_status.h"

#include "calc/run.h"
#include "calc/state_form.h"
#include "calc/utf.h"

#include <string>
#include <utility>

namespace cli {

int runHeadless(calc::FormState state, std::ostream& out, std::ostream& err) {
    calc::StateForm form(std::move(state));
    calc::Command1_Click(form);

    const std::string report = calc::utf16ToUtf8(form.state().text6);
    out.write(report.data(), static_cast<std::streamsize>(report.size()));
    out.flush();
    // A report cut short by a full disk or a closed pipe must not pass for a complete one.
    if (!out) {
        err << "changegear-cli: cannot write the report to standard output\n";
        return kExitOutputFailed;
    }
    for (const std::u16string& message : form.messages())
        err << calc::utf16ToUtf8(message) << '\n';
    return form.messages().empty() ? kExitCompleted : kExitMessage;
}

} // namespace cli
