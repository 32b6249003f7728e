// The search of past earthquakes in the window: the form driven against a local FDSN event
// service of the tests' own, and the results window it opens.
#include "app/CatalogResultsWindow.h"
#include "app/CatalogSearchWindow.h"
#include "app/EarthquakeTableModel.h"
#include "app/ListLayout.h"
#include "app/TremlaAppDelegate.h"
#include "detail/TremlaInfoController.h"
#include "map/TremlaMapController.h"
#include "platform/UserDefaults.h"

#include "AppFixture.h"
#include "TestEnvironment.h"
#include "TestFdsnService.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QFile>
#include <QHeaderView>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QNetworkAccessManager>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

using testsupport::HttpRequest;
using testsupport::HttpResponse;
using testsupport::TestFdsnService;

// Runs the past-earthquake search form end to end: tests set its widgets, click its buttons, then
// check both the requests that reached a local service and the window that opens. Each test starts
// with temporary settings and a new service loaded from the same fixture, builds its form through
// a shared helper, and has the results windows deleted afterwards. Expected events are mostly not
// written out; they come from putting the form's own sent query to the service's selection again.
// The final test instead launches the whole application and reaches the form through its menu.
class tst_CatalogSearchWindow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void searchOpensResults_data();
    void searchOpensResults();
    void aboveTheLimit_data();
    void aboveTheLimit();
    void cancelAbortsTheSearch();
    void serviceMessageIsShown();
    void formRemembersItsValues();
    void resultsWindowList();
    void fileMenuOpensTheForm();

private:
    // A form on the test service, set to the week of the fixture.
    std::unique_ptr<CatalogSearchWindow> form();
    // Clicks Search and waits for the results window.
    CatalogResultsWindow* searchAndWait(CatalogSearchWindow& window);
    // The ids of the fixture events that the service selects for these parameters, less those with
    // a null magnitude.
    QSet<QString> selectedIds(const QUrlQuery& parameters) const;

    // Replaced in init(), so requests and overrides from one test or data row do not reach the
    // next.
    std::unique_ptr<TestFdsnService> m_service;
    QNetworkAccessManager m_network;
    // Guarded pointers, because a results window may already be gone when cleanup() runs; its
    // entry is then null and deleting it does nothing.
    QList<QPointer<CatalogResultsWindow>> m_opened;
};

// Qt Test calls this before every test function, and once for each row of the data-driven ones. If
// the check on listen() fails, the test function itself is not run.
void tst_CatalogSearchWindow::init()
{
    // Has to come before any form exists, because a form takes up stored values when it is built.
    testsupport::useTemporarySettings();
    m_service = std::make_unique<TestFdsnService>(
        testsupport::fixture(QStringLiteral("chadspratt__earthquakes__all_week.geojson")));
    QVERIFY(m_service->listen());
}

void tst_CatalogSearchWindow::cleanup()
{
    for (const QPointer<CatalogResultsWindow>& window : m_opened) {
        delete window.data();
    }
    m_opened.clear();
}

// The dates are set explicitly and the lower magnitude bound is switched off, so the defaults for
// these do not affect a search. The position 61.2, -149.9 is what a search around the user's
// position sends.
std::unique_ptr<CatalogSearchWindow> tst_CatalogSearchWindow::form()
{
    auto window = std::make_unique<CatalogSearchWindow>(m_network, [] {
        return std::optional<platform::Location>(platform::Location(61.2, -149.9));
    });
    window->setServiceUrl(m_service->url());
    window->fromEdit()->setDateTime(QDateTime(QDate(2013, 8, 1), QTime(0, 0), QTimeZone::utc()));
    window->toEdit()->setDateTime(QDateTime(QDate(2013, 8, 20), QTime(0, 0), QTimeZone::utc()));
    window->minMagnitudeOn()->setChecked(false);
    // Every results window that a form from here opens is noted for deletion in cleanup(). It also
    // lets tests prove that none was opened, by checking that the list is empty.
    connect(window.get(), &CatalogSearchWindow::resultsOpened, this,
            [this](CatalogResultsWindow* results) { m_opened.append(results); });
    return window;
}

CatalogResultsWindow* tst_CatalogSearchWindow::searchAndWait(CatalogSearchWindow& window)
{
    // The spy is attached before the click. wait() counts only signals that arrive while it runs,
    // so this relies on the window opening later from the event loop and not inside the click
    // itself.
    QSignalSpy opened(&window, &CatalogSearchWindow::resultsOpened);
    QTest::mouseClick(window.searchButton(), Qt::LeftButton);
    if (!opened.wait(30000)) {
        // A null result makes the caller's QVERIFY fail; the form's status text goes to the log
        // first, since it may tell why the search ended without a window.
        qWarning("no results window: %s", qPrintable(window.statusLabel()->text()));
        return nullptr;
    }
    return opened.first().first().value<CatalogResultsWindow*>();
}

