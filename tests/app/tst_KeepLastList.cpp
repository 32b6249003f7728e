// The last list kept and the selection kept: what TremlaKeepLastList and TremlaKeepSelection
// change, against the local feed server, over two runs of the controller that share the saved
// copies on disk; and that with both off everything is as it was.
#include "app/EarthquakeTableModel.h"
#include "app/StatusModel.h"
#include "app/TremlaAppDelegate.h"
#include "detail/TremlaInfoController.h"
#include "feed/FeedCache.h"
#include "platform/Date.h"
#include "platform/Formatters.h"
#include "platform/NotificationCenter.h"
#include "preferences/PreferencesController.h"
#include "settings/PreferencesStore.h"

#include "AppFixture.h"
#include "RecordingPlatform.h"
#include "TestEnvironment.h"
#include "TestHttpServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QtTest>

using testsupport::HttpRequest;
using testsupport::HttpResponse;

namespace {

// 2024-03-14 14:02:00 UTC, in seconds since the reference date.
constexpr double firstRun = 732117720.0;
// What the program asks for as long as no other period is chosen; also the key under which the
// tests find the saved copy.
const QString feedPath = QStringLiteral("/2.5_day.geojson");
// The quotation marks belong to the value, as HTTP writes an ETag. The client has to send both of
// these back unchanged to ask whether its copy is still current.
const QByteArray etag = "\"day-1\"";
const QByteArray lastModified = "Thu, 14 Mar 2024 14:01:00 GMT";

// All documents are dated to the first run. The clock of the tests counts seconds from the
// reference date and the feed counts milliseconds from 1970: (732117720 + 978307200) * 1000 gives
// 1710424920000.
QByteArray feed(const QList<QPair<QString, QString>>& events)
{
    return testsupport::feedDocument(
        events, static_cast<qint64>((firstRun + platform::Date::referenceDateOffset) * 1000.0));
}

// Three earthquakes, newest first; two of them on a coast.
QByteArray firstDocument()
{
    return feed({{"e1", "Alaska"}, {"e2", "Chile coast"}, {"e3", "Alaska coast"}});
}

// An answer with status 200 that carries both validators. They are the same whatever the body is,
// so the tests tell documents apart by the ids in the list and not by the tag.
HttpResponse validated(const QByteArray& body)
{
    HttpResponse response = HttpResponse::ok(body);
    response.headers.append({"ETag", etag});
    response.headers.append({"Last-Modified", lastModified});
    return response;
}

QStringList ids(const RecordList& records)
{
    QStringList list;
    for (const RecordPtr& record : records) {
        list << record->eventID();
    }
    return list;
}

} // namespace

// Lets whole answers stand in a column of the test tables, as the failure columns below need. It
// has to come outside any namespace and ahead of the first use.
Q_DECLARE_METATYPE(testsupport::HttpResponse)

class TestKeepLastList final : public QObject
{
    Q_OBJECT

    std::unique_ptr<testsupport::AppFixture> m_fixture;
    // Filled in by init() after the fixture is made, because the cache home can differ from one
    // test to the next.
    QString m_feedFolder;

    // Asked for at each use and not stored, since a test that calls run() twice works with a new
    // controller the second time.
    TremlaAppDelegate* app() const { return m_fixture->app(); }
    QString status() const { return app()->elapsedTimeLabel()->text(); }
    QStringList shown() const { return ids(*app()->filteredEarthquakes()); }
    QString feedFolder() const { return m_feedFolder; }
    // Empty as well when the folder does not exist, which is the case while nothing has been
    // saved.
    QStringList savedFiles() const
    {
        return QDir(feedFolder()).entryList({QStringLiteral("*.feed")}, QDir::Files);
    }

