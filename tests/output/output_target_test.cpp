/*
 * Tests where the runner's chart lands for each kind of `--output` target, and that an interrupted
 * `replaceFile` leaves the old file alone. `runCli` forks the runner with standard output on a
 * pipe and standard error in the folder's errors file. Until the child exits, it polls the pipe
 * and a `Reader` every few milliseconds, so a FIFO or socket target never blocks either side. Each
 * `Row` sets up its target in a fresh `RowFolder` through `prepare`, which may return a reason to
 * skip and a `Reader`. The test compares exit status, standard error, where the chart arrived, the
 * target's kind afterwards and the folder's names against `expectedChart`, the runner's plain
 * standard output.
 */
#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "output/replace_file.h"
#include "tests/support/row_folder.h"

namespace {

using namespace output::test;

// Appends what the non-blocking `descriptor` holds now.
void drain(int descriptor, std::string& into) {
    // The loop stops when read returns 0 at end of data or -1 once the non-blocking descriptor is
    // empty, so it never waits for more.
    std::array<char, 65536> buffer;
    for (ssize_t got; (got = ::read(descriptor, buffer.data(), buffer.size())) > 0;)
        into.append(buffer.data(), static_cast<std::size_t>(got));
}

// What reads a FIFO or a socket while the runner writes into it, without ever blocking the test.
class Reader {
public:
    // The read end is opened non-blocking, so opening does not wait for a writer and the runner's
    // open for writing finds a reader; if mkfifo fails the reader stays not ready.
    static Reader fifo(const fs::path& path) {
        Reader reader;
        if (::mkfifo(path.c_str(), 0644) == 0)
            reader.m_data = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        return reader;
    }
    static Reader socket(const fs::path& path) {
        Reader reader;
        // Non-blocking, so accept4 in pump returns at once while the runner has not connected yet.
        reader.m_listening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The address was zeroed and one byte is held back, so sun_path always ends with a zero; a
        // longer path is cut short.
        path.string().copy(address.sun_path, sizeof address.sun_path - 1);
        // On a failed bind or listen both descriptors are closed, so ready() reports false.
        if (::bind(reader.m_listening, reinterpret_cast<const sockaddr*>(&address),
                   sizeof address) != 0 ||
            ::listen(reader.m_listening, 1) != 0)
            reader.close();
        return reader;
    }
    Reader() = default;
    // The source is left with -1 in both descriptors, so its destructor closes nothing.
    Reader(Reader&& other) noexcept
        : m_listening(std::exchange(other.m_listening, -1)),
          m_data(std::exchange(other.m_data, -1)) {}
    // Swapping hands this object's old descriptors to `other`, which closes them when it is
    // destroyed; only descriptors are exchanged, not m_received.
    Reader& operator=(Reader&& other) noexcept {
        std::swap(m_listening, other.m_listening);
        std::swap(m_data, other.m_data);
        return *this;
    }
    ~Reader() { close(); }

