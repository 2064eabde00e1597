#include "form_file.h"

#include "form/file_content.h"
#include "form/form_reader.h"

namespace cli {

std::string cannotRead(std::string_view path, const std::string& reason) {
    return "cannot read " + form::fileName(path) + (reason.empty() ? "" : ": " + reason);
}

std::optional<std::string> applyFormFile(calc::FormState& state, std::string_view path,
                                         std::istream& standardInput) {
    std::string reason;
    const std::optional<std::string> content = form::readFileContent(path, standardInput, reason);
    if (!content)
        return cannotRead(path, reason);
    if (std::optional<std::string> error = form::readForm(state, *content))
        return form::fileName(path) + ", " + *error;
    return std::nullopt;
}

} // namespace cli
