/*
 * Runs the map's tile layer against a small HTTP server on the local machine and judges the result
 * by pixels, request counts and the credits drawn. Each test starts its server, writes that
 * server's address into the tile URL setting and then lets a MapView draw. Drawing is what asks
 * for tiles, so a first drawing starts the downloads, the event loop runs until the loader is
 * idle, and a second drawing shows what arrived. The view borrows the test's counting network
 * manager, which is new for each run and carries the disk cache, so counts start at zero.
 */
#include "map/MapTileLoader.h"
#include "map/MapView.h"
#include "platform/BundleInfo.h"
#include "platform/UserDefaults.h"

#include "CountingNetworkAccessManager.h"
#include "RecordingPlatform.h"
#include "TestEnvironment.h"
#include "TestHttpServer.h"

#include <QBuffer>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QPainter>
#include <QStandardPaths>
#include <QtTest>

using testsupport::CountingNetworkAccessManager;
using testsupport::HttpRequest;
using testsupport::HttpResponse;
using testsupport::TestHttpServer;

namespace {

// Fitted to a height of 800, the world needs more than zoom 1 offers, 2 x 256 = 512 pixels. Zoom 2
// has 4 x 256 = 1024, and its 4 x 4 tiles are the 16 requests counted below.
const QSize wide(1280, 800);
// Must differ from the map's land and sea colours, since a pixel's colour is all that tells a tile
// from the outline map.
const QColor tileColor(0xff, 0x00, 0xff);

// PNG is lossless, so a pixel of the drawn map can be compared for equality with the colour passed
// in.
QByteArray pngOf(const QColor& color)
{
    QImage image(256, 256, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Draws into an image through the view's own render(), so the view need not be shown. No event
// loop runs here: tiles asked for by this drawing can show up in a later one at the earliest.
QImage renderView(const MapView& view)
{
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    view.render(painter, view.size());
    return image;
}

// The coordinate has to lie inside the view. For a point outside the image QImage::pixelColor()
// returns an invalid colour, and the comparison fails without naming the real cause.
QColor colorAt(const MapView& view, const QImage& image, double lat, double lon)
{
    return image.pixelColor(view.pointForCoordinate(lat, lon).toPoint());
}

// Both counts matter, as tiles can still be queued when a download has just ended. It is also true
// before anything was asked for, so a test must draw once before it waits for this.
bool idle(const MapView& view)
{
    return view.tileLoader().runningCount() == 0 && view.tileLoader().waitingCount() == 0;
}

} // namespace

// Qt Test calls the private slots in the order declared. init() and cleanup() surround each test,
// and with a _data slot each of its rows, so rows share neither a network manager nor cached
// tiles.
class TestMapTiles final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void tilesOffMakesNoRequests_data();
    void tilesOffMakesNoRequests();
    void downloadsArePolite();
    void tilesAreDrawnOverTheBaseLayer();
    void failingTilesKeepTheBaseLayer_data();
    void failingTilesKeepTheBaseLayer();
    void failedTileIsNotAskedForAgainAtOnce();
    void diskCacheAnswersWhileTheServerSaysFresh();
    void templateChangeDropsOldTiles();
    void networkManagerGoingAwayMidDownload();
    void attributionWhileTilesAreDrawn_data();
    void attributionWhileTilesAreDrawn();
    void attributionLinksToTheCopyrightPage();

private:
    // Call it after listen(), when the server's port is known. Only %1 is replaced here; {z}, {x}
    // and {y} stay in the template for the tile loader to fill in. setValue() takes the value
    // first and the key second.
    void pointAt(const TestHttpServer& server)
    {
        platform::UserDefaults::standard().setValue(
            QStringLiteral("http://127.0.0.1:%1/tiles/{z}/{x}/{y}.png").arg(server.port()),
            MapView::tileUrlTemplateKey);
    }

    // Owned here and lent to the views as a plain pointer. One test destroys it early on purpose,
    // so it may be null by the time cleanup() runs.
    std::unique_ptr<CountingNetworkAccessManager> m_network;
};

void TestMapTiles::initTestCase()
{
    testsupport::useTemporarySettings(); // also gives the tile disk cache a folder of its own
}

void TestMapTiles::init()
{
    testsupport::useTemporarySettings();
    // This switch is static and outlives a view, so a test that set it would turn tiles off for
    // those after it.
    MapView::setTilesDisabledForRun(false);
    m_network = std::make_unique<CountingNetworkAccessManager>();
}

void TestMapTiles::cleanup()
{
    // The manager owns its cache, so the cache has to be emptied before reset() destroys both.
    // Tiles left on disk could otherwise answer a later test's requests and lower its counts.
    if (m_network && m_network->cache()) {
        m_network->cache()->clear();
    }
    m_network.reset();
    MapView::setTilesDisabledForRun(false);
}

// Each row uses one of the two switches and leaves the other alone, which shows that either is
// enough by itself.
void TestMapTiles::tilesOffMakesNoRequests_data()
{
    QTest::addColumn<bool>("settingOff");
    QTest::addColumn<bool>("offForRun");
    QTest::newRow("setting off") << true << false;
    QTest::newRow("--no-tiles") << false << true;
}

void TestMapTiles::tilesOffMakesNoRequests()
{
    QFETCH(bool, settingOff);
    QFETCH(bool, offForRun);
    TestHttpServer server(
        [](const HttpRequest&) { return HttpResponse::ok(pngOf(tileColor), "image/png"); });
    QVERIFY(server.listen());
    pointAt(server);
    if (settingOff) {
        platform::UserDefaults::standard().setBool(false, MapView::tilesEnabledKey);
    }
    MapView::setTilesDisabledForRun(offForRun);

    MapView view(m_network.get());
    view.resize(wide);
    view.showWholeWorld();
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QVERIFY(!view.tilesEnabled());
    const QImage image = renderView(view);
    // Tiles are asked for while painting, so a paint of the window itself would have asked.
    view.repaint();
    // Counted at the manager as well as at the server, because a request that was made but had not
    // reached the server yet would show only in the first count.
    QCOMPARE(m_network->requests, 0);
    QVERIFY(server.requests().isEmpty());
    // This spot lies in central Africa, so the outline map has land colour there and a tile would
    // have covered it.
    QCOMPARE(colorAt(view, image, 6.6, 20.9), MapView::landColor());
}

void TestMapTiles::downloadsArePolite()
{
    TestHttpServer server(
        [](const HttpRequest&) { return HttpResponse::ok(pngOf(tileColor), "image/png"); });
    QVERIFY(server.listen());
    pointAt(server);
    MapView view(m_network.get());
    view.resize(wide);
    view.showWholeWorld();
    QVERIFY(view.tilesEnabled());
    renderView(view);
    // Keeps the event loop running, which the replies need, until the loader has nothing left or
    // the macro's time limit fails the test.
    QTRY_VERIFY(idle(view));

    // The whole world at 800 pixels a side is zoom 2: all sixteen tiles, each asked once.
    QCOMPARE(m_network->requests, 16);
    QCOMPARE(server.requests().size(), 16);
    // Sixteen requests with sixteen different paths leave no room for a repeat, although the 1280
    // pixel wide view shows parts of the 800 pixel world twice.
    QSet<QString> paths;
    for (const HttpRequest& r : server.requests()) {
        paths.insert(r.path);
        QCOMPARE(r.method, QByteArray("GET"));
    }
    QCOMPARE(paths.size(), 16);
    // Column and row run from 0 to 3 at zoom 2, so this is the last tile in the south-east.
    QVERIFY(paths.contains(QStringLiteral("/tiles/2/3/3.png")));
    QVERIFY2(m_network->maxInFlight <= 2, qPrintable(QString::number(m_network->maxInFlight)));
    // Guards the check above: a counter that never moved would also pass "at most 2".
    QVERIFY(m_network->maxInFlight >= 1);

    const QString expected =
        QStringLiteral("Tremla/%1 (+").arg(platform::bundleShortVersionString());
    for (const HttpRequest& r : server.requests()) {
        QByteArray agent;
        for (const auto& [name, value] : r.headers) {
            // The comparison is with the lower case name, so it relies on the test server handing
            // header names over in that form.
            if (name == "user-agent") {
                agent = value;
            }
        }
        QVERIFY2(QString::fromUtf8(agent).startsWith(expected), agent.constData());
        QVERIFY(agent.endsWith(')'));
    }

    // On disk, in the user's cache folder.
    auto* cache = qobject_cast<QNetworkDiskCache*>(m_network->cache());
    QVERIFY(cache);
    // QNetworkDiskCache adds a trailing slash to the directory it is given, hence the slash
    // appended to the expected path.
    QCOMPARE(cache->cacheDirectory(),
             QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
                  QStringLiteral("/tiles"))
                     .absolutePath() +
                 QLatin1Char('/'));
}

