/*
 * Turns a failed write into the runner's message and tells permission or read-only errors from
 * others.
 */
#include "output/write_failure.h"

#include <cerrno>
#include <cstring>

#include "form/quoted.h"

namespace output {

std::string describe(const WriteFailure& failure) {
    return "cannot write " + form::quoted(failure.path) + ": " + std::strerror(failure.error);
}

bool isReadOnly(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

} // namespace output
