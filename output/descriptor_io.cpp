/*
 * Loops the POSIX read and write calls until the whole buffer is written or the descriptor reaches
 * its end. Calls cut short by a signal are retried, so a caller sees either one success or one
 * failure with errno set.
 */
#include "output/descriptor_io.h"

#include <array>
#include <cerrno>
#include <unistd.h>

namespace output {

bool writeAll(int descriptor, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = ::write(descriptor, contents.data(), contents.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written == 0)
            errno = EIO; // the system wrote nothing and said no more
        if (written <= 0)
            return false;
        // A partial write drops only what went and writes the rest: 10 bytes with 4 written leaves
        // 6 for the next call.
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool readAll(int descriptor, std::string& contents) {
    std::array<char, 65536> buffer;
    for (;;) {
        const ssize_t got = ::read(descriptor, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        contents.append(buffer.data(), static_cast<std::size_t>(got));
    }
}

} // namespace output
