/*
 * Checks the plate-boundary model and the way a MapView draws it. The data tests walk the segments
 * and runs of the shared embedded model, or parse short texts with fromText(). The drawing tests
 * paint a view into an off-screen image and look for pixels close to the colours of plateColor().
 * The setting under platesShownKey is the state the tests share, so init() removes it before each
 * test, and a test that wants the layer off stores false itself.
 */
#include "map/MapProjection.h"
#include "map/MapView.h"
#include "map/PlateBoundaries.h"
#include "platform/UserDefaults.h"

#include "TestEnvironment.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>
#include <map>

namespace {

using Kind = PlateBoundaries::Kind;
using StepClass = PlateBoundaries::StepClass;

// The image has the view's own size, so a position from pointForCoordinate() can be used directly
// as a pixel of the result. The black fill gives defined values to pixels the view might leave
// unpainted.
QImage renderView(const MapView& view)
{
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    view.render(painter, view.size());
    return image;
}

// Compares channel by channel and leaves alpha out. The tolerance is inclusive: with 40, a red of
// 200 matches 160 to 240. It lets antialiased edges and slightly blended pixels still count as the
// colour.
bool near(const QColor& a, const QColor& b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// Pixels of the row in the colour of any class of boundary.
int platePixelsInRow(const QImage& image, int y)
{
    int count = 0;
    for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        for (int k = 0; k < PlateBoundaries::kindCount; ++k) {
            if (near(c, MapView::plateColor(static_cast<Kind>(k)), 40)) {
                ++count;
                // A pixel counts once, even if it is near the colours of two kinds.
                break;
            }
        }
    }
    return count;
}

// Takes longitudes in degrees. Two neighbouring points more than half the world apart are joined
// the short way, over the 180th meridian: 179 and -179 differ by 358, so they cross, while 170 and
// 175 differ by 5 and do not.
bool crossesAntimeridian(const QPointF& a, const QPointF& b)
{
    return std::abs(b.x() - a.x()) > 180.0;
}

} // namespace

// Qt Test calls the private slots in the order they are declared. A slot whose name ends in _data
// fills a table, and the slot of the same name without the ending then runs once per row, with
// init() before each row.
class TestPlateBoundaries final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void embeddedModelHasEverySegmentAndStep();
    void stepClassCounts_data();
    void stepClassCounts();
    void kindsOfTheStepClasses_data();
    void kindsOfTheStepClasses();
    void upperSideFollowsTheName_data();
    void upperSideFollowsTheName();
    void unreadableLinesAreSkipped_data();
    void unreadableLinesAreSkipped();

    void antimeridianCrossingsStayContinuous();
    void antimeridianCrossingsDrawNoLineAcrossTheMap();
    void boundariesAreDrawnUnderThePins();
    void teethStandOnTheUpperPlate_data();
    void teethStandOnTheUpperPlate();
    void settingTurnsTheLayerOff();
    void legendListsTheClassesInView_data();
    void legendListsTheClassesInView();
    void creditsFollowTheLayersDrawn_data();
    void creditsFollowTheLayersDrawn();
};

void TestPlateBoundaries::initTestCase()
{
    // Must come before the first init(), which already changes the stored settings.
    testsupport::useTemporarySettings();
}

void TestPlateBoundaries::init()
{
    // With no stored value the layer is on. Without this, the tests that store false would leave
    // the layer off for the drawing tests after them.
    platform::UserDefaults::standard().removeObjectForKey(MapView::platesShownKey);
}

void TestPlateBoundaries::embeddedModelHasEverySegmentAndStep()
{
    // PB2002: 229 segments; 5,819 steps, each between two neighbouring points of a segment.
    const PlateBoundaries& plates = PlateBoundaries::shared();
    QCOMPARE(plates.segments().size(), size_t(229));
    size_t steps = 0;
    size_t points = 0;
    int subductionNames = 0;
    for (const PlateBoundaries::Segment& segment : plates.segments()) {
        // Step i lies between points i and i + 1, so a segment has one point more than it has
        // steps. Checked per segment, because a surplus in one could hide a gap in another when
        // only the totals are compared.
        QCOMPARE(segment.steps.size() + 1, segment.points.size());
        steps += segment.steps.size();
        points += segment.points.size();
        // The comparison adds 1 for a name with either slash and 0 for one with a hyphen.
        subductionNames +=
            segment.name.contains(QLatin1Char('/')) || segment.name.contains(QLatin1Char('\\'));
    }
    QCOMPARE(steps, size_t(5819));
    // 5819 steps plus one extra point for each of the 229 segments.
    QCOMPARE(points, size_t(6048));
    QCOMPARE(subductionNames, 61);
    QCOMPARE(plates.segments().front().name, QStringLiteral("AF-AN"));
    // Points are stored as longitude, latitude: x is -0.438 and y is -54.852.
    QCOMPARE(plates.segments().front().points.front(), QPointF(-0.438, -54.852));
    // Read once: the same object every time.
    QCOMPARE(&PlateBoundaries::shared(), &plates);
}