    // A run of the program: a fresh controller on the same settings and cache, launched at
    // the given time; waits for its first download unless told not to.
    void run(double at, bool wait = true)
    {
        // Clock and time zone are set before the launch, because the launch can already write a
        // status text with a time in it, such as "Saved list from 14:02".
        m_fixture->setNow(at);
        m_fixture->controller().statusModel()->setTimeZone(QTimeZone::utc());
        // Taken before the launch. Taken afterwards it could already include the download, and the
        // wait would then be for one more that does not come.
        const int before = m_fixture->downloads();
        m_fixture->launchWithoutWaiting();
        if (wait) {
            m_fixture->waitForDownloads(before + 1);
        }
    }
    // A download that ends at the given time, started as View > Reload or as the automatic
    // reload cycle does.
    void download(double at, bool manual)
    {
        // The clock is moved first, as the status text gives the time at which the download ended.
        m_fixture->setNow(at);
        const int before = m_fixture->downloads();
        if (manual) {
            app()->reload();
        } else {
            app()->doReload();
        }
        m_fixture->waitForDownloads(before + 1);
    }

private slots:
    // Runs before each test and also before each row of a table, so all of them start from fresh
    // settings, a new server and no saved copies.
    void init()
    {
        m_fixture = std::make_unique<testsupport::AppFixture>();
        QVERIFY(m_fixture->isListening());
        // Each settings home has a cache of its own, under the cache home the program uses.
        m_feedFolder =
            QString::fromLocal8Bit(qgetenv("XDG_CACHE_HOME")) + QStringLiteral("/Tremla/feeds");
        // A copy left from an earlier row would change the first request and the number of files
        // that the tests count.
        QVERIFY(!QFileInfo::exists(m_feedFolder));
        // The expected texts hold times in the form 15:02, so the locale is fixed and not taken
        // from the machine.
        platform::setFormattingLocale(QStringLiteral("en_GB"));
        // The status texts without the time of the next reload.
        PreferencesController::setPreferenceAutoReload(false);
    }
    // Without this, the assignment in init() would build the next fixture while the old one still
    // exists, and the two would overlap.
    void cleanup() { m_fixture.reset(); }

    void nextRunAsksWhetherTheSavedCopyChanged_data()
    {
        QTest::addColumn<bool>("keepLastList");
        QTest::newRow("kept") << true;
        QTest::newRow("off, as before") << false;
    }
    // Two runs an hour apart on the same folders. The second answer depends on the request, so the
    // list that appears tells whether the saved copy was offered to the server.
    void nextRunAsksWhetherTheSavedCopyChanged()
    {
        QFETCH(bool, keepLastList);
        PreferencesStore::setPreferenceKeepLastList(keepLastList);
        m_fixture->setAnswer(validated(firstDocument()));
        run(firstRun);
        QCOMPARE(savedFiles().size(), keepLastList ? 1 : 0);

        // The server has nothing new for a client that knows the first document.
        m_fixture->setAnswer([](const HttpRequest& request) {
            // 304 goes only to a request that names the stored tag; any other gets a different
            // document with the id "other".
            return request.header("if-none-match") == etag
                       ? HttpResponse{304, {}, {}}
                       : validated(feed({{"other", "Elsewhere"}}));
        });
        // Drops the first run's requests, so that entry 0 is the first one of the second run.
        m_fixture->server().clearRequests();
        run(firstRun + 3600);
        // value(0) gives an empty request if none arrived, so a missing one fails the comparison
        // of the path and does not break off the test.
        const HttpRequest request = m_fixture->server().requests().value(0);
        QCOMPARE(request.path, feedPath);
        QCOMPARE(request.header("if-none-match"), keepLastList ? etag : QByteArray());
        QCOMPARE(request.header("if-modified-since"), keepLastList ? lastModified : QByteArray());
        QCOMPARE(shown(), (keepLastList ? QStringList{"e1", "e2", "e3"} : QStringList{"other"}));
        // 3600 s after 14:02 is 15:02. A 304 reads as "checked", because the list did not change;
        // a new document reads as "updated".
        QCOMPARE(status(), keepLastList ? QStringLiteral("Checked at 15:02 (no change)")
                                        : QStringLiteral("Updated at 15:02"));
        QVERIFY(m_fixture->alerts().alerts.isEmpty());
        if (keepLastList) {
            // The server's word that it is current counts as the copy's moment.
            m_fixture->setAnswer([](const HttpRequest&) {
                // An answer that stalls keeps the download open, so the status text stays as the
                // launch set it.
                HttpResponse stall;
                stall.behaviour = HttpResponse::Behaviour::Stall;
                return stall;
            });
            // Not waited for, as a stalled download does not end. The expected time is 15:02, when
            // the server confirmed the copy, and not 14:02, when its text arrived.
            run(firstRun + 7200, false);
            QCOMPARE(status(), QStringLiteral("Saved list from 15:02 · updating…"));
        }
    }

