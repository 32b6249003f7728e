#include "app/TremlaAppDelegate.h"
#include "feed/TremlaFetcher.h"
#include "preferences/PreferencesController.h"

#include "FakePositionSource.h"
#include "NotificationCounter.h"
#include "RecordingPlatform.h"
#include "TestEnvironment.h"
#include "TestHttpServer.h"

#include <QGeoPositionInfoSource>
#include <QNetworkAccessManager>
#include <QtTest>

using testsupport::HttpResponse;

class TestAppLocation final : public QObject
{
    Q_OBJECT

    std::unique_ptr<testsupport::TestHttpServer> m_server;
    std::unique_ptr<QNetworkAccessManager> m_network;
    std::unique_ptr<TremlaAppDelegate> m_app;
    std::unique_ptr<testsupport::NotificationCounter> m_finished;
    testsupport::RecordingAlerts* m_alerts = nullptr;
    testsupport::FakePositionSource* m_source = nullptr;

    void launch(std::unique_ptr<platform::LocationManager> manager)
    {
        m_app = std::make_unique<TremlaAppDelegate>(*m_network);
        m_app->setFeedBaseUrl(m_server->url().toString());
        m_app->setLocationManager(std::move(manager));
        m_finished =
            std::make_unique<testsupport::NotificationCounter>(notifications::ZKVfetchFinished);
        m_app->applicationDidFinishLaunching();
        QTRY_COMPARE(m_finished->count, 1);
    }

    void launchWithFakeSource()
    {
        auto source = std::make_unique<testsupport::FakePositionSource>();
        m_source = source.get();
        launch(std::make_unique<platform::LocationManager>(std::move(source)));
    }

private slots:
    void init()
    {
        testsupport::useTemporarySettings();
        TremlaAppDelegate::initialize();
        PreferencesController::registerDefaults();
        PreferencesController::setPreferenceMagnitudeFilter(false);
        m_alerts = &testsupport::RecordingAlerts::install();
        const QByteArray doc = testsupport::fixture(
            QStringLiteral("NaseemaO__Leaflet-Earthquakes-dashboard__significant_month.geojson"));
        m_server = std::make_unique<testsupport::TestHttpServer>(
            [doc](const testsupport::HttpRequest&) { return HttpResponse::ok(doc); });
        QVERIFY(m_server->listen());
        m_network = std::make_unique<QNetworkAccessManager>();
    }

    void cleanup()
    {
        m_app.reset();
        m_finished.reset();
        m_network.reset();
        m_server.reset();
    }

    void severalPositionsUseTheLastAndReload()
    {
        launchWithFakeSource();
        QVERIFY(m_source->starts >= 1);
        QCOMPARE(m_app->locationManager()->purpose(),
                 QStringLiteral("Tremla needs to access your location to calculate distances from "
                                "here to each of the earthquakes"));
        for (const RecordPtr& r : *m_app->earthquakes()) {
            QVERIFY(r->isUnknownDistance());
        }
        const RecordList before = *m_app->earthquakes();

        m_source->emitPosition(10.0, 10.0);
        m_source->emitPosition(35.6812, 139.7671); // the last one counts
        // The fix starts a download; a quick local one may be over before we look, so wait for
        // its end rather than watching it run.
        QTRY_COMPARE(m_finished->count, 2);
        // The records of the list were rewritten in place before the new download.
        const platform::Location here(35.6812, 139.7671);
        for (const RecordPtr& r : before) {
            QCOMPARE(r->distanceFromHere(), static_cast<float>(here.distanceFromLocation(
                                                {r->latitude(), r->longitude()})));
        }
        for (const RecordPtr& r : *m_app->earthquakes()) {
            QCOMPARE(r->distanceFromHere(), static_cast<float>(here.distanceFromLocation(
                                                {r->latitude(), r->longitude()})));
        }
        QCOMPARE(m_alerts->alerts.size(), 0);
    }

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
        platform::LocationManager& manager = *m_app->locationManager();
        QVERIFY(manager.isUpdating());
        m_app->locationManagerDidFailWithError(manager, code);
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
        QTest::newRow("when in use") << 4 << false;
    }
    void statusChangesStartOrStopUpdates()
    {
        QFETCH(int, status);
        QFETCH(bool, updating);
        launchWithFakeSource();
        platform::LocationManager& manager = *m_app->locationManager();
        manager.stopUpdatingLocation();
        m_app->locationManagerDidChangeAuthorizationStatus(manager, status);
        QCOMPARE(manager.isUpdating(), updating);
        // From running, only restricted and denied stop.
        manager.startUpdatingLocation();
        m_app->locationManagerDidChangeAuthorizationStatus(manager, status);
        QCOMPARE(manager.isUpdating(), status != 1 && status != 2);
    }

    void manualReloadAsksForOnePositionOnlyWhenAuthorised()
    {
        launchWithFakeSource();
        m_app->reload();
        QCOMPARE(m_source->requests, 0); // not determined yet
        QTRY_COMPARE(m_finished->count, 2);

        m_source->emitPosition(1.0, 2.0);
        QTRY_COMPARE(m_app->locationManager()->authorizationStatus(),
                     platform::AuthorizationStatus::AuthorizedAlways);
        QTRY_COMPARE(m_finished->count, 3);
        m_app->reload();
        QCOMPARE(m_source->requests, 1);
        QVERIFY(m_app->fetcher()->reloadInProgress());
    }

    void withoutAnySourceTheListStillWorks()
    {
        launch(std::make_unique<platform::LocationManager>(
            platform::PositionSource{platform::PositionSource::Kind::Off, {}, {}}));
        QVERIFY(!m_app->earthquakes()->empty());
        QTest::qWait(50);
        QCOMPARE(m_alerts->alerts.size(), 0);
        for (const RecordPtr& r : *m_app->earthquakes()) {
            QVERIFY(r->isUnknownDistance());
        }
    }
};

QTEST_MAIN(TestAppLocation)
#include "tst_AppLocation.moc"
