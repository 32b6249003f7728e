/*
 * Opens each window of the program in turn and checks that its whole frame, title bar and borders
 * included, lies inside the available area of its screen. Each data row gets its own fixture:
 * init() prepares the answer of the feed, the test launches the delegate, open() shows the named
 * window and verifyWithinScreen() measures it. The second test differs only in writing a stored
 * geometry before the launch, so that it is there whenever a window looks for its old place.
 */
#include "app/CatalogSearchWindow.h"
#include "app/TremlaAppDelegate.h"
#include "detail/TremlaInfoController.h"
#include "map/TremlaMapController.h"
#include "platform/UserDefaults.h"
#include "preferences/PreferencesController.h"

#include "AppFixture.h"
#include "TestEnvironment.h"

#include <QDialog>
#include <QMainWindow>
#include <QScreen>
#include <QTableView>
#include <QtTest>

using testsupport::HttpResponse;

// Q_INIT_RESOURCE has to be expanded in the global namespace, hence a free function at file scope.
static void initResources()
{
    Q_INIT_RESOURCE(tremla);
}

// Every window opens inside the screen's available area, its frame included, also when the
// whole interface is scaled (QT_SCALE_FACTOR, set by the test's registration: 1, 1.5 and 2 on
// a screen of 1600x1000), and so does a window put back where a larger screen had it.
class TestWindowPlacement final : public QObject
{
    Q_OBJECT

    std::unique_ptr<testsupport::AppFixture> m_fixture;

    // Follows the fixture pointer, so it may be called only between init() and cleanup(); both
    // tests call launch() first.
    TremlaAppDelegate* app() const { return m_fixture->app(); }

    // Opens the window and gives it back, shown.
    QWidget* open(const QString& window)
    {
        app()->window()->show();
        app()->tableView()->selectRow(0);
        if (window == QLatin1String("main")) {
            return app()->window();
        }
        if (window == QLatin1String("detail")) {
            app()->showInfoPanel();
            return app()->infoController()->window();
        }
        // The map belongs to the info controller, so the panel is opened first and the map is
        // asked for from there.
        if (window == QLatin1String("detail map")) {
            app()->showInfoPanel();
            app()->infoController()->showMap();
            return app()->infoController()->earthquakeMapController()->window();
        }
        if (window == QLatin1String("map")) {
            app()->showMap();
            return app()->tremlaMapController()->window();
        }
        if (window == QLatin1String("preferences")) {
            app()->showPreferencePanel();
            return app()->preferencesController()->window();
        }
        if (window == QLatin1String("about")) {
            app()->showAboutPanel();
            return app()->aboutPanel();
        }
        // Any name not matched above ends here, a misspelled one too, so a new row needs its own
        // branch.
        app()->showCatalogSearch();
        return app()->catalogSearchWindow();
    }

    // A failing check leaves only this helper, not the test that called it; nothing may depend on
    // the check after the call.
    static void verifyWithinScreen(QWidget* window)
    {
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QRect available = window->screen()->availableGeometry();
        const QRect frame = window->frameGeometry();
        // The frame has the size of the bare window until the window system has decorated it. Were
        // the two equal, the check below would pass without having looked at a title bar.
        QVERIFY2(frame != window->geometry(), "the platform draws no frame: nothing is tested");
        QVERIFY2(available.contains(frame),
                 qPrintable(QStringLiteral("%1: frame %2,%3 %4x%5 outside %6x%7 at scale %8")
                                .arg(window->objectName())
                                .arg(frame.x())
                                .arg(frame.y())
                                .arg(frame.width())
                                .arg(frame.height())
                                .arg(available.width())
                                .arg(available.height())
                                .arg(qEnvironmentVariable("QT_SCALE_FACTOR", "1"))));
    }

private slots:
    void initTestCase()
    {
        initResources();
        // The registration gives the screen; without it the test would prove little.
        const QSizeF pixels = QGuiApplication::primaryScreen()->geometry().size() *
                              qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble();
        // Qt reports the scaled size in whole units, so multiplying back can miss a little: at 1.5
        // a width of 1067 gives 1600.5. Hence the tolerance of 2.
        QVERIFY2(qAbs(pixels.width() - 1600) < 2 && qAbs(pixels.height() - 1000) < 2,
                 "the test's registration gives a screen of 1600x1000");
    }
    void init()
    {
        m_fixture = std::make_unique<testsupport::AppFixture>();
        QVERIFY(m_fixture->isListening());
        // Set before launch(), so that a request made while launching already finds its answer.
        m_fixture->setAnswer(
            HttpResponse::ok(testsupport::feedDocument({{"a", "Alaska"}}, 1710424920000)));
    }
    void cleanup() { m_fixture.reset(); }

    void windowsOpenWithinTheScreen_data()
    {
        QTest::addColumn<QString>("window");
        for (const char* window :
             {"main", "detail", "detail map", "map", "preferences", "about", "catalogue search"}) {
            QTest::newRow(window) << window;
        }
    }
    void windowsOpenWithinTheScreen()
    {
        QFETCH(QString, window);
        m_fixture->launch();
        verifyWithinScreen(open(window));
    }

    void restoredPlacesAreKeptWithinTheScreen_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        // As a screen of 3840x2160 left them: larger than this screen, and off its edges.
        QTest::newRow("main, too large") << "main"
                                         << "TremlaMainWindowGeometry"
                                         << "0,0,3000,2000";
        QTest::newRow("main, at the bottom right") << "main"
                                                   << "TremlaMainWindowGeometry"
                                                   << "3000,1900,700,500";
        // 900 fits the height of 1000 at scale 1, but at scale 2 the screen is only 500 high and
        // the window has to shrink as well.
        QTest::newRow("detail, at the top edge") << "detail"
                                                 << "TremlaDetailWindowGeometry"
                                                 << "100,0,500,900";
        QTest::newRow("map, too large") << "map"
                                        << "TremlaMapWindowGeometry"
                                        << "0,0,3840,2160";
        // Sticks out on all four sides at scale 1: it starts at -200,-100 and would end at
        // 1720,1180.
        QTest::newRow("detail map, too large") << "detail map"
                                               << "TremlaDetailMapWindowGeometry"
                                               << "-200,-100,1920,1280";
    }
    void restoredPlacesAreKeptWithinTheScreen()
    {
        QFETCH(QString, window);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        // The value comes first and the key second; both are strings here, so swapping them would
        // still compile.
        platform::UserDefaults::standard().setValue(stored, key);
        m_fixture->launch();
        verifyWithinScreen(open(window));
    }
};

QTEST_MAIN(TestWindowPlacement)
#include "tst_WindowPlacement.moc"
