#pragma once

#include <mutex>
#include <string>

#include "result/expected.h"

namespace output {

// A new file beside the one it is to replace, removed again unless it is renamed over that one:
// when it goes out of scope, and when SIGINT, SIGTERM or SIGHUP ends the process meanwhile. The
// signal handlers know one file, so a second one in another thread waits until the first is gone.
class TemporaryFile {
public:
    TemporaryFile();
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // Creates the file in the folder of `target`; returns its descriptor or the errno.
    result::Expected<int, int> create(const std::string& target);
    // Closes the file and renames it to `target`; returns the errno on failure.
    result::Expected<void, int> renameTo(const std::string& target);

private:
    std::unique_lock<std::mutex> m_onlyOne;
    int m_descriptor = -1;
};

} // namespace output
