/*
 * Exercises the map view without tiles: projection, fitting of regions, the drawn outline map with
 * its legend, pins, callout and credit, and the mouse and keyboard. The views get no network
 * manager, so the pixels depend on built-in data alone. A test sets size and region, draws into an
 * image and looks up pixels at the places pointForCoordinate() names, so the drawing and the
 * coordinate conversion have to agree. Tests that click or drag show the view first and wait until
 * it is exposed. Stored settings are shared by the whole run, and init() puts back the one that
 * tests change.
 */
#include "map/MapProjection.h"
#include "map/MapView.h"
#include "platform/UserDefaults.h"
#include "widgets/MagnitudeScale.h"

#include "TestEnvironment.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>

namespace {

const QSize wide(1280, 800);

// The black fill marks what the view leaves unpainted; a test below relies on it to find gaps at
// the sides. The image has the view's logical size, so view points can be used as pixel positions.
QImage renderView(const MapView& view)
{
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    view.render(painter, view.size());
    return image;
}

// Rounds to the nearest pixel and does no range check, so the point has to be inside the image. It
// counts in image pixels, which a caller with a 2x image must allow for.
QColor pixelAt(const QImage& image, const QPointF& p)
{
    return image.pixelColor(qRound(p.x()), qRound(p.y()));
}

MapPin pin(double lat, double lon, float mag, const QString& title = {},
           const QString& subtitle = {})
{
    MapPin p;
    p.latitude = lat;
    p.longitude = lon;
    p.magnitude = mag;
    p.title = title;
    p.subtitle = subtitle;
    return p;
}

// Rows of the callout that hold dark (text) pixels, counted as runs: one run per text line.
// A single light row (the antialiased tail of a descender) does not end a run.
int textLineRuns(const QImage& image, const QRectF& box)
{
    // Leaves out the border of the callout, which could count as dark, and stays within the image
    // when the box reaches over its edge.
    const QRect r = box.toAlignedRect().adjusted(4, 2, -4, -2).intersected(image.rect());
    int runs = 0;
    // Starts as if two light rows had gone before, so that text in the very first row opens a run.
    int lightRows = 2;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        bool dark = false;
        for (int x = r.left(); x <= r.right() && !dark; ++x) {
            dark = image.pixelColor(x, y).lightness() < 110;
        }
        if (dark && lightRows >= 2) {
            ++runs;
        }
        // For the rows dark, light, dark, light, light, dark the count of light rows goes 0, 1, 0,
        // 1, 2, 0. The second dark row finds 1 and continues the run; the last finds 2 and opens
        // another, giving 2 runs.
        lightRows = dark ? 0 : lightRows + 1;
    }
    return runs;
}

} // namespace

// Each test makes its own MapView on the stack, so pins, selection and zoom do not carry over.
// What does carry over is static or stored in the settings, and init() resets it.
class TestMapView final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void projectionRoundTrip_data();
    void projectionRoundTrip();
    void projectionClampsLatitude();

    void regionIsWhollyVisible_data();
    void regionIsWhollyVisible();
    void regionNeverShowsBeyondTheLatitudeLimits();
    void wholeWorldShowsEveryLongitude_data();
    void wholeWorldShowsEveryLongitude();
    void regionFitSurvivesResize();
    void setCenterCoordinateKeepsZoom_data();
    void setCenterCoordinateKeepsZoom();

    void baseLayerDrawsLandAndSea_data();
    void baseLayerDrawsLandAndSea();
    void baseLayerAtDeepestZoom();
    void creditIsDrawn();
    void legendShowsThePinColours();
    void legendExplainsTheTsunamiRing_data();
    void legendExplainsTheTsunamiRing();
    void drawsAtTheDevicePixelRatio();

    void pinsNearTheAntimeridianStayVisible();
    void clickingAPinSelectsIt();
    void strongerPinWinsWhereTheyOverlap();
    void setPinsReplacesAllAndClearsSelection();
    void calloutShowsTitleAndEverySubtitleLine_data();
    void calloutShowsTitleAndEverySubtitleLine();
    void pinsWithoutACoordinateAreSkipped();

    void userLocationDot_data();
    void userLocationDot();

    void keysZoomAndPan_data();
    void keysZoomAndPan();
    void dragPansTheMap();
    void shiftDragDrawsABox_data();
    void shiftDragDrawsABox();
    void wheelZoomsAroundTheCursor();
    void doubleClickZoomsIn();

private:
    // The size comes first because showWholeWorld() fits the world to it. The view stays hidden,
    // which is enough for drawing and coordinate conversion.
    void prepare(MapView& view, QSize size = wide)
    {
        view.resize(size);
        view.showWholeWorld();
    }
};

void TestMapView::initTestCase()
{
    testsupport::useTemporarySettings();
}

// The temporary settings are made once per run, not per test. Two tests write platesShownKey, and
// without the removal their choice would decide what later tests draw.
void TestMapView::init()
{
    // No network access manager is handed to the views here: the outline map alone.
    MapView::setTilesDisabledForRun(false);
    // The plate boundaries as on a first run: drawn.
    platform::UserDefaults::standard().removeObjectForKey(MapView::platesShownKey);
}

void TestMapView::projectionRoundTrip_data()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::newRow("origin") << 0.0 << 0.0;
    QTest::newRow("London") << 51.5074 << -0.1278;
    QTest::newRow("Sydney") << -33.8688 << 151.2093;
    QTest::newRow("Fiji west of the date line") << -17.7 << 179.999;
    QTest::newRow("Fiji east of the date line") << -16.5 << -179.999;
    QTest::newRow("northern limit") << MapProjection::maxLatitude << 10.0;
    QTest::newRow("southern limit") << -MapProjection::maxLatitude << -10.0;
}

