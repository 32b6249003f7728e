// The preferences window as the running application uses it: opened from the main window,
// its changes applied by the controller, and the position source it chooses.
#include "app/TremlaAppDelegate.h"
#include "feed/FeedParser.h"
#include "feed/TremlaFetcher.h"
#include "map/MapView.h"
#include "map/TremlaMapController.h"
#include "platform/Location.h"
#include "platform/UserDefaults.h"
#include "preferences/PreferencesController.h"
#include "preferences/Stepper.h"

#include "AppFixture.h"
#include "TestEnvironment.h"
#include "TestHttpServer.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

using testsupport::HttpResponse;

namespace {
const QString fixtureName =
    QStringLiteral("NaseemaO__Leaflet-Earthquakes-dashboard__significant_month.geojson");

} // namespace

class TestPreferencesWindow final : public QObject
{
    Q_OBJECT

    std::unique_ptr<testsupport::AppFixture> m_fixture;

    QByteArray document() const { return testsupport::fixture(fixtureName); }

    TremlaAppDelegate* app() const { return m_fixture->app(); }
    // Launches without a position and waits for the first list; overridden plays a run whose
    // position source was given on its command line.
    void launch(bool overridden = false)
    {
        m_fixture->controller().setPositionSourceOverridden(overridden);
        m_fixture->launchWithoutWaiting();
        m_fixture->waitForFinished(1);
    }

    PreferencesController& openPreferences()
    {
        app()->showPreferencePanel();
        return *app()->preferencesController();
    }

private slots:
    void init()
    {
        // The run's own choice would win over the window's.
        qunsetenv("TREMLA_POSITION_SOURCE");
        m_fixture = std::make_unique<testsupport::AppFixture>();
        QVERIFY(m_fixture->isListening());
        m_fixture->routes()["/2.5_day.geojson"] = HttpResponse::ok(document());
        m_fixture->routes()["/all_day.geojson"] = HttpResponse::ok(document());
    }

    void cleanup() { m_fixture.reset(); }

    void theMenuOpensOneWindowForTheWholeRun()
    {
        launch();
        QAction* action = app()->window()->findChild<QAction*>(QStringLiteral("actionPreferences"));
        QVERIFY(action);
        QVERIFY(action->isEnabled());
        QCOMPARE(action->shortcut(), QKeySequence(QStringLiteral("Ctrl+,")));
        QVERIFY(!app()->preferencesController());

        action->trigger();
        PreferencesController* first = app()->preferencesController();
        QVERIFY(first);
        QVERIFY(first->window()->isVisible());
        QCOMPARE(first->periodTextField()->text(), QStringLiteral("30"));
        first->okButtonAction();
        QVERIFY(!first->window()->isVisible());

        // Changed while closed: the next opening shows the store, with the same controller.
        PreferencesController::setPreferenceReloadMinutes(12);
        action->trigger();
        QCOMPARE(app()->preferencesController(), first);
        QVERIFY(first->window()->isVisible());
        QCOMPARE(first->periodTextField()->text(), QStringLiteral("12"));
    }

    void switchingTheFilterOffReloadsTheAllFeed()
    {
        launch();
        QCOMPARE(m_fixture->server().requests().last().path, QStringLiteral("/2.5_day.geojson"));
        PreferencesController& prefs = openPreferences();
        prefs.magnitudeFilter()->button(0)->click();

        QCOMPARE(app()->fetcher()->minMagnitude().toDouble(), 0.0);
        QTRY_COMPARE_WITH_TIMEOUT(m_fixture->finished(), 2, 10000);
        QCOMPARE(m_fixture->server().requests().last().path, QStringLiteral("/all_day.geojson"));
        QCOMPARE(static_cast<qsizetype>(app()->earthquakes()->size()),
                 static_cast<qsizetype>(
                     parseFeed(document(), false, 0.0f, std::nullopt).records.size()));
        QVERIFY(!prefs.magnitudeTextField()->isEnabled());
    }

