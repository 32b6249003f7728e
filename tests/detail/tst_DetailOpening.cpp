/*
 * Drives the whole application against a local test server and checks when the list opens the
 * detail window and what that window shows afterwards. init() builds a fixture and a counter of
 * selection notifications; a test then calls launch(), which serves a feed document, starts the
 * application and returns once the first load is done and the main window is active. Expected
 * values are read from shown(), the filtered list in its current order, so they follow the
 * fixture's content, a search or a sort. The last tests change settings or break the download
 * while the window is open and check what is redrawn or closed.
 */
#include "app/EarthquakeTableModel.h"
#include "app/TremlaAppDelegate.h"
#include "detail/TremlaInfoController.h"
#include "feed/TremlaFetcher.h"
#include "map/TremlaMapController.h"
#include "platform/Formatters.h"
#include "platform/Location.h"
#include "preferences/PreferencesController.h"

#include "AppFixture.h"
#include "NotificationCounter.h"
#include "TestEnvironment.h"
#include "TestHttpServer.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QTableView>
#include <QtTest>

using testsupport::HttpResponse;

namespace {
// launch() serves this document unless a test hands over its own. The tests need at least four
// records in it, and one to four that match "Zindah".
const QString fixtureName =
    QStringLiteral("NaseemaO__Leaflet-Earthquakes-dashboard__significant_month.geojson");
const QString feedPath = QStringLiteral("/2.5_day.geojson");

// What a real double-click delivers: press, release, double-click, release.
void doubleClick(QWidget* widget, const QPoint& pos)
{
    // The first press already moves the selection to the row under the pointer, so the view gets
    // the double-click with that row selected.
    QTest::mousePress(widget, Qt::LeftButton, {}, pos);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, pos);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, pos);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, pos);
}
} // namespace

// Opening the detail window from the list, and the list keeping it up to date.
class TestDetailOpening final : public QObject
{
    Q_OBJECT

    std::unique_ptr<testsupport::AppFixture> m_fixture;
    // The open detail window redraws on this notification, so a count of 0 shows that its text
    // came another way.
    std::unique_ptr<testsupport::NotificationCounter> m_selectionChanges;

    TremlaAppDelegate* app() const { return m_fixture->app(); }
    void launch(const QByteArray& document = testsupport::fixture(fixtureName))
    {
        // The route must exist before the start, because the first download begins with the
        // launch. Waiting for one finished load fills shown() before a test reads it.
        m_fixture->routes()[feedPath] = HttpResponse::ok(document);
        m_fixture->launchWithoutWaiting();
        m_fixture->waitForFinished(1);
        app()->window()->show();
        app()->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(app()->window()));
    }

    QTableView* table() const { return app()->tableView(); }
    // Gives a reference to the application's current list. A record to be compared after a sort or
    // a search has to be kept in a variable of its own.
    const RecordList& shown() const { return *app()->filteredEarthquakes(); }

    void selectRow(int row) { table()->selectRow(row); }

    QString shownEventID() const { return app()->infoController()->eventID()->text(); }

    void doubleClickRow(int row)
    {
        // visualRect() answers in viewport coordinates, and an item view takes its mouse events on
        // the viewport, so the click goes there and not to the table.
        const QRect cell = table()->visualRect(table()->model()->index(row, 2));
        QVERIFY(cell.isValid());
        doubleClick(table()->viewport(), cell.center());
    }