// Goes there and back twice: through the projection alone, then through a view, where scale and
// centre take part and the tolerance is therefore wider.
void TestMapView::projectionRoundTrip()
{
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    const QPointF p = MapProjection::project(latitude, longitude);
    // The projection maps the world to a unit square, x growing to the east and y to the south,
    // with the latitude limits at y = 0 and y = 1.
    QVERIFY(p.x() >= 0.0 && p.x() <= 1.0);
    QVERIFY(p.y() >= 0.0 && p.y() <= 1.0);
    QVERIFY(std::abs(MapProjection::latitudeForY(p.y()) - latitude) < 1e-9);
    QVERIFY(std::abs(MapProjection::longitudeForX(p.x()) - longitude) < 1e-9);

    MapView view;
    prepare(view);
    view.setRegion(latitude, longitude, 10.0, 10.0);
    const platform::Coordinate2D back =
        view.coordinateForPoint(view.pointForCoordinate(latitude, longitude));
    QVERIFY2(std::abs(back.latitude - latitude) < 1e-6, qPrintable(QString::number(back.latitude)));
    // Takes the difference the short way round. With 179.999 asked for and -179.999 returned,
    // -359.998 + 540 = 180.002, and less 180 that is 0.002. Adding 540 instead of 180 keeps fmod's
    // argument from going negative, where its result would be negative too.
    double dLon = std::fmod(back.longitude - longitude + 540.0, 360.0) - 180.0;
    QVERIFY2(std::abs(dLon) < 1e-6, qPrintable(QString::number(back.longitude)));
}

void TestMapView::projectionClampsLatitude()
{
    QCOMPARE(MapProjection::yForLatitude(0.0), 0.5);
    QCOMPARE(MapProjection::xForLongitude(0.0), 0.5);
    QVERIFY(std::abs(MapProjection::yForLatitude(MapProjection::maxLatitude)) < 1e-12);
    // Mercator's y runs to infinity at the poles, so latitudes beyond the limit have to be held at
    // it before the formula is applied.
    QCOMPARE(MapProjection::yForLatitude(90.0),
             MapProjection::yForLatitude(MapProjection::maxLatitude));
    QCOMPARE(MapProjection::yForLatitude(-90.0),
             MapProjection::yForLatitude(-MapProjection::maxLatitude));
    QVERIFY(std::isfinite(MapProjection::yForLatitude(90.0)));
}

void TestMapView::regionIsWhollyVisible_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<double>("latitudeDelta");
    QTest::addColumn<double>("longitudeDelta");
    // The rows make either side the limiting one: in the wide view 90 by 90 degrees fills the
    // height, in the tall one the width.
    QTest::newRow("90 degrees at the origin") << wide << 0.0 << 0.0 << 90.0 << 90.0;
    QTest::newRow("90 degrees in a tall view") << QSize(400, 900) << 0.0 << 0.0 << 90.0 << 90.0;
    // 60 degrees of longitude limit the scale here; in the next row it is the 40 degrees of
    // latitude.
    QTest::newRow("wide strip over Japan") << wide << 36.0 << 138.0 << 5.0 << 60.0;
    QTest::newRow("tall strip over Chile") << wide << -30.0 << -71.0 << 40.0 << 4.0;
    QTest::newRow("across the antimeridian") << wide << -17.0 << 179.0 << 20.0 << 20.0;
    QTest::newRow("one hundredth of a degree") << wide << 47.0 << 8.0 << 0.01 << 0.01;
    QTest::newRow("user in Vienna, 90 degrees") << QSize(800, 600) << 48.2 << 16.4 << 90.0 << 90.0;
}

void TestMapView::regionIsWhollyVisible()
{
    QFETCH(QSize, size);
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(double, latitudeDelta);
    QFETCH(double, longitudeDelta);

    MapView view;
    prepare(view, size);
    view.setRegion(latitude, longitude, latitudeDelta, longitudeDelta);

    // The region may reach past what the projection can show. For Vienna the north edge would be
    // 48.2 + 45 = 93.2 degrees and is cut to the limit, while the south edge stays at 3.2.
    const double north = std::min(latitude + latitudeDelta / 2.0, MapProjection::maxLatitude);
    const double south = std::max(latitude - latitudeDelta / 2.0, -MapProjection::maxLatitude);
    const double west = longitude - longitudeDelta / 2.0;
    // Not wrapped on purpose: 179 + 10 = 189 lies past the antimeridian, and the view has to place
    // it to the right of the west edge, not a world further left.
    const double east = longitude + longitudeDelta / 2.0;
    // Half a pixel of slack on each side, since a fitted region ends exactly on the edge of the
    // view and rounding may put it just outside.
    const QRectF bounds = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(-0.5, -0.5, 0.5, 0.5);
    const QPointF nw = view.pointForCoordinate(north, west);
    const QPointF se = view.pointForCoordinate(south, east);
    QVERIFY2(bounds.contains(nw), qPrintable(QStringLiteral("%1,%2").arg(nw.x()).arg(nw.y())));
    QVERIFY2(bounds.contains(se), qPrintable(QStringLiteral("%1,%2").arg(se.x()).arg(se.y())));
    QVERIFY2(nw.x() < se.x(), "west and east corners came from different copies of the world");

    // Fitted, not just somewhere inside: the region fills the view in at least one direction
    // around the centre that was asked for.
    const QPointF c = view.pointForCoordinate(latitude, longitude);
    QVERIFY(std::abs(c.x() - size.width() / 2.0) < 0.5);
    // Mercator stretches towards the poles, so the halves on either side of the centre differ and
    // the larger one decides the fit. For Vienna the north half is 0.347 of the world's height and
    // the south half 0.144; twice 0.347, about 0.69, has to fill the 600 pixels.
    const double halfWidth = std::max(c.x() - nw.x(), se.x() - c.x());
    const double halfHeight = std::max(c.y() - nw.y(), se.y() - c.y());
    const bool fillsWidth = std::abs(2.0 * halfWidth - size.width()) < 1.0;
    const bool fillsHeight = std::abs(2.0 * halfHeight - size.height()) < 1.0;
    QVERIFY2(fillsWidth || fillsHeight, qPrintable(QStringLiteral("%1 x %2 of %3 x %4")
                                                       .arg(2 * halfWidth)
                                                       .arg(2 * halfHeight)
                                                       .arg(size.width())
                                                       .arg(size.height())));
}