// The seven counts add up to 5819, the total the embedded model is tested for, so no step falls
// outside the classes listed here.
void TestPlateBoundaries::stepClassCounts_data()
{
    QTest::addColumn<int>("stepClass");
    QTest::addColumn<int>("count");
    // As PB2002_steps.csv classes its steps.
    QTest::newRow("SUB subduction zone") << int(StepClass::SUB) << 1127;
    QTest::newRow("OSR oceanic spreading ridge") << int(StepClass::OSR) << 1875;
    QTest::newRow("OTF oceanic transform fault") << int(StepClass::OTF) << 1145;
    QTest::newRow("OCB oceanic convergent boundary") << int(StepClass::OCB) << 341;
    QTest::newRow("CRB continental rift") << int(StepClass::CRB) << 474;
    QTest::newRow("CTF continental transform fault") << int(StepClass::CTF) << 456;
    QTest::newRow("CCB continental convergent boundary") << int(StepClass::CCB) << 401;
}

void TestPlateBoundaries::stepClassCounts()
{
    QFETCH(int, stepClass);
    QFETCH(int, count);
    int found = 0;
    for (const PlateBoundaries::Segment& segment : PlateBoundaries::shared().segments()) {
        for (const StepClass step : segment.steps) {
            found += static_cast<int>(step) == stepClass;
        }
    }
    QCOMPARE(found, count);
}

// Seven classes fold into four kinds, so the two rows of a shared kind expect the same total: OSR
// and CRB both give 1875 + 474 = 2349. The four totals, 1127, 2349, 1601 and 742, again make 5819.
void TestPlateBoundaries::kindsOfTheStepClasses_data()
{
    QTest::addColumn<int>("stepClass");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("projectedSteps"); // steps of the kind in the runs
    QTest::newRow("SUB") << int(StepClass::SUB) << int(Kind::Subduction) << 1127;
    QTest::newRow("OSR") << int(StepClass::OSR) << int(Kind::Ridge) << 1875 + 474;
    QTest::newRow("CRB") << int(StepClass::CRB) << int(Kind::Ridge) << 1875 + 474;
    QTest::newRow("OTF") << int(StepClass::OTF) << int(Kind::Transform) << 1145 + 456;
    QTest::newRow("CTF") << int(StepClass::CTF) << int(Kind::Transform) << 1145 + 456;
    QTest::newRow("OCB") << int(StepClass::OCB) << int(Kind::Other) << 341 + 401;
    QTest::newRow("CCB") << int(StepClass::CCB) << int(Kind::Other) << 341 + 401;
}

void TestPlateBoundaries::kindsOfTheStepClasses()
{
    QFETCH(int, stepClass);
    QFETCH(int, kind);
    QFETCH(int, projectedSteps);
    QCOMPARE(int(PlateBoundaries::kindOf(static_cast<StepClass>(stepClass))), kind);
    // Every step ends up in a run of its kind, none twice.
    int steps = 0;
    for (const PlateBoundaries::Run& run : PlateBoundaries::shared().runs()) {
        if (int(run.kind) == kind) {
            // A run of n points holds n - 1 steps. The sum comes out right only if two runs that
            // meet within a segment both hold the point where they meet; a run starting one point
            // later would lose a step at each change of kind.
            steps += static_cast<int>(run.points.size()) - 1;
        }
    }
    QCOMPARE(steps, projectedSteps);
}

void TestPlateBoundaries::upperSideFollowsTheName_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("upperSide");
    QTest::newRow("slash: the first plate rides over") << QByteArray("NA/PA 0,0 SUB 1,0") << 1;
    QTest::newRow("backslash: the second plate rides over")
        << QByteArray("NZ\\SA 0,0 SUB 1,0") << -1;
    // The class is still SUB here, so the kind must stay Subduction while the side is 0: the side
    // comes from the separator in the name, not from the class of the step.
    QTest::newRow("hyphen: no side") << QByteArray("AF-AN 0,0 SUB 1,0") << 0;
}

