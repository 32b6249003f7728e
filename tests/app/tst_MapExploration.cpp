// The all-earthquakes map as a way into the list: a pin leads to its earthquake's row and
// detail window, and the list can be narrowed to what the map shows.
#include "app/CatalogSearchWindow.h"
#include "app/TremlaAppDelegate.h"
#include "detail/TremlaInfoController.h"
#include "list/EarthquakeList.h"
#include "map/MapView.h"
#include "map/TremlaMapController.h"
#include "platform/UserDefaults.h"
#include "preferences/PreferencesController.h"

#include "AppFixture.h"
#include "TestEnvironment.h"
#include "TestHttpServer.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableView>
#include <QToolBar>
#include <QtTest>

#include <cmath>
#include <limits>

using testsupport::HttpResponse;

namespace {

// One entry of the feed that the tests serve. The id is what the expectations name, and the
// coordinates decide which map views hold the earthquake. Latitude comes first here, the reverse
// of the order in the feed.
struct Quake
{
    const char* id;
    const char* place;
    double latitude;
    double longitude;
};

// Earthquakes at known places, a minute apart, the first the newest.
const Quake quakes[] = {
    {"fiji1", "Fiji Islands", -17.8, 178.1}, // west of the antimeridian
    {"tonga1", "Tonga", -20.0, -175.2},      // east of it
    {"chile1", "Off the coast of Chile", -30.0, -72.0},
    {"chile2", "Central Chile", -35.5, -71.5},
    {"japan1", "Honshu, Japan", 38.3, 142.4},
    {"iceland1", "Reykjanes Ridge, Iceland", 63.9, -22.4},
    {"alaska1", "Northern Alaska", 69.0, -150.0},
    {"svalbard1", "North of Svalbard", 86.5, 20.0}, // beyond the map's latitude limit
};

// Builds the GeoJSON answer from the table above, so a quake added there shows up in every
// download. The totals of 8 written out in the tests then have to change with it.
QByteArray feed()
{
    QJsonArray features;
    // Milliseconds since 1970. Each entry is 60000 ms older than the one before, so the eighth is
    // seven minutes older than the first and no two share a time. That keeps a newest-first order
    // unambiguous, and it equals the table's order.
    qint64 time = 1767225600000; // 2026-01-01
    for (const Quake& q : quakes) {
        features.append(QJsonObject{
            {"type", "Feature"},
            {"id", q.id},
            {"properties", QJsonObject{{"mag", 4.5},
                                       {"time", time},
                                       {"place", q.place},
                                       {"tsunami", 0},
                                       {"url", QStringLiteral("https://earthquake.usgs.gov/"
                                                              "earthquakes/eventpage/") +
                                                   q.id}}},
            {"geometry", QJsonObject{{"type", "Point"},
                                     {"coordinates", QJsonArray{q.longitude, q.latitude, 10}}}},
        });
        time -= 60000;
    }
    return QJsonDocument(QJsonObject{{"type", "FeatureCollection"}, {"features", features}})
        .toJson(QJsonDocument::Compact);
}

// Keeps the records' order, so a comparison with a list of ids checks the sorting as well as the
// selection.
QStringList idsOf(const RecordList& records)
{
    QStringList ids;
    for (const RecordPtr& r : records) {
        ids << r->eventID();
    }
    return ids;
}

} // namespace

// Runs the whole app against a local server that answers with the feed above. A test opens the map
// with openMap(), moves it or clicks in it, and then reads the result from the app delegate: the
// filtered list, the count line, the table selection or a window. The map reports a changed view
// from the event loop, so tests wait before they look at the list. Tests of the bounds alone
// launch nothing.
class TestMapExploration final : public QObject
{
    Q_OBJECT

    std::unique_ptr<testsupport::AppFixture> m_fixture;

    // These shortcuts ask the fixture anew on each call, since init() replaces the fixture for
    // every test and data row.
    TremlaAppDelegate* app() const { return m_fixture->app(); }
    TremlaMapController* map() const { return app()->tremlaMapController(); }
    QString countLine() const { return app()->numberOfEarthquakesLabel()->text(); }