void TestMapView::regionNeverShowsBeyondTheLatitudeLimits()
{
    MapView view;
    prepare(view, QSize(800, 600));
    // Asks for 60 to 100 degrees north and 10 to 50 east, so the north edge lies beyond the
    // projection. The checks at (60, 10) look at the south-west corner of this region.
    view.setRegion(80.0, 30.0, 40.0, 40.0);
    // The northern edge of the world is at or above the top of the view, and what is shown
    // still includes everything from 60 degrees north to the limit.
    QVERIFY(view.pointForCoordinate(MapProjection::maxLatitude, 30.0).y() <= 0.5);
    QVERIFY(view.pointForCoordinate(60.0, 10.0).y() <= 600.5);
    QVERIFY(view.pointForCoordinate(60.0, 10.0).x() >= -0.5);
    QVERIFY(view.coordinateForPoint(QPointF(400, 0)).latitude <= MapProjection::maxLatitude);
    // From 60 degrees to the limit at about 85.05 there are just over 25 degrees, the least that
    // must be visible.
    QVERIFY(view.region().latitudeDelta > 25.0);

    // Here the centre itself is beyond the limit. It has to move north until the world's south
    // edge is at the bottom of the view or below it, which also keeps the centre off the limit.
    view.setRegion(-89.0, 0.0, 10.0, 10.0);
    QVERIFY(view.pointForCoordinate(-MapProjection::maxLatitude, 0.0).y() >= 599.5);
    QVERIFY(view.centerCoordinate().latitude > -MapProjection::maxLatitude);
}

void TestMapView::wholeWorldShowsEveryLongitude_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("viaRegion");
    QTest::newRow("showWholeWorld, wide") << wide << false;
    QTest::newRow("region of 360 degrees, wide") << wide << true;
    QTest::newRow("region of 360 degrees, tall") << QSize(300, 700) << true;
    QTest::newRow("showWholeWorld, square") << QSize(500, 500) << false;
}

void TestMapView::wholeWorldShowsEveryLongitude()
{
    QFETCH(QSize, size);
    QFETCH(bool, viaRegion);
    MapView view;
    view.resize(size);
    // Starts from a close zoom, so the calls below have to zoom out themselves and cannot pass on
    // the state of a new view.
    view.setRegion(40.0, 100.0, 1.0, 1.0);
    if (viaRegion) {
        view.setRegion(0.0, 0.0, 170.0, 360.0);
    } else {
        view.showWholeWorld();
    }
    // The reported width stops at one turn. With a world of 800 pixels, a view 1280 wide shows 576
    // degrees, but 360 is the answer.
    QCOMPARE(view.region().longitudeDelta, 360.0);
    // Both -180 and 180 are tried. They are the same meridian and may fall on the very edge of a
    // view one world wide, hence the half pixel allowed below.
    for (double lon = -180.0; lon <= 180.0; lon += 15.0) {
        const QPointF p = view.pointForCoordinate(0.0, lon);
        QVERIFY2(p.x() >= -0.5 && p.x() <= size.width() + 0.5, qPrintable(QString::number(lon)));
    }
    // The sides are map too (the world repeats), not an empty background.
    const QImage image = renderView(view);
    const QColor outside = image.pixelColor(2, size.height() / 2);
    QVERIFY(outside == MapView::seaColor() || outside == MapView::landColor());
    // Black is the fill of renderView(), so it would mean that nothing was painted at the right
    // side.
    QVERIFY(image.pixelColor(size.width() - 3, size.height() / 2) != QColor(Qt::black));
}

void TestMapView::regionFitSurvivesResize()
{
    // Set up before the window has its final size, as a controller does before showing it.
    MapView view;
    view.resize(200, 150);
    view.setRegion(35.0, 139.0, 10.0, 10.0);
    view.resize(1000, 700);
    view.show(); // a hidden widget gets its resize event here
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QPointF nw = view.pointForCoordinate(40.0, 134.0);
    const QPointF se = view.pointForCoordinate(30.0, 144.0);
    QVERIFY(nw.x() >= -0.5 && nw.y() >= -0.5);
    QVERIFY(se.x() <= 1000.5 && se.y() <= 700.5);
    const QPointF c = view.pointForCoordinate(35.0, 139.0);
    // The 10 degrees of latitude limit the fit, so half of them should take half of 700 pixels.
    // Had the scale stayed as fitted to the first height of 150, this would be about 75.
    const double halfHeight = std::max(c.y() - nw.y(), se.y() - c.y());
    QVERIFY2(std::abs(halfHeight - 350.0) < 1.0, "the region should be refitted, not left small");
}

void TestMapView::setCenterCoordinateKeepsZoom_data()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::newRow("elsewhere") << -33.9 << 18.4;
    // The short way from 139 to -170 leads east over the date line, and the centre must come back
    // as -170, not as 190.
    QTest::newRow("across the date line") << 10.0 << -170.0;
    QTest::newRow("same place") << 35.0 << 139.0;
}