private slots:
    void init()
    {
        m_fixture = std::make_unique<testsupport::AppFixture>();
        QVERIFY(m_fixture->isListening());
        m_selectionChanges =
            std::make_unique<testsupport::NotificationCounter>(notifications::ZKVselectionChanged);
    }

    void cleanup()
    {
        // The application goes first, while the counter still exists; the order of the members
        // alone would destroy them the other way round.
        m_fixture.reset();
        m_selectionChanges.reset();
    }

    void doubleClickOnARowOpensThatRecord()
    {
        launch();
        QVERIFY(shown().size() > 3);
        // The controller is made at the first opening, not at launch.
        QVERIFY(!app()->infoController());
        doubleClickRow(2);
        QVERIFY(app()->infoController());
        QCOMPARE(app()->selectedRow(), 2);
        QVERIFY(app()->infoController()->window()->isVisible());
        QCOMPARE(shownEventID(), shown()[2]->eventID());
        // Opening posts nothing; the window draws as it is shown.
        QCOMPARE(m_selectionChanges->count, 0);
    }

    void returnOpensTheSelectedRecord()
    {
        launch();
        selectRow(1);
        table()->setFocus();
        QTest::keyClick(table(), Qt::Key_Return);
        QVERIFY(app()->infoController());
        QCOMPARE(shownEventID(), shown()[1]->eventID());
    }

    void doubleClickOutsideTheRowsDoesNothing_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("column header") << "header";
        QTest::newRow("below the last row") << "below";
    }
    void doubleClickOutsideTheRowsDoesNothing()
    {
        QFETCH(QString, where);
        launch();
        // A few rows leave room below them.
        app()->searchField()->setText(QStringLiteral("Zindah"));
        QVERIFY(!shown().empty());
        QVERIFY(shown().size() < 5);
        // With a valid row selected, a handler that fell back on the selection would open the
        // window, and the last check would fail.
        selectRow(0);
        if (where == QLatin1String("header")) {
            QHeaderView* header = table()->horizontalHeader();
            // Ten pixels in from the section's left edge keeps the point away from the border,
            // where a header takes the mouse for resizing.
            const QPoint inHeader(header->sectionViewportPosition(2) + 10, header->height() / 2);
            doubleClick(header->viewport(), inHeader);
        } else {
            const int lastRow = static_cast<int>(shown().size()) - 1;
            const QRect last = table()->visualRect(table()->model()->index(lastRow, 2));
            // Three row heights under the last row: with rows of 20 pixels and a bottom edge at
            // 59, y is 119. The two checks confirm that the point is inside the viewport and on no
            // row.
            const QPoint below(last.center().x(), last.bottom() + 3 * last.height());
            QVERIFY(below.y() < table()->viewport()->height());
            QVERIFY(!table()->indexAt(below).isValid());
            doubleClick(table()->viewport(), below);
        }
        QVERIFY(!app()->infoController());
    }

    void doubleClickRowsOutsideTheList_data()
    {
        QTest::addColumn<bool>("pastTheEnd");
        QTest::newRow("no row") << false;
        QTest::newRow("the row after the last") << true;
    }
    void doubleClickRowsOutsideTheList()
    {
        QFETCH(bool, pastTheEnd);
        launch();
        selectRow(0);
        // The two nearest rows outside the list: -1 before the first, and size(), one more than
        // the last index. Row 0 afterwards shows that the same call does open a window.
        app()->tableDoubleClickAction(pastTheEnd ? static_cast<int>(shown().size()) : -1);
        QVERIFY(!app()->infoController());
        app()->tableDoubleClickAction(0);
        QVERIFY(app()->infoController());
    }

    void anEmptyListCreatesNoController()
    {
        // With no records, the menu-like call, row 0 (now equal to the size) and the Return key
        // must each stop before a controller is made.
        launch(R"({"type":"FeatureCollection","metadata":{"count":0},"features":[]})");
        QVERIFY(shown().empty());
        app()->showInfoPanel();
        app()->tableDoubleClickAction(0);
        QTest::keyClick(table(), Qt::Key_Return);
        QVERIFY(!app()->infoController());
    }

    void noSelectionCreatesTheControllerButShowsNothing()
    {
        launch();
        // The list has records here, so the controller is made, but without a selected row its
        // window stays closed.
        table()->clearSelection();
        app()->showInfoPanel();
        QVERIFY(app()->infoController());
        QVERIFY(!app()->infoController()->window()->isVisible());
    }

    void theWindowFollowsTheSelection()
    {
        launch();
        selectRow(0);
        selectRow(1);
        // Before the detail window was ever opened nothing is announced.
        QCOMPARE(m_selectionChanges->count, 0);
        doubleClickRow(0);
        QCOMPARE(shownEventID(), shown()[0]->eventID());

        selectRow(3);
        QCOMPARE(m_selectionChanges->count, 1);
        QCOMPARE(app()->infoController()->shake(), shown()[3]);
        QCOMPARE(shownEventID(), shown()[3]->eventID());

        // A search that matches nothing leaves the window blank, still announced.
        const int before = m_selectionChanges->count;
        app()->searchField()->setText(QStringLiteral("no such place anywhere"));
        QVERIFY(m_selectionChanges->count > before);
        QVERIFY(!app()->infoController()->shake());
        QCOMPARE(shownEventID(), QString());
        QCOMPARE(app()->infoController()->magnitude()->text(), QString());
    }

    // The selection stays on its row; a sort brings another record there, and the open
    // window shows that one.
    void aSortHandsTheRecordNowAtTheSelectedRowOver()
    {
        launch();
        doubleClickRow(2);
        const RecordPtr before = shown()[2];
        QCOMPARE(app()->infoController()->shake(), before);
        const int announced = m_selectionChanges->count;

        // Looked up by identifier, so the test does not depend on the order of the columns.
        const int magnitude = static_cast<int>(
            EarthquakeTableModel::columnIdentifiers().indexOf(QStringLiteral("magnitude")));
        app()->tableModel()->sort(magnitude, Qt::AscendingOrder);
        QCOMPARE(app()->selectedRow(), 2);
        QVERIFY(shown()[2] != before);
        QCOMPARE(m_selectionChanges->count, announced + 1);
        QCOMPARE(app()->infoController()->shake(), shown()[2]);
        QCOMPARE(shownEventID(), shown()[2]->eventID());
        QCOMPARE(app()->infoController()->magnitude()->text(),
                 QStringLiteral("M") + platform::magnitudeText(shown()[2]->magnitude()));
    }

    void aSettingsChangeRedrawsTheWarningsWithoutADownload()
    {
        launch();
        const RecordPtr record = shown()[0];
        // The user stands on the epicentre's meridian, 2 degrees of latitude away.
        app()->recalculateDistanceToEarthquakesFrom(
            platform::Location(record->latitude() + 2.0, record->longitude()));
        // Distances are stored in metres. Two degrees of latitude are about 222 km, well inside
        // the bounds.
        const float kilometres = record->distanceFromHere() / 1000.0f;
        QVERIFY(kilometres > 200 && kilometres < 250);
        selectRow(0);
        app()->showInfoPanel();
        TremlaInfoController* info = app()->infoController();
        QVERIFY(!info->distanceWarningImage()->pixmap().isNull());

        const qsizetype requests = m_fixture->server().requests().size();
        // The cast drops the fraction: 222.4 becomes 222, less 1 gives 221, so the epicentre now
        // lies beyond the warning distance.
        PreferencesController::setPreferenceDistanceWarning(static_cast<qint64>(kilometres) - 1);
        // Storing a setting redraws nothing by itself; the post does, and its observers have run
        // when it returns.
        platform::NotificationCenter::defaultCenter().post(
            notifications::ZKVPreferenceChangedNotification, nullptr,
            {{keys::ZKVprefDistanceWarning, PreferencesController::preferenceDistanceWarning()}});
        QVERIFY(info->distanceWarningImage()->pixmap().isNull());
        // A reload would have started inside the post.
        QVERIFY(!app()->fetcher()->reloadInProgress());
        QCOMPARE(m_fixture->server().requests().size(), requests);
        QCOMPARE(m_fixture->finished(), 1);

        // The magnitude warning too is redrawn at once, before the reload it brings finishes.
        const bool strong = !info->shakeImage()->pixmap().isNull();
        // The limit is moved to the side that flips the picture: 10 removes a warning that is
        // shown, 0 brings one that is not.
        PreferencesController::setPreferenceMagnitudeWarning(strong ? 10.0f : 0.0f);
        platform::NotificationCenter::defaultCenter().post(
            notifications::ZKVPreferenceChangedNotification, nullptr,
            {{keys::ZKVprefMagnitudeWarningValue,
              PreferencesController::preferenceMagnitudeWarning()}});
        QCOMPARE(info->shakeImage()->pixmap().isNull(), strong);
        QCOMPARE(m_fixture->finished(), 1);

        QTRY_COMPARE_WITH_TIMEOUT(m_fixture->finished(), 2, 10000);
    }

    void aFailedDownloadClosesTheDetailWindow()
    {
        launch();
        doubleClickRow(0);
        TremlaInfoController* info = app()->infoController();
        info->showMap();
        QVERIFY(info->window()->isVisible());
        QVERIFY(info->earthquakeMapController()->window()->isVisible());
        m_fixture->routes().remove(feedPath);
        testsupport::RefusingPort refusing;
        app()->fetcher()->setBaseUrl(refusing.url().toString());
        // Counting has to start before the reload, or an early failure could be missed.
        auto failures =
            std::make_unique<testsupport::NotificationCounter>(notifications::ZKVfetchError);
        app()->doReload();
        QTRY_COMPARE_WITH_TIMEOUT(failures->count, 1, 10000);
        QVERIFY(!info->window()->isVisible());
        QVERIFY(!info->earthquakeMapController()->window()->isVisible());
        // The windows are hidden, not destroyed: the same controller remains for the next opening.
        QCOMPARE(app()->infoController(), info);
    }
};

QTEST_MAIN(TestDetailOpening)
#include "tst_DetailOpening.moc"
