/*
 * Runs the app's controller with a fake, a fixed or no position source and checks what positions,
 * errors and changes of authorisation do to the list and its downloads. init() builds the fixture
 * around a network manager that counts requests, turns the magnitude filter off and sets the
 * server's answer, after which each test picks its source and launches. A position rewrites the
 * distances and starts a download of its own, so one reload can lead to two downloads. The tests
 * therefore wait until the downloads ended match the requests made.
 */
#include "app/EarthquakeTableModel.h"
#include "app/TremlaAppDelegate.h"
#include "feed/FeedParser.h"
#include "feed/TremlaFetcher.h"
#include "preferences/PreferencesController.h"

#include "AppFixture.h"
#include "BeforeNextDelivery.h"
#include "CountingNetworkAccessManager.h"
#include "FakePositionSource.h"
#include "RecordingPlatform.h"
#include "TestEnvironment.h"
#include "TestHttpServer.h"

#include <QFile>
#include <QGeoPositionInfoSource>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

using testsupport::HttpResponse;

namespace {
const QString fixtureName =
    QStringLiteral("NaseemaO__Leaflet-Earthquakes-dashboard__significant_month.geojson");
} // namespace

class TestAppLocation final : public QObject
{
    Q_OBJECT

    std::unique_ptr<testsupport::AppFixture> m_fixture;
    // Owned by the fixture, like the alerts and the fake source; these pointers are good until
    // cleanup().
    testsupport::CountingNetworkAccessManager* m_network = nullptr;
    testsupport::RecordingAlerts* m_alerts = nullptr;
    // Set by launchWithFakeSource() alone, so a test that uses another source must leave it
    // untouched.
    testsupport::FakePositionSource* m_source = nullptr;

    TremlaAppDelegate* app() const { return m_fixture->app(); }

    // Launches and waits until the first download has finished; a failed one does not count.
    void launch()
    {
        m_fixture->launchWithoutWaiting();
        m_fixture->waitForFinished(1, 5000);
    }

    // Waits until every download started has been announced and handled.
    void waitForQuiet()
    {
        // Both halves are needed. Between a download's end and the handling of its announcement
        // the fetcher is already idle, and the count of downloads still lags behind the requests.
        QTRY_VERIFY_WITH_TIMEOUT(!app()->fetcher()->reloadInProgress() &&
                                     m_fixture->downloads() == m_network->requests,
                                 10000);
    }

    // Parses with the magnitude filter off, to match the preference that init() sets.
    static qsizetype listed(const QByteArray& document)
    {
        return static_cast<qsizetype>(
            parseFeed(document, false, 0.0f, std::nullopt).records.size());
    }

    // What the list must show after every download of the fixture.
    void verifyListsTheDocument()
    {
        const qsizetype n = listed(testsupport::fixture(fixtureName));
        QVERIFY(n > 1);
        // value(0) gives an empty alert when there is none, so the message can be built in either
        // case; on failure it shows what the user was told.
        QVERIFY2(m_alerts->alerts.isEmpty(),
                 qPrintable(m_alerts->alerts.value(0).message + QStringLiteral(" / ") +
                            m_alerts->alerts.value(0).detail));
        QCOMPARE(static_cast<qsizetype>(app()->earthquakes()->size()), n);
        QCOMPARE(app()->tableModel()->rowCount(), n);
        QCOMPARE(app()->numberOfEarthquakesLabel()->text(), countLineText(n));
    }

    void launchWithFakeSource()
    {
        // The source has to be in place before the launch, which starts the location updates.
        m_source = &m_fixture->useFakePositionSource();
        launch();
    }

private slots:
    void init()
    {
        auto network = std::make_unique<testsupport::CountingNetworkAccessManager>();
        // The plain pointer is taken before the manager is moved into the fixture; afterwards the
        // local no longer holds it.
        m_network = network.get();
        m_fixture = std::make_unique<testsupport::AppFixture>(std::move(network));
        QVERIFY(m_fixture->isListening());
        PreferencesController::setPreferenceMagnitudeFilter(false);
        m_alerts = &m_fixture->alerts();
        m_fixture->setAnswer(HttpResponse::ok(testsupport::fixture(fixtureName)));
    }

    void cleanup() { m_fixture.reset(); }

    void severalPositionsUseTheLastAndReload()
    {
        launchWithFakeSource();
        QVERIFY(m_source->starts >= 1);
        QCOMPARE(app()->locationManager()->purpose(),
                 QStringLiteral("Tremla needs to access your location to calculate distances from "
                                "here to each of the earthquakes"));
        for (const RecordPtr& r : *app()->earthquakes()) {
            QVERIFY(r->isUnknownDistance());
        }
        // Copies the list but shares its records. When the next download replaces the list, these
        // are still the old records, and their rewritten distances can be checked.
        const RecordList before = *app()->earthquakes();

        m_source->emitPosition(10.0, 10.0);
        m_source->emitPosition(35.6812, 139.7671); // the last one counts
        // The fix starts a download; a quick local one may be over before we look, so wait for
        // its end rather than watching it run.
        QTRY_COMPARE(m_fixture->finished(), 2);
        // The records of the list were rewritten in place before the new download.
        const platform::Location here(35.6812, 139.7671);
        for (const RecordPtr& r : before) {
            // The record holds its distance as a float, so the expected double is narrowed in the
            // same way before the two are compared.
            QCOMPARE(r->distanceFromHere(), static_cast<float>(here.distanceFromLocation(
                                                {r->latitude(), r->longitude()})));
        }
        for (const RecordPtr& r : *app()->earthquakes()) {
            QCOMPARE(r->distanceFromHere(), static_cast<float>(here.distanceFromLocation(
                                                {r->latitude(), r->longitude()})));
        }
        QCOMPARE(m_alerts->alerts.size(), 0);
    }