void TestMapView::setCenterCoordinateKeepsZoom()
{
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    MapView view;
    prepare(view);
    view.setRegion(35.0, 139.0, 10.0, 10.0);
    const double scale = view.zoomScale();
    const double lonDelta = view.region().longitudeDelta;

    view.setCenterCoordinate(latitude, longitude);
    // Compared without tolerance: moving the centre must not recompute the scale at all.
    QCOMPARE(view.zoomScale(), scale);
    QCOMPARE(view.region().longitudeDelta, lonDelta);
    QVERIFY(std::abs(view.centerCoordinate().latitude - latitude) < 1e-9);
    QVERIFY(std::abs(view.centerCoordinate().longitude - longitude) < 1e-9);

    // and a later resize keeps that zoom as well
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The extra height would give a refit something to change: 900 / 800 would make the scale
    // 1.125 times larger. After setCenterCoordinate() the old region no longer governs the zoom,
    // so the scale has to stay.
    view.resize(wide.width(), wide.height() + 100);
    QCoreApplication::processEvents();
    QVERIFY(std::abs(view.zoomScale() - scale) < 1e-6 * scale);
}

void TestMapView::baseLayerDrawsLandAndSea_data()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<bool>("land");
    // Colours are compared exactly, so a new row needs a spot clear of coastlines, plate
    // boundaries, legend and credit at both zooms. All of these are drawn in this test.
    QTest::newRow("Central African Republic") << 6.6 << 20.9 << true;
    QTest::newRow("Sahara") << 23.0 << 10.0 << true;
    QTest::newRow("Australia") << -25.0 << 134.0 << true;
    QTest::newRow("Siberia") << 64.0 << 100.0 << true;
    QTest::newRow("Antarctica") << -80.0 << 30.0 << true;
    QTest::newRow("mid-Pacific") << 0.0 << -150.0 << false;
    QTest::newRow("South Atlantic") << -30.0 << -15.0 << false;
    QTest::newRow("Indian Ocean") << -20.0 << 80.0 << false;
    QTest::newRow("Caspian Sea is no hole in the data") << 42.0 << 50.5 << false;
}

void TestMapView::baseLayerDrawsLandAndSea()
{
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(bool, land);
    const QColor expected = land ? MapView::landColor() : MapView::seaColor();

    // Zoomed out, where the whole world is drawn in one go ...
    MapView view;
    prepare(view);
    QImage image = renderView(view);
    QCOMPARE(pixelAt(image, view.pointForCoordinate(latitude, longitude)), expected);

    // ... and zoomed in, where each country is tested against the view.
    view.setRegion(latitude, longitude, 2.0, 2.0);
    image = renderView(view);
    // After setRegion() the place is in the middle of the view, with only a couple of degrees
    // around it.
    QCOMPARE(pixelAt(image, view.pointForCoordinate(latitude, longitude)), expected);
}

void TestMapView::baseLayerAtDeepestZoom()
{
    MapView view;
    prepare(view, QSize(400, 300));
    // Fitting a millionth of a degree into 300 pixels would need a world about 1e11 pixels wide.
    // At such scales a country's border lies far outside the view, yet its inside still has to be
    // filled.
    view.setRegion(6.6, 20.9, 1e-6, 1e-6);
    view.zoomBy(1000.0); // beyond the deepest zoom: clamped
    const QImage image = renderView(view);
    QCOMPARE(image.pixelColor(200, 150), MapView::landColor());
    // A corner clear of the legend.
    QCOMPARE(image.pixelColor(image.width() - 10, 10), MapView::landColor());
}

void TestMapView::creditIsDrawn()
{
    // The credit sits in the bottom-left corner on a light box with dark text.
    MapView view;
    prepare(view);
    const QImage image = renderView(view);
    int dark = 0;
    // Looks at a strip of 120 by 14 pixels in the corner. More than 50 dark ones can come only
    // from text, as the map's own colours there are lighter.
    for (int y = wide.height() - 14; y < wide.height(); ++y) {
        for (int x = 0; x < 120; ++x) {
            dark += image.pixelColor(x, y).lightness() < 100 ? 1 : 0;
        }
    }
    QVERIFY2(dark > 50, qPrintable(QString::number(dark)));
}

void TestMapView::legendShowsThePinColours()
{
    // In the top left corner, one dot per magnitude of the legend, in the pins' colours.
    MapView view;
    prepare(view, QSize(640, 400));
    // The plain sea keeps coastlines away from the pin, whose centre is compared with the legend
    // further down.
    view.setRegion(-30.0, -20.0, 60.0, 60.0); // South Atlantic: sea all round the pin
    view.setPins({pin(-30.0, -20.0, 5.0f)});
    const QImage image = renderView(view);
    QVERIFY(QRectF(image.rect()).contains(view.legendRect()));
    QVERIFY(view.legendRect().top() < 20.0 && view.legendRect().left() < 20.0);
    const auto& legend = platform::magnitudeLegend();
    const std::vector<QPointF> dots = view.legendDotCenters();
    QCOMPARE(dots.size(), legend.size());
    // Dots and magnitudes are matched by index, so legendDotCenters() has to keep the order of
    // magnitudeLegend().
    for (size_t i = 0; i < legend.size(); ++i) {
        QVERIFY(view.legendRect().contains(dots[i]));
        QCOMPARE(pixelAt(image, dots[i]).rgb(),
                 platform::magnitudeColor(legend[i].magnitude).rgb());
    }
    // The M5 pin, drawn a little translucent over the sea, has the hue of the legend's M5 dot.
    const QColor pinCentre = pixelAt(image, view.pointForCoordinate(-30.0, -20.0));
    const QColor legendFive = platform::magnitudeColor(5.0);
    // Hue is compared instead of the full colour, because translucency shifts the pin's brightness
    // and saturation towards the sea. Three degrees are left for the blend and rounding.
    QVERIFY2(std::abs(pinCentre.hsvHue() - legendFive.hsvHue()) <= 3,
             qPrintable(pinCentre.name() + QLatin1Char(' ') + legendFive.name()));
}

void TestMapView::legendExplainsTheTsunamiRing_data()
{
    QTest::addColumn<bool>("plates");
    QTest::newRow("with the plates") << true;
    QTest::newRow("without them") << false;
}

