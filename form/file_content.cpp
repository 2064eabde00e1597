#include "form/file_content.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "form/descriptor.h"
#include "form/quoted.h"

namespace form {
namespace {

using Kind = ReadFailure::Kind;

constexpr std::size_t kMostBytes = kMostFileBytes;
// What a read asks for beyond what the file said it held: enough for a file that grew a little,
// and the byte past kMostBytes that tells a file too large.
constexpr std::size_t kReadStep = 64 * 1024;

// Why a file of this status is not read, if it is not: only a regular file within the limit is.
std::optional<ReadFailure> refusal(const struct stat& status) {
    if (S_ISREG(status.st_mode)) {
        if (static_cast<std::uintmax_t>(status.st_size) > kMostFileBytes)
            return ReadFailure{Kind::TooLarge};
        return std::nullopt;
    }
    if (S_ISFIFO(status.st_mode))
        return ReadFailure{Kind::Fifo};
    if (S_ISSOCK(status.st_mode))
        return ReadFailure{Kind::Socket};
    if (S_ISDIR(status.st_mode))
        return ReadFailure{Kind::Directory};
    // Character and block devices; stat follows links, so no other kind is left.
    return ReadFailure{Kind::Device};
}

ReadFailure systemFailure() {
    return {Kind::System, errno};
}

// Everything `fd` gives up to its end; refused past kMostBytes, as a file that grew since its
// status was taken may be. The string is sized to `expectedSize` first, so that a file read as its
// status says is read without growing step by step.
result::Expected<std::string, ReadFailure> readUpToLimit(int fd, std::size_t expectedSize) {
    std::string content(std::min(expectedSize + 1, kMostBytes + 1), '\0');
    std::size_t filled = 0;
    for (;;) {
        if (filled == content.size()) {
            if (filled > kMostBytes)
                break;
            content.resize(std::min(filled + kReadStep, kMostBytes + 1));
        }
        const ssize_t count = ::read(fd, content.data() + filled, content.size() - filled);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return result::Unexpected(systemFailure());
        if (count == 0)
            break;
        filled += static_cast<std::size_t>(count);
    }
    if (filled > kMostBytes)
        return result::Unexpected(ReadFailure{Kind::TooLarge});
    content.resize(filled);
    return content;
}

// The content of `stream` up to its end; refused when larger than kMostBytes.
result::Expected<std::string, ReadFailure> readStream(std::istream& stream) {
    std::string content;
    errno = 0;
    // istream::read turns a failing read into badbit, not a throw.
    while (content.size() <= kMostBytes) {
        const std::size_t filled = content.size();
        content.resize(std::min(filled + kReadStep, kMostBytes + 1));
        stream.read(content.data() + filled, static_cast<std::streamsize>(content.size() - filled));
        content.resize(filled + static_cast<std::size_t>(stream.gcount()));
        if (!stream)
            break;
    }
    if (stream.bad())
        return result::Unexpected(systemFailure());
    if (content.size() > kMostBytes)
        return result::Unexpected(ReadFailure{Kind::TooLarge});
    return content;
}

} // namespace

result::Expected<FileRead, ReadFailure> readRegularFile(const std::string& path) {
    // Refused before opening: opening a FIFO for reading would block until a writer came, and
    // opening a device may act on it.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return result::Unexpected(systemFailure());
    if (std::optional<ReadFailure> refused = refusal(status))
        return result::Unexpected(*refused);
    // Should the path have been replaced since, the open still does not block and the status of
    // what it opened is checked again before anything is read.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0)
        return result::Unexpected(systemFailure());
    if (::fstat(file.get(), &status) != 0)
        return result::Unexpected(systemFailure());
    if (std::optional<ReadFailure> refused = refusal(status))
        return result::Unexpected(*refused);
    result::Expected<std::string, ReadFailure> content =
        readUpToLimit(file.get(), static_cast<std::size_t>(status.st_size));
    if (!content)
        return result::Unexpected(content.error());
    const FileIdentity identity{
        static_cast<std::uintmax_t>(status.st_dev), static_cast<std::uintmax_t>(status.st_ino),
        static_cast<std::uintmax_t>(status.st_size),
        static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
    return FileRead{std::move(*content), identity};
}

std::string fileName(std::string_view path) {
    return path == kStandardInputPath ? std::string("standard input") : quoted(path);
}

std::string failureReason(const ReadFailure& failure) {
    switch (failure.kind) {
    case Kind::Fifo:
        return "it is a FIFO, not a file";
    case Kind::Device:
        return "it is a device, not a file";
    case Kind::Socket:
        return "it is a socket, not a file";
    case Kind::Directory:
        return "it is a folder, not a file";
    case Kind::TooLarge:
        return "it is larger than " + std::to_string(kMostFileBytes / (1024 * 1024)) +
               " MiB, too large for a lathe or form file";
    case Kind::System:
        break;
    }
    return failure.error != 0 ? std::string(std::strerror(failure.error)) : std::string();
}

std::string describe(std::string_view path, const ReadFailure& failure) {
    const std::string reason = failureReason(failure);
    return "cannot read " + fileName(path) + (reason.empty() ? "" : ": " + reason);
}

result::Expected<std::string, ReadFailure> readFileContent(std::string_view path,
                                                           std::istream& standardInput) {
    if (path == kStandardInputPath)
        return readStream(standardInput);
    result::Expected<FileRead, ReadFailure> read = readRegularFile(std::string(path));
    if (!read)
        return result::Unexpected(read.error());
    return std::move(read->content);
}

} // namespace form
