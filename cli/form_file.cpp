#include "cli/form_file.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>

#include "cli/form_reader.h"
#include "cli/quoted.h"

namespace cli {
namespace {

// The whole content of `stream`; nothing when reading failed (errno tells why). Reading through
// istream::read turns a failing read, such as that of a directory, into badbit, not a throw.
std::optional<std::string> readAll(std::istream& stream) {
    std::string content;
    std::array<char, 65536> buffer{};
    while (stream.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) ||
           stream.gcount() > 0)
        content.append(buffer.data(), static_cast<std::size_t>(stream.gcount()));
    if (stream.bad())
        return std::nullopt;
    return content;
}

} // namespace

std::optional<std::string> applyFormFile(calc::FormState& state, std::string_view path,
                                         std::istream& standardInput) {
    const bool fromStandardInput = path == kStandardInputPath;
    const std::string name = fromStandardInput ? std::string("standard input") : quoted(path);
    errno = 0;
    std::ifstream file;
    if (!fromStandardInput)
        file.open(std::string(path), std::ios::binary);
    std::istream& stream = fromStandardInput ? standardInput : file;
    const std::optional<std::string> content = stream ? readAll(stream) : std::nullopt;
    if (!content)
        return "cannot read " + name + (errno != 0 ? ": " + std::string(std::strerror(errno)) : "");
    if (std::optional<std::string> error = readForm(state, *content))
        return name + ", " + *error;
    return std::nullopt;
}

} // namespace cli