void TestMapView::legendExplainsTheTsunamiRing()
{
    // After the magnitudes, a pin of the weakest colour in the blue ring that a tsunami flag
    // puts round a pin, as the flagged pin itself shows it.
    QFETCH(bool, plates);
    platform::UserDefaults::standard().setBool(plates, MapView::platesShownKey);
    MapView view;
    prepare(view, QSize(640, 400));
    view.setRegion(-30.0, -20.0, 60.0, 60.0);
    // Magnitude 1 gives the pin the same weakest colour as the sample in the legend, so the two
    // can be compared.
    MapPin flagged = pin(-30.0, -20.0, 1.0f);
    flagged.tsunami = true;
    view.setPins({flagged});
    const QImage image = renderView(view);
    const QPointF ring = view.legendTsunamiRingCenter();
    QVERIFY(view.legendRect().contains(ring));
    const std::vector<QPointF> dots = view.legendDotCenters();
    // To the right of the last magnitude dot with a clear gap, and in the next check on the same
    // line.
    QVERIFY(ring.x() > dots.back().x() + 10.0);
    QCOMPARE(ring.y(), dots.back().y());
    const QColor blue(0x15, 0x65, 0xc0);
    // Antialiasing mixes the thin ring with what lies beside it, so each channel may be off by up
    // to 39.
    auto isBlue = [&blue](const QColor& c) {
        return std::abs(c.red() - blue.red()) < 40 && std::abs(c.green() - blue.green()) < 40 &&
               std::abs(c.blue() - blue.blue()) < 40;
    };
    // The ring on every side, within a pixel of where it is drawn.
    for (const QPointF& offset : {QPointF(5.75, 0.0), QPointF(-5.75, 0.0), QPointF(0.0, 5.75)}) {
        // One blue pixel in the 3 by 3 block around the expected place is enough, since rounding
        // to whole pixels can miss a ring this thin by one.
        bool found = false;
        for (int dx = -1; dx <= 1 && !found; ++dx) {
            for (int dy = -1; dy <= 1 && !found; ++dy) {
                found = isBlue(pixelAt(image, ring + offset + QPointF(dx, dy)));
            }
        }
        QVERIFY2(found, qPrintable(pixelAt(image, ring + offset).name()));
    }
    // Inside the ring the sample has the plain magnitude colour: the ring surrounds the dot and
    // does not tint it.
    QCOMPARE(pixelAt(image, ring).rgb(), platform::magnitudeColor(1.0).rgb());
    // The pin on the map wears the same ring.
    const QPointF at = view.pointForCoordinate(-30.0, -20.0);
    int blueAround = 0;
    for (int dx = -10; dx <= 10; ++dx) {
        // Walks along one row from 10 pixels left of the pin to 10 right. It crosses the ring on
        // both sides, so at least two pixels must be blue.
        blueAround += isBlue(pixelAt(image, at + QPointF(dx, 0.0)));
    }
    QVERIFY2(blueAround >= 2, qPrintable(QString::number(blueAround)));
}

void TestMapView::drawsAtTheDevicePixelRatio()
{
    // A 2x image of the same view: everything lands at twice the logical coordinates, and a
    // marker keeps its logical size, drawn with twice the pixels.
    MapView view;
    prepare(view, QSize(640, 400));
    view.setRegion(-10.0, -100.0, 40.0, 40.0);
    view.setPins({pin(-10.0, -100.0, 6.0)});
    // 1280 by 800 device pixels at a ratio of 2 are the view's 640 by 400 logical ones. The
    // painter scales by the ratio, so render() is still given the logical size.
    QImage hi(1280, 800, QImage::Format_ARGB32_Premultiplied);
    hi.setDevicePixelRatio(2.0);
    {
        // The block ends the painter before the image's pixels are read.
        QPainter painter(&hi);
        view.render(painter, view.size());
    }
    // pixelAt() counts device pixels while the view answers in logical ones, hence the factor 2
    // here and in the next lines.
    const QPointF at = view.pointForCoordinate(-10.0, -100.0) * 2.0;
    QVERIFY(pixelAt(hi, at) != MapView::seaColor());
    QCOMPARE(pixelAt(hi, view.pointForCoordinate(0.0, -115.0) * 2.0), MapView::seaColor());
    QCOMPARE(pixelAt(hi, view.pointForCoordinate(-10.0, -75.0) * 2.0), MapView::landColor());

    // From the marker's centre to the first sea pixel: its radius (about 10 logical pixels for
    // magnitude 6) in device pixels.
    int x = qRound(at.x());
    const int y = qRound(at.y());
    // Walks to the right until the sea shows. The width check ends the loop if no sea is met; the
    // radius would then be far too large and the test fails instead of reading past the image.
    while (x < hi.width() && hi.pixelColor(x, y) != MapView::seaColor()) {
        ++x;
    }
    const double radius = x - at.x();
    // 10 logical pixels should give about 20. A marker drawn without regard to the ratio would
    // come out near 10, one scaled twice near 40, and both fall outside these limits.
    QVERIFY2(radius > 17.0 && radius < 25.0, qPrintable(QString::number(radius)));
}

