/*
 * Checks that columns, sorting and window places come back at the next launch, and that stored
 * values which cannot be used are dropped or corrected. A launch is played by constructing a
 * delegate: the first one lives in an inner block, restart() then has the settings read again from
 * the file, and a second delegate is compared with what was left. The tests of bad values write
 * the raw setting themselves before restart(). All of them go through the shared
 * UserDefaults::standard(), so the order of writing, restarting and constructing matters. The last
 * test needs no windows and calls the placement function with made-up screens.
 */
#include "app/EarthquakeTableModel.h"
#include "app/ListLayout.h"
#include "app/TremlaAppDelegate.h"
#include "detail/TremlaInfoController.h"
#include "map/TremlaMapController.h"
#include "platform/UserDefaults.h"
#include "widgets/WindowGeometry.h"

#include "AppFixture.h"

#include <QHeaderView>
#include <QMainWindow>
#include <QScreen>
#include <QTableView>
#include <QtTest>

namespace {

// The layout of an untouched list, and the expected result wherever a stored one is refused. Its
// order is also that of the logical indexes used below: 0 time, 1 magnitude, 2 place, 4 depth.
const QString defaultColumns =
    QStringLiteral("time:160,magnitude:90,placeDescription,distanceFromHere:110,depth:90");

// The header as the keeper writes it, in the order shown; the stretched place column has no
// width of its own.
QString layoutText(const QHeaderView* header)
{
    QStringList entries;
    for (int visual = 0; visual < header->count(); ++visual) {
        // Position and column differ once a section was moved: with depth dragged to the front,
        // visual 0 is logical 4. Identifiers, widths and modes all go by the logical index.
        const int logical = header->logicalIndex(visual);
        if (header->isSectionHidden(logical)) {
            continue; // what the list shows
        }
        const QString id = EarthquakeTableModel::columnIdentifiers().value(logical);
        entries << (header->sectionResizeMode(logical) == QHeaderView::Stretch
                        ? id
                        : QStringLiteral("%1:%2").arg(id).arg(header->sectionSize(logical)));
    }
    return entries.join(QLatin1Char(','));
}

// Finds the keeper among the window's child objects, so the tests need not repeat its key. Without
// a keeper the key is empty, which placeWindow() refuses.
QString storedGeometryKey(QWidget* window)
{
    const auto* keeper = window->findChild<platform::WindowGeometryKeeper*>();
    return keeper ? keeper->key() : QString();
}

// Moves and resizes a shown window as the user would, and waits until it is stored.
void placeWindow(QWidget* window, const QRect& geometry)
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QString key = storedGeometryKey(window);
    QVERIFY(!key.isEmpty());
    // Showing the window may have stored a place already. With the key removed, a value found
    // below can only have been written after this point.
    platform::UserDefaults::standard().removeObjectForKey(key);
    window->setGeometry(geometry);
    // The window system may apply the geometry later, and storing may lag behind it, so both are
    // polled. That the stored value is the right one is seen only at the next launch.
    QTRY_COMPARE(window->geometry(), geometry);
    QTRY_VERIFY(platform::UserDefaults::standard().hasStoredValue(key));
}

// Shows a window as the next launch does and waits until it stands where it was left.
void expectPlaced(QWidget* window, const QRect& geometry)
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_COMPARE(window->geometry(), geometry);
}

// An earthquake with just an identifier, a place and a time, enough for the detail window and its
// map to have a subject.
RecordPtr someRecord()
{
    auto record = std::make_shared<TremlaDetails>();
    record->setEventID(QStringLiteral("us1"));
    record->setPlaceDescription(QStringLiteral("Somewhere"));
    record->setTime(platform::Date::fromSecondsSince1970(1.7e9));
    return record;
}

} // namespace

class TestWindowRestore final : public QObject
{
    Q_OBJECT

    // Of the fixture only the settings home, the alerts and the network manager: each test
    // makes its controllers itself, one run after another.
    std::unique_ptr<testsupport::AppFixture> m_fixture;