void TestPlateBoundaries::upperSideFollowsTheName()
{
    QFETCH(QByteArray, line);
    QFETCH(int, upperSide);
    const PlateBoundaries plates = PlateBoundaries::fromText(line);
    // A failed comparison leaves the test at once, so the index 0 below is reached only when there
    // is a run.
    QCOMPARE(plates.runs().size(), size_t(1));
    QCOMPARE(plates.runs()[0].upperSide, upperSide);
    QCOMPARE(plates.runs()[0].kind, Kind::Subduction);
}

void TestPlateBoundaries::unreadableLinesAreSkipped_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("segments");
    QTest::addColumn<int>("runs");
    // OSR and OTF are of different kinds, so the one segment breaks into two runs at 1,1.
    QTest::newRow("comment and empty lines")
        << QByteArray("# a note\n\nAF-AN 0,0 OSR 1,1 OTF 2,1\n") << 1 << 2;
    // OSR and CRB are both ridges: the class changes at 1,1 but the kind does not, and the run
    // goes on.
    QTest::newRow("one run of a kind") << QByteArray("AF-AN 0,0 OSR 1,1 CRB 2,1") << 1 << 1;
    // Only the line with the unknown class is dropped; the line after it is still read.
    QTest::newRow("unknown class") << QByteArray("AF-AN 0,0 XYZ 1,1\nAF-AN 0,0 OSR 1,1") << 1 << 1;
    QTest::newRow("a point missing") << QByteArray("AF-AN 0,0 OSR") << 0 << 0;
    // Longitude comes first in a pair, so 91 is the latitude and lies outside -90 to 90.
    QTest::newRow("latitude beyond the pole") << QByteArray("AF-AN 0,0 OSR 1,91") << 0 << 0;
    QTest::newRow("not a number") << QByteArray("AF-AN 0,0 OSR x,1") << 0 << 0;
    QTest::newRow("no step at all") << QByteArray("AF-AN 0,0") << 0 << 0;
    // The carriage return must not spoil the last number of a line. The second segment starts
    // where the first ends and has the same kind, yet there are two runs: runs do not join across
    // segments.
    QTest::newRow("windows line ends")
        << QByteArray("AF-AN 0,0 OSR 1,1\r\nAF-AN 1,1 OSR 2,2\r\n") << 2 << 2;
}

void TestPlateBoundaries::unreadableLinesAreSkipped()
{
    QFETCH(QByteArray, text);
    QFETCH(int, segments);
    QFETCH(int, runs);
    const PlateBoundaries plates = PlateBoundaries::fromText(text);
    QCOMPARE(int(plates.segments().size()), segments);
    QCOMPARE(int(plates.runs().size()), runs);
}

void TestPlateBoundaries::antimeridianCrossingsStayContinuous()
{
    const PlateBoundaries& plates = PlateBoundaries::shared();
    int crossings = 0;
    for (const PlateBoundaries::Segment& segment : plates.segments()) {
        for (size_t i = 1; i < segment.points.size(); ++i) {
            crossings += crossesAntimeridian(segment.points[i - 1], segment.points[i]);
        }
    }
    QCOMPARE(crossings, 6); // as the data has them
    // Projected, no step jumps across the world: a crossing goes on beyond its edge.
    int beyond = 0;
    for (const PlateBoundaries::Run& run : plates.runs()) {
        for (size_t i = 1; i < run.points.size(); ++i) {
            // The projected world is one unit wide, so 0.05 is 18 degrees of longitude. A step
            // from 179 to -179 has to measure about 2/360 = 0.006; if its far end were put back at
            // the other edge, it would measure about 0.994.
            QVERIFY2(std::abs(run.points[i].x() - run.points[i - 1].x()) < 0.05,
                     qPrintable(QString::number(run.points[i].x() - run.points[i - 1].x())));
        }
        // Counts runs that reach past either edge of the unit-wide world, not the crossings
        // themselves.
        beyond += run.bounds.left() < 0.0 || run.bounds.right() > 1.0;
    }
    // More than six is accepted, because a change of kind after a crossing can leave a further run
    // beyond the edge as well.
    QVERIFY2(beyond >= 6, qPrintable(QString::number(beyond)));
}