    // The app launched on the feed, its map open and shown, the reload of the opening done.
    void openMap()
    {
        // Launching and opening the map each bring one download, hence the wait for 2. Without it,
        // a late reload could replace the records in the middle of a test.
        m_fixture->launch();
        app()->showMap();
        m_fixture->waitForDownloads(2);
        // A fixed size keeps the visible region of a given centre and delta the same from run to
        // run. The clicks and view bounds need a window that is really laid out, so its exposure
        // is awaited too.
        map()->window()->resize(960, 640);
        QVERIFY(QTest::qWaitForWindowExposed(map()->window()));
    }

private slots:
    void initTestCase()
    {
        // Redirects Qt's standard paths to test locations, so that the run does not touch the
        // user's own files. It has to come before the first fixture is made.
        QStandardPaths::setTestModeEnabled(true);
        MapView::setTilesDisabledForRun(true); // no tile server is ever asked
    }

    void init()
    {
        // A new fixture for every row, launched by the test itself rather than here. That leaves
        // room to store a preference first, as the tests of the region listing do.
        m_fixture = std::make_unique<testsupport::AppFixture>();
        QVERIFY(m_fixture->isListening());
        // The expected lists count on the whole feed, so the magnitude filter must not hold any of
        // its 4.5s back.
        PreferencesController::setPreferenceMagnitudeFilter(false);
        m_fixture->setAnswer(HttpResponse::ok(feed()));
    }

    void cleanup() { m_fixture.reset(); }

    // Each row is a box, a point and whether the point lies in it. A box whose west is greater
    // than its east crosses the antimeridian: 174 to -174 means the 12 degrees around 180, not the
    // 348 degrees on the other side.
    void boundsHoldTheirPoints_data()
    {
        QTest::addColumn<double>("south");
        QTest::addColumn<double>("north");
        QTest::addColumn<double>("west");
        QTest::addColumn<double>("east");
        QTest::addColumn<bool>("allLongitudes");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<bool>("inside");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("Chile: inside")
            << -40.0 << -25.0 << -80.0 << -65.0 << false << -30.0 << -72.0 << true;
        QTest::newRow("Chile: too far north")
            << -40.0 << -25.0 << -80.0 << -65.0 << false << -20.0 << -72.0 << false;
        QTest::newRow("Chile: too far east")
            << -40.0 << -25.0 << -80.0 << -65.0 << false << -30.0 << -60.0 << false;
        // Edges belong to the box: the point sits exactly on the north and the west edge.
        QTest::newRow("on the edges")
            << -40.0 << -25.0 << -80.0 << -65.0 << false << -25.0 << -80.0 << true;
        QTest::newRow("antimeridian: west of it")
            << -25.0 << -13.0 << 174.0 << -174.0 << false << -17.8 << 178.1 << true;
        QTest::newRow("antimeridian: east of it")
            << -25.0 << -13.0 << 174.0 << -174.0 << false << -20.0 << -175.2 << true;
        QTest::newRow("antimeridian: on it")
            << -25.0 << -13.0 << 174.0 << -174.0 << false << -20.0 << 180.0 << true;
        QTest::newRow("antimeridian: not the rest of the world")
            << -25.0 << -13.0 << 174.0 << -174.0 << false << -20.0 << 0.0 << false;
        // Only 0.1 degrees west of the edge at 174, so a test that widened the box when it wraps
        // would show here.
        QTest::newRow("antimeridian: not just outside")
            << -25.0 << -13.0 << 174.0 << -174.0 << false << -20.0 << 173.9 << false;
        // Longitudes count modulo 360: 184.8 - 360 = -175.2, which is Tonga's and lies between 180
        // and -174. In the next row 288 - 360 = -72 does the same for Chile.
        QTest::newRow("a longitude past 180")
            << -25.0 << -13.0 << 174.0 << -174.0 << false << -20.0 << 184.8 << true;
        QTest::newRow("Chile, its longitude given from 0 to 360")
            << -40.0 << -25.0 << -80.0 << -65.0 << false << -30.0 << 288.0 << true;
        // West and east are both 0 here, so the flag alone must let 123 in. The latitude still
        // counts, as the row after it shows with 20 against a north edge of 10.
        QTest::newRow("every longitude")
            << -10.0 << 10.0 << 0.0 << 0.0 << true << 5.0 << 123.0 << true;
        QTest::newRow("every longitude, not every latitude")
            << -10.0 << 10.0 << 0.0 << 0.0 << true << 20.0 << 123.0 << false;
        QTest::newRow("up to the pole")
            << 60.0 << 90.0 << -180.0 << 180.0 << true << 86.5 << 20.0 << true;
        // A latitude that is not a number lies in no box, not even in one that covers the whole
        // globe.
        QTest::newRow("no coordinate")
            << -90.0 << 90.0 << -180.0 << 180.0 << true << nan << 0.0 << false;
    }