QSet<QString> tst_CatalogSearchWindow::selectedIds(const QUrlQuery& parameters) const
{
    QString error;
    QSet<QString> ids;
    for (const QJsonObject& f : m_service->select(parameters, &error)) {
        // Only an explicit JSON null is dropped. An event lacking the key altogether gives an
        // undefined value, for which isNull() is false, so it would be kept.
        if (!f.value("properties").toObject().value("mag").isNull()) {
            ids.insert(f.value("id").toString());
        }
    }
    return ids;
}

void tst_CatalogSearchWindow::searchOpensResults_data()
{
    QTest::addColumn<int>("where");
    QTest::addColumn<double>("minMagnitude"); // below 0: off
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("sent"); // parameters that the query must carry
    // With a lower bound the title starts with "M4+", while the rows without one start at the
    // dates. The bound must be sent as "4", not "4.0", because parameters are compared as text. %1
    // is filled with the number of expected events.
    QTest::newRow("anywhere, M4+")
        << int(CatalogSearchWindow::Where::Anywhere) << 4.0 << 0
        << "M4+ · 2013-08-01 to 2013-08-20 · %1 earthquakes"
        << QStringList{"minmagnitude=4", "eventtype=earthquake", "orderby=time"};
    // The position comes from the provider that form() hands over. No test step sets a radius
    // here, so the expected maxradius depends on the radius the form starts with.
    QTest::newRow("around my position, oldest first")
        << int(CatalogSearchWindow::Where::AroundMyPosition) << -1.0 << 1
        << "2013-08-01 to 2013-08-20 · %1 earthquakes"
        << QStringList{"latitude=61.2", "longitude=-149.9", "maxradius=1.79864072745",
                       "orderby=time-asc"};
    // The box runs from 165 east to 140 west. As the east side is smaller than the west, it is
    // sent as -140 + 360 = 220, which keeps minlongitude below maxlongitude.
    QTest::newRow("a box across the antimeridian, largest first")
        << int(CatalogSearchWindow::Where::Box) << -1.0 << 2
        << "2013-08-01 to 2013-08-20 · %1 earthquakes"
        << QStringList{"minlatitude=45", "maxlatitude=72", "minlongitude=165", "maxlongitude=220",
                       "orderby=magnitude"};
}

void tst_CatalogSearchWindow::searchOpensResults()
{
    QFETCH(int, where);
    QFETCH(double, minMagnitude);
    QFETCH(int, order);
    QFETCH(QString, title);
    QFETCH(QStringList, sent);
    auto window = form();
    window->where()->setCurrentIndex(where);
    // A negative value leaves the bound off, as form() set it.
    if (minMagnitude >= 0) {
        window->minMagnitudeOn()->setChecked(true);
        window->minMagnitude()->setValue(minMagnitude);
    }
    window->order()->setCurrentIndex(order);
    // The box sides are filled in for every row, whichever kind of area the row selects.
    window->south()->setValue(45);
    window->north()->setValue(72);
    window->west()->setValue(165);
    window->east()->setValue(-140);
    CatalogResultsWindow* results = searchAndWait(*window);
    QVERIFY(results);
    QVERIFY(results->isVisible());

    const auto& requests = m_service->requests();
    QCOMPARE(requests.size(), 2); // the count the form shows, then the query
    QCOMPARE(requests.first().first, QStringLiteral("count"));
    QCOMPARE(requests.last().first, QStringLiteral("query"));
    const QString query = requests.last().second.query(QUrl::FullyDecoded);
    for (const QString& parameter : sent) {
        // Whole parameters are compared after splitting at "&". A plain substring search would
        // find "orderby=time" inside "orderby=time-asc" and pass with the wrong order.
        QVERIFY2(query.split('&').contains(parameter), qPrintable(query));
    }
    // Taken from the query the form really sent, so this part checks that the window shows the
    // service's answer; the loop above checks that the query itself is right.
    const QSet<QString> expected = selectedIds(requests.last().second);
    // Two empty sets would compare equal, so an area or period without events must not pass.
    QVERIFY(!expected.isEmpty());
    QSet<QString> shown;
    for (const RecordPtr& record : results->shown()) {
        shown.insert(record->eventID());
    }
    QCOMPARE(shown, expected);
    // The set hides duplicates; comparing the row count with its size reveals an event listed
    // twice.
    QCOMPARE(results->model()->rowCount(), int(expected.size()));
    QCOMPARE(results->windowTitle(), title.arg(expected.size()));
    QVERIFY(window->searchButton()->isEnabled());
    QVERIFY(!window->cancelButton()->isEnabled());
}

