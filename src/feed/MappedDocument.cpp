#include "feed/MappedDocument.h"

#include <QFile>

#include <array>
#include <atomic>
#include <csignal>
#include <cstdint>
#include <mutex>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The mappings alive, for the SIGBUS handler, which may look at nothing but these atomics. A
// mapping that finds no free place is not made: its file is read the ordinary way.
struct Registration
{
    std::atomic<bool> taken{false};
    std::atomic<std::uintptr_t> begin{0};
    std::atomic<std::uintptr_t> end{0};
    std::atomic<bool> cut{false};
};
constexpr int registrationCount = 16;
std::array<Registration, registrationCount> registrations;

std::uintptr_t pageSize = 4096;
struct sigaction previousBusAction;
std::once_flag handlerInstalled;

// An access to a page of a mapped file past the file's end, now that the file is shorter than
// when it was mapped. Zero pages take the place of the rest of that mapping, and the access is
// made again on return. A fault anywhere else goes on as it would have without us.
void onBusError(int signalNumber, siginfo_t* info, void* context)
{
    const auto address = reinterpret_cast<std::uintptr_t>(info->si_addr);
    for (Registration& registration : registrations) {
        const std::uintptr_t begin = registration.begin.load(std::memory_order_acquire);
        const std::uintptr_t end = registration.end.load(std::memory_order_acquire);
        if (begin == 0 || address < begin || address >= end) {
            continue;
        }
        const std::uintptr_t from = address & ~(pageSize - 1);
        void* const zeros = ::mmap(reinterpret_cast<void*>(from), end - from, PROT_READ,
                                   MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
        if (zeros != MAP_FAILED) {
            registration.cut.store(true, std::memory_order_release);
            return;
        }
        break;
    }
    if ((previousBusAction.sa_flags & SA_SIGINFO) != 0) {
        previousBusAction.sa_sigaction(signalNumber, info, context);
        return;
    }
    if (previousBusAction.sa_handler != SIG_DFL && previousBusAction.sa_handler != SIG_IGN) {
        previousBusAction.sa_handler(signalNumber);
        return;
    }
    // The default action, which the access made again on return then meets.
    ::signal(SIGBUS, SIG_DFL);
}

void installBusHandler()
{
    const long size = ::sysconf(_SC_PAGESIZE);
    if (size > 0 && (size & (size - 1)) == 0) {
        pageSize = static_cast<std::uintptr_t>(size);
    }
    struct sigaction action = {};
    action.sa_sigaction = onBusError;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGBUS, &action, &previousBusAction);
}

int takeRegistration()
{
    for (int i = 0; i < registrationCount; ++i) {
        bool expected = false;
        if (registrations[i].taken.compare_exchange_strong(expected, true)) {
            return i;
        }
    }
    return -1;
}

std::uintptr_t mappedLength(qsizetype size)
{
    return (static_cast<std::uintptr_t>(size) + pageSize - 1) & ~(pageSize - 1);
}

} // namespace

std::shared_ptr<const MappedDocument> MappedDocument::open(const QString& path, qint64 limit)
{
    // Not blocking: a FIFO would wait for a writer before it could be told from a file.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return nullptr;
    }
    struct stat status = {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size <= 0 ||
        status.st_size > limit) {
        ::close(fd);
        return nullptr;
    }
    std::call_once(handlerInstalled, installBusHandler);
    const int slot = takeRegistration();
    if (slot < 0) {
        ::close(fd);
        return nullptr;
    }
    const auto size = static_cast<qsizetype>(status.st_size);
    // All pages at once, rather than a fault for each as the reader reaches it.
    void* const mapping = ::mmap(nullptr, static_cast<std::size_t>(size), PROT_READ,
                                 MAP_PRIVATE | MAP_POPULATE, fd, 0);
    ::close(fd);
    if (mapping == MAP_FAILED) {
        registrations[slot].taken.store(false);
        return nullptr;
    }
    Registration& registration = registrations[slot];
    registration.cut.store(false);
    registration.end.store(reinterpret_cast<std::uintptr_t>(mapping) + mappedLength(size),
                           std::memory_order_release);
    registration.begin.store(reinterpret_cast<std::uintptr_t>(mapping), std::memory_order_release);
    return std::shared_ptr<const MappedDocument>(
        new MappedDocument(static_cast<char*>(mapping), size, slot));
}

MappedDocument::MappedDocument(char* begin, qsizetype size, int slot)
    : m_begin(begin), m_size(size), m_slot(slot)
{
}

MappedDocument::~MappedDocument()
{
    Registration& registration = registrations[m_slot];
    registration.begin.store(0, std::memory_order_release);
    registration.end.store(0, std::memory_order_release);
    ::munmap(m_begin, mappedLength(m_size));
    registration.taken.store(false);
}

void MappedDocument::releasePages() const
{
#if defined(MADV_DONTNEED)
    ::madvise(m_begin, mappedLength(m_size), MADV_DONTNEED);
#endif
}

bool MappedDocument::wasCut() const
{
    return registrations[m_slot].cut.load(std::memory_order_acquire);
}