    void boundsHoldTheirPoints()
    {
        QFETCH(double, south);
        QFETCH(double, north);
        QFETCH(double, west);
        QFETCH(double, east);
        QFETCH(bool, allLongitudes);
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(bool, inside);
        const GeoBounds bounds{south, north, west, east, allLongitudes};
        QCOMPARE(boundsContain(bounds, latitude, longitude), inside);
        auto r = std::make_shared<TremlaDetails>();
        r->setLatitude(latitude);
        r->setLongitude(longitude);
        // The same record is passed twice and both copies must stay: the filter goes by position
        // alone and does not merge duplicates.
        QCOMPARE(filterRecordsInBounds({r, r}, bounds).size(), inside ? size_t(2) : size_t(0));
    }

    void mapsBoundsAcrossTheAntimeridian()
    {
        // The map's own edges, as the list reads them: a view across the antimeridian has its
        // west edge east of its east edge.
        MapView view;
        view.resize(600, 400);
        // Spans of 12 degrees around -19, 180 reach from -25 to -13 and from 174 to -174. The
        // widget is wider than it is tall and may show more longitude than asked, so the checks
        // below allow the edges up to 10 degrees from the antimeridian.
        view.setRegion(-19.0, 180.0, 12.0, 12.0);
        const MapView::Bounds b = view.visibleBounds();
        QVERIFY(!b.allLongitudes);
        QVERIFY2(b.west > 170.0 && b.east < -170.0,
                 qPrintable(QStringLiteral("%1 %2").arg(b.west).arg(b.east)));
        QVERIFY(b.south < -25.0 && b.north > -13.0);
        view.showWholeWorld();
        QVERIFY(view.visibleBounds().allLongitudes);
        // The whole world reaches to the poles, past the latitude the map itself can draw.
        // Otherwise the earthquake at 86.5 would drop out of the list on a fully zoomed-out map.
        QCOMPARE(view.visibleBounds().north, 90.0);
        QCOMPARE(view.visibleBounds().south, -90.0);
    }

