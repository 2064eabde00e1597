#include "output/replace_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "output/descriptor_io.h"
#include "output/in_place_write.h"
#include "output/leftover_files.h"
#include "output/temporary_file.h"

namespace output {
namespace {

// As many links as the system itself follows before it gives up with ELOOP.
constexpr int kMostLinks = 40;

result::Unexpected<WriteFailure> failure(const std::string& path, int error) {
    return result::Unexpected(WriteFailure{path, error});
}

// The name of the file that `path` finally leads to through its symbolic links; the name may not
// exist yet (a dangling link). A relative link counts from the folder of the link.
result::Expected<std::string, int> linkTarget(std::string path) {
    for (int links = 0;; ++links) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return path;
        if (links == kMostLinks)
            return result::Unexpected(ELOOP);
        std::string target(static_cast<std::size_t>(status.st_size) + 1, '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0)
            return result::Unexpected(errno);
        target.resize(static_cast<std::size_t>(length));
        const std::size_t slash = path.rfind('/');
        path = target.starts_with('/') || slash == std::string::npos
                   ? target
                   : path.substr(0, slash + 1) + target;
    }
}

// A socket is written through a connection to it, since it cannot be opened.
int connectTo(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) {
        errno = ENAMETOOLONG;
        return -1;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (descriptor >= 0 &&
        ::connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        const int error = errno;
        ::close(descriptor);
        errno = error;
        return -1;
    }
    return descriptor;
}

// Into a device, a FIFO or a socket, or a file that no folder entry names any more: nothing to
// replace.
result::Expected<void, WriteFailure> writeInto(const std::string& path, const struct stat& status,
                                               std::string_view contents) {
    const int flags = O_WRONLY | O_NOCTTY | O_CLOEXEC | (S_ISREG(status.st_mode) ? O_TRUNC : 0);
    const int descriptor = S_ISSOCK(status.st_mode) ? connectTo(path) : ::open(path.c_str(), flags);
    if (descriptor < 0)
        return failure(path, errno);
    const bool written = writeAll(descriptor, contents);
    const int writeError = errno;
    if (::close(descriptor) != 0 && written)
        return failure(path, errno);
    if (!written)
        return failure(path, writeError);
    return {};
}

// Through a new file beside `target`, renamed over it; `replaced` is the file there, if any.
result::Expected<void, WriteFailure> replaceRegular(const std::string& path,
                                                    const std::string& target,
                                                    const std::optional<struct stat>& replaced,
                                                    std::string_view contents) {
    removeLeftovers(target);
    TemporaryFile temporary;
    const result::Expected<int, int> descriptor = temporary.create(target, replaced);
    if (!descriptor)
        return failure(path, descriptor.error());
    if (!writeAll(*descriptor, contents) || ::fsync(*descriptor) != 0)
        return failure(path, errno);
    if (const result::Expected<void, int> renamed = temporary.renameTo(target); !renamed)
        return failure(path, renamed.error());
    return {};
}

} // namespace

result::Expected<void, WriteFailure> replaceFile(const std::string& path,
                                                 std::string_view contents) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        if (errno != ENOENT)
            return failure(path, errno);
        const result::Expected<std::string, int> target = linkTarget(path);
        if (!target)
            return failure(path, target.error());
        return replaceRegular(path, *target, std::nullopt, contents);
    }
    if (S_ISDIR(status.st_mode))
        return failure(path, EISDIR);
    if (!S_ISREG(status.st_mode))
        return writeInto(path, status, contents);
    const result::Expected<std::string, int> target = linkTarget(path);
    if (!target)
        return failure(path, target.error());
    // A link of /proc/self/fd to a deleted file names no folder entry that is this file.
    struct stat named {};
    if (::lstat(target->c_str(), &named) != 0 || named.st_dev != status.st_dev ||
        named.st_ino != status.st_ino)
        return writeInto(path, status, contents);
    // The rename would go through wherever the folder may be written, whatever the file's mode.
    if (::faccessat(AT_FDCWD, target->c_str(), W_OK, AT_EACCESS) != 0)
        return failure(path, errno);
    if (status.st_nlink > 1) {
        removeLeftovers(*target);
        if (const result::Expected<void, int> written = writeInPlace(*target, contents); !written)
            return failure(path, written.error());
        return {};
    }
    return replaceRegular(path, *target, status, contents);
}

} // namespace output