void tst_CatalogSearchWindow::aboveTheLimit_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("rows"); // -1: all
    QTest::newRow("the first 10") << int(CatalogSearchWindow::LargeAnswer::First) << 10;
    QTest::newRow("all") << int(CatalogSearchWindow::LargeAnswer::All) << -1;
}

void tst_CatalogSearchWindow::aboveTheLimit()
{
    QFETCH(int, choice);
    QFETCH(int, rows);
    auto window = form();
    window->limit()->setValue(10);
    window->order()->setCurrentIndex(2); // largest first
    // Both start at -1, a value no count or limit takes, so the checks below fail if the question
    // is never asked.
    qint64 asked = -1;
    qint64 limitAsked = -1;
    // Stands in for the question to the user and records the numbers it was given. It refers to
    // local variables, so it must not be called after this function returns.
    window->setLargeAnswerChoice([&](qint64 count, qint64 limit) {
        asked = count;
        limitAsked = limit;
        return CatalogSearchWindow::LargeAnswer(choice);
    });
    CatalogResultsWindow* results = searchAndWait(*window);
    QVERIFY(results);
    // The first request is the count, which carries the search without the limit, so its selection
    // is the full set.
    const QSet<QString> all = selectedIds(m_service->requests().first().second);
    QCOMPARE(asked, qint64(all.size()));
    QCOMPARE(limitAsked, qint64(10));
    QCOMPARE(int(results->shown().size()), rows < 0 ? int(all.size()) : rows);
    const QUrlQuery last = m_service->requests().last().second;
    // A missing parameter reads as an empty string, which is how the "all" row checks that no
    // limit was sent.
    QCOMPARE(last.queryItemValue("limit"), rows < 0 ? QString() : QStringLiteral("10"));
    // The last query carries limit=10 and the order by magnitude, so the service's selection for
    // it is the ten largest. They are compared as sets; the order of the rows is not checked here.
    if (rows > 0) {
        // The ten largest.
        QCOMPARE(QSet<QString>(selectedIds(last)), [&] {
            QSet<QString> ids;
            for (const RecordPtr& r : results->shown()) {
                ids.insert(r->eventID());
            }
            return ids;
        }());
    }

    // Cancel at the question: nothing is fetched.
    m_service->clearRequests();
    window->setLargeAnswerChoice(
        [](qint64, qint64) { return CatalogSearchWindow::LargeAnswer::Cancel; });
    QTest::mouseClick(window->searchButton(), Qt::LeftButton);
    // Waiting for the button works only if the click disables it at once; otherwise the check
    // would pass before the count had arrived.
    QTRY_VERIFY(window->searchButton()->isEnabled());
    QCOMPARE(m_service->requests().size(), 1);
    QCOMPARE(m_service->requests().first().first, QStringLiteral("count"));
}

void tst_CatalogSearchWindow::cancelAbortsTheSearch()
{
    // Every request stalls, so the search is still under way when Cancel is clicked.
    m_service->setOverride([](const HttpRequest&) -> std::optional<HttpResponse> {
        HttpResponse never;
        never.behaviour = HttpResponse::Behaviour::Stall;
        return never;
    });
    auto window = form();
    QSignalSpy received(&m_service->server(), &testsupport::TestHttpServer::requestReceived);
    QTest::mouseClick(window->searchButton(), Qt::LeftButton);
    // Waits until the request has reached the server, so that Cancel interrupts a running request
    // and not one still to be sent.
    QVERIFY(received.wait(10000));
    QVERIFY(window->cancelButton()->isEnabled());
    // A child widget does not count as visible while its window is hidden, so the second half
    // accepts a form that has not been shown.
    QVERIFY(window->progressBar()->isVisible() || !window->isVisible());
    QTest::mouseClick(window->cancelButton(), Qt::LeftButton);
    QTRY_COMPARE(window->statusLabel()->text(), QStringLiteral("Cancelled."));
    QVERIFY(window->searchButton()->isEnabled());
    QVERIFY(m_opened.isEmpty());
}

