#include "cli/form_file.h"

#include <functional>
#include <utility>

#include "form/file_content.h"
#include "form/form_reader.h"

namespace cli {
namespace {

// Reads the file at `path` and hands its content to `read`, which gives "line N: reason" for a
// line it rejects. Returns one line naming the file when either fails.
std::optional<std::string>
readFile(std::string_view path, std::istream& standardInput,
         const std::function<std::optional<std::string>(std::string_view content)>& read) {
    std::string reason;
    const std::optional<std::string> content = form::readFileContent(path, standardInput, reason);
    if (!content)
        return "cannot read " + form::fileName(path) + (reason.empty() ? "" : ": " + reason);
    if (std::optional<std::string> error = read(*content))
        return form::fileName(path) + ", " + *error;
    return std::nullopt;
}

} // namespace

std::optional<std::string> applyFormFile(calc::FormState& state, std::string_view path,
                                         std::istream& standardInput) {
    return readFile(path, standardInput,
                    [&state](std::string_view content) { return form::readForm(state, content); });
}

result::Expected<lathe::Lathe> readLatheFile(std::string_view path, std::istream& standardInput) {
    lathe::Lathe lathe;
    const std::optional<std::string> error = readFile(
        path, standardInput, [&lathe](std::string_view content) -> std::optional<std::string> {
            result::Expected<lathe::Lathe, form::LineError> read = lathe::readLathe(content);
            if (!read)
                return form::describe(read.error());
            lathe = std::move(*read);
            return std::nullopt;
        });
    if (error)
        return result::Unexpected(*error);
    return lathe;
}

} // namespace cli
