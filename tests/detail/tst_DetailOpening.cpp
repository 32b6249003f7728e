/*
 * Runs the whole application delegate against a local HTTP server and checks when the detail
 * window opens, which record it shows and how it keeps up with the list. Before each test, init
 * builds the settings, the server and the network manager; the test then calls launch, which
 * serves one feed document and waits until it is loaded and the main window is active. From there
 * a test acts through mouse and key events or direct delegate calls, and reads the outcome from
 * the info controller. Notification counters show whether a step announced a selection, finished a
 * download or failed one.
 */
#include "app/EarthquakeTableModel.h"
#include "app/TremlaAppDelegate.h"
#include "detail/TremlaInfoController.h"
#include "feed/TremlaFetcher.h"
#include "map/TremlaMapController.h"
#include "platform/Formatters.h"
#include "platform/Location.h"
#include "preferences/PreferencesController.h"

#include "NotificationCounter.h"
#include "RecordingPlatform.h"
#include "TestEnvironment.h"
#include "TestHttpServer.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QNetworkAccessManager>
#include <QTableView>
#include <QtTest>

using testsupport::HttpRequest;
using testsupport::HttpResponse;

namespace {
const QString fixtureName =
    QStringLiteral("NaseemaO__Leaflet-Earthquakes-dashboard__significant_month.geojson");
// Key into the route table. It has to equal the path the app requests below the base URL,
// otherwise the server answers 404 and launch never sees a finished download.
const QString feedPath = QStringLiteral("/2.5_day.geojson");

// What a real double-click delivers: press, release, double-click, release.
void doubleClick(QWidget* widget, const QPoint& pos)
{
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

    std::unique_ptr<testsupport::TestHttpServer> m_server;
    // Looked up by the server's handler on every request, so a test can change or remove an answer
    // while the app is running.
    QMap<QString, HttpResponse> m_routes;
    std::unique_ptr<QNetworkAccessManager> m_network;
    std::unique_ptr<TremlaAppDelegate> m_app;
    std::unique_ptr<testsupport::NotificationCounter> m_downloads;
    // Created in init, before the app exists, so a count of 0 covers the launch as well.
    std::unique_ptr<testsupport::NotificationCounter> m_selectionChanges;

    void launch(const QByteArray& document = testsupport::fixture(fixtureName))
    {
        // The order matters: the route, the base URL, the position source and the download counter
        // are all in place before applicationDidFinishLaunching, which brings about the first
        // download. A counter created later could miss that notification.
        m_routes[feedPath] = HttpResponse::ok(document);
        m_app = std::make_unique<TremlaAppDelegate>(*m_network);
        m_app->setFeedBaseUrl(m_server->url().toString());
        m_app->setPositionSource({platform::PositionSource::Kind::Off, {}, {}});
        m_downloads =
            std::make_unique<testsupport::NotificationCounter>(notifications::ZKVfetchFinished);
        m_app->applicationDidFinishLaunching();
        QTRY_COMPARE_WITH_TIMEOUT(m_downloads->count, 1, 10000);
        // The clicks need a laid-out table, since their positions come from visualRect, and
        // keyboard focus needs an active window.
        m_app->window()->show();
        m_app->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_app->window()));
    }

    QTableView* table() const { return m_app->tableView(); }
    // The list as it stands at the moment of the call, with indexes matching table rows. A search
    // or sort changes what is found at an index, so tests call this again afterwards.
    const RecordList& shown() const { return *m_app->filteredEarthquakes(); }

    void selectRow(int row) { table()->selectRow(row); }

    QString shownEventID() const { return m_app->infoController()->eventID()->text(); }

    void doubleClickRow(int row)
    {
        // Column 2 merely supplies a cell to aim at. visualRect answers in viewport coordinates,
        // which is why the click goes to the viewport and not to the table itself.
        const QRect cell = table()->visualRect(table()->model()->index(row, 2));
        QVERIFY(cell.isValid());
        doubleClick(table()->viewport(), cell.center());
    }

