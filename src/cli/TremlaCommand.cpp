#include "cli/TremlaCommand.h"

#include "cli/CommandLine.h"
#include "cli/DemoFeed.h"
#include "cli/ListCommand.h"
#include "cli/QueryCommand.h"
#include "platform/BundleInfo.h"
#include "platform/Formatters.h"
#include "platform/LocationManager.h"
#include "platform/TlsLibrary.h"
#include "platform/UserDefaults.h"
#include "settings/PreferencesStore.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

// Under AddressSanitizer the listing ends as any program does, so that its leak check sees it.
#if defined(__SANITIZE_ADDRESS__)
#define TREMLA_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define TREMLA_LEAK_CHECKED 1
#endif
#endif

namespace {
void setApplicationIdentity()
{
    QCoreApplication::setApplicationName(QStringLiteral("Tremla"));
    QCoreApplication::setOrganizationName(QStringLiteral("Tremla"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("tremla.org"));
    QCoreApplication::setApplicationVersion(platform::bundleShortVersionString());
}

// A reader that went away (`tremla --list | head`) ends the listing as a closed pipe ends any
// program that writes to it: quietly, by SIGPIPE. Qt's network code ignores the signal, so its
// default comes back first.
[[noreturn]] void endByClosedPipe()
{
    std::signal(SIGPIPE, SIG_DFL);
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    sigprocmask(SIG_UNBLOCK, &pipe, nullptr);
    std::raise(SIGPIPE);
    std::_Exit(128 + SIGPIPE);
}

// A piece of the listing, written as it is made: the whole document is never held.
void writeToStandardOutput(QByteArrayView piece)
{
    const auto size = static_cast<size_t>(piece.size());
    if (std::fwrite(piece.data(), 1, size, stdout) != size && errno == EPIPE) {
        endByClosedPipe();
    }
}

// A list that did not reach its file (a full disk) is no printed list; then what there is to
// say goes to standard error.
void finishOutput(ListOutcome& outcome)
{
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        const int error = errno;
        if (error == EPIPE) {
            endByClosedPipe();
        }
        outcome.messages = {QStringLiteral("tremla: the list could not be written: %1")
                                .arg(QString::fromLocal8Bit(std::strerror(error)))};
        outcome.exitStatus = ListOutcome::notWritten;
    }
    for (const QString& line : outcome.messages) {
        std::fprintf(stderr, "%s\n", line.toUtf8().constData());
    }
}

// The shown list on standard output, with no window and no window system at all.
int runList(int argc, char** argv, const CommandLineOptions& options,
            const platform::PositionSource& positionSource)
{
    QCoreApplication app(argc, argv);
    PreferencesStore::registerDefaults();
    std::unique_ptr<DemoFeed> demo;
    ListRequest request;
    request.feedBaseUrl = options.feedBaseUrl;
    if (options.demo) {
        demo = std::make_unique<DemoFeed>();
        if (!demo->isValid()) {
            std::fprintf(stderr, "tremla: the demo feed could not be prepared\n");
            return 1;
        }
        request.feedBaseUrl = demo->baseUrl();
    }
    request.positionSource = positionSource;
    request.timePeriodIndex = options.timePeriodIndex;
    if (options.minMagnitude) {
        request.magnitude = ListRequest::Magnitude::On;
        request.minMagnitude = *options.minMagnitude;
    } else if (options.noMagnitudeFilter) {
        request.magnitude = ListRequest::Magnitude::Off;
    }
    request.searchText = options.searchText;
    request.sortDescriptors = options.sortDescriptors;
    request.format = options.format;
    request.write = writeToStandardOutput;

    QNetworkAccessManager network;
    ListOutcome outcome = runListCommand(network, request);
    finishOutput(outcome);
#ifndef TREMLA_LEAK_CHECKED
    // All is said. What is left to do is to take apart, record by record, what the process
    // lets go of anyway. The settings were only read, but go to their file as the exit would
    // take them; the demo's folder, were there one, is removed by the normal exit.
    if (!demo) {
        platform::UserDefaults::standard().synchronize();
        std::fflush(nullptr);
        std::_Exit(outcome.exitStatus);
    }
#endif
    return outcome.exitStatus;
}

// The catalogue's answer on standard output, as the listing writes the shown list.
int runQuery(int argc, char** argv, const CommandLineOptions& options,
             const platform::PositionSource& positionSource)
{
    QCoreApplication app(argc, argv);
    PreferencesStore::registerDefaults();
    QueryRequest request;
    request.query = options.query;
    request.positionSource = positionSource;
    request.searchText = options.searchText;
    request.sortDescriptors = options.sortDescriptors;
    request.format = options.format;
    request.write = writeToStandardOutput;
    QNetworkAccessManager network;
    ListOutcome outcome = runQueryCommand(network, request);
    finishOutput(outcome);
    return outcome.exitStatus;
}
} // namespace

int runTremla(int argc, char** argv, WindowStart startWindow)
{
    platform::keepTlsStateUntilExit();
    setApplicationIdentity();
    // Options are read before any window system is touched, so --help and --version work
    // without a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const CommandLineOptions options = parseCommandLine(arguments);
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "tremla: %s\n%s\n", qPrintable(options.error), usageHint);
        return 64;
    }
    if (options.helpShown) {
        std::fputs(qPrintable(options.output), stdout);
        return 0;
    }
    QString sourceError;
    const std::optional<platform::PositionSource> positionSource =
        choosePositionSource(options, &sourceError);
    if (!positionSource) {
        std::fprintf(stderr, "tremla: %s\n%s\n", qPrintable(sourceError), usageHint);
        return 64;
    }
    if (options.list || options.query.query) {
        // What the command line prints is read by scripts: the same bytes on every desktop,
        // numbers and the sort of places as in American English, whatever the locale.
        platform::setFormattingLocale(QStringLiteral("en_US"));
    }
    if (options.list) {
        return runList(argc, argv, options, *positionSource);
    }
    if (options.query.query) {
        return runQuery(argc, argv, options, *positionSource);
    }
    return startWindow(argc, argv, options, *positionSource);
}
