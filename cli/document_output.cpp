#include "cli/document_output.h"

#include <sstream>

#include "cli/exit_status.h"
#include "output/replace_file.h"

namespace cli {
namespace {

// "-" is standard output, as for any program that takes a file name.
bool isStandardOutput(const std::string& outputPath) {
    return outputPath.empty() || outputPath == "-";
}

int writeFile(std::string_view command, const std::string& path, std::string_view document,
              std::ostream& err) {
    if (const result::Expected<void, output::WriteFailure> written =
            output::replaceFile(path, document);
        !written) {
        err << "changegear-cli " << command << ": " << output::describe(written.error()) << '\n';
        return kExitOutputFailed;
    }
    return kExitCompleted;
}

int writeStandardOutput(std::string_view command, std::string_view what,
                        const DocumentWriter& write, std::ostream& out, std::ostream& err) {
    write(out);
    out.flush();
    // A document cut short by a full disk or a closed pipe must not pass for a complete one.
    if (!out) {
        err << "changegear-cli " << command << ": cannot write the " << what
            << " to standard output\n";
        return kExitOutputFailed;
    }
    return kExitCompleted;
}

} // namespace

int writeDocument(std::string_view command, std::string_view what, const std::string& outputPath,
                  const DocumentWriter& write, std::ostream& out, std::ostream& err) {
    if (isStandardOutput(outputPath))
        return writeStandardOutput(command, what, write, out, err);
    // The file is replaced whole, so the document is made whole first.
    std::ostringstream document;
    write(document);
    return writeFile(command, outputPath, document.view(), err);
}

int writeDocument(std::string_view command, std::string_view what, const std::string& outputPath,
                  const result::Expected<std::string>& document, std::ostream& out,
                  std::ostream& err) {
    if (!document) {
        err << "changegear-cli " << command << ": " << document.error() << '\n';
        return kExitOutputFailed;
    }
    if (!isStandardOutput(outputPath))
        return writeFile(command, outputPath, *document, err);
    const DocumentWriter write = [&document](std::ostream& to) {
        to.write(document->data(), static_cast<std::streamsize>(document->size()));
    };
    return writeStandardOutput(command, what, write, out, err);
}

} // namespace cli