    void changesTakeEffectAndEveryAnnouncementRefillsTheWindow()
    {
        launch();
        PreferencesController& prefs = openPreferences();
        QTest::mouseClick(prefs.periodicStepper()->upButton(), Qt::LeftButton);
        QCOMPARE(app()->periodInSeconds(), 31.0 * 60.0);
        QCOMPARE(prefs.periodTextField()->text(), QStringLiteral("31"));

        // The main window's own toggle also shows in the preferences window.
        app()->toggleAutoReload();
        QVERIFY(!app()->timer());
        QCOMPARE(prefs.periodicOnOff()->checkedId(), 0);
        QVERIFY(!prefs.periodTextField()->isEnabled());

        // OK with a new period applies it.
        prefs.periodicOnOff()->button(1)->click();
        QVERIFY(app()->timer());
        prefs.periodTextField()->setText(QStringLiteral("5"));
        prefs.okButtonAction();
        QCOMPARE(PreferencesController::preferenceReloadMinutes(), 5);
        QCOMPARE(app()->periodInSeconds(), 300.0);

        // The reset reaches the controller too: table rows back on, period 30.
        prefs.alternateRowsCheckBox()->click();
        QVERIFY(!app()->tableView()->alternatingRowColors());
        prefs.resetPreferences(nullptr);
        QVERIFY(app()->tableView()->alternatingRowColors());
        QCOMPARE(app()->periodInSeconds(), 1800.0);
    }