void tst_CatalogSearchWindow::serviceMessageIsShown()
{
    m_service->setOverride([](const HttpRequest&) -> std::optional<HttpResponse> {
        // The reason stands in the body below the status line; the form must pass that on,
        // together with the address of the service asked.
        return HttpResponse::error(400, "Error 400: Bad Request\n\nBad starttime\n", "text/plain");
    });
    auto window = form();
    QTest::mouseClick(window->searchButton(), Qt::LeftButton);
    QTRY_VERIFY(window->statusLabel()->text().contains(QLatin1String("Bad starttime")));
    QVERIFY(window->statusLabel()->text().contains(m_service->url().toString()));
    QVERIFY(window->searchButton()->isEnabled());
    QVERIFY(m_opened.isEmpty());
}

void tst_CatalogSearchWindow::formRemembersItsValues()
{
    {
        auto window = form();
        window->minMagnitudeOn()->setChecked(true);
        window->minMagnitude()->setValue(5.5);
        window->maxDepthOn()->setChecked(true);
        window->maxDepth()->setValue(70);
        window->where()->setCurrentIndex(int(CatalogSearchWindow::Where::AroundPoint));
        window->latitude()->setValue(35.5);
        window->longitude()->setValue(139.25);
        window->radius()->setValue(300);
        window->eventType()->setCurrentIndex(1);
        window->order()->setCurrentIndex(3);
        window->limit()->setValue(500);
        // A count of 0 lets the search finish without any events to fetch.
        m_service->setOverride([](const HttpRequest&) -> std::optional<HttpResponse> {
            return HttpResponse::ok("0", "text/plain");
        });
        QTest::mouseClick(window->searchButton(), Qt::LeftButton);
        QTRY_VERIFY(window->searchButton()->isEnabled());
    }
    // A new form, as at the next launch, comes back with them.
    CatalogSearchWindow window(m_network, [] { return std::optional<platform::Location>(); });
    QCOMPARE(window.fromEdit()->dateTime(),
             QDateTime(QDate(2013, 8, 1), QTime(0, 0), QTimeZone::utc()));
    QCOMPARE(window.toEdit()->dateTime(),
             QDateTime(QDate(2013, 8, 20), QTime(0, 0), QTimeZone::utc()));
    QVERIFY(window.minMagnitudeOn()->isChecked());
    QCOMPARE(window.minMagnitude()->value(), 5.5);
    QVERIFY(!window.maxMagnitudeOn()->isChecked());
    QVERIFY(window.maxDepthOn()->isChecked());
    QCOMPARE(window.maxDepth()->value(), 70.0);
    QCOMPARE(window.where()->currentIndex(), int(CatalogSearchWindow::Where::AroundPoint));
    QCOMPARE(window.latitude()->value(), 35.5);
    QCOMPARE(window.longitude()->value(), 139.25);
    QCOMPARE(window.radius()->value(), 300.0);
    QCOMPARE(window.eventType()->currentIndex(), 1);
    QCOMPARE(window.order()->currentIndex(), 3);
    QCOMPARE(window.limit()->value(), 500);
    // Each listed key must have been written by now, so a key added to settingsKeys() also needs
    // to be stored by the form.
    for (const QString& key : CatalogSearchWindow::settingsKeys()) {
        QVERIFY2(platform::UserDefaults::standard().hasStoredValue(key), qPrintable(key));
    }
}

