// The preferences window as the running application uses it: opened from the main window,
// its changes applied by the controller, and the position source it chooses.
#include "app/TremlaAppDelegate.h"
#include "feed/FeedParser.h"
#include "feed/TremlaFetcher.h"
#include "platform/Clock.h"
#include "platform/Location.h"
#include "platform/UserDefaults.h"
#include "preferences/PreferencesController.h"
#include "preferences/Stepper.h"

#include "NotificationCounter.h"
#include "RecordingPlatform.h"
#include "TestEnvironment.h"
#include "TestHttpServer.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QNetworkAccessManager>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

using testsupport::HttpRequest;
using testsupport::HttpResponse;

namespace {
const QString fixtureName =
    QStringLiteral("NaseemaO__Leaflet-Earthquakes-dashboard__significant_month.geojson");

} // namespace

class TestPreferencesWindow final : public QObject
{
    Q_OBJECT

    std::unique_ptr<testsupport::TestHttpServer> m_server;
    QMap<QString, HttpResponse> m_routes;
    std::unique_ptr<QNetworkAccessManager> m_network;
    std::unique_ptr<TremlaAppDelegate> m_app;
    std::unique_ptr<testsupport::NotificationCounter> m_finished;

    QByteArray document() const { return testsupport::fixture(fixtureName); }

    void launch(bool overridden = false)
    {
        m_app = std::make_unique<TremlaAppDelegate>(*m_network);
        m_app->setFeedBaseUrl(m_server->url().toString());
        // No desktop service in tests: the run starts without a position.
        m_app->setPositionSource(
            platform::PositionSource{platform::PositionSource::Kind::Off, {}, {}});
        m_app->setPositionSourceOverridden(overridden);
        m_finished =
            std::make_unique<testsupport::NotificationCounter>(notifications::ZKVfetchFinished);
        m_app->applicationDidFinishLaunching();
        QTRY_COMPARE_WITH_TIMEOUT(m_finished->count, 1, 10000);
    }

    PreferencesController& openPreferences()
    {
        m_app->showPreferencePanel();
        return *m_app->preferencesController();
    }

private slots:
    void init()
    {
        // The run's own choice would win over the window's.
        qunsetenv("TREMLA_POSITION_SOURCE");
        testsupport::useTemporarySettings();
        TremlaAppDelegate::initialize();
        PreferencesController::registerDefaults();
        testsupport::RecordingAlerts::install();
        m_routes.clear();
        m_routes["/2.5_day.geojson"] = HttpResponse::ok(document());
        m_routes["/all_day.geojson"] = HttpResponse::ok(document());
        m_server = std::make_unique<testsupport::TestHttpServer>([this](const HttpRequest& r) {
            return m_routes.value(r.path, HttpResponse{404, "<html>missing</html>", {}, {}});
        });
        QVERIFY(m_server->listen());
        m_network = std::make_unique<QNetworkAccessManager>();
    }

    void cleanup()
    {
        m_app.reset();
        m_finished.reset();
        m_network.reset();
        m_server.reset();
        platform::Clock::setSource({});
    }

    void theMenuOpensOneWindowForTheWholeRun()
    {
        launch();
        QAction* action = m_app->window()->findChild<QAction*>(QStringLiteral("actionPreferences"));
        QVERIFY(action);
        QVERIFY(action->isEnabled());
        QCOMPARE(action->shortcut(), QKeySequence(QStringLiteral("Ctrl+,")));
        QVERIFY(!m_app->preferencesController());

        action->trigger();
        PreferencesController* first = m_app->preferencesController();
        QVERIFY(first);
        QVERIFY(first->window()->isVisible());
        QCOMPARE(first->periodTextField()->text(), QStringLiteral("30"));
        first->okButtonAction();
        QVERIFY(!first->window()->isVisible());

        // Changed while closed: the next opening shows the store, with the same controller.
        PreferencesController::setPreferenceReloadMinutes(12);
        action->trigger();
        QCOMPARE(m_app->preferencesController(), first);
        QVERIFY(first->window()->isVisible());
        QCOMPARE(first->periodTextField()->text(), QStringLiteral("12"));
    }

