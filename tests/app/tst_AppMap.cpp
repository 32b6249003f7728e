/*
 * Tests the map window through the whole app: opening it from the menu action or showMap() shows
 * the filtered records as pins and starts a reload, and afterwards the pins follow the search
 * field while position fixes move the user's marker. A local server answers the feed with
 * m_response, and a refusing port stands in when downloads must fail. Every opening and every fix
 * costs a download, so the tests keep a running total and wait for it at each step. What must
 * happen at once is checked before the event loop runs again.
 */
#include "app/TremlaAppDelegate.h"
#include "feed/TremlaFetcher.h"
#include "map/MapView.h"
#include "map/TremlaMapController.h"
#include "preferences/PreferencesController.h"

#include "FakePositionSource.h"
#include "NotificationCounter.h"
#include "RecordingPlatform.h"
#include "TestEnvironment.h"
#include "TestHttpServer.h"

#include <QAction>
#include <QGeoPositionInfoSource>
#include <QLineEdit>
#include <QMainWindow>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QStandardPaths>
#include <QtTest>

using testsupport::HttpRequest;
using testsupport::HttpResponse;

namespace {
const QString fixtureName =
    QStringLiteral("NaseemaO__Leaflet-Earthquakes-dashboard__significant_month.geojson");

// Keeps the order of the pins, so comparing the result with placesOf() checks order and number as
// well as the texts.
QStringList titlesOf(const std::vector<MapPin>& pins)
{
    QStringList titles;
    for (const MapPin& pin : pins) {
        titles << pin.title;
    }
    return titles;
}

QStringList placesOf(const RecordList& records)
{
    QStringList places;
    for (const RecordPtr& r : records) {
        // A record without a place gives an empty string instead of being skipped, which keeps the
        // list as long as the records.
        places << r->placeDescription().value_or(QString());
    }
    return places;
}

// The region of delta degrees around the centre is in view, and one of its sides fills it.
bool showsRegion(const MapView& view, double lat, double lon, double delta)
{
    // Half a pixel of slack on each side, so that a corner lying exactly on the edge is not lost
    // to rounding.
    const QRectF inside = QRectF(view.rect()).adjusted(-0.5, -0.5, 0.5, 0.5);
    for (double dLat : {-delta / 2, delta / 2}) {
        for (double dLon : {-delta / 2, delta / 2}) {
            if (!inside.contains(view.pointForCoordinate(lat + dLat, lon + dLon))) {
                return false;
            }
        }
    }
    const double widthShare = (view.pointForCoordinate(lat, lon + delta / 2).x() -
                               view.pointForCoordinate(lat, lon - delta / 2).x()) /
                              view.width();
    const double top = view.height() / 2.0 - view.pointForCoordinate(lat + delta / 2, lon).y();
    const double bottom = view.pointForCoordinate(lat - delta / 2, lon).y() - view.height() / 2.0;
    // North and south of the centre the same number of degrees may take up different heights, so
    // the taller half decides. In a view 400 high, with 200 above and 150 below, the share is 2 *
    // 200 / 400 = 1.
    const double heightShare = 2.0 * std::max(top, bottom) / view.height();
    // The corner test rejects a view zoomed in too far, and this one rejects a view zoomed out too
    // far: at least one direction must be filled.
    return std::max(widthShare, heightShare) > 0.99;
}
} // namespace

class TestAppMap final : public QObject
{
    Q_OBJECT

    std::unique_ptr<testsupport::TestHttpServer> m_server;
    // The server's handler reads this at each request, so a test can change it and later answers
    // will follow.
    HttpResponse m_response;
    std::unique_ptr<QNetworkAccessManager> m_network;
    std::unique_ptr<TremlaAppDelegate> m_app;
    std::unique_ptr<testsupport::NotificationCounter> m_finished;
    std::unique_ptr<testsupport::NotificationCounter> m_failed;
    testsupport::RecordingAlerts* m_alerts = nullptr;
    testsupport::FakePositionSource* m_source = nullptr;

