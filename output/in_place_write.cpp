#include "output/in_place_write.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "output/descriptor_io.h"
#include "output/temporary_file.h"

namespace output {
namespace {

// Numbered names tried after `NAME~`, so that a backup the user keeps there is never overwritten.
constexpr int kMostNumberedBackups = 99;

// Makes the whole file `contents` and syncs it.
bool rewrite(int descriptor, std::string_view contents) {
    return ::lseek(descriptor, 0, SEEK_SET) == 0 && writeAll(descriptor, contents) &&
           ::ftruncate(descriptor, static_cast<off_t>(contents.size())) == 0 &&
           ::fsync(descriptor) == 0;
}

// Syncs the folder of `target`, so that a name just made there outlives a crash. Only tried: some
// file systems cannot sync a folder, and a save must not fail for that.
void syncFolderOf(const std::string& target) {
    const Descriptor folder(::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.isOpen())
        (void)::fsync(folder.get());
}

// Names the synced copy `temporary` `NAME~`, or the first `NAME.~N~` not taken; returns that name
// or the errno.
result::Expected<std::string, int> nameBackup(TemporaryFile& temporary, const std::string& target) {
    for (int number = 0; number <= kMostNumberedBackups; ++number) {
        const std::string name =
            number == 0 ? target + "~" : target + ".~" + std::to_string(number) + "~";
        const result::Expected<void, int> linked = temporary.linkTo(name);
        if (linked)
            return name;
        if (linked.error() != EEXIST)
            return result::Unexpected(linked.error());
    }
    return result::Unexpected(EEXIST);
}

} // namespace

result::Expected<void, int> writeInPlace(const std::string& target, std::string_view contents) {
    const Descriptor file(::open(target.c_str(), O_RDWR | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
    struct stat status {};
    std::string oldContents;
    if (!file.isOpen() || ::fstat(file.get(), &status) != 0 || !readAll(file.get(), oldContents))
        return result::Unexpected(errno);
    TemporaryFile copy;
    const result::Expected<int, int> descriptor = copy.create(target, status);
    if (!descriptor)
        return result::Unexpected(descriptor.error());
    if (!writeAll(*descriptor, oldContents) || ::fsync(*descriptor) != 0)
        return result::Unexpected(errno);
    const result::Expected<std::string, int> backup = nameBackup(copy, target);
    if (!backup)
        return result::Unexpected(backup.error());
    syncFolderOf(target);
    if (!rewrite(file.get(), contents)) {
        const int error = errno;
        // The backup stays where the old contents could not be put back either.
        if (rewrite(file.get(), oldContents))
            ::unlink(backup->c_str());
        return result::Unexpected(error);
    }
    ::unlink(backup->c_str());
    return {};
}

} // namespace output
