/*
 * Runs the application against a local HTTP server and checks its map window: the region it shows,
 * the pins it holds, and how it answers searches, position fixes, failed downloads and a disk
 * cache. A test starts from a fresh fixture, calls launch(), which returns once the first download
 * has ended, and then opens the map. Opening starts another download, so the tests count downloads
 * to know when the application is at rest. Pins are compared with the filtered records of the
 * application, which the map must mirror.
 */
#include "app/TremlaAppDelegate.h"
#include "feed/TremlaFetcher.h"
#include "map/MapView.h"
#include "map/TremlaMapController.h"
#include "preferences/PreferencesController.h"

#include "AppFixture.h"
#include "FakePositionSource.h"
#include "RecordingPlatform.h"
#include "TestEnvironment.h"
#include "TestHttpServer.h"

#include <QAction>
#include <QGeoPositionInfoSource>
#include <QLineEdit>
#include <QMainWindow>
#include <QNetworkDiskCache>
#include <QStandardPaths>
#include <QtTest>

using testsupport::HttpResponse;

namespace {
const QString fixtureName =
    QStringLiteral("NaseemaO__Leaflet-Earthquakes-dashboard__significant_month.geojson");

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
        // A record without a place gives an empty string, so the list keeps one entry per record
        // and still lines up with the pins.
        places << r->placeDescription().value_or(QString());
    }
    return places;
}

// The region of delta degrees around the centre is in view, and one of its sides fills it.
bool showsRegion(const MapView& view, double lat, double lon, double delta)
{
    // Half a pixel of slack, so that a corner at -0.3 from rounding still counts as inside.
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
    // The two halves of the region need not be equally tall on screen, so the taller one decides.
    // With 300 px above the centre, 200 px below and a height of 600 px, the share is 2 * 300 /
    // 600 = 1.0.
    const double top = view.height() / 2.0 - view.pointForCoordinate(lat + delta / 2, lon).y();
    const double bottom = view.pointForCoordinate(lat - delta / 2, lon).y() - view.height() / 2.0;
    const double heightShare = 2.0 * std::max(top, bottom) / view.height();
    // The shape of the view decides which side is the tight one, so either may fill it. The corner
    // check above rejects a view zoomed in too far, this one a view zoomed out too far.
    return std::max(widthShare, heightShare) > 0.99;
}
} // namespace

// Qt Test calls init() and cleanup() around each test and each data row, so no row sees the
// application of another.
class TestAppMap final : public QObject
{
    Q_OBJECT

    std::unique_ptr<testsupport::AppFixture> m_fixture;
    // Points into m_fixture, so it is valid only until cleanup().
    testsupport::RecordingAlerts* m_alerts = nullptr;
    // Set by launch(); a test may use it only after that call.
    testsupport::FakePositionSource* m_source = nullptr;