    // An empty address means the local server. The wait accepts a failed download as well as a
    // finished one, so a launch against a dead address also gets through.
    void launch(const QString& baseUrl = {})
    {
        m_app = std::make_unique<TremlaAppDelegate>(*m_network);
        m_app->setFeedBaseUrl(baseUrl.isEmpty() ? m_server->url().toString() : baseUrl);
        auto source = std::make_unique<testsupport::FakePositionSource>();
        m_source = source.get();
        m_app->setLocationManager(std::make_unique<platform::LocationManager>(std::move(source)));
        m_app->applicationDidFinishLaunching();
        waitForDownloads(1);
    }
    int downloads() const { return m_finished->count + m_failed->count; }
    // The total counts from init(), not from the last call: the launch makes it 1 and the first
    // opening of the map 2.
    void waitForDownloads(int total) { QTRY_COMPARE_WITH_TIMEOUT(downloads(), total, 10000); }
    // Null until the map has been opened for the first time; closing the window does not make it
    // null again.
    TremlaMapController* map() const { return m_app->tremlaMapController(); }
    QAction* mapAction() const
    {
        return m_app->window()->findChild<QAction*>(QStringLiteral("actionMap"));
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true); // the map's disk cache goes to a test folder
        MapView::setTilesDisabledForRun(true);    // no tile server but our own is ever asked
    }

    void init()
    {
        testsupport::useTemporarySettings();
        TremlaAppDelegate::initialize();
        PreferencesController::registerDefaults();
        PreferencesController::setPreferenceMagnitudeFilter(false);
        m_alerts = &testsupport::RecordingAlerts::install();
        m_response = HttpResponse::ok(testsupport::fixture(fixtureName));
        m_server = std::make_unique<testsupport::TestHttpServer>(
            [this](const HttpRequest&) { return m_response; });
        QVERIFY(m_server->listen());
        m_network = std::make_unique<QNetworkAccessManager>();
        // Created before any delegate exists, so that no announcement is missed.
        m_finished =
            std::make_unique<testsupport::NotificationCounter>(notifications::ZKVfetchFinished);
        m_failed = std::make_unique<testsupport::NotificationCounter>(notifications::ZKVfetchError);
    }

    void cleanup()
    {
        // The delegate uses the network manager, so it has to go before it.
        m_app.reset();
        m_finished.reset();
        m_failed.reset();
        m_network.reset();
        m_server.reset();
    }

    void mapActionOpensTheShownRecordsAroundNullIsland()
    {
        launch();
        QVERIFY(!map());
        QAction* action = mapAction();
        QVERIFY(action);
        QVERIFY(action->isEnabled());
        QCOMPARE(action->shortcut(), QKeySequence(QStringLiteral("Ctrl+M")));
        QVERIFY(!action->icon().isNull());
        const size_t shown = m_app->filteredEarthquakes()->size();
        QVERIFY(shown > 1);

        action->trigger();
        QVERIFY(map());
        // All of it at once, before the reload the opening started has come back.
        QVERIFY(m_app->fetcher()->reloadInProgress());
        // The event loop has not run since the trigger, so the total still stands at the launch's
        // one download.
        QCOMPARE(downloads(), 1);
        QVERIFY(map()->window()->isVisible());
        QCOMPARE(map()->window()->windowTitle(), QStringLiteral("All Earthquakes Map"));
        QCOMPARE(titlesOf(map()->mapView()->pins()), placesOf(*m_app->filteredEarthquakes()));
        // The region checks depend on the size of the view, so the window has to be on screen
        // first.
        QVERIFY(QTest::qWaitForWindowExposed(map()->window()));
        const MapView& view = *map()->mapView();
        QVERIFY(std::abs(view.centerCoordinate().latitude) < 1e-9);
        QVERIFY(std::abs(view.centerCoordinate().longitude) < 1e-9);
        // 90 degrees in all, so the corners lie at 45 degrees north, south, east and west of the
        // centre.
        QVERIFY(showsRegion(view, 0.0, 0.0, 90.0));
        QVERIFY(!view.showsUserLocation());

        // The reload's filter update hands over the fresh records.
        waitForDownloads(2);
        QCOMPARE(m_server->requests().size(), 2);
        QCOMPARE(titlesOf(map()->mapView()->pins()), placesOf(*m_app->filteredEarthquakes()));
        QCOMPARE(map()->mapView()->pins().size(), shown);
    }

    void reopeningReusesTheControllerAndResetsTheRegion()
    {
        launch();
        m_app->showMap();
        TremlaMapController* first = map();
        waitForDownloads(2);
        // Moves the view off its opening region, otherwise the check after reopening would pass
        // without any reset.
        map()->mapView()->zoomBy(16.0);
        map()->close();
        QVERIFY(!map()->window()->isVisible());

        m_app->showMap();
        QCOMPARE(map(), first);
        QVERIFY(map()->window()->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(map()->window()));
        QVERIFY(showsRegion(*map()->mapView(), 0.0, 0.0, 90.0));
        waitForDownloads(3);
    }

    // The total grows with each step: launch 1, first fix 2, opening 3, second fix 4, third fix 5
    // and reopening 6. The fix from before the opening sets only the centre; the marker appears
    // with the first fix that reaches an existing map.
    void mapCentresOnTheUsersPositionAndShowsItFromTheNextFix()
    {
        launch();
        m_source->emitPosition(35.6812, 139.7671); // before the map exists: nothing to tell it
        waitForDownloads(2);

        m_app->showMap();
        QVERIFY(QTest::qWaitForWindowExposed(map()->window()));
        // This reference is used until the end of the test, across closing and reopening, and
        // relies on the controller keeping its view.
        const MapView& view = *map()->mapView();
        QVERIFY(std::abs(view.centerCoordinate().latitude - 35.6812) < 1e-9);
        QVERIFY(std::abs(view.centerCoordinate().longitude - 139.7671) < 1e-9);
        QVERIFY(showsRegion(view, 35.6812, 139.7671, 90.0));
        QVERIFY(!view.showsUserLocation());
        waitForDownloads(3);

        m_source->emitPosition(-33.87, 151.21);
        QTRY_VERIFY(view.showsUserLocation());
        QVERIFY(view.userLocation());
        QCOMPARE(view.userLocation()->latitude, -33.87);
        QCOMPARE(view.userLocation()->longitude, 151.21);
        waitForDownloads(4);

        // Also with the window closed, and it is never turned off again.
        map()->close();
        m_source->emitPosition(51.5, -0.12);
        QTRY_COMPARE(view.userLocation()->latitude, 51.5);
        QVERIFY(view.showsUserLocation());
        waitForDownloads(5);
        m_app->showMap();
        QVERIFY(view.showsUserLocation());
        waitForDownloads(6);
    }

    void searchTextChangesThePins_data()
    {
        QTest::addColumn<bool>("windowOpen");
        QTest::newRow("window open") << true;
        QTest::newRow("window closed") << false;
    }
    // Checks the pins right after each change of the text, with no wait, so the filter must pass
    // them on within setText(). The second row shows that a closed window gets them too and is not
    // opened by it.
    void searchTextChangesThePins()
    {
        QFETCH(bool, windowOpen);
        launch();
        m_app->showMap();
        waitForDownloads(2);
        const QStringList all = titlesOf(map()->mapView()->pins());
        if (!windowOpen) {
            map()->close();
        }

        m_app->searchField()->setText(QStringLiteral("mexico"));
        const QStringList matches = titlesOf(map()->mapView()->pins());
        QVERIFY(!matches.isEmpty());
        QVERIFY(matches.size() < all.size());
        QCOMPARE(matches, placesOf(*m_app->filteredEarthquakes()));
        for (const QString& title : matches) {
            // Looks only for "xico", so a title written "México" passes as well as "Mexico".
            QVERIFY2(title.contains(QStringLiteral("xico"), Qt::CaseInsensitive),
                     qPrintable(title));
        }
        QCOMPARE(map()->window()->isVisible(), windowOpen);

        m_app->searchField()->setText(QStringLiteral("no such place anywhere"));
        QVERIFY(map()->mapView()->pins().empty());

        m_app->searchField()->clear();
        // The full list must come back in its old order, without a new download.
        QCOMPARE(titlesOf(map()->mapView()->pins()), all);
    }

    void openingWhileTheFeedFailsOpensTheWindowAndClosesIt_data()
    {
        QTest::addColumn<bool>("downloadedBefore");
        QTest::newRow("never downloaded") << false;
        QTest::newRow("feed gone since") << true;
    }
    // With the feed gone the window still opens at once with whatever records there are, and
    // closes when the download fails.
    void openingWhileTheFeedFailsOpensTheWindowAndClosesIt()
    {
        QFETCH(bool, downloadedBefore);
        const testsupport::RefusingPort refusing;
        const QString refused = refusing.url().toString();
        launch(downloadedBefore ? QString() : refused);
        QCOMPARE(m_failed->count, downloadedBefore ? 0 : 1);
        // A launch against the refusing port may already have raised an alert, so only the
        // increase is checked below.
        const qsizetype alertsBefore = m_alerts->alerts.size();
        const size_t shown = m_app->filteredEarthquakes()->size();
        QCOMPARE(shown == 0, !downloadedBefore);
        // The launch may have used the good server, so the fetcher is redirected before the
        // opening starts its reload.
        m_app->fetcher()->setBaseUrl(refused);

        m_app->showMap();
        QVERIFY(map()->window()->isVisible());
        QCOMPARE(map()->mapView()->pins().size(), shown);

        // In the row that never downloaded, the launch has already failed once, so the opening's
        // failure is the second.
        QTRY_COMPARE_WITH_TIMEOUT(m_failed->count, downloadedBefore ? 1 : 2, 10000);
        QVERIFY(!map()->window()->isVisible());
        QCOMPARE(m_alerts->alerts.size(), alertsBefore + 1);
        QVERIFY(m_alerts->alerts.last().detail.startsWith(QStringLiteral("Download error: ")));
        // The controller stays, with the pins it last received.
        QVERIFY(map());
        QCOMPARE(map()->mapView()->pins().size(), shown);
    }

    void feedRequestsBypassTheMapsDiskCache()
    {
        // A server that invites caching: the feed must still come from the network every time
        // and never be stored, although the map has put a disk cache on the shared manager.
        m_response.headers.append(
            qMakePair(QByteArray("Cache-Control"), QByteArray("public, max-age=86400")));
        m_response.headers.append(
            qMakePair(QByteArray("Last-Modified"), QByteArray("Sat, 09 Mar 2024 15:04:05 GMT")));
        launch();
        // The manager has no cache before the map is opened, so the one found below came with the
        // map.
        QVERIFY(!m_network->cache());
        m_app->showMap();
        QCOMPARE(map()->mapView()->networkAccessManager(), m_network.get());
        auto* cache = qobject_cast<QNetworkDiskCache*>(m_network->cache());
        QVERIFY(cache);
        waitForDownloads(2);
        m_app->reload();
        waitForDownloads(3);
        QCOMPARE(m_finished->count, 3);
        // An answer taken from the cache would count as a finished download without reaching the
        // server, so both totals must be 3.
        QCOMPARE(m_server->requests().size(), 3);
        // Rebuilt from the path the server really received, so the lookup uses the address of the
        // feed itself.
        const QUrl feedUrl = m_server->url(m_server->requests().last().path);
        QVERIFY(!cache->metaData(feedUrl).isValid());
    }
};

QTEST_MAIN(TestAppMap)
#include "tst_AppMap.moc"