void TestPlateBoundaries::antimeridianCrossingsDrawNoLineAcrossTheMap()
{
    // At the latitude of each crossing, the row of the whole world holds the boundary where it
    // crosses, not a line from one edge of the world to the other.
    MapView view;
    view.resize(1280, 800);
    view.showWholeWorld();
    const QImage image = renderView(view);
    int rows = 0;
    for (const PlateBoundaries::Segment& segment : PlateBoundaries::shared().segments()) {
        for (size_t i = 1; i < segment.points.size(); ++i) {
            const QPointF a = segment.points[i - 1];
            const QPointF b = segment.points[i];
            if (!crossesAntimeridian(a, b)) {
                continue;
            }
            // The row is taken halfway between the latitudes of the two points. Only y is used, so
            // it does not matter which edge of the world longitude 180 falls on.
            const int y = qRound(view.pointForCoordinate((a.y() + b.y()) / 2.0, 180.0).y());
            const int count = platePixelsInRow(image, y);
            // The limit is 1280 / 8 = 160 pixels. It leaves room for other boundaries that happen
            // to pass through the row, but not for a line that fills it from edge to edge.
            QVERIFY2(count < image.width() / 8,
                     qPrintable(QStringLiteral("%1 at row %2").arg(count).arg(y)));
            ++rows;
        }
    }
    // Without this check the test would pass with nothing examined if no crossing were found.
    QCOMPARE(rows, 6);
}

void TestPlateBoundaries::boundariesAreDrawnUnderThePins()
{
    // The Mid-Atlantic Ridge at 30 N, 42 W, closely zoomed: the ridge's colour along it, and a
    // pin on the ridge covers it.
    MapView view;
    view.resize(400, 300);
    view.setRegion(30.0, -42.0, 4.0, 4.0);
    const QImage plain = renderView(view);
    int ridge = 0;
    for (int y = 0; y < plain.height(); ++y) {
        // Any kind's colour adds to this count, not the ridge's alone.
        ridge += platePixelsInRow(plain, y);
    }
    QVERIFY2(ridge > 150, qPrintable(QString::number(ridge)));

    // Find a ridge pixel and put a strong pin there.
    QPoint onRidge(-1, -1);
    // The search stays 100 pixels inside the image, so the pin is not cut off at an edge. The
    // break leaves only the inner loop; the test of onRidge.x() in the outer one stops the search
    // after the first hit.
    for (int y = 100; y < 200 && onRidge.x() < 0; ++y) {
        for (int x = 100; x < 300; ++x) {
            if (near(plain.pixelColor(x, y), MapView::plateColor(Kind::Ridge), 30)) {
                onRidge = QPoint(x, y);
                break;
            }
        }
    }
    QVERIFY(onRidge.x() >= 0);
    const platform::Coordinate2D at = view.coordinateForPoint(QPointF(onRidge));
    MapPin pin;
    pin.latitude = at.latitude;
    pin.longitude = at.longitude;
    pin.magnitude = 7.0f;
    view.setPins({pin});
    const QImage withPin = renderView(view);
    const QColor centre =
        withPin.pixelColor(view.pointForCoordinate(at.latitude, at.longitude).toPoint());
    // Uses the tolerance that found the pixel, so the spot would still pass as ridge if the
    // boundary were painted over the pin.
    QVERIFY2(!near(centre, MapView::plateColor(Kind::Ridge), 30), qPrintable(centre.name()));
}

void TestPlateBoundaries::teethStandOnTheUpperPlate_data()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<bool>("upperIsNorthOrEast");
    // NA/PA: the Pacific plate goes under North America, to the north of the Aleutian trench.
    QTest::newRow("Aleutian trench") << 51.3 << -175.0 << true;
    // NZ\SA: the Nazca plate goes under South America, to the east of the Chile trench.
    QTest::newRow("Peru-Chile trench") << -25.0 << -71.0 << true;
    // SU/AU: the Australian plate goes under Sunda, to the north of the Java trench.
    QTest::newRow("Java trench") << -10.0 << 110.0 << true;
    // TO/PA: the Pacific plate goes under Tonga, to the west of the Tonga trench.
    QTest::newRow("Tonga trench") << -20.0 << -173.0 << false;
}

