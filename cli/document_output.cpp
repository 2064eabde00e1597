#include "cli/document_output.h"

#include "cli/exit_status.h"
#include "output/replace_file.h"

namespace cli {

int writeDocument(std::string_view command, std::string_view what, const std::string& outputPath,
                  const result::Expected<std::string>& document, std::ostream& out,
                  std::ostream& err) {
    if (!document) {
        err << "changegear-cli " << command << ": " << document.error() << '\n';
        return kExitOutputFailed;
    }
    // "-" is standard output, as for any program that takes a file name.
    if (!outputPath.empty() && outputPath != "-") {
        if (const result::Expected<void> written = output::replaceFile(outputPath, *document);
            !written) {
            err << "changegear-cli " << command << ": " << written.error() << '\n';
            return kExitOutputFailed;
        }
        return kExitCompleted;
    }
    out.write(document->data(), static_cast<std::streamsize>(document->size()));
    out.flush();
    // A document cut short by a full disk or a closed pipe must not pass for a complete one.
    if (!out) {
        err << "changegear-cli " << command << ": cannot write the " << what
            << " to standard output\n";
        return kExitOutputFailed;
    }
    return kExitCompleted;
}

} // namespace cli