    // What the next launch reads: the settings file as written, read afresh.
    void restart()
    {
        // Written out first, since changes still held in memory would be missing when the file is
        // read again. Call this after the first delegate is gone, so that whatever it stores on
        // its way out is included.
        QVERIFY(platform::UserDefaults::standard().synchronize());
        m_fixture->useSettingsFile(m_fixture->settingsFile());
    }

private slots:
    void init() { m_fixture = std::make_unique<testsupport::AppFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void everyStoredItemComesBackAtTheNextLaunch()
    {
        // Four different rectangles, so that a window restored from another window's key is
        // noticed.
        const QRect mainGeometry(40, 50, 700, 460);
        const QRect detailGeometry(100, 80, 640, 470);
        const QRect mapGeometry(120, 90, 520, 360);
        const QRect detailMapGeometry(60, 70, 500, 380);
        {
            // The end of this block is the end of the first run: the detail controller goes first,
            // then the delegate.
            TremlaAppDelegate app(m_fixture->network());
            QCOMPARE(layoutText(app.tableView()->horizontalHeader()), defaultColumns);
            placeWindow(app.window(), mainGeometry);

            QHeaderView* header = app.tableView()->horizontalHeader();
            header->resizeSection(0, 210); // time
            header->resizeSection(4, 120); // depth
            // Stored as each change happens, not only at the end.
            QCOMPARE(platform::UserDefaults::standard()
                         .valueForKey(ListLayoutKeeper::columnsKey)
                         .toString()
                         .section(QLatin1Char(','), 0, 1),
                     QStringLiteral("time:210,magnitude:90"));
            // moveSection() counts in visual positions, so depth is looked up by its logical index
            // 4 first. The order becomes depth, time, magnitude, place, distance.
            header->moveSection(header->visualIndex(4), 0);
            // Two header clicks: magnitude ascending, then place descending before it.
            header->setSortIndicator(1, Qt::AscendingOrder);
            // Each newly chosen column goes to the front and the earlier ones stay as
            // tie-breakers: time:desc becomes magnitude:asc,time:desc and then
            // placeDescription:desc,magnitude:asc,time:desc.
            header->setSortIndicator(2, Qt::DescendingOrder);
            QCOMPARE(ListLayoutKeeper::sortDescriptorsText(app.sortDescriptors()),
                     QStringLiteral("placeDescription:desc,magnitude:asc,time:desc"));

            app.showMap();
            placeWindow(app.tremlaMapController()->window(), mapGeometry);

            TremlaInfoController detail(&m_fixture->network());
            detail.setShakeDetails(someRecord());
            placeWindow(detail.window(), detailGeometry);
            detail.showMap();
            placeWindow(detail.earthquakeMapController()->window(), detailMapGeometry);
        }
        restart();

        TremlaAppDelegate app(m_fixture->network());
        expectPlaced(app.window(), mainGeometry);
        const QHeaderView* header = app.tableView()->horizontalHeader();
        QCOMPARE(layoutText(header), QStringLiteral("depth:120,time:210,magnitude:90,"
                                                    "placeDescription,distanceFromHere:110"));
        QCOMPARE(ListLayoutKeeper::sortDescriptorsText(app.sortDescriptors()),
                 QStringLiteral("placeDescription:desc,magnitude:asc,time:desc"));
        // The header's arrow has to show the first sort key, here the place column.
        QCOMPARE(header->sortIndicatorSection(), 2);
        QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);

        app.showMap();
        expectPlaced(app.tremlaMapController()->window(), mapGeometry);
        TremlaInfoController detail(&m_fixture->network());
        // Checked before a record is set: the place of the window must not depend on what it
        // shows.
        expectPlaced(detail.window(), detailGeometry);
        detail.setShakeDetails(someRecord());
        detail.showMap();
        expectPlaced(detail.earthquakeMapController()->window(), detailMapGeometry);
    }

