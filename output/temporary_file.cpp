#include "output/temporary_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <pthread.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

namespace output {
namespace {

// What mkstemp puts in place of its XXXXXX: six ASCII letters or digits.
constexpr std::size_t kRandomLength = 6;

std::mutex g_oneAtATime;

// What the handlers need, set up before they can run: no allocation, no locks.
constexpr std::array<int, 3> kSignals = {SIGINT, SIGTERM, SIGHUP};
std::array<struct sigaction, kSignals.size()> g_previous{};
std::array<bool, kSignals.size()> g_handled{};
std::array<char, PATH_MAX> g_path{};
volatile std::sig_atomic_t g_pending = 0;

extern "C" void removeAndResignal(int signal) {
    const int savedErrno = errno;
    if (g_pending)
        ::unlink(g_path.data());
    g_pending = 0;
    // The signal is blocked until this handler returns; then the action there was before ours,
    // usually the end of the process, takes it.
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        if (kSignals[i] == signal)
            ::sigaction(signal, &g_previous[i], nullptr);
    }
    ::raise(signal);
    errno = savedErrno;
}

// A signal the process ignores (nohup, a background job) stays ignored.
void installHandlers() {
    struct sigaction action {};
    action.sa_handler = removeAndResignal;
    ::sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        ::sigaction(kSignals[i], nullptr, &g_previous[i]);
        g_handled[i] = g_previous[i].sa_handler != SIG_IGN;
        if (g_handled[i])
            ::sigaction(kSignals[i], &action, nullptr);
    }
}

void restoreHandlers() {
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        if (g_handled[i])
            ::sigaction(kSignals[i], &g_previous[i], nullptr);
        g_handled[i] = false;
    }
}

mode_t modeForNewFile() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Gives the new file the owner and group of the one it replaces where the process may (a user
// may still give it a group they are in), then its mode, which a change of owner may have cut.
bool takeOverAttributes(int descriptor, const std::optional<struct stat>& replaced) {
    if (!replaced)
        return ::fchmod(descriptor, modeForNewFile()) == 0;
    if (::fchown(descriptor, replaced->st_uid, replaced->st_gid) != 0)
        (void)::fchown(descriptor, static_cast<uid_t>(-1), replaced->st_gid);
    return ::fchmod(descriptor, replaced->st_mode & 07777) == 0;
}

bool isAsciiLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

sigset_t handledSignals() {
    sigset_t set;
    ::sigemptyset(&set);
    for (const int signal : kSignals)
        ::sigaddset(&set, signal);
    return set;
}

} // namespace

std::size_t fileNameStart(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? 0 : slash + 1;
}

std::string folderOf(std::string_view path) {
    const std::size_t nameStart = fileNameStart(path);
    return nameStart == 0 ? "." : std::string(path.substr(0, nameStart));
}

std::string temporaryNamePrefix(std::string_view name) {
    std::string prefix = ".";
    prefix += name;
    prefix += ".changegear-";
    return prefix;
}

bool isTemporaryNameFor(std::string_view entry, std::string_view name) {
    const std::string prefix = temporaryNamePrefix(name);
    if (entry.size() != prefix.size() + kRandomLength || !entry.starts_with(prefix))
        return false;
    entry.remove_prefix(prefix.size());
    return std::all_of(entry.begin(), entry.end(), isAsciiLetterOrDigit);
}

TemporaryFile::TemporaryFile() : m_onlyOne(g_oneAtATime) {}

TemporaryFile::~TemporaryFile() {
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    if (g_pending)
        ::unlink(g_path.data());
    g_pending = 0;
    restoreHandlers();
}

result::Expected<int, int> TemporaryFile::create(const std::string& target,
                                                 const std::optional<struct stat>& replaced) {
    // Beside the target, so that the rename stays within one file system and is atomic.
    const std::size_t nameStart = fileNameStart(target);
    const std::string pattern = target.substr(0, nameStart) +
                                temporaryNamePrefix(std::string_view(target).substr(nameStart)) +
                                std::string(kRandomLength, 'X');
    if (pattern.size() >= g_path.size())
        return result::Unexpected(ENAMETOOLONG);
    std::memcpy(g_path.data(), pattern.c_str(), pattern.size() + 1);
    // Blocked, so that no signal comes between the file's creation and the handlers knowing it.
    const sigset_t blocked = handledSignals();
    sigset_t before;
    ::pthread_sigmask(SIG_BLOCK, &blocked, &before);
    installHandlers();
    m_descriptor = ::mkostemp(g_path.data(), O_CLOEXEC);
    const int error = errno;
    g_pending = m_descriptor >= 0;
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
    if (m_descriptor < 0)
        return result::Unexpected(error);
    // Where locks are not supported the age of the file alone tells it is left behind.
    (void)::flock(m_descriptor, LOCK_EX | LOCK_NB);
    if (!takeOverAttributes(m_descriptor, replaced))
        return result::Unexpected(errno);
    return m_descriptor;
}

result::Expected<void, int> TemporaryFile::renameTo(const std::string& target) {
    const int descriptor = m_descriptor;
    m_descriptor = -1;
    if (::close(descriptor) != 0 || ::rename(g_path.data(), target.c_str()) != 0)
        return result::Unexpected(errno);
    g_pending = 0;
    return {};
}

result::Expected<void, int> TemporaryFile::linkTo(const std::string& name) {
    if (::link(g_path.data(), name.c_str()) != 0)
        return result::Unexpected(errno);
    return {};
}

} // namespace output