void TestMapView::pinsNearTheAntimeridianStayVisible()
{
    MapView view;
    prepare(view);
    // One pin on each side of the 180th meridian, 10 degrees apart on the globe but 350 apart in
    // plain numbers.
    view.setPins({pin(-17.0, 175.0, 2.0), pin(-16.0, -175.0, 2.0)});
    for (const auto& [lat, lon] : {std::pair{0.0, 180.0}, std::pair{0.0, 0.0}}) {
        // The first pass centres the map on the antimeridian, so the pins are neighbours there.
        // The second shows the whole world. In both, drawing and hit testing have to choose a copy
        // of the pin that is inside the view.
        if (lon == 180.0) {
            view.setRegion(lat, lon, 40.0, 40.0);
        } else {
            view.showWholeWorld();
        }
        const QImage image = renderView(view);
        for (int i = 0; i < 2; ++i) {
            const MapPin& p = view.pins()[i];
            const QPointF at = view.pointForCoordinate(p.latitude, p.longitude);
            QVERIFY(QRectF(QPointF(0, 0), QSizeF(wide)).contains(at));
            // Asks at the same point that is drawn, so a pin painted in one copy of the world but
            // hit in another would be noticed.
            QCOMPARE(view.pinIndexAt(at), i);
            const QColor drawn = pixelAt(image, at);
            QVERIFY2(drawn != MapView::seaColor() && drawn != MapView::landColor(),
                     qPrintable(drawn.name()));
        }
    }
}

void TestMapView::clickingAPinSelectsIt()
{
    MapView view;
    prepare(view);
    view.setPins({pin(35.0, 139.0, 5.0, "Japan", "m 5"), pin(-33.0, -71.0, 4.0, "Chile", "m 4")});
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The spy has to exist before the first click, as it records only signals sent after it was
    // connected.
    QSignalSpy clicked(&view, &MapView::pinClicked);

    QTest::mouseClick(&view, Qt::LeftButton, {}, view.pointForCoordinate(-33.0, -71.0).toPoint());
    QCOMPARE(view.selectedPinIndex(), 1);
    QCOMPARE(clicked.count(), 1);
    // The signal carries the pin's index in the list given to setPins(), the same number that
    // selectedPinIndex() reports.
    QCOMPARE(clicked.at(0).at(0).toInt(), 1);
    QVERIFY(!view.calloutRect().isEmpty());

    QTest::mouseClick(&view, Qt::LeftButton, {}, view.pointForCoordinate(35.0, 139.0).toPoint());
    QCOMPARE(view.selectedPinIndex(), 0);
    QCOMPARE(clicked.count(), 2);

    // Elsewhere closes the callout and is not a pin click.
    QTest::mouseClick(&view, Qt::LeftButton, {}, view.pointForCoordinate(0.0, -150.0).toPoint());
    // -1 stands for no selection. The place clicked is open Pacific, away from both pins and the
    // open callout.
    QCOMPARE(view.selectedPinIndex(), -1);
    QCOMPARE(clicked.count(), 2);
    QVERIFY(view.calloutRect().isEmpty());
}

void TestMapView::strongerPinWinsWhereTheyOverlap()
{
    MapView view;
    prepare(view);
    // The strongest pin comes first in the list. Going by list order, with later pins on top,
    // would give index 2 here, so the answer 0 shows that magnitude decides.
    view.setPins({pin(10.0, 10.0, 7.0), pin(10.0, 10.0, 2.0), pin(10.0, 10.0, 4.5)});
    const QPointF at = view.pointForCoordinate(10.0, 10.0);
    QCOMPARE(view.pinIndexAt(at), 0);
    // 60 pixels to the side is beyond the reach of even the magnitude 7 pin.
    QCOMPARE(view.pinIndexAt(at + QPointF(60, 0)), -1);
    // A selected pin is drawn on top, so it is the one hit.
    view.selectPin(1);
    QCOMPARE(view.pinIndexAt(at), 1);
}

void TestMapView::setPinsReplacesAllAndClearsSelection()
{
    MapView view;
    prepare(view);
    const std::vector<MapPin> pins{pin(1.0, 2.0, 3.0, "a"), pin(4.0, 5.0, 6.0, "b")};
    view.setPins(pins);
    view.selectPin(1);
    // The same list again: the selection is dropped even when the index would still fit, because
    // it belonged to the pins that were replaced.
    view.setPins(pins);
    QCOMPARE(view.pins().size(), size_t(2));
    QCOMPARE(view.selectedPinIndex(), -1);
    view.setPins({});
    QVERIFY(view.pins().empty());
    QCOMPARE(view.pinIndexAt(view.pointForCoordinate(1.0, 2.0)), -1);
    // There is no pin 0 any more, so an index out of range has to leave the selection empty.
    view.selectPin(0);
    QCOMPARE(view.selectedPinIndex(), -1);
}

void TestMapView::calloutShowsTitleAndEverySubtitleLine_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("subtitle");
    QTest::addColumn<QStringList>("lines");
    // The callout takes one line from each part between line breaks, so these are three lines
    // below the title.
    const QString three = QStringLiteral("magnitude: 5.8\n2020-10-28 14:53:10 UTC\nus7000c6u9");
    QTest::newRow("three lines") << "63 km N of La Serena, Chile" << three
                                 << QStringList{"63 km N of La Serena, Chile", "magnitude: 5.8",
                                                "2020-10-28 14:53:10 UTC", "us7000c6u9"};
    QTest::newRow("tsunami alert")
        << "Off the coast" << three + "\nTsunami Alert"
        << QStringList{"Off the coast", "magnitude: 5.8", "2020-10-28 14:53:10 UTC", "us7000c6u9",
                       "Tsunami Alert"};
    // Without a title the first subtitle line moves to the top; no empty line is kept for it.
    QTest::newRow("no title") << QString() << three
                              << QStringList{"magnitude: 5.8", "2020-10-28 14:53:10 UTC",
                                             "us7000c6u9"};
}

