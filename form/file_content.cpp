#include "form/file_content.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>
#include <utility>

#include "form/quoted.h"

namespace form {
namespace {

// The whole content of `stream`; nothing when reading failed (errno tells why). Reading through
// istream::read turns a failing read, such as that of a directory, into badbit, not a throw.
std::optional<std::string> readAll(std::istream& stream, std::size_t expectedSize) {
    std::string content;
    content.reserve(expectedSize);
    std::array<char, 65536> buffer{};
    while (stream.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) ||
           stream.gcount() > 0)
        content.append(buffer.data(), static_cast<std::size_t>(stream.gcount()));
    if (stream.bad())
        return std::nullopt;
    return content;
}

} // namespace

std::string fileName(std::string_view path) {
    return path == kStandardInputPath ? std::string("standard input") : quoted(path);
}

result::Expected<std::string> readFileContent(std::string_view path, std::istream& standardInput) {
    const bool fromStandardInput = path == kStandardInputPath;
    // A regular file's size lets its content be read without the string growing step by step: a
    // form file may carry megabytes.
    std::error_code sizeError;
    const std::filesystem::path filePath(path);
    const std::uintmax_t size =
        !fromStandardInput && std::filesystem::is_regular_file(filePath, sizeError)
            ? std::filesystem::file_size(filePath, sizeError)
            : 0;
    errno = 0;
    std::ifstream file;
    if (!fromStandardInput)
        file.open(filePath, std::ios::binary);
    std::istream& stream = fromStandardInput ? standardInput : file;
    std::optional<std::string> content =
        stream ? readAll(stream, sizeError ? 0 : static_cast<std::size_t>(size)) : std::nullopt;
    if (!content)
        return result::Unexpected(errno != 0 ? std::string(std::strerror(errno)) : std::string());
    return std::move(*content);
}

} // namespace form