void TestPlateBoundaries::teethStandOnTheUpperPlate()
{
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(bool, upperIsNorthOrEast);
    MapView view;
    view.resize(300, 300);
    view.setRegion(latitude, longitude, 4.0, 4.0);
    const QImage image = renderView(view);
    const QColor colour = MapView::plateColor(Kind::Subduction);
    // Across the trench (northwards for one that runs east-west, eastwards for one that runs
    // north-south), the subduction-coloured pixels of each line of pixels: where the line has
    // no tooth they are the line alone, a few pixels wide; teeth stick out on one side of it.
    const bool alongX = std::abs(latitude) > 40.0 || std::abs(longitude - 110.0) < 1.0;
    std::vector<std::vector<int>> hits(300);
    for (int i = 0; i < 300; ++i) {
        for (int j = 0; j < 300; ++j) {
            // Image rows grow downwards, so y is turned over: j = 0 is the bottom row and j = 299
            // the top. Since j rises in the loop, each list is sorted, and its front and back are
            // the ends of the coloured stretch.
            const QPoint p = alongX ? QPoint(i, 299 - j) : QPoint(j, 299 - i); // j grows N or E
            if (near(image.pixelColor(p), colour, 50)) {
                hits[i].push_back(j);
            }
        }
    }
    // At most four pixels from end to end counts as the line without a tooth.
    auto plain = [&hits](int i) {
        return !hits[i].empty() && hits[i].back() - hits[i].front() <= 3;
    };
    int before = 0; // south or west of the line
    int after = 0;
    int lines = 0;
    // The margin of 60 keeps i - d and i + d inside the 300 lists: with d up to 11 they run from
    // 49 to 250.
    for (int i = 60; i < 240; ++i) {
        if (hits[i].empty()) {
            continue;
        }
        ++lines;
        // The line's middle where it is nearest without a tooth.
        int k = -1;
        // Looks outwards from i, the lower side first at each distance. If 98 and 102 are the
        // nearest plain lines to 100, it takes 98. With none within 11 lines, k stays -1 and the
        // line is left out of the count.
        for (int d = 0; d < 12 && k < 0; ++d) {
            k = plain(i - d) ? i - d : plain(i + d) ? i + d : -1;
        }
        if (k < 0) {
            continue;
        }
        // If the plain line covers 148 to 151, the middle is 149.5; pixels below 146.5 count as
        // before and those above 152.5 as after. The 3 pixels between absorb the width of the line
        // and its slant from k to i.
        const double middle = (hits[k].front() + hits[k].back()) / 2.0;
        for (const int j : hits[i]) {
            before += j < middle - 3.0;
            after += j > middle + 3.0;
        }
    }
    // 180 lines are scanned; more than 100 must show the trench, so that a few stray pixels cannot
    // decide the result.
    QVERIFY2(lines > 100, qPrintable(QString::number(lines)));
    // A factor of two is asked for instead of zero on the other side, because a bending trench can
    // leave some of its own pixels there.
    QVERIFY2(upperIsNorthOrEast ? after > 2 * before : before > 2 * after,
             qPrintable(QStringLiteral("%1 before, %2 after").arg(before).arg(after)));
}

void TestPlateBoundaries::settingTurnsTheLayerOff()
{
    MapView view;
    view.resize(1280, 800);
    view.showWholeWorld();
    QVERIFY(view.platesShown()); // on without a stored value
    // Renders afresh at each call, so the same lambda measures the view before and after the
    // setting changes.
    auto platePixels = [&] {
        const QImage image = renderView(view);
        int count = 0;
        // Below the legend, above the credits.
        for (int y = 200; y < 700; y += 4) {
            count += platePixelsInRow(image, y);
        }
        return count;
    };
    QVERIFY2(platePixels() > 200, qPrintable(QString::number(platePixels())));
    // Stored after the view was made and without telling it: the view has to follow the setting
    // itself.
    platform::UserDefaults::standard().setBool(false, MapView::platesShownKey);
    QVERIFY(!view.platesShown());
    // Exactly zero also means that nothing else painted in these rows may come within 40 of a
    // plate colour. A new map colour close to one would fail here.
    QCOMPARE(platePixels(), 0);
    QVERIFY(view.plateKindsInView().empty());
    QVERIFY(view.legendPlateEntries().empty());
}