    void switchingTheFilterOffReloadsTheAllFeed()
    {
        launch();
        QCOMPARE(m_server->requests().last().path, QStringLiteral("/2.5_day.geojson"));
        PreferencesController& prefs = openPreferences();
        prefs.magnitudeFilter()->button(0)->click();

        QCOMPARE(m_app->fetcher()->minMagnitude().toDouble(), 0.0);
        QTRY_COMPARE_WITH_TIMEOUT(m_finished->count, 2, 10000);
        QCOMPARE(m_server->requests().last().path, QStringLiteral("/all_day.geojson"));
        QCOMPARE(static_cast<qsizetype>(m_app->earthquakes()->size()),
                 static_cast<qsizetype>(
                     parseFeed(document(), false, 0.0f, std::nullopt).records.size()));
        QVERIFY(!prefs.magnitudeTextField()->isEnabled());
    }

    void changesTakeEffectAndEveryAnnouncementRefillsTheWindow()
    {
        launch();
        PreferencesController& prefs = openPreferences();
        QTest::mouseClick(prefs.periodicStepper()->upButton(), Qt::LeftButton);
        QCOMPARE(m_app->periodInSeconds(), 31.0 * 60.0);
        QCOMPARE(prefs.periodTextField()->text(), QStringLiteral("31"));

        // The main window's own toggle also shows in the preferences window.
        m_app->toggleAutoReload();
        QVERIFY(!m_app->timer());
        QCOMPARE(prefs.periodicOnOff()->checkedId(), 0);
        QVERIFY(!prefs.periodTextField()->isEnabled());

        // OK with a new period applies it.
        prefs.periodicOnOff()->button(1)->click();
        QVERIFY(m_app->timer());
        prefs.periodTextField()->setText(QStringLiteral("5"));
        prefs.okButtonAction();
        QCOMPARE(PreferencesController::preferenceReloadMinutes(), 5);
        QCOMPARE(m_app->periodInSeconds(), 300.0);

        // The reset reaches the controller too: table rows back on, period 30.
        prefs.alternateRowsCheckBox()->click();
        QVERIFY(!m_app->tableView()->alternatingRowColors());
        prefs.resetPreferences(nullptr);
        QVERIFY(m_app->tableView()->alternatingRowColors());
        QCOMPARE(m_app->periodInSeconds(), 1800.0);
    }