    // The stored value is a QVariant because a settings file can hold something other than text.
    // An unreadable entry costs the whole layout, while an unknown column or a width out of range
    // costs only itself.
    void storedColumnsThatCannotBeUsed_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("layout");
        // Columns that the stored text leaves out follow the named ones in their default order and
        // width; the rows using this name only depth and time.
        const QString rest = QStringLiteral("magnitude:90,placeDescription,distanceFromHere:110");
        QTest::newRow("not our format") << QVariant("garbage") << defaultColumns;
        // If the entries were taken one by one, depth would stand first; the default order shows
        // that it was not moved.
        QTest::newRow("a width that is no number")
            << QVariant("depth:wide,time:160") << defaultColumns;
        // Neither 100 nor 120 wins: depth keeps its default width of 90 and its place at the end.
        QTest::newRow("a column twice") << QVariant("depth:100,depth:120") << defaultColumns;
        QTest::newRow("nothing") << QVariant("") << defaultColumns;
        QTest::newRow("not text") << QVariant(42) << defaultColumns;
        // -5 and 999999 are replaced by the defaults 90 and 160, yet depth still comes before
        // time.
        QTest::newRow("widths out of range keep the default, the order stays")
            << QVariant("depth:-5,time:999999") << "depth:90,time:160," + rest;
        QTest::newRow("a column this version does not have")
            << QVariant("depth:120,tz:50,time:200") << "depth:120,time:200," + rest;
        // A list counts as the same entries joined by commas, so this gives what
        // "depth:120,time:200" would.
        QTest::newRow("a list, as a hand-edited file gives it")
            << QVariant(QStringList{"depth:120", "time:200"}) << "depth:120,time:200," + rest;
    }
    void storedColumnsThatCannotBeUsed()
    {
        QFETCH(QVariant, stored);
        platform::UserDefaults::standard().setValue(stored, ListLayoutKeeper::columnsKey);
        restart();
        TremlaAppDelegate app(m_fixture->network());
        QTEST(layoutText(app.tableView()->horizontalHeader()), "layout");
    }

    // "indicator" is the logical column of the first sort key. A refused text gives time:desc,
    // hence 0 and not ascending in those rows.
    void storedSortThatCannotBeUsed_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("sort");
        QTest::addColumn<int>("indicator");
        QTest::addColumn<bool>("ascending");
        QTest::newRow("a direction of its own")
            << QVariant("magnitude:sideways") << "time:desc" << 0 << false;
        QTest::newRow("no direction") << QVariant("magnitude") << "time:desc" << 0 << false;
        QTest::newRow("no such column") << QVariant("nosuch:asc") << "time:desc" << 0 << false;
        QTest::newRow("a property that is no column")
            << QVariant("latitude:asc") << "time:desc" << 0 << false;
        // The two directions contradict each other, and neither is used.
        QTest::newRow("a key twice")
            << QVariant("magnitude:asc,magnitude:desc") << "time:desc" << 0 << false;
        QTest::newRow("empty entries") << QVariant(",,") << "time:desc" << 0 << false;
        QTest::newRow("nothing") << QVariant("") << "time:desc" << 0 << false;
        // The one row that is accepted. Without it the test would also pass if the stored sort
        // were never read.
        QTest::newRow("readable, with a tie-breaker")
            << QVariant("depth:asc,time:desc") << "depth:asc,time:desc" << 4 << true;
    }
    void storedSortThatCannotBeUsed()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, indicator);
        QFETCH(bool, ascending);
        platform::UserDefaults::standard().setValue(stored, ListLayoutKeeper::sortKey);
        restart();
        TremlaAppDelegate app(m_fixture->network());
        QTEST(ListLayoutKeeper::sortDescriptorsText(app.sortDescriptors()), "sort");
        const QHeaderView* header = app.tableView()->horizontalHeader();
        QCOMPARE(header->sortIndicatorSection(), indicator);
        QCOMPARE(header->sortIndicatorOrder(),
                 ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    }

    // "asMade" is true where the text is refused and the window looks as if nothing had been
    // stored. It is false where the numbers are readable but the place has to be fitted to the
    // screen.
    void storedGeometryThatCannotBeUsed_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("asMade");
        QTest::newRow("three numbers") << QVariant("10,20,300") << true;
        QTest::newRow("a letter for a digit") << QVariant("10,20,3OO,400") << true;
        QTest::newRow("no width") << QVariant("10,20,0,400") << true;
        QTest::newRow("a negative height") << QVariant("10,20,300,-4") << true;
        // The height does not fit a 32-bit int, whose largest value is 2147483647, so the text is
        // refused rather than cut down to the screen.
        QTest::newRow("beyond any screen") << QVariant("10,20,300,99999999999") << true;
        // A fifth entry is allowed, but "maximized" is the one the tests see written.
        QTest::newRow("a state we do not write") << QVariant("10,20,300,400,minimized") << true;
        QTest::newRow("nothing") << QVariant("") << true;
        QTest::newRow("not text") << QVariant(7) << true;
        QTest::newRow("off every screen") << QVariant("30000,-30000,500,400") << false;
        QTest::newRow("larger than the screen") << QVariant("0,0,30000,30000") << false;
    }
    void storedGeometryThatCannotBeUsed()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, asMade);
        QRect made;
        QString key;
        {
            // This run only tells the geometry a window gets with nothing stored, and the key to
            // write to.
            TremlaAppDelegate app(m_fixture->network());
            made = app.window()->geometry();
            key = storedGeometryKey(app.window());
        }
        // Written after the block, so that it replaces anything the first delegate stored before
        // it went.
        platform::UserDefaults::standard().setValue(stored, key);
        restart();
        TremlaAppDelegate app(m_fixture->network());
        // Read without showing the window, so the place must already be set when the delegate has
        // been constructed.
        const QRect geometry = app.window()->geometry();
        if (asMade) {
            QCOMPARE(geometry, made);
        } else {
            QVERIFY2(app.window()->screen()->availableGeometry().contains(geometry),
                     qPrintable(QStringLiteral("%1,%2 %3x%4")
                                    .arg(geometry.x())
                                    .arg(geometry.y())
                                    .arg(geometry.width())
                                    .arg(geometry.height())));
        }
    }

    // A maximised window is stored as its normal rectangle plus a ",maximized" mark. The rectangle
    // must not be overwritten by the maximised size, or there would be nothing to go back to.
    void maximizedWindowComesBackMaximized()
    {
        {
            TremlaAppDelegate app(m_fixture->network());
            const QRect normal(40, 50, 700, 460);
            placeWindow(app.window(), normal);
            const QString key = storedGeometryKey(app.window());
            const QString stored = platform::UserDefaults::standard().valueForKey(key).toString();
            app.window()->showMaximized();
            QTRY_VERIFY(platform::UserDefaults::standard().valueForKey(key).toString().endsWith(
                QLatin1String(",maximized")));
            // The maximised window has its new size, and the user closes it so.
            QTRY_VERIFY(app.window()->geometry() != normal);
            // Lets events still waiting from the resize reach the window before it closes, as they
            // could be what overwrites the normal size.
            QCoreApplication::processEvents();
            app.window()->close();
            QCOMPARE(platform::UserDefaults::standard().valueForKey(key).toString(),
                     stored + QStringLiteral(",maximized"));
        }
        restart();
        TremlaAppDelegate app(m_fixture->network());
        QVERIFY(app.window()->windowState() & Qt::WindowMaximized);
        // Leaving the maximised state gives back the size the user had before.
        app.window()->show();
        app.window()->showNormal();
        QTRY_COMPARE(app.window()->geometry(), QRect(40, 50, 700, 460));
    }

    // The header's own minimum is a width the user can give a column, and it is kept.
    void aColumnAtTheMinimumWidthComesBackAtIt()
    {
        // Declared outside the block because it is compared after the first header is gone. It is
        // asked from the header, since the minimum depends on the style in use.
        int minimum = 0;
        {
            TremlaAppDelegate app(m_fixture->network());
            QHeaderView* header = app.tableView()->horizontalHeader();
            minimum = header->minimumSectionSize();
            QVERIFY(minimum > 0);
            header->resizeSection(4, minimum); // depth
            // Makes sure that the column really took this width before its return is tested.
            QCOMPARE(header->sectionSize(4), minimum);
        }
        restart();
        TremlaAppDelegate app(m_fixture->network());
        QCOMPARE(app.tableView()->horizontalHeader()->sectionSize(4), minimum);
    }

    // Screens are passed in as plain rectangles, so arrangements the test machine does not have
    // can be tried. The right screen starts at x 1920 and is 1024 high, 56 less than the left one.
    void placementWithinScreens_data()
    {
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<QRect>("stored");
        QTest::addColumn<QRect>("placed");
        const QRect left(0, 0, 1920, 1080);
        const QRect right(1920, 0, 1280, 1024);
        QTest::newRow("on the second screen")
            << QList<QRect>{left, right} << QRect(2000, 100, 800, 600)
            << QRect(2000, 100, 800, 600);
        // Moved only as far as needed: the right edge goes to 1920, so x is 1920 - 800 = 1120,
        // while y and the size stay.
        QTest::newRow("the second screen is gone")
            << QList<QRect>{left} << QRect(2000, 100, 800, 600) << QRect(1120, 100, 800, 600);
        // From 1500 to 2300 it covers 420 of the left screen and 380 of the right, so the left one
        // takes it whole.
        QTest::newRow("across both, mostly the first")
            << QList<QRect>{left, right} << QRect(1500, 100, 800, 600)
            << QRect(1120, 100, 800, 600);
        QTest::newRow("title bar above the top")
            << QList<QRect>{left} << QRect(100, -50, 800, 600) << QRect(100, 0, 800, 600);
        // Only 20 of its width lie on the left screen, so the right one is chosen and the size is
        // cut to 1280x1024.
        QTest::newRow("larger than its screen")
            << QList<QRect>{left, right} << QRect(1900, 0, 1400, 1400)
            << QRect(1920, 0, 1280, 1024);
        // It touches no screen, and the right one is nearer. x becomes 3200 - 800 = 2400; y cannot
        // stay at 500, as 1100 is below the bottom, and becomes 1024 - 600 = 424.
        QTest::newRow("far beside every screen: the nearest")
            << QList<QRect>{left, right} << QRect(9000, 500, 800, 600)
            << QRect(2400, 424, 800, 600);
    }
    void placementWithinScreens()
    {
        QFETCH(QList<QRect>, screens);
        QFETCH(QRect, stored);
        const auto placed = platform::WindowGeometryKeeper::withinScreens(
            {stored.topLeft(), stored.size(), false}, screens);
        QTEST(QRect(placed.position, placed.size), "placed");
    }
};

QTEST_MAIN(TestWindowRestore)
#include "tst_WindowRestore.moc"