    bool ready() const { return m_listening >= 0 || m_data >= 0; }
    // For a socket the runner's connection is accepted once; while accept4 fails, m_data stays -1
    // and the next pump tries again.
    void pump() {
        if (m_data < 0 && m_listening >= 0)
            m_data = ::accept4(m_listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (m_data >= 0)
            drain(m_data, m_received);
    }
    const std::string& received() const { return m_received; }

private:
    // Each closed descriptor is set to -1, so a later call, such as the destructor's, closes
    // nothing twice.
    void close() {
        for (int* descriptor : {&m_listening, &m_data}) {
            if (*descriptor >= 0)
                ::close(std::exchange(*descriptor, -1));
        }
    }

    // -1 means no descriptor is held.
    int m_listening = -1;
    int m_data = -1;
    std::string m_received;
};

// status stays -1 when the pipe cannot be made; err holds the errors file read after the child
// ends.
struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the runner in `folder`'s work folder (as nobody if asked), reading its standard output
// and `reader` while it runs.
CliRun runCli(const std::vector<std::string>& args, const RowFolder& folder, Reader& reader,
              bool unprivileged = false) {
    // execv takes the program's path as argv[0]; the char pointers point into `words`, which
    // outlives the exec.
    std::vector<std::string> words = {CHANGEGEAR_CLI};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    const std::string work = folder.work().string();
    const std::string errors = folder.errors().string();
    int out[2];
    // O_CLOEXEC keeps the pipe's ends out of the runner, which only holds the copy dup2 puts on
    // descriptor 1.
    if (::pipe2(out, O_CLOEXEC) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        // In the child any failed setup step exits with 127; the group is dropped before the user,
        // as setgid would be refused once the user is nobody.
        const int err = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (::chdir(work.c_str()) != 0 || ::dup2(out[1], 1) < 0 || ::dup2(err, 2) < 0 ||
            (unprivileged && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)))
            ::_exit(127);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    ::fcntl(out[0], F_SETFL, O_NONBLOCK);
    CliRun run;
    int status = 0;
    // Reading while the runner writes keeps it from stalling on a full pipe or FIFO; running is
    // decided before the drain, so one last drain and pump after exit collects the rest.
    for (bool running = true; running;) {
        running = ::waitpid(child, &status, WNOHANG) == 0;
        drain(out[0], run.out);
        reader.pump();
        if (running)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ::close(out[0]);
    // A death by signal is reported as 128 plus the signal, as shells do: SIGTERM, 15, gives 143.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.err = fileContents(folder.errors());
    return run;
}

const std::vector<std::string> kChart = {"chart", "ba"};

// The chart as the runner writes it to standard output.
const std::string& expectedChart() {
    // Built once per process; `none` is not ready, so pump does nothing and only standard output
    // is kept.
    static const std::string chart = [] {
        RowFolder folder;
        Reader none;
        return runCli(kChart, folder, none).out;
    }();
    return chart;
}

// Where a row's chart should end up; Nowhere means neither standard output, the reader nor any
// file holds it.
enum class Arrival { File, StandardOutput, Reader, Nowhere };

struct Prepared {
    std::string skip; // why the row cannot run here, or empty
    Reader reader;
};

// A character device node of the system's (1, minor) in the row's own folder, so that a fault
// cannot damage the machine's /dev.
Prepared deviceNode(const fs::path& path, unsigned minor) {
    // The probe open checks that the folder's filesystem lets the new node be opened for writing
    // before the row relies on it.
    if (::geteuid() != 0)
        return {"needs root to make a device node", {}};
    if (::mknod(path.c_str(), S_IFCHR | 0666, ::makedev(1, minor)) != 0)
        return {"cannot make a device node here", {}};
    const int probe = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (probe < 0)
        return {"the temporary folder does not allow devices", {}};
    ::close(probe);
    return {};
}

struct Row {
    std::string target;
    // By default a row prepares nothing and needs no reader.
    std::function<Prepared(const fs::path& work)> prepare = [](const fs::path&) {
        return Prepared{};
    };
    std::string output; // the --output argument, in the work folder
    Arrival arrival = Arrival::File;
    std::string receivedIn = {}; // Arrival::File: which file holds the chart afterwards
    int exitStatus = 0;
    std::string message = {}; // all the runner says on standard error, where the row gives it
    fs::file_type kindAfter = fs::file_type::regular;
    std::vector<std::string> newNames = {}; // in the work folder afterwards
    bool unprivileged = false;
    std::function<void(const fs::path& work)> alsoCheck = {};
};

const std::vector<Row>& rows() {
    using Type = fs::file_type;
    // Built once; the `unprivileged` fields take the effective user at that first call.
    static const std::vector<Row> rows = {
        {.target = "new file",
         .output = "chart.txt",
         .receivedIn = "chart.txt",
         .newNames = {"chart.txt"}},
        {.target = "existing file with mode 664",
         .prepare =
             [](const fs::path& work) {
                 // As root the file is given to nobody, so alsoCheck can see the replaced file
                 // keep its owner and group.
                 makeFile(work / "chart.txt", "old", fs::perms(0664));
                 if (::geteuid() == 0 &&
                     ::chown((work / "chart.txt").c_str(), kNobody, kNobody) != 0)
                     return Prepared{"cannot give the file away", {}};
                 return Prepared{};
             },
         .output = "chart.txt",
         .receivedIn = "chart.txt",
         .alsoCheck =
             [](const fs::path& work) {
                 // The mask keeps the permission and special bits and drops the file type.
                 struct stat status {};
                 ASSERT_EQ(::stat((work / "chart.txt").c_str(), &status), 0);
                 EXPECT_EQ(status.st_mode & 07777, 0664U);
                 if (::geteuid() == 0) {
                     EXPECT_EQ(status.st_uid, kNobody);
                     EXPECT_EQ(status.st_gid, kNobody);
                 }
             }},
        {.target = "symlink",
         .prepare =
             [](const fs::path& work) {
                 makeFile(work / "real.txt", "old");
                 fs::create_symlink("real.txt", work / "link.txt");
                 return Prepared{};
             },
         .output = "link.txt",
         .receivedIn = "real.txt",
         .kindAfter = Type::symlink},
        {.target = "relative symlink into another folder",
         .prepare =
             [](const fs::path& work) {
                 fs::create_directories(work / "a");
                 fs::create_directories(work / "b");
                 makeFile(work / "b/real.txt", "old");
                 // The relative link is read from folder a, so "../b/real.txt" resolves to
                 // b/real.txt, not to a path beside the work folder.
                 fs::create_symlink("../b/real.txt", work / "a/link.txt");
                 return Prepared{};
             },
         .output = "a/link.txt",
         .receivedIn = "b/real.txt",
         .kindAfter = Type::symlink},
        {.target = "chain of two symlinks",
         .prepare =
             [](const fs::path& work) {
                 fs::create_directories(work / "b");
                 makeFile(work / "b/real.txt", "old");
                 fs::create_symlink("real.txt", work / "b/second.txt");
                 // An absolute link to a relative one: two resolutions lead to b/real.txt.
                 fs::create_symlink(work / "b/second.txt", work / "first.txt");
                 return Prepared{};
             },
         .output = "first.txt",
         .receivedIn = "b/real.txt",
         .kindAfter = Type::symlink},
        {.target = "dangling symlink",
         .prepare =
             [](const fs::path& work) {
                 fs::create_directories(work / "b");
                 // The link's target does not exist yet; the chart is expected to create
                 // b/made.txt through it, which newNames lists.
                 fs::create_symlink("b/made.txt", work / "link.txt");
                 return Prepared{};
             },
         .output = "link.txt",
         .receivedIn = "b/made.txt",
         .kindAfter = Type::symlink,
         .newNames = {"b/made.txt"}},
        {.target = "symlink to /proc/self/fd/1, a pipe",
         .prepare =
             [](const fs::path& work) {
                 // Opened by the runner, /proc/self/fd/1 is the runner's own standard output, the
                 // pipe runCli reads.
                 fs::create_symlink("/proc/self/fd/1", work / "stdout");
                 return Prepared{};
             },
         .output = "stdout",
         .arrival = Arrival::StandardOutput,
         .kindAfter = Type::symlink},
        {.target = "FIFO with a reader",
         .prepare =
             [](const fs::path& work) {
                 // An empty skip means the row runs; the Reader must be ready, as the test
                 // asserts.
                 return Prepared{"", Reader::fifo(work / "fifo")};
             },
         .output = "fifo",
         .arrival = Arrival::Reader,
         .kindAfter = Type::fifo},
        {.target = "socket with a reader",
         .prepare =
             [](const fs::path& work) {
                 return Prepared{"", Reader::socket(work / "socket")};
             },
         .output = "socket",
         .arrival = Arrival::Reader,
         .kindAfter = Type::socket},
        {.target = "null device",
         .prepare = [](const fs::path& work) { return deviceNode(work / "null", 3); },
         .output = "null",
         .arrival = Arrival::Nowhere,
         .kindAfter = Type::character},
        {.target = "device whose writes fail",
         .prepare = [](const fs::path& work) { return deviceNode(work / "full", 7); },
         .output = "full",
         .arrival = Arrival::Nowhere,
         .exitStatus = 74,
         .kindAfter = Type::character},
        {.target = "directory",
         .prepare =
             [](const fs::path& work) {
                 fs::create_directory(work / "folder");
                 return Prepared{};
             },
         .output = "folder",
         .arrival = Arrival::Nowhere,
         .exitStatus = 74,
         .kindAfter = Type::directory},
        {.target = "read-only folder",
         .prepare =
             [](const fs::path& work) {
                 fs::create_directory(work / "locked");
                 // Read and search only, so nothing can be created inside.
                 fs::permissions(work / "locked", fs::perms(0555));
                 return Prepared{};
             },
         .output = "locked/chart.txt",
         .arrival = Arrival::Nowhere,
         .exitStatus = 74,
         .kindAfter = Type::not_found,
         // Root may write into any folder: the runner drops to nobody for this row.
         .unprivileged = ::geteuid() == 0},
        {.target = "read-only file in a writable folder",
         .prepare =
             [](const fs::path& work) {
                 // As root both folder and file go to nobody, so the runner, run as nobody, could
                 // replace the file through the folder and only the file's mode forbids the write.
                 makeFile(work / "chart.txt", "old", fs::perms(0444));
                 // The user's own file in their own folder: only its mode keeps it, as for `>`.
                 if (::geteuid() == 0 &&
                     (::chown(work.c_str(), kNobody, kNobody) != 0 ||
                      ::chown((work / "chart.txt").c_str(), kNobody, kNobody) != 0))
                     return Prepared{"cannot give the folder away", {}};
                 return Prepared{};
             },
         .output = "chart.txt",
         .arrival = Arrival::Nowhere,
         .exitStatus = 74,
         .message = "changegear-cli chart: cannot write \"chart.txt\": Permission denied\n",
         .unprivileged = ::geteuid() == 0,
         .alsoCheck =
             [](const fs::path& work) {
                 EXPECT_EQ(fileContents(work / "chart.txt"), "old");
                 EXPECT_EQ(fs::status(work / "chart.txt").permissions(), fs::perms(0444));
             }},
        {.target = "-",
         .output = "-",
         .arrival = Arrival::StandardOutput,
         .kindAfter = Type::not_found},
    };
    return rows;
}

// Each kind of target gets the chart where it belongs, or one line naming it and exit status 74;
// the name keeps its kind, and nothing is left beside it.
TEST(OutputTarget, ChartReachesEachKindOfTarget) {
    // An empty reference would make the arrival checks pass without a chart.
    ASSERT_FALSE(expectedChart().empty());
    for (const Row& row : rows()) {
        SCOPED_TRACE(row.target);
        RowFolder folder;
        // Names are taken after prepare, so the prepared files count as already there.
        Prepared prepared = row.prepare(folder.work());
        if (!prepared.skip.empty()) {
            std::cout << "[  SKIPPED ] " << row.target << ": " << prepared.skip << '\n';
            continue;
        }
        // A row expecting the reader must have a working one, and every other row none.
        ASSERT_EQ(row.arrival == Arrival::Reader, prepared.reader.ready());
        std::set<std::string> expectedNames = folder.names();
        expectedNames.insert(row.newNames.begin(), row.newNames.end());

        std::vector<std::string> args = kChart;
        args.insert(args.end(), {"--output", row.output});
        const CliRun run = runCli(args, folder, prepared.reader, row.unprivileged);

        EXPECT_EQ(run.status, row.exitStatus);
        if (row.exitStatus == 0) {
            EXPECT_EQ(run.err, "");
        } else {
            // A failure is exactly one line that quotes the --output argument.
            EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
            EXPECT_NE(run.err.find('"' + row.output + '"'), std::string::npos) << run.err;
        }
        if (!row.message.empty()) {
            EXPECT_EQ(run.err, row.message);
        }
        EXPECT_EQ(run.out, row.arrival == Arrival::StandardOutput ? expectedChart() : "");
        EXPECT_EQ(prepared.reader.received(),
                  row.arrival == Arrival::Reader ? expectedChart() : "");
        if (row.arrival == Arrival::File) {
            EXPECT_EQ(fileContents(folder.work() / row.receivedIn), expectedChart());
        }
        // symlink_status checks the name itself, so a link must still be a link rather than be
        // replaced by a file.
        EXPECT_EQ(fs::symlink_status(folder.work() / row.output).type(), row.kindAfter);
        // Any extra name, such as a leftover temporary file, fails the row.
        EXPECT_EQ(folder.names(), expectedNames);
        if (row.alsoCheck)
            row.alsoCheck(folder.work());
    }
}

// An interrupted write leaves the file it was to replace as it was and nothing beside it, and the
// signal still ends the process.
TEST(OutputTarget, SignalDuringTheWriteLeavesNoTemporaryFile) {
    // 64 MiB, so the write is still running when the signal arrives.
    const std::string contents(std::size_t{64} << 20, 'x'); // long enough to be caught writing
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(::strsignal(signal));
        RowFolder folder;
        const fs::path target = folder.work() / "chart.txt";
        makeFile(target, "old");
        // The watch reports the first name created in the folder, the temporary file beside the
        // target.
        const int watch = ::inotify_init1(IN_CLOEXEC);
        ASSERT_GE(::inotify_add_watch(watch, folder.work().c_str(), IN_CREATE), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            (void)output::replaceFile(target.string(), contents);
            ::_exit(0);
        }
        std::array<char, sizeof(inotify_event) + NAME_MAX + 1> event;
        // This read blocks until that creation, so the signal lands during the write.
        const bool created = ::read(watch, event.data(), event.size()) > 0; // the file beside it
        ::kill(child, signal);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(watch);
        // Asserted only after the child is reaped and the watch closed, so nothing is left
        // running.
        ASSERT_TRUE(created);
        // The child must die by the signal itself; reaching _exit(0) would mean the signal was
        // swallowed.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        EXPECT_EQ(fileContents(target), "old");
        // Only the original name remains: no temporary file beside it.
        EXPECT_EQ(folder.names(), std::set<std::string>{"chart.txt"});
    }
}

} // namespace