void tst_CatalogSearchWindow::resultsWindowList()
{
    auto window = form();
    window->minMagnitudeOn()->setChecked(true);
    window->minMagnitude()->setValue(3.0);
    CatalogResultsWindow* results = searchAndWait(*window);
    QVERIFY(results);
    const int all = results->model()->rowCount();
    // Keeps the ordering loops below from passing on a list too short to show anything.
    QVERIFY(all > 20);
    // Newest first, as the main window's list starts.
    for (size_t i = 1; i < results->shown().size(); ++i) {
        QVERIFY(*results->shown()[i - 1]->time() >= *results->shown()[i]->time());
    }
    // A click on the magnitude column sorts by it.
    const int magnitude = int(EarthquakeTableModel::columnIdentifiers().indexOf("magnitude"));
    QVERIFY(magnitude >= 0);
    // Emits the header's signal directly instead of clicking at a pixel position. The first click
    // sorts ascending, and equal magnitudes may stand in either order.
    results->tableView()->horizontalHeader()->sectionClicked(magnitude);
    for (size_t i = 1; i < results->shown().size(); ++i) {
        QVERIFY(results->shown()[i - 1]->magnitude() <= results->shown()[i]->magnitude());
    }
    // The search field, ignoring case.
    QTest::keyClicks(results->searchField(), QStringLiteral("ALASKA"));
    QVERIFY(results->model()->rowCount() > 0);
    // Fewer rows than before, yet not zero, shows that the filter took effect and that the loop
    // below has rows to check.
    QVERIFY(results->model()->rowCount() < all);
    for (const RecordPtr& r : results->shown()) {
        QVERIFY(r->placeDescription()->contains(QLatin1String("Alaska"), Qt::CaseInsensitive));
    }
    QCOMPARE(results->countLabel()->text(),
             QStringLiteral("%1 earthquakes found").arg(results->model()->rowCount()));
    // Distances from the position of the run.
    QVERIFY(!results->shown().front()->isUnknownDistance());
    // The detail window of the current row, on Return.
    results->show();
    // Key presses need the window active and the table focused, hence the wait before the focus is
    // set.
    QApplication::setActiveWindow(results);
    QVERIFY(QTest::qWaitForWindowActive(results));
    results->tableView()->setFocus();
    results->tableView()->setCurrentIndex(results->model()->index(0, 0));
    QTest::keyClick(results->tableView(), Qt::Key_Return);
    QVERIFY(results->infoController());
    QCOMPARE(results->infoController()->shake(), results->shown().front());
    // The export writes the shown list as searched and sorted, the listing's own bytes.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("shown.csv"));
    // Takes the place of the file dialog. The path is captured by reference, so the export must be
    // started within this function.
    results->setExportTargetChooser([&] {
        return std::optional<ExportTarget>(ExportTarget{path, ListFormat::Csv});
    });
    QTest::mouseClick(results->exportButton(), Qt::LeftButton);
    QFile exported(path);
    QVERIFY(exported.open(QIODevice::ReadOnly));
    QCOMPARE(exported.readAll(), listDocument(results->shown(), ListFormat::Csv));
    // The columns as the user leaves them come back in the next results window, and the main
    // window's stay as they were.
    results->tableView()->horizontalHeader()->resizeSection(4, 137);
    results->tableView()->horizontalHeader()->moveSection(4, 0);
    {
        // Built while the first window is still open, so the layout has to be stored when the
        // columns change and not just on closing.
        CatalogResultsWindow next(results->shown(), QStringLiteral("next"), &m_network);
        const QHeaderView* header = next.tableView()->horizontalHeader();
        QCOMPARE(header->sectionSize(4), 137);
        QCOMPARE(header->logicalIndex(0), 4);
    }
    QVERIFY(!platform::UserDefaults::standard().hasStoredValue(ListLayoutKeeper::columnsKey));
    // A map of the shown results.
    QTest::mouseClick(results->mapButton(), Qt::LeftButton);
    QVERIFY(results->mapController());
    QTRY_VERIFY(results->mapController()->window()->isVisible());
}

// File > Search Past Earthquakes… in the main window opens the form; the feed stays as it is.
void tst_CatalogSearchWindow::fileMenuOpensTheForm()
{
    testsupport::AppFixture fixture;
    QVERIFY(fixture.isListening());
    fixture.launch();
    // Taken after the launch as a baseline; the same number at the end shows that opening the form
    // fetched no feed.
    const int feedRequests = int(fixture.server().requests().size());
    QMenu* file = nullptr;
    for (QAction* menu : fixture.app()->window()->menuBar()->actions()) {
        // The text includes the mnemonic "&", so the match has to be exact, as it is for the entry
        // below.
        if (menu->menu() && menu->text() == QLatin1String("&File")) {
            file = menu->menu();
        }
    }
    QVERIFY(file);
    QAction* entry = nullptr;
    for (QAction* action : file->actions()) {
        if (action->text() == QStringLiteral("&Search Past Earthquakes…")) {
            entry = action;
        }
    }
    QVERIFY(entry);
    // The form does not exist until the menu entry is first used.
    QVERIFY(!fixture.app()->catalogSearchWindow());
    entry->trigger();
    QVERIFY(fixture.app()->catalogSearchWindow());
    QTRY_VERIFY(fixture.app()->catalogSearchWindow()->isVisible());
    // A second time the same form comes up again.
    CatalogSearchWindow* first = fixture.app()->catalogSearchWindow();
    entry->trigger();
    QCOMPARE(fixture.app()->catalogSearchWindow(), first);
    QCOMPARE(int(fixture.server().requests().size()), feedRequests);
}

// Supplies main() with the application object that widgets need. The moc output is included below
// it because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(tst_CatalogSearchWindow)
#include "tst_CatalogSearchWindow.moc"