void TestMapTiles::tilesAreDrawnOverTheBaseLayer()
{
    TestHttpServer server(
        [](const HttpRequest&) { return HttpResponse::ok(pngOf(tileColor), "image/png"); });
    QVERIFY(server.listen());
    pointAt(server);
    MapView view(m_network.get());
    view.resize(wide);
    view.setRegion(6.6, 20.9, 30.0, 30.0);
    renderView(view);
    QTRY_VERIFY(idle(view));
    const QImage image = renderView(view);
    QCOMPARE(colorAt(view, image, 6.6, 20.9), tileColor);
    // Lies outside the 30 degrees asked for but inside the view: fitting them to 800 pixels of
    // height leaves nearly 50 degrees across 1280, from about 4 west to 46 east. The outline map
    // has sea here, so tiles cover sea as well as land.
    QCOMPARE(colorAt(view, image, 0.0, 0.0), tileColor);
}

void TestMapTiles::failingTilesKeepTheBaseLayer_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("404") << 404 << QByteArray("<html>Not Found</html>");
    QTest::newRow("500") << 500 << QByteArray("oops");
    // Starts with the PNG signature, so the data looks like an image and fails only when it is
    // decoded.
    QTest::newRow("200 but no image") << 200 << QByteArray("\x89PNG\r\n\x1a\n truncated");
    QTest::newRow("connection reset") << -1 << pngOf(tileColor);
}

