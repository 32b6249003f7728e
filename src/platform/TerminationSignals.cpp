#include "platform/TerminationSignals.h"

#include <QSocketNotifier>

#include <array>
#include <atomic>
#include <cerrno>

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr std::array<int, 3> handledSignals{SIGTERM, SIGINT, SIGHUP};
// Written by the handler, read in the event loop. -1 while no object lives. Atomic, as the
// handler reads it: lock-free, so safe in a signal handler.
std::atomic<int> writeEnd{-1};
static_assert(std::atomic<int>::is_always_lock_free);
int readEnd = -1;
std::array<struct sigaction, handledSignals.size()> previous{};

extern "C" void onTerminationSignal(int signal)
{
    // Only what is safe in a signal handler: one write, errno left as it was.
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signal);
    const int end = writeEnd.load();
    if (end >= 0) {
        [[maybe_unused]] const ssize_t written = ::write(end, &byte, 1);
    }
    errno = savedErrno;
}

} // namespace

TerminationSignals::TerminationSignals(std::function<void(int)> onSignal, QObject* parent)
    : QObject(parent), m_onSignal(std::move(onSignal))
{
    if (writeEnd.load() >= 0) {
        return; // another object handles them already
    }
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, ends) != 0) {
        return;
    }
    readEnd = ends[0];
    writeEnd = ends[1];
    m_notifier = std::make_unique<QSocketNotifier>(readEnd, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &TerminationSignals::readSignals);

    struct sigaction action
    {
    };
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    // System calls the signal interrupts go on: the event loop learns of it from the socket.
    action.sa_flags = SA_RESTART;
    m_active = true;
    for (std::size_t i = 0; i < handledSignals.size(); ++i) {
        if (::sigaction(handledSignals[i], &action, &previous[i]) != 0) {
            m_active = false;
        }
    }
}

TerminationSignals::~TerminationSignals()
{
    if (!m_notifier) {
        return;
    }
    for (std::size_t i = 0; i < handledSignals.size(); ++i) {
        ::sigaction(handledSignals[i], &previous[i], nullptr);
    }
    m_notifier.reset();
    ::close(writeEnd.exchange(-1));
    ::close(readEnd);
    readEnd = -1;
}

void TerminationSignals::readSignals()
{
    unsigned char bytes[16];
    const ssize_t count = ::read(readEnd, bytes, sizeof bytes);
    for (ssize_t i = 0; i < count; ++i) {
        if (m_onSignal) {
            m_onSignal(bytes[i]);
        }
    }
}

} // namespace platform
