#include "output/temporary_file.h"

#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <pthread.h>
#include <stdlib.h>
#include <unistd.h>

namespace output {
namespace {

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

sigset_t handledSignals() {
    sigset_t set;
    ::sigemptyset(&set);
    for (const int signal : kSignals)
        ::sigaddset(&set, signal);
    return set;
}

} // namespace

TemporaryFile::TemporaryFile() : m_onlyOne(g_oneAtATime) {}

TemporaryFile::~TemporaryFile() {
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    if (g_pending)
        ::unlink(g_path.data());
    g_pending = 0;
    restoreHandlers();
}

result::Expected<int, int> TemporaryFile::create(const std::string& target) {
    // Beside the target, so that the rename stays within one file system and is atomic.
    const std::size_t slash = target.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::string pattern =
        target.substr(0, nameStart) + "." + target.substr(nameStart) + ".XXXXXX";
    if (pattern.size() >= g_path.size())
        return result::Unexpected(ENAMETOOLONG);
    std::memcpy(g_path.data(), pattern.c_str(), pattern.size() + 1);
    // Blocked, so that no signal comes between the file's creation and the handlers knowing it.
    const sigset_t blocked = handledSignals();
    sigset_t before;
    ::pthread_sigmask(SIG_BLOCK, &blocked, &before);
    installHandlers();
    m_descriptor = ::mkstemp(g_path.data());
    const int error = errno;
    g_pending = m_descriptor >= 0;
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
    if (m_descriptor < 0)
        return result::Unexpected(error);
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

} // namespace output