private slots:
    void init()
    {
        // Comes first so that the defaults registered below, and the preferences some tests
        // change, go to temporary settings.
        testsupport::useTemporarySettings();
        TremlaAppDelegate::initialize();
        PreferencesController::registerDefaults();
        testsupport::RecordingAlerts::install();
        m_routes.clear();
        m_server = std::make_unique<testsupport::TestHttpServer>([this](const HttpRequest& r) {
            return m_routes.value(r.path, HttpResponse{404, "<html>missing</html>", {}, {}});
        });
        QVERIFY(m_server->listen());
        m_network = std::make_unique<QNetworkAccessManager>();
        m_selectionChanges =
            std::make_unique<testsupport::NotificationCounter>(notifications::ZKVselectionChanged);
    }

    void cleanup()
    {
        // Teardown runs against the order of dependence: the app was built on the network manager,
        // so it goes before it, and the server goes last, after its clients.
        m_app.reset();
        m_downloads.reset();
        m_selectionChanges.reset();
        m_network.reset();
        m_server.reset();
    }

    void doubleClickOnARowOpensThatRecord()
    {
        launch();
        QVERIFY(shown().size() > 3);
        // The controller is created on demand, so it is null until something opens the detail
        // window.
        QVERIFY(!m_app->infoController());
        doubleClickRow(2);
        QVERIFY(m_app->infoController());
        QCOMPARE(m_app->selectedRow(), 2);
        QVERIFY(m_app->infoController()->window()->isVisible());
        QCOMPARE(shownEventID(), shown()[2]->eventID());
        // Opening posts nothing; the window draws as it is shown.
        QCOMPARE(m_selectionChanges->count, 0);
    }

    void returnOpensTheSelectedRecord()
    {
        launch();
        // Row 1 rather than 0, so that opening the first record regardless of the selection would
        // fail the comparison.
        selectRow(1);
        table()->setFocus();
        QTest::keyClick(table(), Qt::Key_Return);
        QVERIFY(m_app->infoController());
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
        m_app->searchField()->setText(QStringLiteral("Zindah"));
        QVERIFY(!shown().empty());
        QVERIFY(shown().size() < 5);
        // With a row selected, a handler that ignored where the click landed would have a record
        // to open, and the final check would catch it.
        selectRow(0);
        if (where == QLatin1String("header")) {
            QHeaderView* header = table()->horizontalHeader();
            const QPoint inHeader(header->sectionViewportPosition(2) + 10, header->height() / 2);
            doubleClick(header->viewport(), inHeader);
        } else {
            const int lastRow = static_cast<int>(shown().size()) - 1;
            const QRect last = table()->visualRect(table()->model()->index(lastRow, 2));
            // Three row heights under the last row. If its rectangle is 20 high and ends at y =
            // 59, the click lands at 119. The two checks that follow make sure this point is still
            // inside the viewport and belongs to no row.
            const QPoint below(last.center().x(), last.bottom() + 3 * last.height());
            QVERIFY(below.y() < table()->viewport()->height());
            QVERIFY(!table()->indexAt(below).isValid());
            doubleClick(table()->viewport(), below);
        }
        QVERIFY(!m_app->infoController());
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
        // -1 stands for no row, and size() is the first index past the end: with 5 records the
        // rows are 0 to 4, so 5 is passed. Row 0 is selected, so falling back to the selection
        // would show up.
        m_app->tableDoubleClickAction(pastTheEnd ? static_cast<int>(shown().size()) : -1);
        QVERIFY(!m_app->infoController());
        // The same call with a valid row does open the window, which shows that the row number was
        // what stopped the first call.
        m_app->tableDoubleClickAction(0);
        QVERIFY(m_app->infoController());
    }

    void anEmptyListCreatesNoController()
    {
        // A feed without features still counts as a finished download, so launch completes and
        // leaves an empty table. The three ways of opening are then tried in turn.
        launch(R"({"type":"FeatureCollection","metadata":{"count":0},"features":[]})");
        QVERIFY(shown().empty());
        m_app->showInfoPanel();
        m_app->tableDoubleClickAction(0);
        QTest::keyClick(table(), Qt::Key_Return);
        QVERIFY(!m_app->infoController());
    }

    // Differs from the empty list: with records present but none selected, the controller is built
    // and its window stays hidden.
    void noSelectionCreatesTheControllerButShowsNothing()
    {
        launch();
        table()->clearSelection();
        m_app->showInfoPanel();
        QVERIFY(m_app->infoController());
        QVERIFY(!m_app->infoController()->window()->isVisible());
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
        // Exactly 1 also shows that the double-click above, which moved the selection from row 1
        // to row 0, announced nothing.
        QCOMPARE(m_selectionChanges->count, 1);
        QCOMPARE(m_app->infoController()->shake(), shown()[3]);
        QCOMPARE(shownEventID(), shown()[3]->eventID());

        // A search that matches nothing leaves the window blank, still announced.
        const int before = m_selectionChanges->count;
        m_app->searchField()->setText(QStringLiteral("no such place anywhere"));
        // Only an increase is required, because the number of announcements a search causes is not
        // part of what is tested.
        QVERIFY(m_selectionChanges->count > before);
        QVERIFY(!m_app->infoController()->shake());
        QCOMPARE(shownEventID(), QString());
        QCOMPARE(m_app->infoController()->magnitude()->text(), QString());
    }

    // The selection stays on its row; a sort brings another record there, and the open
    // window shows that one.
    void aSortHandsTheRecordNowAtTheSelectedRowOver()
    {
        launch();
        doubleClickRow(2);
        // Held as a copy, since after the sort index 2 refers to another record.
        const RecordPtr before = shown()[2];
        QCOMPARE(m_app->infoController()->shake(), before);
        const int announced = m_selectionChanges->count;

        const int magnitude = static_cast<int>(
            EarthquakeTableModel::columnIdentifiers().indexOf(QStringLiteral("magnitude")));
        m_app->tableModel()->sort(magnitude, Qt::AscendingOrder);
        QCOMPARE(m_app->selectedRow(), 2);
        // Guards the test itself: had the sort left the same record in row 2, the checks below
        // would prove nothing.
        QVERIFY(shown()[2] != before);
        QCOMPARE(m_selectionChanges->count, announced + 1);
        QCOMPARE(m_app->infoController()->shake(), shown()[2]);
        QCOMPARE(shownEventID(), shown()[2]->eventID());
        QCOMPARE(m_app->infoController()->magnitude()->text(),
                 QStringLiteral("M") + platform::magnitudeText(shown()[2]->magnitude()));
    }

    void aSettingsChangeRedrawsTheWarningsWithoutADownload()
    {
        launch();
        const RecordPtr record = shown()[0];
        // The user stands on the epicentre's meridian, 2 degrees of latitude away.
        m_app->recalculateDistanceToEarthquakesFrom(
            platform::Location(record->latitude() + 2.0, record->longitude()));
        // The distance is in metres. A degree of latitude is about 111 km, so 2 degrees give
        // roughly 222 km, and the range leaves room for the earth model used.
        const float kilometres = record->distanceFromHere() / 1000.0f;
        QVERIFY(kilometres > 200 && kilometres < 250);
        selectRow(0);
        m_app->showInfoPanel();
        TremlaInfoController* info = m_app->infoController();
        QVERIFY(!info->distanceWarningImage()->pixmap().isNull());

        const qsizetype requests = m_server->requests().size();
        // One kilometre under the whole-number distance: 222.4 becomes 222, then 221. The record
        // now lies just beyond the limit, so its warning image has to disappear.
        PreferencesController::setPreferenceDistanceWarning(static_cast<qint64>(kilometres) - 1);
        platform::NotificationCenter::defaultCenter().post(
            notifications::ZKVPreferenceChangedNotification, nullptr,
            {{keys::ZKVprefDistanceWarning, PreferencesController::preferenceDistanceWarning()}});
        QVERIFY(info->distanceWarningImage()->pixmap().isNull());
        // A reload would have started inside the post.
        QVERIFY(!m_app->fetcher()->reloadInProgress());
        QCOMPARE(m_server->requests().size(), requests);
        QCOMPARE(m_downloads->count, 1);

        // The magnitude warning too is redrawn at once, before the reload it brings finishes.
        const bool strong = !info->shakeImage()->pixmap().isNull();
        // Works whichever way the fixture's record starts out. If the image is showing, a limit of
        // 10 hides it; if not, a limit of 0 brings it up. Either way the image ends up null
        // exactly when strong was true.
        PreferencesController::setPreferenceMagnitudeWarning(strong ? 10.0f : 0.0f);
        platform::NotificationCenter::defaultCenter().post(
            notifications::ZKVPreferenceChangedNotification, nullptr,
            {{keys::ZKVprefMagnitudeWarningValue,
              PreferencesController::preferenceMagnitudeWarning()}});
        QCOMPARE(info->shakeImage()->pixmap().isNull(), strong);
        QCOMPARE(m_downloads->count, 1);

        // Unlike the distance preference, this one does lead to a second download, which is
        // awaited here.
        QTRY_COMPARE_WITH_TIMEOUT(m_downloads->count, 2, 10000);
    }

    void aFailedDownloadClosesTheDetailWindow()
    {
        launch();
        doubleClickRow(0);
        TremlaInfoController* info = m_app->infoController();
        // Opens the map as a second window, so the test can check that a failure closes both.
        info->showMap();
        QVERIFY(info->window()->isVisible());
        QVERIFY(info->earthquakeMapController()->window()->isVisible());
        m_routes.remove(feedPath);
        // Has to stay in scope until the failure arrives, as the reload is sent to its address.
        testsupport::RefusingPort refusing;
        m_app->fetcher()->setBaseUrl(refusing.url().toString());
        auto failures =
            std::make_unique<testsupport::NotificationCounter>(notifications::ZKVfetchError);
        m_app->doReload();
        QTRY_COMPARE_WITH_TIMEOUT(failures->count, 1, 10000);
        QVERIFY(!info->window()->isVisible());
        QVERIFY(!info->earthquakeMapController()->window()->isVisible());
        // Failure hides the windows but keeps the same controller object, so the pointer taken
        // earlier is still valid for these checks.
        QCOMPARE(m_app->infoController(), info);
    }
};

QTEST_MAIN(TestDetailOpening)
#include "tst_DetailOpening.moc"