void TestMapView::calloutShowsTitleAndEverySubtitleLine()
{
    QFETCH(QString, title);
    QFETCH(QString, subtitle);
    QFETCH(QStringList, lines);

    // Open sea around the pin: without the plate boundaries, as the East Pacific Rise runs
    // under the callout.
    platform::UserDefaults::standard().setBool(false, MapView::platesShownKey);
    MapView view;
    prepare(view);
    // The pin at 10 degrees south is below the middle of the view, which leaves room for the
    // callout above it.
    view.setRegion(0.0, -100.0, 60.0, 60.0);
    view.setPins({pin(-10.0, -100.0, 5.8, title, subtitle)});
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QVERIFY(view.calloutRect().isEmpty());
    // Taken before the click for comparison: the same area must hold no text while the callout is
    // closed.
    const QImage closed = renderView(view);

    QTest::mouseClick(&view, Qt::LeftButton, {}, view.pointForCoordinate(-10.0, -100.0).toPoint());
    QCOMPARE(view.selectedPinIndex(), 0);
    QCOMPARE(view.calloutLines(), lines);

    const QRectF box = view.calloutRect();
    QVERIFY(QRectF(view.rect()).contains(box));
    const QImage open = renderView(view);
    // The callout's face is drawn, one run of text rows per line.
    QCOMPARE(open.pixelColor(box.toRect().left() + 3, box.center().toPoint().y()),
             MapView::calloutColor());
    QCOMPARE(textLineRuns(open, box), lines.size());
    // If the map itself had dark rows in this area, the count for the open callout would prove
    // nothing.
    QCOMPARE(textLineRuns(closed, box), 0);
    QVERIFY(box.bottom() < view.pointForCoordinate(-10.0, -100.0).y());
}

void TestMapView::pinsWithoutACoordinateAreSkipped()
{
    MapView view;
    prepare(view);
    // The first pin has no latitude and cannot be placed. The second has a place and only lacks a
    // magnitude, so it is still drawn and can be hit.
    view.setPins({pin(std::nan(""), 0.0, 5.0), pin(0.0, 0.0, std::nanf(""))});
    const QImage image = renderView(view);
    // The answer is 1, not 0: a skipped pin keeps its place in the list, so the indexes of the
    // others do not shift.
    QCOMPARE(view.pinIndexAt(view.pointForCoordinate(0.0, 0.0)), 1);
    QVERIFY(pixelAt(image, view.pointForCoordinate(0.0, 0.0)) != MapView::seaColor());
}

void TestMapView::userLocationDot_data()
{
    QTest::addColumn<bool>("shows");
    QTest::addColumn<bool>("known");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("on and known") << true << true << true;
    QTest::newRow("off") << false << true << false;
    QTest::newRow("on, position unknown") << true << false << false;
}

void TestMapView::userLocationDot()
{
    QFETCH(bool, shows);
    QFETCH(bool, known);
    QFETCH(bool, drawn);
    MapView view;
    prepare(view);
    const platform::Coordinate2D vienna{48.2082, 16.3738};
    // Sets another position first, so the next call has to replace it, or in the unknown case
    // clear it, and does not start from an empty state.
    view.setUserLocation(platform::Coordinate2D{10.0, 10.0});
    view.setUserLocation(known ? std::optional(vienna) : std::nullopt);
    view.setShowsUserLocation(shows);
    const QImage image = renderView(view);
    const QColor atDot = pixelAt(image, view.pointForCoordinate(vienna.latitude, vienna.longitude));
    // Looks at Vienna in every row. With the dot switched off or the position unknown the pixel
    // has to be something other than the dot's colour.
    QCOMPARE(atDot == MapView::userLocationColor(), drawn);
}

void TestMapView::keysZoomAndPan_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<double>("zoomFactor");
    QTest::addColumn<int>("longitudeDirection"); // -1 west, 0 none, 1 east
    QTest::addColumn<int>("latitudeDirection");
    QTest::newRow("+") << int(Qt::Key_Plus) << 2.0 << 0 << 0;
    QTest::newRow("-") << int(Qt::Key_Minus) << 0.5 << 0 << 0;
    QTest::newRow("left") << int(Qt::Key_Left) << 1.0 << -1 << 0;
    QTest::newRow("right") << int(Qt::Key_Right) << 1.0 << 1 << 0;
    QTest::newRow("up") << int(Qt::Key_Up) << 1.0 << 0 << 1;
    QTest::newRow("down") << int(Qt::Key_Down) << 1.0 << 0 << -1;
}

void TestMapView::keysZoomAndPan()
{
    QFETCH(int, key);
    QFETCH(double, zoomFactor);
    QFETCH(int, longitudeDirection);
    QFETCH(int, latitudeDirection);
    MapView view;
    prepare(view);
    // Far from the latitude limits and the date line, so no step is held back or wraps, and plain
    // differences of the centre have the right sign.
    view.setRegion(20.0, 30.0, 20.0, 20.0);
    const double scale = view.zoomScale();
    const platform::Coordinate2D before = view.centerCoordinate();
    QTest::keyClick(&view, static_cast<Qt::Key>(key));
    QVERIFY(std::abs(view.zoomScale() / scale - zoomFactor) < 1e-9);
    const platform::Coordinate2D after = view.centerCoordinate();
    // Tiny rounding differences count as no movement. The zoom keys have to pass with 0 in both
    // directions, which means they zoom around the centre.
    auto sign = [](double v) { return std::abs(v) < 1e-9 ? 0 : (v > 0 ? 1 : -1); };
    QCOMPARE(sign(after.longitude - before.longitude), longitudeDirection);
    QCOMPARE(sign(after.latitude - before.latitude), latitudeDirection);
}