void TestPlateBoundaries::legendListsTheClassesInView_data()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<double>("delta");
    QTest::addColumn<QList<int>>("kinds");
    // The lists are compared in order, so this is also the order in which the view must name the
    // kinds.
    const QList<int> all{int(Kind::Subduction), int(Kind::Ridge), int(Kind::Transform),
                         int(Kind::Other)};
    QTest::newRow("the whole world") << 0.0 << 0.0 << 360.0 << all;
    // Mid-Atlantic Ridge, its segments and the faults that offset them.
    QTest::newRow("central Atlantic")
        << 30.0 << -42.0 << 4.0 << QList<int>{int(Kind::Ridge), int(Kind::Transform)};
    // The middle of the Pacific plate, far from any boundary.
    QTest::newRow("inside the Pacific plate") << 20.0 << -160.0 << 2.0 << QList<int>{};
}

void TestPlateBoundaries::legendListsTheClassesInView()
{
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(double, delta);
    QFETCH(QList<int>, kinds);
    MapView view;
    view.resize(1280, 800);
    view.setRegion(latitude, longitude, delta, delta);
    QList<int> inView;
    for (const Kind kind : view.plateKindsInView()) {
        inView.append(int(kind));
    }
    QCOMPARE(inView, kinds);

    const std::vector<MapView::LegendPlateEntry> entries = view.legendPlateEntries();
    // Checked before the loop, which uses the index of an entry for kinds as well.
    QCOMPARE(int(entries.size()), kinds.size());
    const QImage image = renderView(view);
    for (size_t i = 0; i < entries.size(); ++i) {
        QCOMPARE(int(entries[i].kind), kinds[int(i)]);
        QCOMPARE(entries[i].label, PlateBoundaries::kindName(entries[i].kind));
        QVERIFY(view.legendRect().contains(entries[i].sample.p1()));
        QVERIFY(view.legendRect().contains(entries[i].sample.p2()));
        // The sample is drawn in its class's colour (between the dashes of the other kind).
        const QPointF at = entries[i].sample.pointAt(0.1);
        // Pixel 12 covers 12.0 up to 13.0, so a point at 12.7 lies in pixel 12; rounding would
        // read its neighbour.
        const QColor c = image.pixelColor(int(std::floor(at.x())), int(std::floor(at.y())));
        QVERIFY2(near(c, MapView::plateColor(entries[i].kind), 40), qPrintable(c.name()));
    }
    // The legend always explains the tsunami ring.
    const QPointF ring = view.legendTsunamiRingCenter();
    QVERIFY(view.legendRect().contains(ring));
}

void TestPlateBoundaries::creditsFollowTheLayersDrawn_data()
{
    QTest::addColumn<bool>("plates");
    QTest::addColumn<QList<int>>("credits");
    using C = MapView::Credit;
    QTest::newRow("outlines and plates")
        << true << QList<int>{int(C::NaturalEarth), int(C::Plates)};
    QTest::newRow("outlines only") << false << QList<int>{int(C::NaturalEarth)};
}

void TestPlateBoundaries::creditsFollowTheLayersDrawn()
{
    QFETCH(bool, plates);
    QFETCH(QList<int>, credits);
    // The stored value is set in both rows, so the first one tests a stored true, not the default.
    platform::UserDefaults::standard().setBool(plates, MapView::platesShownKey);
    MapView view;
    view.resize(1280, 800);
    view.showWholeWorld();
    const QImage image = renderView(view);
    QList<int> drawn;
    for (const MapView::CreditBox& credit : view.drawnCredits()) {
        drawn.append(int(credit.credit));
        QCOMPARE(credit.text, MapView::creditText(credit.credit));
        QVERIFY(QRectF(image.rect()).contains(credit.rect));
        QVERIFY(credit.rect.left() == 0.0); // the outlines' corner
        QVERIFY(!credit.link.isValid());
        // Dark text on its light box.
        int dark = 0;
        const QRect r = credit.rect.toRect();
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                // Lightness runs from 0 to 255. Anything below 100 is taken as text, since the box
                // behind it is light.
                dark += image.pixelColor(x, y).lightness() < 100;
            }
        }
        QVERIFY2(dark > 40, qPrintable(QString::number(dark)));
    }
    QCOMPARE(drawn, credits);
    // The comparison above has made sure that there are two credits here and that the plates come
    // second, so index 1 exists.
    if (plates) {
        QVERIFY(view.drawnCredits()[1].text.contains(QStringLiteral("PB2002")));
        QVERIFY(view.drawnCredits()[1].text.contains(QStringLiteral("ODC-By 1.0")));
    }
}

// Supplies main() with the application object that widgets such as MapView need before they are
// made. The class is declared in a .cpp file, so its moc output is included below.
QTEST_MAIN(TestPlateBoundaries)
#include "TestPlateBoundaries.moc"
