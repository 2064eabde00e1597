#pragma once

#include <string>

namespace output {

// Why a file was not written: the system's errno for the path named.
struct WriteFailure {
    std::string path;
    int error = 0;
};

// The runner's line: `cannot write "PATH": REASON`, the reason as strerror gives it.
std::string describe(const WriteFailure& failure);

// True when `error` means the user may not write there (a read-only file or folder): EACCES,
// EPERM, EROFS.
bool isReadOnly(int error);

} // namespace output