    // The day feed, then the week feed, then the day feed again in one run: the client kept
    // only the week's answer, but the day's saved copy is asked about.
    void feedChosenAgainAsksAboutItsCopy_data()
    {
        QTest::addColumn<bool>("keepLastList");
        QTest::newRow("kept") << true;
        QTest::newRow("off, as before") << false;
    }
    void feedChosenAgainAsksAboutItsCopy()
    {
        QFETCH(bool, keepLastList);
        PreferencesStore::setPreferenceKeepLastList(keepLastList);
        m_fixture->setAnswer(validated(firstDocument()));
        run(firstRun);
        // The value is stored first and announced second, so that a listener who reads the store
        // finds the new one. The count is taken ahead of both, since the announcement sets off the
        // download that is waited for.
        const auto choosePeriod = [this](qint64 index) {
            const int before = m_fixture->downloads();
            PreferencesController::setPreferenceHistoricalData(index);
            platform::NotificationCenter::defaultCenter().post(
                notifications::ZKVPreferenceChangedNotification, nullptr,
                {{keys::ZKVprefHistoricalData, index}});
            m_fixture->waitForDownloads(before + 1);
        };
        choosePeriod(2);
        // Removes the requests for the day and the week feed made so far; what follows is the
        // return to the day feed.
        m_fixture->server().clearRequests();
        choosePeriod(1);
        const HttpRequest request = m_fixture->server().requests().value(0);
        QCOMPARE(request.path, feedPath);
        QCOMPARE(request.header("if-none-match"), keepLastList ? etag : QByteArray());
    }

    void savedListShownAtLaunch_data()
    {
        // damage tells what is done to the saved copy between the two runs, and is empty where the
        // copy is left as it is. listed and statusText describe the window before the second run's
        // download has ended.
        QTest::addColumn<bool>("keepLastList");
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("statusText");
        QTest::newRow("kept") << true << "" << QStringList{"e1", "e2", "e3"}
                              << QStringLiteral("Saved list from 14:02 · updating…");
        QTest::newRow("copy cut short")
            << true << "cut short" << QStringList{} << QStringLiteral("Loading…");
        // Whole and unchanged, but no feed document.
        QTest::newRow("copy of something else")
            << true << "not a feed" << QStringList{} << QStringLiteral("Loading…");
        QTest::newRow("off, as before")
            << false << "" << QStringList{} << QStringLiteral("Loading…");
    }
    void savedListShownAtLaunch()
    {
        QFETCH(bool, keepLastList);
        QFETCH(QString, damage);
        const bool damaged = !damage.isEmpty();
        QFETCH(QStringList, listed);
        QFETCH(QString, statusText);
        // On in all rows, even in the one for the setting switched off: a copy has to exist before
        // the second run can show that it ignores it.
        PreferencesStore::setPreferenceKeepLastList(true);
        m_fixture->setAnswer(validated(firstDocument()));
        run(firstRun);
        QCOMPARE(savedFiles().size(), 1);
        const QString saved = QDir(feedFolder()).filePath(savedFiles().value(0));
        if (damage == "cut short") {
            QFile file(saved);
            // Takes ten bytes off the end, as a write that was broken off would leave the file.
            QVERIFY(file.resize(file.size() - 10));
        } else if (damage == "not a feed") {
            // Saved through FeedCache itself, so the file is in order and only its content is no
            // feed. 1710424920 is the first run counted from 1970: 732117720 + 978307200.
            QVERIFY(FeedCache(feedFolder())
                        .save(m_fixture->server().url(feedPath), etag, {}, "<html>hello</html>",
                              platform::Date::fromSecondsSince1970(1710424920)));
        }

        // Written to the store without the notification that turningItOffRemovesTheCopies() posts,
        // so in the "off" row the file is still there at the end.
        PreferencesStore::setPreferenceKeepLastList(keepLastList);
        HttpResponse stall;
        stall.behaviour = HttpResponse::Behaviour::Stall;
        m_fixture->setAnswer(stall);
        // Before the first download of the run can have ended.
        run(firstRun + 600, false);
        QCOMPARE(shown(), listed);
        QCOMPARE(status(), statusText);
        QCOMPARE(app()->numberOfEarthquakesLabel()->text(),
                 listed.isEmpty() ? QString() : QStringLiteral("3 earthquakes found"));
        // A copy that does not read is gone, and never asked about.
        QCOMPARE(QFile::exists(saved), !damaged);
        // One request belongs to each run. The second may leave after the list is already shown,
        // so it is waited for before its header is read.
        QTRY_COMPARE(m_fixture->server().requests().size(), 2);
        QCOMPARE(m_fixture->server().requests().at(1).header("if-none-match"),
                 keepLastList && !damaged ? etag : QByteArray());
    }