void TestMapTiles::failingTilesKeepTheBaseLayer()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    // Only the tile column x = 2 of zoom 2 (longitudes 0 to 90 east) is served.
    TestHttpServer server([status, body](const HttpRequest& r) {
        if (r.path.startsWith(QStringLiteral("/tiles/2/2/"))) {
            return HttpResponse::ok(pngOf(tileColor), "image/png");
        }
        HttpResponse failure;
        failure.status = status < 0 ? 200 : status;
        failure.body = body;
        if (status < 0) {
            // The body in this row is a valid tile image. Only the broken transfer can make it
            // fail, not its content.
            failure.behaviour = HttpResponse::Behaviour::ResetMidBody;
        }
        return failure;
    });
    QVERIFY(server.listen());
    pointAt(server);
    MapView view(m_network.get());
    view.resize(wide);
    view.showWholeWorld();
    renderView(view);
    QTRY_VERIFY(idle(view));
    const QImage image = renderView(view);
    // Column = (longitude + 180) / 360 x 4, rounded down: 20.9 gives 2.2 and the served column 2,
    // -150 gives 0.3 and column 0, 134 gives 3.5 and column 3.
    QCOMPARE(colorAt(view, image, 6.6, 20.9), tileColor);               // served
    QCOMPARE(colorAt(view, image, 0.0, -150.0), MapView::seaColor());   // failed: outline map
    QCOMPARE(colorAt(view, image, -25.0, 134.0), MapView::landColor()); // failed: Australia
}

void TestMapTiles::failedTileIsNotAskedForAgainAtOnce()
{
    TestHttpServer server([](const HttpRequest&) {
        HttpResponse r;
        r.status = 503;
        r.body = "busy";
        return r;
    });
    QVERIFY(server.listen());
    pointAt(server);
    MapView view(m_network.get());
    view.resize(wide);
    view.showWholeWorld();
    renderView(view);
    QTRY_VERIFY(idle(view));
    const int first = m_network->requests;
    QCOMPARE(first, 16);
    // Tiles are asked for while painting: five more paints ask for none of the failed ones.
    for (int i = 0; i < 5; ++i) {
        renderView(view);
        // Lets anything queued by the drawing run, so that a delayed retry would be counted too.
        QCoreApplication::processEvents();
    }
    QCOMPARE(m_network->requests, first);
}