    // Through the window, the controller and the local server: what a download asks for,
    // and when the next automatic reload comes.
    void settingsReachTheRunningSystem()
    {
        double now = 100000.0;
        platform::Clock::setSource([&now] { return now; });
        m_routes["/2.5_week.geojson"] = HttpResponse::ok(document());
        m_routes["/4.5_week.geojson"] = HttpResponse::ok(document());
        launch();
        PreferencesController& prefs = openPreferences();

        // The time period changes the next download's address.
        prefs.historicalData()->button(2)->click();
        QTRY_COMPARE_WITH_TIMEOUT(m_finished->count, 2, 10000);
        QCOMPARE(m_server->requests().last().path, QStringLiteral("/2.5_week.geojson"));

        // With the filter on, a new minimum magnitude changes the feed's magnitude class, and
        // the parser keeps only what reaches it.
        prefs.magnitudeTextField()->selectAll();
        QTest::keyClicks(prefs.magnitudeTextField(), QStringLiteral("4.6"));
        QTest::keyClick(prefs.magnitudeTextField(), Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(m_finished->count, 3, 10000);
        QCOMPARE(m_server->requests().last().path, QStringLiteral("/4.5_week.geojson"));
        const qsizetype kept =
            static_cast<qsizetype>(parseFeed(document(), true, 4.6f, std::nullopt).records.size());
        QVERIFY(kept > 0 &&
                kept < static_cast<qsizetype>(
                           parseFeed(document(), true, 2.5f, std::nullopt).records.size()));
        QCOMPARE(static_cast<qsizetype>(m_app->earthquakes()->size()), kept);

        // New reload minutes restart the elapsed time, and start no download.
        now += 900.0;
        m_app->updateElapsedTime();
        QCOMPARE(m_app->elapsedTime(), 900.0);
        QTest::mouseClick(prefs.periodicStepper()->upButton(), Qt::LeftButton);
        QCOMPARE(m_app->periodInSeconds(), 31.0 * 60.0);
        QCOMPARE(m_app->startTime(), now);
        QCOMPARE(m_app->elapsedTime(), 0.0);
        QVERIFY(!m_app->fetcher()->reloadInProgress());
        QCOMPARE(m_server->requests().size(), 3);
    }

    // Every click on a choice is an action, also on the one already checked.
    void clickingTheCheckedChoiceActsAgain()
    {
        double now = 100000.0;
        platform::Clock::setSource([&now] { return now; });
        launch();
        PreferencesController& prefs = openPreferences();
        const qsizetype requests = m_server->requests().size();

        QVERIFY(prefs.historicalData()->button(1)->isChecked());
        prefs.historicalData()->button(1)->click();
        QVERIFY(m_app->fetcher()->reloadInProgress());
        QTRY_COMPARE_WITH_TIMEOUT(m_finished->count, 2, 10000);
        QCOMPARE(m_server->requests().size(), requests + 1);
        QCOMPARE(m_server->requests().last().path, QStringLiteral("/2.5_day.geojson"));

        now += 600.0;
        m_app->updateElapsedTime();
        QCOMPARE(m_app->elapsedTime(), 600.0);
        QVERIFY(prefs.periodicOnOff()->button(1)->isChecked());
        prefs.periodicOnOff()->button(1)->click();
        QCOMPARE(m_app->startTime(), now);
        QCOMPARE(m_app->elapsedTime(), 0.0);
        QVERIFY(m_app->timer());
    }

    void choosingAPositionSourceReplacesTheLocationManager()
    {
        launch();
        QPointer<platform::LocationManager> atLaunch = m_app->locationManager();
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
        QPointer<platform::LocationManager> fixed = m_app->locationManager();
        QVERIFY(fixed && fixed->hasSource());
        QCOMPARE(fixed->delegate(), m_app.get());
        const platform::Location here(10.5, -20.25);
        QTRY_VERIFY_WITH_TIMEOUT(!m_app->earthquakes()->empty() &&
                                     m_app->earthquakes()->front()->distanceFromHere() >= 0.0,
                                 10000);
        const RecordPtr first = m_app->earthquakes()->front();
        QCOMPARE(first->distanceFromHere(),
                 static_cast<float>(here.distanceFromLocation(
                     platform::Location(first->latitude(), first->longitude()))));

        // Off: a manager without a source, and the distances of the old one are gone.
        prefs.positionSource()->button(PreferencesController::PositionOff)->click();
        QVERIFY(!fixed);
        QVERIFY(m_app->locationManager() && !m_app->locationManager()->hasSource());
        const int reloads = m_finished->count;
        QTRY_VERIFY_WITH_TIMEOUT(m_finished->count > reloads, 10000);
        for (const RecordPtr& record : *m_app->earthquakes()) {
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

        QPointer<platform::LocationManager> atLaunch = m_app->locationManager();
        platform::UserDefaults::standard().setValue(QStringLiteral("fixed:1,2"),
                                                    keys::TremlaPositionSource);
        platform::NotificationCenter::defaultCenter().post(
            notifications::TremlaPositionSourceChanged, this);
        QVERIFY(atLaunch);
        QCOMPARE(m_app->locationManager(), atLaunch.data());
    }
};

QTEST_MAIN(TestPreferencesWindow)
#include "tst_PreferencesWindow.moc"