    // Back to the day feed while the server fails: its saved copy, not the week's list.
    void feedChosenAgainWhileFailingListsItsCopy_data()
    {
        // The two kinds of failure take different ways: a connection that breaks in the middle of
        // the body, and an answer that arrives whole but holds no feed document.
        QTest::addColumn<HttpResponse>("failure");
        HttpResponse reset;
        reset.body = firstDocument();
        reset.behaviour = HttpResponse::Behaviour::ResetMidBody;
        QTest::newRow("transfer failed") << reset;
        QTest::newRow("document unreadable") << HttpResponse::error(503, "<html>busy</html>");
    }
    void feedChosenAgainWhileFailingListsItsCopy()
    {
        QFETCH(HttpResponse, failure);
        PreferencesStore::setPreferenceKeepLastList(true);
        m_fixture->setAnswer(validated(firstDocument()));
        run(firstRun);
        m_fixture->setAnswer(validated(feed({{"w1", "Week only"}})));
        // A minute between the steps lets the status text tell them apart: the day's list is from
        // 14:02, the week's from 14:03, and the failure comes at 14:04.
        m_fixture->setNow(firstRun + 60);
        const auto choosePeriod = [this](qint64 index) {
            const int before = m_fixture->downloads();
            PreferencesController::setPreferenceHistoricalData(index);
            platform::NotificationCenter::defaultCenter().post(
                notifications::ZKVPreferenceChangedNotification, nullptr,
                {{keys::ZKVprefHistoricalData, index}});
            m_fixture->waitForDownloads(before + 1);
        };
        // The week's single earthquake is in the window before the server begins to fail, so the
        // three ids expected later cannot be left over from the first run.
        choosePeriod(2);
        QCOMPARE(shown(), QStringList{"w1"});

        m_fixture->setAnswer(failure);
        m_fixture->setNow(firstRun + 120);
        choosePeriod(1);
        QCOMPARE(shown(), (QStringList{"e1", "e2", "e3"}));
        QCOMPARE(status(),
                 QStringLiteral("Download failed at 14:04 · showing the list from 14:02"));
    }

    // The next launch's download fails: the saved list stays, and the user is told once.
    void savedListStaysWhenTheFirstDownloadFails()
    {
        PreferencesStore::setPreferenceKeepLastList(true);
        m_fixture->setAnswer(validated(firstDocument()));
        run(firstRun);

        HttpResponse reset;
        reset.body = firstDocument();
        reset.behaviour = HttpResponse::Behaviour::ResetMidBody;
        m_fixture->setAnswer(reset);
        // 600 s after 14:02 gives 14:12 for the failure, while the list keeps the time of its
        // copy.
        run(firstRun + 600);
        QCOMPARE(shown(), (QStringList{"e1", "e2", "e3"}));
        QCOMPARE(status(),
                 QStringLiteral("Download failed at 14:12 · showing the list from 14:02"));
        // The tooltip has to say something after a failure; its wording is not fixed here.
        QVERIFY(!app()->elapsedTimeLabel()->toolTip().isEmpty());
        QCOMPARE(m_fixture->alerts().alerts.size(), 1);
        // A second failure in a row, this time from the automatic cycle: the list stays and the
        // number of alerts remains one.
        download(firstRun + 660, false);
        QCOMPARE(shown().size(), 3);
        QCOMPARE(m_fixture->alerts().alerts.size(), 1);
    }