void TestMapTiles::diskCacheAnswersWhileTheServerSaysFresh()
{
    TestHttpServer server([](const HttpRequest&) {
        HttpResponse r = HttpResponse::ok(pngOf(tileColor), "image/png");
        // Marks the tiles as fresh for an hour. Within that time the network manager may answer
        // from its cache without asking the server.
        r.headers.append(
            qMakePair(QByteArray("Cache-Control"), QByteArray("public, max-age=3600")));
        r.headers.append(
            qMakePair(QByteArray("Last-Modified"), QByteArray("Mon, 01 Jan 2024 00:00:00 GMT")));
        return r;
    });
    QVERIFY(server.listen());
    pointAt(server);
    {
        // The block ends this view's life while the network manager, and the disk cache with it,
        // stays for the second view.
        MapView view(m_network.get());
        view.resize(wide);
        view.showWholeWorld();
        renderView(view);
        QTRY_VERIFY(idle(view));
    }
    QCOMPARE(server.requests().size(), 16);

    // A new view has none of these tiles in memory; the disk cache answers for the server.
    MapView again(m_network.get());
    again.resize(wide);
    again.showWholeWorld();
    renderView(again);
    QTRY_VERIFY(idle(again));
    const QImage image = renderView(again);
    QCOMPARE(colorAt(again, image, 0.0, -150.0), tileColor);
    // Still the 16 of the first view: the second drew tiles without one more request reaching the
    // server.
    QCOMPARE(server.requests().size(), 16);
}

void TestMapTiles::templateChangeDropsOldTiles()
{
    const QColor otherColor(0x00, 0x80, 0x00);
    TestHttpServer first(
        [](const HttpRequest&) { return HttpResponse::ok(pngOf(tileColor), "image/png"); });
    // The colour is captured by reference, which works because it is declared before the server
    // and so outlives it.
    TestHttpServer second([&otherColor](const HttpRequest&) {
        return HttpResponse::ok(pngOf(otherColor), "image/png");
    });
    QVERIFY(first.listen());
    QVERIFY(second.listen());
    pointAt(first);
    MapView view(m_network.get());
    view.resize(wide);
    view.showWholeWorld();
    renderView(view);
    QTRY_VERIFY(idle(view));
    QCOMPARE(colorAt(view, renderView(view), 0.0, -150.0), tileColor);

    pointAt(second); // read again at the next drawing, never cached
    QImage image = renderView(view);
    // The new tiles were asked for by the drawing just made and cannot have arrived, as no event
    // loop has run since. Sea here means the first server's tiles are gone, not merely waiting to
    // be replaced.
    QCOMPARE(colorAt(view, image, 0.0, -150.0), MapView::seaColor());
    QTRY_VERIFY(idle(view));
    image = renderView(view);
    QCOMPARE(colorAt(view, image, 0.0, -150.0), otherColor);
    QCOMPARE(second.requests().size(), 16);
}

void TestMapTiles::networkManagerGoingAwayMidDownload()
{
    TestHttpServer server([](const HttpRequest&) {
        HttpResponse r;
        // A stalled response keeps its download running, so the loader stays at its limit while
        // the other tiles wait in the queue.
        r.behaviour = HttpResponse::Behaviour::Stall;
        return r;
    });
    QVERIFY(server.listen());
    pointAt(server);
    MapView view(m_network.get());
    view.resize(wide);
    view.showWholeWorld();
    renderView(view);
    QTRY_COMPARE(server.requests().size(), MapTileLoader::maxParallelDownloads);
    QCOMPARE(view.tileLoader().runningCount(), MapTileLoader::maxParallelDownloads);

    m_network.reset(); // its replies go with it
    // The view was given a plain pointer and nobody tells it about the reset, so it has to notice
    // by itself that the manager is gone.
    QCOMPARE(view.networkAccessManager(), nullptr);
    QCOMPARE(view.tileLoader().runningCount(), 0);
    QVERIFY(!view.tilesEnabled());
    const QImage image = renderView(view);
    QCOMPARE(colorAt(view, image, 6.6, 20.9), MapView::landColor());
}

void TestMapTiles::attributionWhileTilesAreDrawn_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("tilesOn");
    QTest::addColumn<bool>("attribution");
    QTest::newRow("tiles drawn") << 200 << true << true;
    QTest::newRow("every tile fails: the outlines alone") << 404 << true << false;
    QTest::newRow("tiles off") << 200 << false << false;
}