    TremlaAppDelegate* app() const { return m_fixture->app(); }
    // The address and the position source go in before the application starts, because its first
    // download begins at once. An empty baseUrl keeps the fixture's own server.
    void launch(const QString& baseUrl = {})
    {
        if (!baseUrl.isEmpty()) {
            m_fixture->controller().setFeedBaseUrl(baseUrl);
        }
        m_source = &m_fixture->useFakePositionSource();
        m_fixture->launch();
    }
    // Null until the map is first opened; closing the window keeps the controller.
    TremlaMapController* map() const { return app()->tremlaMapController(); }
    QAction* mapAction() const
    {
        return app()->window()->findChild<QAction*>(QStringLiteral("actionMap"));
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true); // the map's disk cache goes to a test folder
        MapView::setTilesDisabledForRun(true);    // no tile server but our own is ever asked
    }

    void init()
    {
        m_fixture = std::make_unique<testsupport::AppFixture>();
        QVERIFY(m_fixture->isListening());
        PreferencesController::setPreferenceMagnitudeFilter(false);
        m_alerts = &m_fixture->alerts();
        // This answer serves later requests too, so a reload brings the same records and the
        // counts before and after it can be compared.
        m_fixture->setAnswer(HttpResponse::ok(testsupport::fixture(fixtureName)));
    }

    // Without this, init() would build the next fixture while the old one still lives, since the
    // assignment destroys the old one last.
    void cleanup() { m_fixture.reset(); }

    void mapActionOpensTheShownRecordsAroundNullIsland()
    {
        launch();
        QVERIFY(!map());
        QAction* action = mapAction();
        QVERIFY(action);
        QVERIFY(action->isEnabled());
        QCOMPARE(action->shortcut(), QKeySequence(QStringLiteral("Ctrl+M")));
        QVERIFY(!action->icon().isNull());
        const size_t shown = app()->filteredEarthquakes()->size();
        QVERIFY(shown > 1);

        action->trigger();
        QVERIFY(map());
        // All of it at once, before the reload the opening started has come back.
        QVERIFY(app()->fetcher()->reloadInProgress());
        // Still only the download from the launch. Nothing up to the pin comparison may run the
        // event loop, or the second could arrive first.
        QCOMPARE(m_fixture->downloads(), 1);
        QVERIFY(map()->window()->isVisible());
        QCOMPARE(map()->window()->windowTitle(), QStringLiteral("All Earthquakes Map"));
        QCOMPARE(titlesOf(map()->mapView()->pins()), placesOf(*app()->filteredEarthquakes()));
        QVERIFY(QTest::qWaitForWindowExposed(map()->window()));
        const MapView& view = *map()->mapView();
        QVERIFY(std::abs(view.centerCoordinate().latitude) < 1e-9);
        QVERIFY(std::abs(view.centerCoordinate().longitude) < 1e-9);
        QVERIFY(showsRegion(view, 0.0, 0.0, 90.0));
        QVERIFY(!view.showsUserLocation());

        // The reload's filter update hands over the fresh records.
        m_fixture->waitForDownloads(2);
        QCOMPARE(m_fixture->server().requests().size(), 2);
        QCOMPARE(titlesOf(map()->mapView()->pins()), placesOf(*app()->filteredEarthquakes()));
        QCOMPARE(map()->mapView()->pins().size(), shown);
    }

    void reopeningReusesTheControllerAndResetsTheRegion()
    {
        launch();
        app()->showMap();
        TremlaMapController* first = map();
        m_fixture->waitForDownloads(2);
        // After a factor of 16 the 90 degrees either overflow the view or fill about a sixteenth
        // of it, so showsRegion() can pass below only if showMap() sets the region again.
        map()->mapView()->zoomBy(16.0);
        map()->close();
        QVERIFY(!map()->window()->isVisible());

        app()->showMap();
        QCOMPARE(map(), first);
        QVERIFY(map()->window()->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(map()->window()));
        QVERIFY(showsRegion(*map()->mapView(), 0.0, 0.0, 90.0));
        m_fixture->waitForDownloads(3);
    }

    void mapCentresOnTheUsersPositionAndShowsItFromTheNextFix()
    {
        launch();
        m_source->emitPosition(35.6812, 139.7671); // before the map exists: nothing to tell it
        // A fix starts a reload of its own. The count here runs: launch 1, fix 2, opening 3, then
        // fixes 4 and 5, and reopening 6.
        m_fixture->waitForDownloads(2);

        app()->showMap();
        QVERIFY(QTest::qWaitForWindowExposed(map()->window()));
        const MapView& view = *map()->mapView();
        QVERIFY(std::abs(view.centerCoordinate().latitude - 35.6812) < 1e-9);
        QVERIFY(std::abs(view.centerCoordinate().longitude - 139.7671) < 1e-9);
        QVERIFY(showsRegion(view, 35.6812, 139.7671, 90.0));
        // The earlier fix centres the map, but the marker waits for a fix that arrives while the
        // map exists.
        QVERIFY(!view.showsUserLocation());
        m_fixture->waitForDownloads(3);

        m_source->emitPosition(-33.87, 151.21);
        QTRY_VERIFY(view.showsUserLocation());
        QVERIFY(view.userLocation());
        QCOMPARE(view.userLocation()->latitude, -33.87);
        QCOMPARE(view.userLocation()->longitude, 151.21);
        m_fixture->waitForDownloads(4);

        // Also with the window closed, and it is never turned off again.
        map()->close();
        m_source->emitPosition(51.5, -0.12);
        QTRY_COMPARE(view.userLocation()->latitude, 51.5);
        QVERIFY(view.showsUserLocation());
        m_fixture->waitForDownloads(5);
        app()->showMap();
        QVERIFY(view.showsUserLocation());
        m_fixture->waitForDownloads(6);
    }

    void searchTextChangesThePins_data()
    {
        QTest::addColumn<bool>("windowOpen");
        QTest::newRow("window open") << true;
        QTest::newRow("window closed") << false;
    }
    void searchTextChangesThePins()
    {
        QFETCH(bool, windowOpen);
        launch();
        app()->showMap();
        m_fixture->waitForDownloads(2);
        // Taken after the opening's reload, so no download replaces the pins during the searches.
        const QStringList all = titlesOf(map()->mapView()->pins());
        if (!windowOpen) {
            map()->close();
        }

        // The pins follow within setText(), so no wait is needed before reading them.
        app()->searchField()->setText(QStringLiteral("mexico"));
        const QStringList matches = titlesOf(map()->mapView()->pins());
        QVERIFY(!matches.isEmpty());
        QVERIFY(matches.size() < all.size());
        QCOMPARE(matches, placesOf(*app()->filteredEarthquakes()));
        for (const QString& title : matches) {
            // Leaving out the first letters also accepts a title that spells the name with an
            // accented e.
            QVERIFY2(title.contains(QStringLiteral("xico"), Qt::CaseInsensitive),
                     qPrintable(title));
        }
        QCOMPARE(map()->window()->isVisible(), windowOpen);

        app()->searchField()->setText(QStringLiteral("no such place anywhere"));
        QVERIFY(map()->mapView()->pins().empty());

        app()->searchField()->clear();
        QCOMPARE(titlesOf(map()->mapView()->pins()), all);
    }

    void openingWhileTheFeedFailsOpensTheWindowAndClosesIt_data()
    {
        QTest::addColumn<bool>("downloadedBefore");
        QTest::newRow("never downloaded") << false;
        QTest::newRow("feed gone since") << true;
    }
    void openingWhileTheFeedFailsOpensTheWindowAndClosesIt()
    {
        QFETCH(bool, downloadedBefore);
        const testsupport::RefusingPort refusing;
        const QString refused = refusing.url().toString();
        launch(downloadedBefore ? QString() : refused);
        QCOMPARE(m_fixture->failed(), downloadedBefore ? 0 : 1);
        // A failed launch may have raised an alert already, so only the increase is checked.
        const qsizetype alertsBefore = m_alerts->alerts.size();
        const size_t shown = app()->filteredEarthquakes()->size();
        QCOMPARE(shown == 0, !downloadedBefore);
        // Set after the launch, so in the "feed gone since" row the first download succeeds and
        // only the map's reload is refused.
        app()->fetcher()->setBaseUrl(refused);

        app()->showMap();
        QVERIFY(map()->window()->isVisible());
        QCOMPARE(map()->mapView()->pins().size(), shown);

        // The failure arrives through the event loop, which is why the window could be seen open
        // above. The expected count is 0 + 1 or 1 + 1.
        QTRY_COMPARE_WITH_TIMEOUT(m_fixture->failed(), downloadedBefore ? 1 : 2, 10000);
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
        HttpResponse response = HttpResponse::ok(testsupport::fixture(fixtureName));
        // 86400 seconds is a whole day, so a cache that obeyed this header could answer every
        // later reload of the test by itself.
        response.headers.append(
            qMakePair(QByteArray("Cache-Control"), QByteArray("public, max-age=86400")));
        response.headers.append(
            qMakePair(QByteArray("Last-Modified"), QByteArray("Sat, 09 Mar 2024 15:04:05 GMT")));
        m_fixture->setAnswer(response);
        launch();
        QVERIFY(!m_fixture->network().cache());
        app()->showMap();
        QCOMPARE(map()->mapView()->networkAccessManager(), &m_fixture->network());
        auto* cache = qobject_cast<QNetworkDiskCache*>(m_fixture->network().cache());
        QVERIFY(cache);
        m_fixture->waitForDownloads(2);
        // The launch ran before any cache was set, so one more reload is made with the cache in
        // place from the start.
        app()->reload();
        m_fixture->waitForDownloads(3);
        QCOMPARE(m_fixture->finished(), 3);
        // finished() counts downloads in the application, this counts requests at the server. An
        // answer taken from the cache would leave it below 3.
        QCOMPARE(m_fixture->server().requests().size(), 3);
        const QUrl feedUrl = m_fixture->server().url(m_fixture->server().requests().last().path);
        // The cache returns invalid metadata for an address it does not hold.
        QVERIFY(!cache->metaData(feedUrl).isValid());
    }
};

QTEST_MAIN(TestAppMap)
#include "tst_AppMap.moc"