    // Search "coast", the second row selected, its detail window open; then a download fails.
    void failureKeepsTheList_data()
    {
        // listed, searchText and detailOpen describe the window after the failure, not before it.
        QTest::addColumn<bool>("keepLastList");
        QTest::addColumn<HttpResponse>("failure");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("searchText");
        QTest::addColumn<bool>("detailOpen");
        QTest::addColumn<QString>("statusText");
        HttpResponse reset;
        reset.body = firstDocument();
        reset.behaviour = HttpResponse::Behaviour::ResetMidBody;
        const HttpResponse notJson = HttpResponse::error(500, "<html>down</html>");
        const QString kept =
            QStringLiteral("Download failed at 14:05 · showing the list from 14:02");
        const QString failed = QStringLiteral("Download failed at 14:05");
        QTest::newRow("kept, transfer failed")
            << true << reset << QStringList{"e2", "e3"} << "coast" << true << kept;
        QTest::newRow("kept, document unreadable")
            << true << notJson << QStringList{"e2", "e3"} << "coast" << true << kept;
        // With the setting off, the two failures differ. A broken transfer empties the list,
        // clears the search and closes the detail window; an unreadable document empties the list
        // but leaves the search and the detail window as they were.
        QTest::newRow("off, transfer failed")
            << false << reset << QStringList{} << "" << false << failed;
        QTest::newRow("off, document unreadable")
            << false << notJson << QStringList{} << "coast" << true << failed;
    }
    void failureKeepsTheList()
    {
        QFETCH(bool, keepLastList);
        QFETCH(HttpResponse, failure);
        QFETCH(QStringList, listed);
        QFETCH(QString, searchText);
        QFETCH(bool, detailOpen);
        QFETCH(QString, statusText);
        PreferencesStore::setPreferenceKeepLastList(keepLastList);
        m_fixture->setAnswer(validated(firstDocument()));
        run(firstRun);
        app()->searchField()->setText(QStringLiteral("coast"));
        // "coast" leaves e2 and e3, so row 1 is e3, the earthquake that must still be selected
        // after the failure.
        app()->tableView()->selectRow(1);
        app()->showInfoPanel();
        QVERIFY(app()->infoController()->window()->isVisible());

        m_fixture->setAnswer(failure);
        // 180 s after 14:02 gives the 14:05 of the expected texts. It runs as an automatic reload;
        // being the first failure, it still brings one alert in all rows.
        download(firstRun + 180, false);
        QCOMPARE(shown(), listed);
        QCOMPARE(app()->searchField()->text(), searchText);
        QCOMPARE(app()->infoController()->window()->isVisible(), detailOpen);
        QCOMPARE(status(), statusText);
        QCOMPARE(m_fixture->alerts().alerts.size(), 1);
        if (keepLastList) {
            QCOMPARE(app()->selectedRecord()->eventID(), QStringLiteral("e3"));
            // An unreadable answer never takes the place of the good copy.
            m_fixture->setAnswer([](const HttpRequest&) {
                HttpResponse stall;
                stall.behaviour = HttpResponse::Behaviour::Stall;
                return stall;
            });
            // The new run starts without the search text, so it lists all that the disk holds: the
            // three earthquakes of the first document.
            run(firstRun + 600, false);
            QCOMPARE(shown(), (QStringList{"e1", "e2", "e3"}));
        }
    }

    // Downloads in order: a for an automatic one that fails, m for View > Reload failing, s
    // for one that succeeds.
    void alertsWhileTheListStays_data()
    {
        QTest::addColumn<QString>("downloads");
        QTest::addColumn<int>("alerts");
        QTest::newRow("first automatic failure") << "a" << 1;
        QTest::newRow("further automatic failures") << "aaa" << 1;
        // One alert for the first automatic failure and one for each of the two manual reloads
        // make three.
        QTest::newRow("manual reloads always") << "amm" << 3;
        // The manual failure has already told the user, so the automatic one after it stays
        // silent.
        QTest::newRow("automatic after manual") << "ma" << 1;
        // The first failure alerts and the second does not; the success starts the count anew, so
        // the last failure alerts again, two in all.
        QTest::newRow("first failure again after a success") << "aasa" << 2;
    }
    void alertsWhileTheListStays()
    {
        QFETCH(QString, downloads);
        QFETCH(int, alerts);
        PreferencesStore::setPreferenceKeepLastList(true);
        m_fixture->setAnswer(validated(firstDocument()));
        run(firstRun);
        double at = firstRun;
        for (const QChar step : downloads) {
            // 503 with a page that is no feed counts as a failed download, like the unreadable
            // documents above.
            m_fixture->setAnswer(step == 's' ? validated(firstDocument())
                                             : HttpResponse::error(503, "<html>busy</html>"));
            // The clock moves on a minute with each step. Only m goes through View > Reload, so a
            // successful s runs as an automatic download.
            download(at += 60, step == 'm');
            // Holds after failures and successes alike: with the setting on, a failed download
            // takes nothing from the list.
            QCOMPARE(shown().size(), 3);
        }
        QCOMPARE(m_fixture->alerts().alerts.size(), alerts);
    }