    // Through the window, the controller and the local server: what a download asks for,
    // and when the next automatic reload comes.
    void settingsReachTheRunningSystem()
    {
        m_fixture->setNow(100000.0);
        m_fixture->routes()["/2.5_week.geojson"] = HttpResponse::ok(document());
        m_fixture->routes()["/4.5_week.geojson"] = HttpResponse::ok(document());
        launch();
        PreferencesController& prefs = openPreferences();

        // The time period changes the next download's address.
        prefs.historicalData()->button(2)->click();
        QTRY_COMPARE_WITH_TIMEOUT(m_fixture->finished(), 2, 10000);
        QCOMPARE(m_fixture->server().requests().last().path, QStringLiteral("/2.5_week.geojson"));

        // With the filter on, a new minimum magnitude changes the feed's magnitude class, and
        // the parser keeps only what reaches it.
        prefs.magnitudeTextField()->selectAll();
        QTest::keyClicks(prefs.magnitudeTextField(), QStringLiteral("4.6"));
        QTest::keyClick(prefs.magnitudeTextField(), Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(m_fixture->finished(), 3, 10000);
        QCOMPARE(m_fixture->server().requests().last().path, QStringLiteral("/4.5_week.geojson"));
        const qsizetype kept =
            static_cast<qsizetype>(parseFeed(document(), true, 4.6f, std::nullopt).records.size());
        QVERIFY(kept > 0 &&
                kept < static_cast<qsizetype>(
                           parseFeed(document(), true, 2.5f, std::nullopt).records.size()));
        QCOMPARE(static_cast<qsizetype>(app()->earthquakes()->size()), kept);

        // New reload minutes restart the elapsed time, and start no download.
        m_fixture->setNow(m_fixture->now() + 900.0);
        app()->updateElapsedTime();
        QCOMPARE(app()->elapsedTime(), 900.0);
        QTest::mouseClick(prefs.periodicStepper()->upButton(), Qt::LeftButton);
        QCOMPARE(app()->periodInSeconds(), 31.0 * 60.0);
        QCOMPARE(app()->startTime(), m_fixture->now());
        QCOMPARE(app()->elapsedTime(), 0.0);
        QVERIFY(!app()->fetcher()->reloadInProgress());
        QCOMPARE(m_fixture->server().requests().size(), 3);
    }

    // Every click on a choice is an action, also on the one already checked.
    void clickingTheCheckedChoiceActsAgain()
    {
        m_fixture->setNow(100000.0);
        launch();
        PreferencesController& prefs = openPreferences();
        const qsizetype requests = m_fixture->server().requests().size();

        QVERIFY(prefs.historicalData()->button(1)->isChecked());
        prefs.historicalData()->button(1)->click();
        QVERIFY(app()->fetcher()->reloadInProgress());
        QTRY_COMPARE_WITH_TIMEOUT(m_fixture->finished(), 2, 10000);
        QCOMPARE(m_fixture->server().requests().size(), requests + 1);
        QCOMPARE(m_fixture->server().requests().last().path, QStringLiteral("/2.5_day.geojson"));

        m_fixture->setNow(m_fixture->now() + 600.0);
        app()->updateElapsedTime();
        QCOMPARE(app()->elapsedTime(), 600.0);
        QVERIFY(prefs.periodicOnOff()->button(1)->isChecked());
        prefs.periodicOnOff()->button(1)->click();
        QCOMPARE(app()->startTime(), m_fixture->now());
        QCOMPARE(app()->elapsedTime(), 0.0);
        QVERIFY(app()->timer());
    }

    void choosingAPositionSourceReplacesTheLocationManager()
    {
        launch();
        // With the map open, the source's position is drawn there too.
        MapView::setTilesDisabledForRun(true);
        app()->showMap();
        m_fixture->waitForFinished(2);
        const MapView& view = *app()->tremlaMapController()->mapView();
        QVERIFY(!view.showsUserLocation());
        QPointer<platform::LocationManager> atLaunch = app()->locationManager();
        QVERIFY(atLaunch);
        QVERIFY(!atLaunch->hasSource());
        PreferencesController& prefs = openPreferences();

        prefs.positionSource()->button(PreferencesController::PositionFixed)->click();
        QVERIFY(atLaunch); // no coordinate yet, nothing changes
        QTest::keyClicks(prefs.latitudeTextField(), QStringLiteral("10.5"));
        QTest::keyClick(prefs.latitudeTextField(), Qt::Key_Return);
        QTest::keyClicks(prefs.longitudeTextField(), QStringLiteral("-20.25"));
        QTest::keyClick(prefs.longitudeTextField(), Qt::Key_Return);

        QVERIFY(!atLaunch);
        QPointer<platform::LocationManager> fixed = app()->locationManager();
        QVERIFY(fixed && fixed->hasSource());
        QCOMPARE(fixed->delegate(), app());
        const platform::Location here(10.5, -20.25);
        QTRY_VERIFY_WITH_TIMEOUT(!app()->earthquakes()->empty() &&
                                     app()->earthquakes()->front()->distanceFromHere() >= 0.0,
                                 10000);
        const RecordPtr first = app()->earthquakes()->front();
        QCOMPARE(first->distanceFromHere(),
                 static_cast<float>(here.distanceFromLocation(
                     platform::Location(first->latitude(), first->longitude()))));
        QVERIFY(view.showsUserLocation());
        QCOMPARE(view.userLocation()->latitude, 10.5);
        QCOMPARE(view.userLocation()->longitude, -20.25);

        // Off: a manager without a source, and the distances and the map's mark of the old
        // one are gone.
        prefs.positionSource()->button(PreferencesController::PositionOff)->click();
        QVERIFY(!fixed);
        QVERIFY(app()->locationManager() && !app()->locationManager()->hasSource());
        QVERIFY(!view.showsUserLocation());
        QVERIFY(!view.userLocation());
        const int reloads = m_fixture->finished();
        QTRY_VERIFY_WITH_TIMEOUT(m_fixture->finished() > reloads, 10000);
        for (const RecordPtr& record : *app()->earthquakes()) {
            QVERIFY(record->isUnknownDistance());
        }
    }

    void aSourceGivenForTheRunIsKept()
    {
        launch(true);
        PreferencesController& prefs = openPreferences();
        QVERIFY(
            !prefs.positionSource()->button(PreferencesController::PositionSystem)->isEnabled());
        QVERIFY(!prefs.positionNote()->text().isEmpty());

        QPointer<platform::LocationManager> atLaunch = app()->locationManager();
        platform::UserDefaults::standard().setValue(QStringLiteral("fixed:1,2"),
                                                    keys::TremlaPositionSource);
        platform::NotificationCenter::defaultCenter().post(
            notifications::TremlaPositionSourceChanged, this);
        QVERIFY(atLaunch);
        QCOMPARE(app()->locationManager(), atLaunch.data());
    }
};

QTEST_MAIN(TestPreferencesWindow)
#include "tst_PreferencesWindow.moc"
