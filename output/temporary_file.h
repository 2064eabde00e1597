#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>

#include "result/expected.h"

namespace output {

// Where the file name starts in `path`: after its last '/'.
std::size_t fileNameStart(std::string_view path);

// The folder `path` names a file in: what comes before its file name, or "." when nothing does.
std::string folderOf(std::string_view path);

// The start of the hidden name of a temporary file beside the file named `name`
// (".NAME.changegear-"), which mkstemp's six letters or digits complete.
std::string temporaryNamePrefix(std::string_view name);

// True when `entry` is the name of a temporary file beside the file named `name`.
bool isTemporaryNameFor(std::string_view entry, std::string_view name);

// A new file beside the one it is to replace, removed again unless it is renamed over that one:
// when it goes out of scope, and when SIGINT, SIGTERM or SIGHUP ends the process meanwhile. The
// signal handlers know one file, so a second one in another thread waits until the first is gone.
// It holds an exclusive flock while open, which tells a live save's file from one left behind.
class TemporaryFile {
public:
    TemporaryFile();
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // Creates the file in the folder of `target`, with the owner and group of `replaced` where the
    // process may set them and its mode, or 0666 less the umask when there is none; returns its
    // descriptor or the errno.
    result::Expected<int, int> create(const std::string& target,
                                      const std::optional<struct stat>& replaced);
    // Closes the file and renames it to `target`; returns the errno on failure.
    result::Expected<void, int> renameTo(const std::string& target);
    // Gives the file the further name `name`, which must not exist yet; that name stays when this
    // one is removed. Returns the errno on failure (EEXIST when `name` is taken).
    result::Expected<void, int> linkTo(const std::string& name);

private:
    std::unique_lock<std::mutex> m_onlyOne;
    int m_descriptor = -1;
};

} // namespace output