    void turningItOffRemovesTheCopies()
    {
        PreferencesStore::setPreferenceKeepLastList(true);
        m_fixture->setAnswer(validated(firstDocument()));
        run(firstRun);
        QCOMPARE(savedFiles().size(), 1);

        // As the preferences' Keep watching group stores and announces it.
        PreferencesStore::setPreferenceKeepLastList(false);
        // The next check follows without any waiting, so the copies and their folder must be gone
        // by the time post() returns.
        platform::NotificationCenter::defaultCenter().post(
            notifications::TremlaKeepWatchingChanged, nullptr,
            {{keys::TremlaKeepLastList, false}});
        QVERIFY(!QFileInfo::exists(feedFolder()));
        // This download succeeds and would write a copy again if the setting were still taken as
        // on, so the folder must stay away.
        download(firstRun + 60, true);
        QVERIFY(!QFileInfo::exists(feedFolder()));
    }

    // The second row (e2, "Chile coast") is selected, then the list changes.
    void selectionFollowsItsEarthquake_data()
    {
        QTest::addColumn<bool>("keepSelection");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("selected");
        // With the setting off, the row stays selected whatever earthquake it now holds. Row 1 is
        // e1 after the download puts e0 on top, and e3 after the search as well as after the sort.
        for (const bool keep : {true, false}) {
            const char* setting = keep ? "kept" : "off";
            // A newer earthquake comes on top.
            QTest::addRow("%s, download", setting) << keep << "download" << (keep ? "e2" : "e1");
            // "coast" lists e2 and e3.
            QTest::addRow("%s, search", setting) << keep << "search" << (keep ? "e2" : "e3");
            // By place: Alaska, Alaska coast, Chile coast.
            QTest::addRow("%s, sort", setting) << keep << "sort" << (keep ? "e2" : "e3");
            // e2 is gone: the row decides.
            QTest::addRow("%s, no longer listed", setting) << keep << "gone"
                                                           << "e3";
        }
        // Kept through an empty search and back.
        QTest::newRow("kept, search that finds nothing, cleared") << true << "nothing"
                                                                  << "e2";
    }
    void selectionFollowsItsEarthquake()
    {
        QFETCH(bool, keepSelection);
        QFETCH(QString, change);
        QFETCH(QString, selected);
        PreferencesStore::setPreferenceKeepSelection(keepSelection);
        m_fixture->setAnswer(validated(firstDocument()));
        run(firstRun);
        // Row 1 of the first document is e2. The detail window is opened too, so that the end of
        // the test can check which earthquake it shows.
        app()->tableView()->selectRow(1);
        app()->showInfoPanel();
        QCOMPARE(app()->selectedRecord()->eventID(), QStringLiteral("e2"));

        if (change == "download" || change == "gone") {
            // The first document gets a newer earthquake on top, which moves e2 from row 1 to row
            // 2; the second leaves e2 out, so there is nothing for the selection to follow.
            m_fixture->setAnswer(validated(change == "download"
                                               ? feed({{"e0", "Peru"},
                                                       {"e1", "Alaska"},
                                                       {"e2", "Chile coast"},
                                                       {"e3", "Alaska coast"}})
                                               : feed({{"e1", "Alaska"}, {"e3", "Alaska coast"}})));
            download(firstRun + 60, false);
        } else if (change == "search") {
            app()->searchField()->setText(QStringLiteral("coast"));
        } else if (change == "sort") {
            const int column = static_cast<int>(EarthquakeTableModel::columnIdentifiers().indexOf(
                QStringLiteral("placeDescription")));
            // indexOf gives -1 for an unknown identifier, and sorting by that column would not
            // test the place at all.
            QVERIFY(column >= 0);
            // Goes through the model's sort(), as a click on the column's header does.
            app()->tableModel()->sort(column, Qt::AscendingOrder);
        } else if (change == "nothing") {
            app()->searchField()->setText(QStringLiteral("nowhere at all"));
            // Nothing can be selected in an empty list. The earthquake has to be remembered across
            // this gap to be selected again once the search is cleared.
            QVERIFY(!app()->selectedRecord());
            app()->searchField()->clear();
        }
        // Checked first because the next line follows the pointer.
        QVERIFY(app()->selectedRecord());
        QCOMPARE(app()->selectedRecord()->eventID(), selected);
        // The detail window follows the selection.
        QCOMPARE(app()->infoController()->shake()->eventID(), selected);
    }
};

// Not the guiless form: these tests work with real widgets, which need a QApplication.
QTEST_MAIN(TestKeepLastList)
#include "tst_KeepLastList.moc"
