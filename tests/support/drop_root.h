#pragma once

#include <cstdlib>
#include <filesystem>
#include <grp.h>
#include <unistd.h>

namespace test {

// The user and group a test takes on when it must not be root, for whom every file is writable.
inline constexpr uid_t kNobody = 65534;

// Makes the process the user nobody for good; false when the system refuses.
inline bool becomeNobody() {
    return ::setgroups(0, nullptr) == 0 && ::setresgid(kNobody, kNobody, kNobody) == 0 &&
           ::setresuid(kNobody, kNobody, kNobody) == 0;
}

// When the process runs as root, makes it nobody with a home folder of its own (removed at
// exit), so that a file's mode counts as it does for a machinist. Aborts when that fails, rather
// than test as root.
inline void dropRootPrivileges() {
    if (::geteuid() != 0)
        return;
    static std::filesystem::path home;
    char pattern[] = "/tmp/changegear-test-home-XXXXXX";
    if (::mkdtemp(pattern) == nullptr || ::chown(pattern, kNobody, kNobody) != 0)
        std::abort();
    home = pattern;
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(home, ignored);
    });
    ::setenv("HOME", pattern, 1);
    ::unsetenv("XDG_RUNTIME_DIR");
    if (!becomeNobody())
        std::abort();
}

} // namespace test