void TestMapTiles::attributionWhileTilesAreDrawn()
{
    QFETCH(int, status);
    QFETCH(bool, tilesOn);
    QFETCH(bool, attribution);
    TestHttpServer server([status](const HttpRequest&) {
        if (status == 200) {
            return HttpResponse::ok(pngOf(tileColor), "image/png");
        }
        HttpResponse failure;
        failure.status = status;
        failure.body = "no";
        return failure;
    });
    QVERIFY(server.listen());
    pointAt(server);
    platform::UserDefaults::standard().setBool(tilesOn, MapView::tilesEnabledKey);
    MapView view(m_network.get());
    view.resize(wide);
    view.setRegion(6.6, 20.9, 30.0, 30.0);
    renderView(view);
    // Until a tile is in memory nothing of OpenStreetMap is drawn, and nothing credited.
    auto osmCredit = [&view]() -> const MapView::CreditBox* {
        // Looks through the credits of the latest drawing. Null means that drawing credited no
        // OpenStreetMap data, so the lambda is called afresh after each one.
        for (const MapView::CreditBox& credit : view.drawnCredits()) {
            if (credit.credit == MapView::Credit::OpenStreetMap) {
                return &credit;
            }
        }
        return nullptr;
    };
    QVERIFY(!osmCredit());
    QTRY_VERIFY(idle(view));
    const QImage image = renderView(view);
    // Compares two truth values: the tile colour must be there in the row that draws tiles and
    // absent in the other two.
    QCOMPARE(colorAt(view, image, 6.6, 20.9) == tileColor, attribution);
    QCOMPARE(osmCredit() != nullptr, attribution);
    // The outlines' credit stays, whatever is drawn over them.
    QCOMPARE(view.drawnCredits().front().credit, MapView::Credit::NaturalEarth);
    if (!attribution) {
        return;
    }
    const MapView::CreditBox& credit = *osmCredit();
    QCOMPARE(credit.text, QStringLiteral("© OpenStreetMap contributors"));
    QCOMPARE(credit.link, QUrl(QStringLiteral("https://www.openstreetmap.org/copyright")));
    // In the bottom right corner, dark text on a light box over the tiles.
    QCOMPARE(credit.rect.right(), double(wide.width()));
    // For a QRectF, right() and bottom() are position plus size, so a box touching the corner ends
    // at 1280 and 800. The QRect below ends one less, at the last pixel, and the loops may include
    // it.
    QCOMPARE(credit.rect.bottom(), double(wide.height()));
    // Counts text pixels. The tile colour has a lightness of about 127, half of 255 + 0, so tile
    // showing through stays above the limit of 110 and is not counted.
    int dark = 0;
    const QRect r = credit.rect.toRect();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            dark += image.pixelColor(x, y).lightness() < 110;
        }
    }
    QVERIFY2(dark > 40, qPrintable(QString::number(dark)));
}

void TestMapTiles::attributionLinksToTheCopyrightPage()
{
    testsupport::RecordingWorkspace& workspace = testsupport::RecordingWorkspace::install();
    // The recorder is reached through a shared install(), so links from earlier use are dropped
    // before counting.
    workspace.opened.clear();
    TestHttpServer server(
        [](const HttpRequest&) { return HttpResponse::ok(pngOf(tileColor), "image/png"); });
    QVERIFY(server.listen());
    pointAt(server);
    MapView view(m_network.get());
    view.resize(wide);
    view.setRegion(6.6, 20.9, 30.0, 30.0);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QTRY_VERIFY(idle(view));
    // Paints at once, so the credits read next belong to a drawing that had the tiles in memory.
    view.repaint();
    const auto& credits = view.drawnCredits();
    const auto osm = std::find_if(credits.begin(), credits.end(), [](const auto& c) {
        return c.credit == MapView::Credit::OpenStreetMap;
    });
    QVERIFY(osm != credits.end());
    const QPoint at = osm->rect.center().toPoint();
    const double scale = view.zoomScale();
    QTest::mouseClick(&view, Qt::LeftButton, {}, at);
    QCOMPARE(workspace.opened,
             QList<QUrl>{QUrl(QStringLiteral("https://www.openstreetmap.org/copyright"))});
    // A click on the outlines' credit, which has no page, is a click on the map.
    const QPoint outlines = credits.front().rect.center().toPoint();
    QTest::mouseClick(&view, Qt::LeftButton, {}, outlines);
    QCOMPARE(workspace.opened.size(), 1);
    // A double click on the map zooms in, so an unchanged scale also shows that the two clicks
    // were not taken for one.
    QCOMPARE(view.zoomScale(), scale);
}

// Supplies main() with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestMapTiles)
#include "TestMapTiles.moc"
