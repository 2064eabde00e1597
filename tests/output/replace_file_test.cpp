#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <poll.h>
#include <set>
#include <string>
#include <string_view>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "output/replace_file.h"
#include "tests/support/row_folder.h"

namespace {

using namespace output::test;

// The exit status of a child that could not drop to nobody.
constexpr int kCannotDrop = 255;

// The errno of saving "new" to `path`, or 0 when it was saved.
int saveError(const fs::path& path) {
    const auto written = output::replaceFile(path.string(), "new");
    return written ? 0 : written.error().error;
}

// saveError in a child process, as nobody when the test runs as root, who may write anything;
// kCannotDrop when it cannot drop.
int saveErrorAsUser(const fs::path& path) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 && !::test::becomeNobody())
            ::_exit(kCannotDrop);
        ::_exit(saveError(path));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Gives the work folder and what it holds to the user saveErrorAsUser runs as.
void giveToUser(const fs::path& work) {
    if (::geteuid() != 0)
        return;
    ASSERT_EQ(::lchown(work.c_str(), kNobody, kNobody), 0);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(work))
        ASSERT_EQ(::lchown(entry.path().c_str(), kNobody, kNobody), 0);
}

mode_t modeOf(const fs::path& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// Where the user may not write, nothing is written and nothing is made beside the file, whatever
// the folder allows.
TEST(ReplaceFile, RefusesWhereTheUserMayNotWrite) {
    struct Case {
        std::string name;
        std::function<void(const fs::path& work)> prepare;
        std::string saved;        // the name saved to
        std::string kept = {};    // the file that must keep "old", if any
        mode_t folderMode = 0755; // of the work folder
    };
    const std::vector<Case> cases = {
        {"read-only file in a writable folder",
         [](const fs::path& work) { makeFile(work / "chart.txt", "old", fs::perms(0444)); },
         "chart.txt", "chart.txt"},
        {"read-only file of two hard links",
         [](const fs::path& work) {
             makeFile(work / "chart.txt", "old", fs::perms(0444));
             fs::create_hard_link(work / "chart.txt", work / "twin.txt");
         },
         "chart.txt", "twin.txt"},
        {"symbolic link to a read-only file",
         [](const fs::path& work) {
             makeFile(work / "real.txt", "old", fs::perms(0444));
             fs::create_symlink("real.txt", work / "link.txt");
         },
         "link.txt", "real.txt"},
        {"writable file in a read-only folder",
         [](const fs::path& work) { makeFile(work / "chart.txt", "old"); }, "chart.txt",
         "chart.txt", 0555},
        {"new file in a read-only folder", [](const fs::path&) {}, "chart.txt", "", 0555},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RowFolder folder;
        const fs::path work = folder.work();
        c.prepare(work);
        giveToUser(work);
        const std::set<std::string> names = folder.names();
        const mode_t keptMode = c.kept.empty() ? 0 : modeOf(work / c.kept);
        fs::permissions(work, fs::perms(c.folderMode));

        const int error = saveErrorAsUser(work / c.saved);
        fs::permissions(work, fs::perms(0755));
        if (error == kCannotDrop)
            GTEST_SKIP() << "cannot drop to nobody";
        EXPECT_EQ(error, EACCES);
        EXPECT_TRUE(output::isReadOnly(error));
        EXPECT_EQ(folder.names(), names);
        if (!c.kept.empty()) {
            EXPECT_EQ(fileContents(work / c.kept), "old");
            EXPECT_EQ(modeOf(work / c.kept), keptMode);
        }
    }
}

// Root writes a read-only file, as with the shell's `>`, and the file stays read-only.
TEST(ReplaceFile, RootReplacesAReadOnlyFile) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root";
    RowFolder folder;
    const fs::path chart = folder.work() / "chart.txt";
    makeFile(chart, "old", fs::perms(0444));
    EXPECT_EQ(saveError(chart), 0);
    EXPECT_EQ(fileContents(chart), "new");
    EXPECT_EQ(modeOf(chart), 0444U);
}

// Sets the last change of `path` itself, not of what a link leads to, an hour back: before this
// process started.
void makeOld(const fs::path& path) {
    std::array<timespec, 2> times{};
    ::clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= 3600;
    times[1] = times[0];
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times.data(), AT_SYMLINK_NOFOLLOW), 0);
}

