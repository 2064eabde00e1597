#include "output/leftover_files.h"

#include <cerrno>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "output/descriptor_io.h"
#include "output/temporary_file.h"

namespace output {
namespace {

// The coarse clock, which is the one the file systems stamp files with: a file made after this
// moment never carries an earlier time.
timespec coarseNow() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
    return now;
}

// Taken when the program starts, before any save of its own: a file changed later may belong to a
// save that is still going on in another process.
const timespec kProcessStart = coarseNow();

bool changedBeforeProcessStart(const struct stat& status) {
    const timespec& changed = status.st_mtim;
    return changed.tv_sec < kProcessStart.tv_sec ||
           (changed.tv_sec == kProcessStart.tv_sec && changed.tv_nsec < kProcessStart.tv_nsec);
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether the entry `name` of `folder` is a temporary file left by a save that ended before it
// was renamed.
bool isLeftover(int folder, const char* name) {
    struct stat named {};
    if (::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode) ||
        named.st_uid != ::geteuid() || !changedBeforeProcessStart(named))
        return false;
    // A save that is still writing, perhaps stopped for a while, holds the lock.
    const Descriptor file(
        ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat opened {};
    if (!file.isOpen() || ::fstat(file.get(), &opened) != 0 || !sameFile(opened, named))
        return false;
    return ::flock(file.get(), LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

} // namespace

void removeLeftovers(const std::string& target) {
    const std::string_view name = std::string_view(target).substr(fileNameStart(target));
    const std::unique_ptr<DIR, int (*)(DIR*)> folder(::opendir(folderOf(target).c_str()),
                                                     ::closedir);
    if (!folder)
        return;
    while (const dirent* entry = ::readdir(folder.get())) {
        if (isTemporaryNameFor(entry->d_name, name) &&
            isLeftover(::dirfd(folder.get()), entry->d_name))
            (void)::unlinkat(::dirfd(folder.get()), entry->d_name, 0);
    }
}

} // namespace output