    // Code 0 is the one error that keeps updates running, and code 2 the one that shows an alert.
    void errorsStopUpdatesAsTheirCodeSays_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("keepsUpdating");
        QTest::addColumn<bool>("alert");
        QTest::newRow("location unknown") << 0 << true << false;
        QTest::newRow("denied") << 1 << false << false;
        QTest::newRow("network") << 2 << false << true;
        QTest::newRow("other") << 3 << false << false;
    }
    void errorsStopUpdatesAsTheirCodeSays()
    {
        QFETCH(int, code);
        QFETCH(bool, keepsUpdating);
        QFETCH(bool, alert);
        launchWithFakeSource();
        platform::LocationManager& manager = *app()->locationManager();
        QVERIFY(manager.isUpdating());
        // Calls the handler directly, so a change in the manager's state comes from the handler
        // and not from the manager's own treatment of an error.
        app()->locationManagerDidFailWithError(manager, code);
        QCOMPARE(manager.isUpdating(), keepsUpdating);
        QCOMPARE(m_alerts->alerts.size(), alert ? 1 : 0);
        if (alert) {
            QCOMPARE(m_alerts->alerts.first().message, QStringLiteral("Network Error"));
            QCOMPARE(m_alerts->alerts.first().detail,
                     QStringLiteral("Error determining location: Network connection is unavailable "
                                    "or network error occurred"));
        }
    }

    void statusChangesStartOrStopUpdates_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("updating");
        QTest::newRow("not determined") << 0 << false;
        QTest::newRow("restricted") << 1 << false;
        QTest::newRow("denied") << 2 << false;
        QTest::newRow("authorised always") << 3 << true;
        // Like "not determined", this status leaves things as they are: it starts nothing when
        // updates are stopped and stops nothing when they run.
        QTest::newRow("when in use") << 4 << false;
    }
    void statusChangesStartOrStopUpdates()
    {
        QFETCH(int, status);
        QFETCH(bool, updating);
        launchWithFakeSource();
        platform::LocationManager& manager = *app()->locationManager();
        // The launch left updates running. Stopped first, they can be running afterwards only
        // because the handler started them.
        manager.stopUpdatingLocation();
        app()->locationManagerDidChangeAuthorizationStatus(manager, status);
        QCOMPARE(manager.isUpdating(), updating);
        // From running, only restricted and denied stop.
        manager.startUpdatingLocation();
        app()->locationManagerDidChangeAuthorizationStatus(manager, status);
        QCOMPARE(manager.isUpdating(), status != 1 && status != 2);
    }

    void manualReloadAsksForOnePositionOnlyWhenAuthorised()
    {
        launchWithFakeSource();
        app()->reload();
        QCOMPARE(m_source->requests, 0); // not determined yet
        QTRY_COMPARE(m_fixture->finished(), 2);

        // A delivered position is itself the proof of access: it raises the status, and the fix
        // brings the third download.
        m_source->emitPosition(1.0, 2.0);
        QTRY_COMPARE(app()->locationManager()->authorizationStatus(),
                     platform::AuthorizationStatus::AuthorizedAlways);
        QTRY_COMPARE(m_fixture->finished(), 3);
        app()->reload();
        QCOMPARE(m_source->requests, 1);
        // The reload does not wait for the position it has just asked for; the download starts at
        // once.
        QVERIFY(app()->fetcher()->reloadInProgress());
    }

    // A manual reload with a known position asks for a fix; the fix reloads again. Whichever
    // download it meets, the list shows the document whose download finished.
    void reloadWithAFixedPositionListsEveryFinishedDocument_data()
    {
        QTest::addColumn<bool>("fromFile");
        QTest::newRow("file address") << true;
        QTest::newRow("local server") << false;
    }
    void reloadWithAFixedPositionListsEveryFinishedDocument()
    {
        QFETCH(bool, fromFile);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // The name follows from the preferences: no magnitude filter gives "all", one day of
        // history gives "day".
        QFile copy(folder.filePath(QStringLiteral("all_day.geojson")));
        QVERIFY(copy.open(QIODevice::WriteOnly));
        copy.write(testsupport::fixture(fixtureName));
        // Closing writes out the buffer; the app would otherwise read a file cut short.
        copy.close();

        TremlaAppDelegate& controller = m_fixture->controller();
        if (fromFile) {
            controller.setFeedBaseUrl(QUrl::fromLocalFile(folder.path()).toString());
        }
        controller.setPositionSource(
            platform::PositionSource{platform::PositionSource::Kind::Fixed, {}, {35.68, 139.77}});
        m_fixture->launchWithoutWaiting();
        QTRY_COMPARE_WITH_TIMEOUT(app()->locationManager()->authorizationStatus(),
                                  platform::AuthorizationStatus::AuthorizedAlways, 10000);
        waitForQuiet();
        verifyListsTheDocument();
        // A failed check in the helper returns from the helper alone, so the test has to stop
        // itself here.
        if (QTest::currentTestFailed()) {
            return;
        }

        for (int reload = 0; reload < 3; ++reload) {
            const int before = m_network->requests;
            app()->reload();
            // Waits for one new download to end first, so that the quiet looked for next is not
            // the one from before the reload.
            QTRY_VERIFY_WITH_TIMEOUT(m_fixture->downloads() > before, 10000);
            waitForQuiet();
            verifyListsTheDocument();
            if (QTest::currentTestFailed()) {
                return;
            }
            QVERIFY(!app()->earthquakes()->front()->isUnknownDistance());
        }
        QCOMPARE(m_fixture->failed(), 0);
    }

    void fixBetweenAFinishAndItsAnnouncementKeepsTheFinishedDocument()
    {
        launchWithFakeSource();
        verifyListsTheDocument();
        const int before = m_network->requests;
        bool downloadingAgain = false;
        // The fix comes after the download's end and before its ZKVfetchFinished is handled;
        // it starts the next download at once.
        testsupport::BeforeNextDelivery fix([&] {
            // A failure here leaves the lambda before the flag is set, as does a lambda that does
            // not run, and the check on downloadingAgain catches both.
            QVERIFY(!app()->fetcher()->reloadInProgress());
            app()->locationManagerDidUpdateLocations(*app()->locationManager(),
                                                     {platform::Location(35.68, 139.77)});
            downloadingAgain = app()->fetcher()->reloadInProgress();
        });
        app()->doReload();
        waitForQuiet();
        QVERIFY(downloadingAgain);
        // Two requests, one from doReload() and one from the fix. With the launch's download that
        // makes three finished, so neither announcement was lost.
        QCOMPARE(m_network->requests, before + 2);
        QCOMPARE(m_fixture->finished(), 3);
        verifyListsTheDocument();
    }

    void accessGrantedAfterADenialBringsTheDistancesBack()
    {
        launchWithFakeSource();
        platform::LocationManager& manager = *app()->locationManager();
        m_source->emitError(QGeoPositionInfoSource::AccessError);
        QTRY_COMPARE(manager.authorizationStatus(), platform::AuthorizationStatus::Denied);
        QVERIFY(!manager.isUpdating());

        // Each manual reload asks again, without a word while the answer stays no.
        app()->reload();
        // A denial does not stop the controller from asking, whereas before any answer is known a
        // manual reload asks for nothing.
        QCOMPARE(m_source->requests, 1);
        m_source->emitError(QGeoPositionInfoSource::AccessError);
        waitForQuiet();
        QCOMPARE(m_alerts->alerts.size(), 0);
        QVERIFY(!manager.isUpdating());

        app()->reload();
        QCOMPARE(m_source->requests, 2);
        // Both counts are taken before the position is sent, since it restarts the updates and
        // starts a download.
        const int starts = m_source->starts;
        const int finished = m_fixture->finished();
        m_source->emitPosition(35.68, 139.77);
        QTRY_COMPARE(manager.authorizationStatus(),
                     platform::AuthorizationStatus::AuthorizedAlways);
        QVERIFY(manager.isUpdating());
        // Exactly one new start: the updates that the denial stopped are taken up again, and not
        // twice.
        QCOMPARE(m_source->starts, starts + 1);
        QTRY_VERIFY_WITH_TIMEOUT(m_fixture->finished() > finished, 10000);
        waitForQuiet();
        for (const RecordPtr& r : *app()->earthquakes()) {
            QVERIFY(!r->isUnknownDistance());
        }
        QCOMPARE(m_alerts->alerts.size(), 0);
    }

    void withoutAnySourceTheListStillWorks()
    {
        // Replaces the location manager before the launch, so the controller works from the start
        // with one that has no source.
        m_fixture->controller().setLocationManager(std::make_unique<platform::LocationManager>(
            platform::PositionSource{platform::PositionSource::Kind::Off, {}, {}}));
        launch();
        QVERIFY(!app()->earthquakes()->empty());
        // Whatever the manager might report would come before a later download's end.
        app()->reload();
        QTRY_COMPARE(m_fixture->finished(), 2);
        QCOMPARE(m_alerts->alerts.size(), 0);
        for (const RecordPtr& r : *app()->earthquakes()) {
            QVERIFY(r->isUnknownDistance());
        }
    }
};

QTEST_MAIN(TestAppLocation)
#include "tst_AppLocation.moc"
