/*
 * Reads form files and lathe files through one helper that loads a file's content and passes it to
 * a parser. A failure to load is described with the path, and a rejected line comes back prefixed
 * with the file's name. A lathe is filled inside the parser callback and returned only when both
 * loading and parsing succeed.
 */
#include "cli/form_file.h"

#include <functional>
#include <utility>

#include "form/file_content.h"
#include "form/form_reader.h"

namespace cli {
namespace {

// Reads the file at `path` and hands its content to `read`, which fails with "line N: reason" for
// a line it rejects. Fails with one line naming the file when either fails.
result::Expected<void>
readFile(std::string_view path, std::istream& standardInput,
         const std::function<result::Expected<void>(std::string_view content)>& read) {
    const result::Expected<std::string, form::ReadFailure> content =
        form::readFileContent(path, standardInput);
    // A file that cannot be read is described by form::describe, which names the path.
    if (!content)
        return result::Unexpected(form::describe(path, content.error()));
    // A parser error of the form "line N: reason" becomes "NAME, line N: reason".
    if (result::Expected<void> readContent = read(*content); !readContent)
        return result::Unexpected(form::fileName(path) + ", " + readContent.error());
    return {};
}

} // namespace

result::Expected<void> applyFormFile(calc::FormState& state, std::string_view path,
                                     std::istream& standardInput) {
    return readFile(path, standardInput,
                    [&state](std::string_view content) { return form::readForm(state, content); });
}

result::Expected<lathe::Lathe> readLatheFile(std::string_view path, std::istream& standardInput) {
    lathe::Lathe lathe;
    if (result::Expected<void> read =
            readFile(path, standardInput,
                     [&lathe](std::string_view content) -> result::Expected<void> {
                         // A LatheError is turned into text so it fits the helper's string errors.
                         result::Expected<lathe::Lathe, lathe::LatheError> parsed =
                             lathe::readLathe(content);
                         if (!parsed)
                             return result::Unexpected(lathe::describe(parsed.error()));
                         // The parsed lathe is moved into the local one, which is returned only if
                         // reading succeeded.
                         lathe = std::move(*parsed);
                         return {};
                     });
        !read)
        return result::Unexpected(std::move(read).error());
    return lathe;
}

} // namespace cli
