#include "app/Application.h"

#include "app/CommandLine.h"
#include "app/DemoFeed.h"
#include "app/TremlaAppDelegate.h"
#include "platform/LocationManager.h"
#include "feed/TremlaFetcher.h"
#include "map/MapView.h"
#include "platform/BundleInfo.h"

#include <QApplication>
#include <QMainWindow>
#include <QNetworkAccessManager>

#include <cstdio>

namespace {
void setApplicationIdentity()
{
    QCoreApplication::setApplicationName(QStringLiteral("Tremla"));
    QCoreApplication::setOrganizationName(QStringLiteral("Tremla"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("tremla.org"));
    QCoreApplication::setApplicationVersion(platform::bundleShortVersionString());
}
} // namespace

int runTremla(int argc, char** argv)
{
    // The resources live in a static library: nothing would pull them in otherwise.
    Q_INIT_RESOURCE(tremla);
    setApplicationIdentity();
    // Options are read before any window system is touched, so --help and --version work
    // without a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const CommandLineOptions options = parseCommandLine(arguments);
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "tremla: %s\n\n%s", qPrintable(options.error),
                     qPrintable(options.output));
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
        std::fprintf(stderr, "tremla: %s\n", qPrintable(sourceError));
        return 64;
    }

    QApplication app(argc, argv);
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Tremla"));
    // The desktop's location service and the window manager name us by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tremla.Tremla"));
    QGuiApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.tremla.Tremla")));

    TremlaAppDelegate::initialize();
    MapView::setTilesDisabledForRun(options.noTiles);
    QNetworkAccessManager network;
    std::unique_ptr<DemoFeed> demo;
    QString feedBaseUrl = options.feedBaseUrl;
    if (options.demo) {
        demo = std::make_unique<DemoFeed>();
        if (!demo->isValid()) {
            std::fprintf(stderr, "tremla: the demo feed could not be prepared\n");
            return 1;
        }
        feedBaseUrl = demo->baseUrl();
    }

    TremlaAppDelegate delegate(network);
    if (!feedBaseUrl.isEmpty()) {
        delegate.setFeedBaseUrl(feedBaseUrl);
    }
    delegate.setPositionSource(*positionSource);
    delegate.window()->show();
    delegate.applicationDidFinishLaunching();
    return QApplication::exec();
}