// A save removes the temporary files that killed saves of the same name left, and nothing else:
// not a file a live save may still write, another user's, a link or a folder of the same name,
// nor a file whose name only looks alike.
TEST(ReplaceFile, RemovesOnlyItsOwnLeftovers) {
    const std::vector<std::string> leftovers = {".chart.txt.changegear-AbC123",
                                                ".chart.txt.changegear-zz99ZZ"};
    const std::vector<std::string> lookAlikes = {
        ".chart.txt.changegear-AbC12",  ".chart.txt.changegear-AbC1234",
        ".chart.txt.changegear-AbC.23", "chart.txt.changegear-AbC123",
        ".other.txt.changegear-AbC123", ".chart.txt.AbC123"};
    const std::vector<std::pair<std::string, std::function<void(const fs::path&)>>> targets = {
        {"new file", [](const fs::path&) {}},
        {"replaced file", [](const fs::path& work) { makeFile(work / "chart.txt", "old"); }},
        {"file of two hard links",
         [](const fs::path& work) {
             makeFile(work / "chart.txt", "old");
             fs::create_hard_link(work / "chart.txt", work / "twin.txt");
         }},
    };
    for (const auto& [target, prepare] : targets) {
        SCOPED_TRACE(target);
        RowFolder folder;
        const fs::path work = folder.work();
        prepare(work);
        for (const std::string& name : leftovers) {
            makeFile(work / name, "leftover");
            makeOld(work / name);
        }
        std::vector<std::string> kept = lookAlikes;
        for (const std::string& name : lookAlikes)
            makeFile(work / name, "leftover");
        makeFile(work / ".chart.txt.changegear-Locked", "leftover");
        makeFile(work / ".chart.txt.changegear-Victim", "leftover");
        fs::create_symlink(".chart.txt.changegear-Victim", work / ".chart.txt.changegear-Linked");
        fs::create_directory(work / ".chart.txt.changegear-Folder");
        kept.insert(kept.end(), {".chart.txt.changegear-Locked", ".chart.txt.changegear-Linked",
                                 ".chart.txt.changegear-Folder"});
        if (::geteuid() == 0) { // only root can make a file of another user's
            makeFile(work / ".chart.txt.changegear-Nobody", "leftover");
            ASSERT_EQ(::chown((work / ".chart.txt.changegear-Nobody").c_str(), kNobody, kNobody),
                      0);
            kept.push_back(".chart.txt.changegear-Nobody");
        }
        for (const std::string& name : kept)
            makeOld(work / name);
        // Made after this process started, as by a save going on in another one.
        makeFile(work / ".chart.txt.changegear-Fresh1", "leftover");
        kept.insert(kept.end(), {".chart.txt.changegear-Fresh1", ".chart.txt.changegear-Victim"});
        // A live save's lock, held by another open file description.
        const int locked = ::open((work / ".chart.txt.changegear-Locked").c_str(), O_RDONLY);
        ASSERT_EQ(::flock(locked, LOCK_EX), 0);
        std::set<std::string> names = folder.names();
        for (const std::string& name : leftovers)
            names.erase(name);
        names.insert("chart.txt");

        EXPECT_EQ(saveError(work / "chart.txt"), 0);
        ::close(locked);
        EXPECT_EQ(folder.names(), names);
        for (const std::string& name : kept) {
            if (fs::is_regular_file(fs::symlink_status(work / name))) {
                EXPECT_EQ(fileContents(work / name), "leftover") << name;
            }
        }
    }
}

// Every name of a file of several hard links sees what is saved; the copy of the old contents is
// gone afterwards, and a backup the user keeps under its name stays as it was.
TEST(ReplaceFile, HardLinkedFileIsWrittenInPlace) {
    for (const bool backupTaken : {false, true}) {
        SCOPED_TRACE(backupTaken ? "chart.txt~ taken" : "chart.txt~ free");
        RowFolder folder;
        const fs::path work = folder.work();
        makeFile(work / "chart.txt", "old", fs::perms(0640));
        fs::create_hard_link(work / "chart.txt", work / "twin.txt");
        if (backupTaken)
            makeFile(work / "chart.txt~", "the user's");
        const std::set<std::string> names = folder.names();
        struct stat before {};
        ASSERT_EQ(::stat((work / "chart.txt").c_str(), &before), 0);

        EXPECT_EQ(saveError(work / "chart.txt"), 0);
        struct stat after {};
        ASSERT_EQ(::stat((work / "chart.txt").c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_nlink, 2U);
        EXPECT_EQ(after.st_mode & 07777, 0640U);
        EXPECT_EQ(fileContents(work / "twin.txt"), "new");
        EXPECT_EQ(folder.names(), names);
        if (backupTaken) {
            EXPECT_EQ(fileContents(work / "chart.txt~"), "the user's");
        }
    }
}

// Waits, a few seconds at most, until `name` is made in the folder `watch` watches.
bool waitForCreation(int watch, std::string_view name) {
    std::array<char, 16 * (sizeof(inotify_event) + NAME_MAX + 1)> events;
    pollfd ready{watch, POLLIN, 0};
    while (::poll(&ready, 1, 20000) == 1) {
        const ssize_t got = ::read(watch, events.data(), events.size());
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events.data() + at);
            if (event->len > 0 && name == event->name)
                return true;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    return false;
}

// A save of a file of two hard links killed while it writes into the file leaves the old contents
// in the backup, which the next save keeps.
TEST(ReplaceFile, KilledInPlaceWriteLeavesTheBackup) {
    const std::string contents(std::size_t{64} << 20, 'x'); // long enough to be caught writing
    RowFolder folder;
    const fs::path chart = folder.work() / "chart.txt";
    makeFile(chart, "old");
    fs::create_hard_link(chart, folder.work() / "twin.txt");
    const int watch = ::inotify_init1(IN_CLOEXEC);
    ASSERT_GE(::inotify_add_watch(watch, folder.work().c_str(), IN_CREATE), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        (void)output::replaceFile(chart.string(), contents);
        ::_exit(0);
    }
    const bool backupMade = waitForCreation(watch, "chart.txt~");
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(watch);
    ASSERT_TRUE(backupMade);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the save ended before it was killed";
    EXPECT_EQ(fileContents(folder.work() / "chart.txt~"), "old");

    EXPECT_EQ(saveError(chart), 0);
    EXPECT_EQ(fileContents(folder.work() / "twin.txt"), "new");
    EXPECT_EQ(fileContents(folder.work() / "chart.txt~"), "old");
}

} // namespace