void TestMapView::dragPansTheMap()
{
    MapView view;
    prepare(view);
    view.setRegion(0.0, 0.0, 40.0, 40.0);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QPoint start(640, 400);
    const platform::Coordinate2D grabbed = view.coordinateForPoint(start);
    QTest::mousePress(&view, Qt::LeftButton, {}, start);
    for (int step = 1; step <= 10; ++step) {
        // A move has no button of its own, so the button is NoButton and the one held down goes
        // into the buttons argument. sendEvent() delivers each of these at once and in order.
        QMouseEvent move(QEvent::MouseMove, QPointF(start + QPoint(10 * step, 5 * step)),
                         view.mapToGlobal(QPointF(start + QPoint(10 * step, 5 * step))),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &move);
    }
    QTest::mouseRelease(&view, Qt::LeftButton, {}, start + QPoint(100, 50));
    // The place that was grabbed followed the pointer.
    const QPointF now = view.pointForCoordinate(grabbed.latitude, grabbed.longitude);
    // The last move and the release are both at start + (100, 50), so the grabbed place has to end
    // there, within a pixel.
    QVERIFY2((now - QPointF(start + QPoint(100, 50))).manhattanLength() < 1.0,
             qPrintable(QStringLiteral("%1,%2").arg(now.x()).arg(now.y())));
    QCOMPARE(view.selectedPinIndex(), -1);
}

// With Shift the drag draws a box and leaves the map where it is; the box's edges come out in
// degrees, whichever way it was drawn, west greater than east across the antimeridian.
void TestMapView::shiftDragDrawsABox_data()
{
    QTest::addColumn<double>("centreLongitude");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::newRow("down and right") << 0.0 << QPoint(500, 300) << QPoint(800, 500);
    QTest::newRow("up and left") << 0.0 << QPoint(800, 500) << QPoint(500, 300);
    // The centre of the view is at x = 640, so the box reaches 140 pixels to the west of 180 and
    // 160 to the east. That is about 169 on the left and -167 on the right.
    QTest::newRow("across the antimeridian") << 180.0 << QPoint(500, 300) << QPoint(800, 500);
}

void TestMapView::shiftDragDrawsABox()
{
    QFETCH(double, centreLongitude);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    MapView view;
    prepare(view);
    view.setRegion(0.0, centreLongitude, 60.0, 60.0);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const platform::Coordinate2D centre = view.centerCoordinate();
    // The expected corners are read before the drag, from the map as the user sees it when
    // starting the box.
    const platform::Coordinate2D a = view.coordinateForPoint(from);
    const platform::Coordinate2D b = view.coordinateForPoint(to);
    QSignalSpy boxes(&view, &MapView::boxDrawn);
    QTest::mousePress(&view, Qt::LeftButton, Qt::ShiftModifier, from);
    for (int step = 1; step <= 10; ++step) {
        // Ten even steps; the last one ends exactly at the point where the button is released.
        const QPointF at = from + (to - from) * step / 10.0;
        QMouseEvent move(QEvent::MouseMove, at, view.mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::ShiftModifier);
        QApplication::sendEvent(&view, &move);
    }
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::ShiftModifier, to);
    // One signal for the whole drag, not one for each move. Its arguments are south, north, west
    // and east.
    QCOMPARE(boxes.size(), 1);
    const QList<QVariant> box = boxes.first();
    QCOMPARE(box[0].toDouble(), std::min(a.latitude, b.latitude));
    QCOMPARE(box[1].toDouble(), std::max(a.latitude, b.latitude));
    const platform::Coordinate2D left = from.x() < to.x() ? a : b;
    // West and east go by the position on the screen. Taking the smaller and larger longitude
    // would swap them across the antimeridian.
    const platform::Coordinate2D right = from.x() < to.x() ? b : a;
    QCOMPARE(box[2].toDouble(), left.longitude);
    QCOMPARE(box[3].toDouble(), right.longitude);
    // West may exceed east only in the row centred on 180; in the others the usual order has to
    // hold.
    QCOMPARE(box[2].toDouble() > box[3].toDouble(), centreLongitude == 180.0);
    QCOMPARE(view.centerCoordinate().latitude, centre.latitude);
    QCOMPARE(view.centerCoordinate().longitude, centre.longitude);

    // Without Shift the same drag moves the map and draws nothing.
    QTest::mousePress(&view, Qt::LeftButton, {}, from);
    const QPointF at = to;
    QMouseEvent move(QEvent::MouseMove, at, view.mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&view, &move);
    QTest::mouseRelease(&view, Qt::LeftButton, {}, to);
    QCOMPARE(boxes.size(), 1);
    // The box was drawn without moving the centre, so any change now comes from this second drag.
    QVERIFY(view.centerCoordinate().longitude != centre.longitude);
}

void TestMapView::wheelZoomsAroundTheCursor()
{
    MapView view;
    prepare(view);
    view.setRegion(0.0, 0.0, 60.0, 60.0);
    // Away from the centre at (640, 400), so that zooming around the centre would push the place
    // under the cursor aside.
    const QPointF cursor(300.0, 200.0);
    const platform::Coordinate2D under = view.coordinateForPoint(cursor);
    const double scale = view.zoomScale();
    // Qt counts 120 for one notch of a usual wheel, so this is two notches forward. The pixel
    // delta is left empty, as with a plain mouse.
    QWheelEvent wheel(cursor, view.mapToGlobal(cursor), QPoint(), QPoint(0, 240), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view, &wheel);
    QVERIFY(view.zoomScale() > scale * 1.9);
    const QPointF now = view.pointForCoordinate(under.latitude, under.longitude);
    QVERIFY((now - cursor).manhattanLength() < 1e-6);
}

void TestMapView::doubleClickZoomsIn()
{
    MapView view;
    prepare(view);
    view.setRegion(0.0, 0.0, 60.0, 60.0);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Off centre by (260, -100). Doubling the scale around the centre would move the place there
    // to (1160, 200); it has to stay at (900, 300) instead.
    const QPoint at(900, 300);
    const platform::Coordinate2D under = view.coordinateForPoint(at);
    const double scale = view.zoomScale();
    QTest::mouseDClick(&view, Qt::LeftButton, {}, at);
    QCOMPARE(view.zoomScale(), 2.0 * scale);
    QVERIFY(
        (view.pointForCoordinate(under.latitude, under.longitude) - QPointF(at)).manhattanLength() <
        1e-6);
}

QTEST_MAIN(TestMapView)
#include "TestMapView.moc"