    // Three ways to open an earthquake from its pin, each with another record, so that a fixed or
    // leftover selection cannot pass for the right one.
    void pinLeadsToTheRowAndTheDetailWindow_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("id");
        QTest::newRow("double-click") << "double-click"
                                      << "chile2";
        QTest::newRow("Return on the selected pin") << "return"
                                                    << "japan1";
        QTest::newRow("the callout's Details link") << "details"
                                                    << "iceland1";
    }

    void pinLeadsToTheRowAndTheDetailWindow()
    {
        QFETCH(QString, how);
        QFETCH(QString, id);
        openMap();
        MapView* view = map()->mapView();
        // Brings every one of the three pins into the view, so that the computed click positions
        // fall inside the widget.
        view->showWholeWorld();
        const auto& shown = *app()->filteredEarthquakes();
        const auto it = std::find_if(shown.begin(), shown.end(),
                                     [&id](const RecordPtr& r) { return r->eventID() == id; });
        QVERIFY(it != shown.end());
        // The index in the filtered list is also the expected table row, since the table shows
        // that list in its order. For japan1, fifth in the feed, it is 4.
        const int row = static_cast<int>(it - shown.begin());
        // The record must not be selected yet and no detail window may be open, or the checks at
        // the end could pass without the pin having done anything.
        QVERIFY(app()->selectedRecord() != *it);
        QVERIFY(!app()->infoController() || !app()->infoController()->window()->isVisible());

        // The pin of the record, by its place on the map.
        const QPoint at = view->pointForCoordinate((*it)->latitude(), (*it)->longitude()).toPoint();
        if (how == QLatin1String("double-click")) {
            QTest::mouseDClick(view, Qt::LeftButton, {}, at);
        } else {
            // The single click comes first for both remaining ways: it selects the pin, which
            // Return acts on, and opens the callout, whose Details rectangle is only asked for
            // after that.
            QTest::mouseClick(view, Qt::LeftButton, {}, at);
            QVERIFY(view->selectedPinIndex() >= 0);
            QVERIFY(!app()->infoController()); // a click opens the callout, nothing more
            if (how == QLatin1String("details")) {
                QTest::mouseClick(view, Qt::LeftButton, {},
                                  view->calloutDetailsRect().center().toPoint());
            } else {
                view->setFocus();
                QTest::keyClick(view, Qt::Key_Return);
            }
        }
        // Compares the shared pointers: table and detail window have to hold the very record of
        // the list, not an equal copy.
        QCOMPARE(app()->selectedRecord(), *it);
        QCOMPARE(app()->tableView()->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(app()->tableView()->selectionModel()->selectedRows().first().row(), row);
        QVERIFY(app()->infoController());
        QVERIFY(app()->infoController()->window()->isVisible());
        QCOMPARE(app()->infoController()->shake(), *it);
    }

    void regionListingCheckAndItsStoredValue()
    {
        openMap();
        QAction* check = map()->regionListingAction();
        QVERIFY(check);
        QVERIFY(check->isCheckable());
        QVERIFY(!check->isChecked()); // off on a first run
        QVERIFY(map()->toolBar()->actions().contains(check));
        // Opening the map must not write the default. A missing value and a stored false both read
        // as false, so only hasStoredValue() tells a first run from a choice.
        QVERIFY(!platform::UserDefaults::standard().hasStoredValue(
            TremlaMapController::listMapRegionKey));
        QCOMPARE(countLine(), QStringLiteral("8 earthquakes found"));

        // trigger() acts like a click by the user: it flips the check and emits triggered(), which
        // setChecked() would not do.
        check->trigger();
        QVERIFY(
            platform::UserDefaults::standard().boolForKey(TremlaMapController::listMapRegionKey));
        check->trigger();
        // Switching off stores an explicit false instead of removing the value, which is why
        // presence and content are checked apart.
        QVERIFY(platform::UserDefaults::standard().hasStoredValue(
            TremlaMapController::listMapRegionKey));
        QVERIFY(
            !platform::UserDefaults::standard().boolForKey(TremlaMapController::listMapRegionKey));
        QCOMPARE(countLine(), QStringLiteral("8 earthquakes found"));
        QCOMPARE(app()->filteredEarthquakes()->size(), size_t(8));
    }

    // Each row gives a map centre, a span in degrees, a search text and what the list and its
    // count line must then show. Chile's view, 10 degrees around -32, reaches at least from -37 to
    // -27 and so holds both -30 and -35.5.
    void listFollowsTheMapsView_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<double>("delta");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("countLine");
        QTest::newRow("the whole world")
            << 0.0 << 0.0 << 360.0 << QString()
            << QStringList{"fiji1",  "tonga1",   "chile1",  "chile2",
                           "japan1", "iceland1", "alaska1", "svalbard1"}
            << "8 earthquakes found in the map's view";
        QTest::newRow("Chile") << -32.0 << -72.0 << 10.0 << QString()
                               << QStringList{"chile1", "chile2"}
                               << "2 earthquakes found in the map's view";
        QTest::newRow("across the antimeridian")
            << -19.0 << 180.0 << 12.0 << QString() << QStringList{"fiji1", "tonga1"}
            << "2 earthquakes found in the map's view";
        // Search and view narrow the list together: the view leaves two earthquakes, and "central"
        // matches only "Central Chile", whatever the case. The count line turns to the singular.
        QTest::newRow("the search on top")
            << -32.0 << -72.0 << 10.0 << "central" << QStringList{"chile2"}
            << "1 earthquake found in the map's view";
        QTest::newRow("open sea") << 0.0 << -30.0 << 4.0 << QString() << QStringList{}
                                  << "0 earthquakes found in the map's view";
    }

    void listFollowsTheMapsView()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(double, delta);
        QFETCH(QString, search);
        QFETCH(QStringList, ids);
        QFETCH(QString, countLine);
        // Stored before the launch, as an earlier run would have left it. The map must then open
        // with the check already on.
        platform::UserDefaults::standard().setBool(true, TremlaMapController::listMapRegionKey);
        openMap();
        QVERIFY(map()->regionListingAction()->isChecked());
        app()->searchField()->setText(search);
        map()->setCenterAndDelta({latitude, longitude}, delta);
        // The list follows within a few moments.
        QTRY_COMPARE(idsOf(*app()->filteredEarthquakes()), ids);
        // The fetched variable hides the member function of the same name, hence the this.
        QCOMPARE(this->countLine(), countLine);
        QCOMPARE(app()->tableView()->model()->rowCount(), ids.size());
        // The map keeps every pin of the search, also outside its view.
        QCOMPARE(map()->mapView()->pins().size(), search.isEmpty() ? std::size(quakes) : size_t(1));
    }

    void listFollowsAPanningMapAFewTimesASecond()
    {
        platform::UserDefaults::standard().setBool(true, TremlaMapController::listMapRegionKey);
        openMap();
        map()->setCenterAndDelta({-32.0, -72.0}, 10.0);
        QTRY_COMPARE(idsOf(*app()->filteredEarthquakes()), (QStringList{"chile1", "chile2"}));
        // Created only after the list has settled on Chile, so that the signals of the opening and
        // of the first move are not counted.
        QSignalSpy changes(map(), &TremlaMapController::visibleRegionChanged);
        // Forty small moves in a row: the list is cut again a few times, not forty.
        for (int i = 0; i < 40; ++i) {
            // The loop does not return to the event loop, so all forty moves are pending together.
            // Exactly one signal may follow, and only once wait() lets events run.
            map()->mapView()->panBy(QPointF(0.0, -3.0));
        }
        QVERIFY(changes.wait(2000));
        QCOMPARE(changes.count(), 1);
        // Northwards out of Chile: the southern one leaves first.
        map()->mapView()->panBy(QPointF(0.0, -400.0));
        // The second move gets its own signal, which shows that reporting goes on after moves were
        // merged. The list is then polled, as it may follow a little after the signal.
        QVERIFY(changes.wait(2000));
        QTRY_COMPARE(idsOf(*app()->filteredEarthquakes()), QStringList{});
        QCOMPARE(countLine(), QStringLiteral("0 earthquakes found in the map's view"));
    }

    void closingTheMapOrTheCheckListsEverythingAgain_data()
    {
        QTest::addColumn<bool>("byClosing");
        QTest::newRow("the map closed") << true;
        QTest::newRow("the check off") << false;
    }

    // Both ways end the narrowing at once: the full list is compared directly after the call,
    // without waiting as for a map move.
    void closingTheMapOrTheCheckListsEverythingAgain()
    {
        QFETCH(bool, byClosing);
        platform::UserDefaults::standard().setBool(true, TremlaMapController::listMapRegionKey);
        openMap();
        map()->setCenterAndDelta({-32.0, -72.0}, 10.0);
        QTRY_COMPARE(app()->filteredEarthquakes()->size(), size_t(2));
        if (byClosing) {
            map()->close();
        } else {
            map()->regionListingAction()->trigger();
        }
        QCOMPARE(app()->filteredEarthquakes()->size(), std::size(quakes));
        QCOMPARE(countLine(), QStringLiteral("8 earthquakes found"));
        if (byClosing) {
            // Opened again, it lists its view once more.
            app()->showMap();
            // The third download is the reload of the second opening, after those of the launch
            // and the first opening. The view is then set again, so the result does not depend on
            // where a reopened map looks.
            m_fixture->waitForDownloads(3);
            map()->setCenterAndDelta({-32.0, -72.0}, 10.0);
            QTRY_COMPARE(app()->filteredEarthquakes()->size(), size_t(2));
        }
    }

    void sortingWhileListingTheRegionKeepsTheOrder()
    {
        platform::UserDefaults::standard().setBool(true, TremlaMapController::listMapRegionKey);
        openMap();
        map()->setCenterAndDelta({-32.0, -72.0}, 10.0);
        QTRY_COMPARE(idsOf(*app()->filteredEarthquakes()), (QStringList{"chile1", "chile2"}));
        // A click on the place column: alphabetical, "Central Chile" first.
        app()->tableView()->horizontalHeader()->setSortIndicator(2, Qt::AscendingOrder);
        // Column 2 must have become the first sort key. The comparison after it turns the
        // newest-first pair round, as "Central Chile" sorts before "Off the coast of Chile".
        QCOMPARE(app()->sortDescriptors().first().key, QStringLiteral("placeDescription"));
        QCOMPARE(idsOf(*app()->filteredEarthquakes()), (QStringList{"chile2", "chile1"}));
        // The next cut, after the map moved a little, keeps the new order.
        map()->mapView()->panBy(QPointF(1.0, 0.0));
        // The spy may be connected after the pan, because the signal comes later from the event
        // loop.
        QSignalSpy changes(map(), &TremlaMapController::visibleRegionChanged);
        QVERIFY(changes.wait(2000));
        QCOMPARE(idsOf(*app()->filteredEarthquakes()), (QStringList{"chile2", "chile1"}));
    }

    void aboutPanelCreditsTheMapsSources()
    {
        m_fixture->launch();
        app()->showAboutPanel();
        QDialog* panel = app()->aboutPanel();
        QVERIFY(panel);
        QStringList texts;
        // Collects labels at any depth and joins their texts, so the credits may move between
        // labels without breaking the test.
        for (const QLabel* label : panel->findChildren<QLabel*>()) {
            texts << label->text();
        }
        const QString all = texts.join(QLatin1Char('\n'));
        QVERIFY2(all.contains(QStringLiteral("Made with Natural Earth")), qPrintable(all));
        QVERIFY(all.contains(QStringLiteral("© OpenStreetMap contributors")));
        QVERIFY(all.contains(QStringLiteral("Plate boundaries: P. Bird (2003), PB2002; conversion "
                                            "H. Ahlenius, Nordpil (ODC-By 1.0)")));
        // Beside the credits there were already.
        QVERIFY(all.contains(QStringLiteral("timezone-boundary-builder")));
        QVERIFY(all.contains(QStringLiteral("U.S. Geological Survey")));
        app()->closeAboutPanel();
    }

    // A box drawn on the map with Shift and a drag is where a search of past earthquakes
    // looks: the form opens with its edges.
    void aBoxOnTheMapFillsTheSearchForm()
    {
        openMap();
        MapView* view = map()->mapView();
        view->setRegion(40.0, -100.0, 40.0, 40.0);
        // The drag runs from the top left to the bottom right. The start point therefore gives the
        // north and west edges, the end point the south and east ones. Both are converted before
        // the drag, while the view is known to be unchanged.
        const QPoint from(300, 200);
        const QPoint to(600, 400);
        const platform::Coordinate2D a = view->coordinateForPoint(from);
        const platform::Coordinate2D b = view->coordinateForPoint(to);
        QVERIFY(!app()->catalogSearchWindow());
        QTest::mousePress(view, Qt::LeftButton, Qt::ShiftModifier, from);
        // Built by hand because QTest::mouseMove() takes neither buttons nor modifiers, and the
        // drag needs the left button and Shift held throughout. sendEvent() delivers it at once,
        // before the release.
        QMouseEvent move(QEvent::MouseMove, QPointF(to), view->mapToGlobal(QPointF(to)),
                         Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
        QApplication::sendEvent(view, &move);
        QTest::mouseRelease(view, Qt::LeftButton, Qt::ShiftModifier, to);

        CatalogSearchWindow* form = app()->catalogSearchWindow();
        QVERIFY(form);
        QVERIFY(form->isVisible());
        QCOMPARE(form->where()->currentIndex(), int(CatalogSearchWindow::Where::Box));
        // The form keeps four decimals of a degree.
        QCOMPARE(form->south()->value(), std::round(b.latitude * 1e4) / 1e4);
        QCOMPARE(form->north()->value(), std::round(a.latitude * 1e4) / 1e4);
        QCOMPARE(form->west()->value(), std::round(a.longitude * 1e4) / 1e4);
        QCOMPARE(form->east()->value(), std::round(b.longitude * 1e4) / 1e4);
        const catalog::CatalogQuery query = form->query();
        // The edges in the fields are not enough: the query built from the form has to carry a box
        // as well.
        QVERIFY(query.box);
    }
};

QTEST_MAIN(TestMapExploration)
#include "tst_MapExploration.moc"
