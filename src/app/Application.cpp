#include "app/Application.h"

#include "app/SingleInstance.h"
#include "app/StatusModel.h"
#include "app/Translations.h"
#include "app/TrayController.h"
#include "app/TremlaAppDelegate.h"
#include "app/WatchedPlaceMapPicker.h"
#include "cli/CommandLine.h"
#include "cli/DemoFeed.h"
#include "map/MapView.h"
#include "platform/LocationManager.h"
#include "platform/TerminationSignals.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMainWindow>
#include <QNetworkAccessManager>

#include <cstdio>
#include <memory>

int runWindow(int argc, char** argv, const CommandLineOptions& options,
              const platform::PositionSource& positionSource)
{
    // The resources live in a static library: nothing would pull them in otherwise.
    Q_INIT_RESOURCE(tremla);
    QApplication app(argc, argv);
    // The window speaks the desktop's language; the command line (which never gets here)
    // stays English.
    const Translations translations(Translations::desktopLanguages());
    // A logout's SIGTERM, Ctrl+C or a closed terminal end the run as File > Quit does: the
    // event loop returns, so the settings are written and the demo's folder goes. One that
    // comes during the start is taken up as soon as the event loop runs.
    const platform::TerminationSignals endOnSignals([](int) { QCoreApplication::quit(); });
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Tremla"));
    // The desktop's location service and the window manager name us by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tremla.Tremla"));
    QGuiApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.tremla.Tremla")));

    // One window program per session: a later run hands over to the running one and ends.
    SingleInstance instance;
    QString handOverProblem;
    if (instance.claim(options.background ? SingleInstance::Request::Background
                                          : SingleInstance::Request::Activate,
                       &handOverProblem) == SingleInstance::Outcome::HandedOver) {
        if (!handOverProblem.isEmpty()) {
            std::fprintf(stderr, "tremla: %s\n", qPrintable(handOverProblem));
            return 1;
        }
        return 0;
    }

    TremlaAppDelegate::initialize();
    MapView::setTilesDisabledForRun(options.noTiles);
    QNetworkAccessManager network;
    WatchedPlaceMapPicker::install(&network);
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
    delegate.setPositionSource(positionSource);
    delegate.setPositionSourceOverridden(positionSourceSetForRun(options));
    if (demo) {
        // The bundled document stands for every feed the settings could choose.
        delegate.statusModel()->setFeedName(
            QCoreApplication::translate("Application", "Demo feed"));
    }
    // Window managers match windows with their desktop entry by the X11 window class, which Qt
    // takes from the application's name when it makes the first window: the desktop id then,
    // as the entry's StartupWMClass says. The settings keep the name they are stored under.
    {
        const QString name = QCoreApplication::applicationName();
        QCoreApplication::setApplicationName(QStringLiteral("org.tremla.Tremla"));
        delegate.window()->winId();
        QCoreApplication::setApplicationName(name);
    }
    TrayController tray(delegate);
    tray.listenTo(instance);
    // Without a tray to wait in, a start in the background shows the window all the same.
    if (!options.background || !tray.startHidden()) {
        delegate.window()->show();
    }
    delegate.applicationDidFinishLaunching();
    if (options.showAbout) {
        delegate.showAboutPanel();
    }
    return QApplication::exec();
}
