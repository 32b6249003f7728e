/*
 * Drives the application controller through real downloads from a local test server and checks
 * what then shows: the list, count line, table, selection, alerts and reload timer. Each test gets
 * a new fixture, stores preferences and server answers first, then launches, because the launch
 * itself starts the first download. From there a test acts through reload(), updateTime(), the
 * search field, a sort or a posted notification, and waits for the total of downloads ended so far
 * before it looks at the results. Time is a number set by hand, so no test waits for real minutes.
 * Expected counts and orders come from running the feed parser and the record sort directly on the
 * same bytes.
 */
#include "app/EarthquakeTableModel.h"
#include "app/TremlaAppDelegate.h"
#include "feed/FeedParser.h"
#include "feed/TremlaFetcher.h"
#include "preferences/PreferencesController.h"

#include "AppFixture.h"
#include "RecordingPlatform.h"
#include "TestEnvironment.h"
#include "TestHttpServer.h"

#include <QAction>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QTableView>
#include <QTimer>
#include <QtTest>

using testsupport::HttpResponse;

namespace {
const QString fixtureName =
    QStringLiteral("NaseemaO__Leaflet-Earthquakes-dashboard__significant_month.geojson");

// The document with its features in another order: every seventh first, then the rest
// backwards, so that neither the feed's order nor its reverse is what a sort must give.
QByteArray reordered(const QByteArray& document)
{
    // With ten features the result is 0, 7, 9, 8, 6, 5, 4, 3, 2, 1: the first loop takes 0 and 7,
    // the second walks back from 9 and skips the multiples of seven, so each feature appears
    // exactly once. The other members of the root object are kept.
    QJsonObject root = QJsonDocument::fromJson(document).object();
    const QJsonArray features = root.value(QStringLiteral("features")).toArray();
    QJsonArray mixed;
    for (qsizetype i = 0; i < features.size(); i += 7) {
        mixed.append(features.at(i));
    }
    for (qsizetype i = features.size() - 1; i >= 0; --i) {
        if (i % 7 != 0) {
            mixed.append(features.at(i));
        }
    }
    root.insert(QStringLiteral("features"), mixed);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

// Whether the records stand in the order of the descriptors (ties decided by the later ones).
bool inOrder(const RecordList& records, const SortDescriptors& descriptors)
{
    // Sorts a copy and compares it with the original, so the caller's list is untouched. Records
    // equal under all the descriptors pass only if sortRecords leaves them in their given order.
    RecordList sorted = records;
    sortRecords(sorted, descriptors);
    return sorted == records;
}
} // namespace

// Qt Test runs the private slots as tests, apart from init() and cleanup(), which it calls around
// each test and each data row. A slot whose name ends in _data fills the table for the test of the
// same name.
class TestTremlaAppDelegate final : public QObject
{
    Q_OBJECT

    std::unique_ptr<testsupport::AppFixture> m_fixture;
    // Points into m_fixture, so it is valid only between init() and cleanup().
    testsupport::RecordingAlerts* m_alerts = nullptr;

    QByteArray document() const { return testsupport::fixture(fixtureName); }

    TremlaAppDelegate* app() const { return m_fixture->app(); }
    // Launches with the given settings already stored; returns once that many downloads (the
    // first, and any started while it was handled) have ended.
    void launch(int downloads = 1) { m_fixture->launch(downloads); }

    // Counts by parsing the bytes with the given filter, so the tests hold no fixed number for the
    // fixture document. It therefore checks that the controller keeps what the parser yields, not
    // that the parser itself is right.
    qsizetype expectedCount(const QByteArray& bytes, bool filterOn, float value) const
    {
        return static_cast<qsizetype>(
            parseFeed(bytes, filterOn, value, std::nullopt).records.size());
    }

private slots:
    // Runs before each data row too, so no list, alert or download count carries over from one row
    // to the next.
    void init()
    {
        m_fixture = std::make_unique<testsupport::AppFixture>();
        QVERIFY(m_fixture->isListening());
        m_alerts = &m_fixture->alerts();
        // A whole number, so adding 60 or 1800 seconds to it is exact in a double, and tests that
        // land right on the end of a period do not hinge on rounding.
        m_fixture->setNow(100000.0);
    }

    // Qt Test calls this after a failed test as well, so the fixture goes even when a check
    // returned early.
    void cleanup() { m_fixture.reset(); }

    void launchDownloadsTheChosenFeedAndListsItNewestFirst()
    {
        const QByteArray mixed = reordered(document());
        // A guard on the test data: if the served document were already in the default order, the
        // newest-first check below would pass without any sorting.
        QVERIFY(
            !inOrder(parseFeed(mixed, true, 2.5f, std::nullopt).records, defaultSortDescriptors()));
        m_fixture->routes()["/2.5_day.geojson"] = HttpResponse::ok(mixed);
        launch();
        QCOMPARE(m_fixture->server().requests().size(), 1);
        QCOMPARE(m_fixture->server().requests().first().path, QStringLiteral("/2.5_day.geojson"));
        QCOMPARE(m_alerts->alerts.size(), 0);

        // Counted from the document in its own order, since reordering changes no feature. More
        // than one record is needed for the order check to mean anything.
        const qsizetype n = expectedCount(document(), true, 2.5f);
        QVERIFY(n > 1);
        QCOMPARE(static_cast<qsizetype>(app()->earthquakes()->size()), n);
        // This compares the two handles, not the contents: without a search the shown list is the
        // very same object as the full list.
        QCOMPARE(app()->filteredEarthquakes(), app()->earthquakes());
        QCOMPARE(app()->numberOfEarthquakesLabel()->text(),
                 QStringLiteral("%1 earthquakes found").arg(n));
        QCOMPARE(app()->tableModel()->rowCount(), n);
        const RecordList& list = *app()->earthquakes();
        // Compares neighbours with >=, so equal times are accepted. Starting at 1 keeps the
        // unsigned i - 1 from wrapping.
        for (size_t i = 1; i < list.size(); ++i) {
            QVERIFY(list[i - 1]->time()->secondsSince1970 >= list[i]->time()->secondsSince1970);
        }
        QVERIFY(app()->timer());
        QCOMPARE(app()->autoReloadButton()->toolTip(), QStringLiteral("Disable automatic reload"));
    }

    // Both rows end in one alert and an empty list, but with different texts: a refused connection
    // names the full address tried, while an unusable address gives a fixed message and nothing
    // after "Download error: ".
    void failedDownloadClearsListAndSearchAndKeepsCountLine_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("connection refused") << true;
        QTest::newRow("address that cannot be used") << false;
    }
    void failedDownloadClearsListAndSearchAndKeepsCountLine()
    {
        QFETCH(bool, refused);
        m_fixture->routes()["/2.5_day.geojson"] = HttpResponse::ok(document());
        launch();
        // The search makes the shown list an object apart from the full one, so the check after
        // the failure can tell that the two have become one again.
        app()->searchField()->setText(QStringLiteral("a"));
        // Read with the search in force, so this is the number of matches for "a", not the size of
        // the whole list.
        const QString countLine = app()->numberOfEarthquakesLabel()->text();
        QVERIFY(app()->filteredEarthquakes() != app()->earthquakes());

        const testsupport::RefusingPort refusing;
        const QString base = refused ? refusing.url().toString() : QStringLiteral("ftp://nowhere");
        app()->fetcher()->setBaseUrl(base);
        app()->reload();
        // The total runs from the launch: one good download and one failed. A download that fails
        // counts as ended too, even when its address cannot be used.
        m_fixture->waitForDownloads(2);

        QCOMPARE(m_alerts->alerts.size(), 1);
        const platform::Alert alert = m_alerts->alerts.first();
        if (refused) {
            QVERIFY(!alert.message.isEmpty());
            QCOMPARE(alert.detail, QStringLiteral("Download error: %1/2.5_day.geojson").arg(base));
        } else {
            QCOMPARE(alert.message, QStringLiteral("connection failed"));
            QCOMPARE(alert.detail, QStringLiteral("Download error: "));
        }
        QVERIFY(app()->earthquakes()->empty());
        QCOMPARE(app()->filteredEarthquakes(), app()->earthquakes());
        QCOMPARE(app()->searchField()->text(), QString());
        QCOMPARE(app()->tableModel()->rowCount(), 0);
        // The label still shows the earlier count although the table now has no rows; a failed
        // download does not write it anew.
        QCOMPARE(app()->numberOfEarthquakesLabel()->text(), countLine);

        // The next reload works again.
        app()->fetcher()->setBaseUrl(m_fixture->server().url().toString());
        app()->reload();
        // Launch, failure and this reload make three. The list fills again without a restart, so
        // the failure leaves nothing behind that blocks later downloads.
        m_fixture->waitForDownloads(3);
        QCOMPARE(static_cast<qsizetype>(app()->earthquakes()->size()),
                 expectedCount(document(), true, 2.5f));
    }

    // An empty detailMentions asks only that the alert has some detail. In the last row the bad
    // token sits in metadata, yet the whole document is refused: the n of nul is at byte 31
    // counted from 0, hence column 32 counted from 1.
    void documentThatIsNotJsonShowsParseError_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("detailMentions");
        QTest::newRow("not JSON") << 200 << QByteArray("{\"features\": [") << QString();
        QTest::newRow("HTTP 500 page")
            << 500 << QByteArray("<html>oops</html>")
            << QStringLiteral("The server answered 500 Internal Server Error.");
        QTest::newRow("a broken token where nothing is read")
            << 200 << QByteArray("{\"features\":[],\"metadata\":{\"a\":nul}}")
            << QStringLiteral(
                   "not JSON: unexpected character at line 1, column 32 (byte offset 31)");
    }

    // The parser itself adds nothing and leaves the count line alone; emptying the list is
    // the download handler's part.
    void documentThatIsNotJsonLeavesTheListToTheCaller()
    {
        m_fixture->routes()["/2.5_day.geojson"] = HttpResponse::ok(document());
        launch();
        // A copy of the list, so that it can be compared after the parser has run on the
        // controller's own.
        const RecordList before = *app()->earthquakes();
        const QString countLine = app()->numberOfEarthquakesLabel()->text();
        QVERIFY(!before.empty());
        QString error;
        const QByteArray broken = "{\"features\":[{\"type\":Feature}]}";
        // The return value 1 stands for failure here, with the reason in error. The F of Feature
        // is at byte 21 counted from 0, which gives column 22.
        QCOMPARE(app()->parseDataWithError(broken, &error), 1);
        QCOMPARE(
            error,
            QStringLiteral("not JSON: unexpected character at line 1, column 22 (byte offset 21)"));
        QCOMPARE(*app()->earthquakes(), before);
        QCOMPARE(app()->numberOfEarthquakesLabel()->text(), countLine);
    }
    void documentThatIsNotJsonShowsParseError()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, detailMentions);
        HttpResponse response = HttpResponse::ok(body);
        // Only the status is replaced, so the 500 row still delivers its body. That answer is
        // reported as a parse error whose detail names the status, not as a download error.
        response.status = status;
        m_fixture->routes()["/2.5_day.geojson"] = response;
        launch();
        QCOMPARE(m_alerts->alerts.size(), 1);
        QCOMPARE(m_alerts->alerts.first().message, QStringLiteral("Error parsing data"));
        QVERIFY(!m_alerts->alerts.first().detail.isEmpty());
        if (!detailMentions.isEmpty()) {
            QVERIFY2(m_alerts->alerts.first().detail.contains(detailMentions),
                     qPrintable(m_alerts->alerts.first().detail));
        }
        QVERIFY(app()->earthquakes()->empty());
        // Unlike a failed download, a document that cannot be parsed does set the count line, to
        // zero.
        QCOMPARE(app()->numberOfEarthquakesLabel()->text(), QStringLiteral("0 earthquakes found"));
    }

    void ticksReloadOnceThePeriodHasPassed_data()
    {
        QTest::addColumn<qint64>("minutes");
        QTest::addColumn<QList<int>>("reloadingTicks");
        QTest::newRow("30 minutes: at the 30th and 60th tick") << qint64(30) << QList<int>{30, 60};
        QTest::newRow("0 minutes: every tick") << qint64(0) << QList<int>{1, 2, 3, 4, 5};
        QTest::newRow("1 minute: every tick") << qint64(1) << QList<int>{1, 2, 3, 4, 5};
    }
    // Calls the tick handler directly with the clock moved on by 60 s each time. For 30 minutes
    // the period is 1800 s: tick 30 is at t0 + 1800 and reloads, which starts the count again, so
    // the next is tick 60. A period of 0 or 60 s has passed at each tick.
    void ticksReloadOnceThePeriodHasPassed()
    {
        QFETCH(qint64, minutes);
        QFETCH(QList<int>, reloadingTicks);
        // Stored before the launch, so that the controller starts with this period.
        PreferencesController::setPreferenceReloadMinutes(minutes);
        m_fixture->routes()["/2.5_day.geojson"] = HttpResponse::ok(document());
        const double t0 = m_fixture->now();
        launch();
        QCOMPARE(app()->periodInSeconds(), double(minutes * 60));
        QList<int> seen;
        // The loop ends at the last expected reload, so it shows that no tick before it reloads
        // out of turn but says nothing about later ones.
        const int lastTick = reloadingTicks.last();
        for (int tick = 1; tick <= lastTick; ++tick) {
            m_fixture->setNow(t0 + 60.0 * tick);
            const int before = m_fixture->downloads();
            app()->updateTime();
            // The tick starts a download before it returns, so the flag can be read at once.
            // Waiting for its end keeps the flag from still being set at the next tick.
            if (app()->fetcher()->reloadInProgress()) {
                seen << tick;
                m_fixture->waitForDownloads(before + 1);
            }
        }
        QCOMPARE(seen, reloadingTicks);
    }

    // The tick is a precise timer: a coarse one may fire up to 5% early, when less than the
    // period has passed, and the reload would wait a whole further minute.
    void reloadTickIsPreciseAndReloadsOnceThePeriodHasPassed_data()
    {
        // Each period is tried a tenth of a second short and exactly on time, which fixes the
        // comparison as "at least the period", not "more than".
        QTest::addColumn<qint64>("minutes");
        QTest::addColumn<double>("elapsed");
        QTest::addColumn<bool>("reloads");
        QTest::newRow("1 minute, 59.9 s") << qint64(1) << 59.9 << false;
        QTest::newRow("1 minute, 60.0 s") << qint64(1) << 60.0 << true;
        QTest::newRow("30 minutes, 1799.9 s") << qint64(30) << 1799.9 << false;
        QTest::newRow("30 minutes, 1800.0 s") << qint64(30) << 1800.0 << true;
    }
    void reloadTickIsPreciseAndReloadsOnceThePeriodHasPassed()
    {
        QFETCH(qint64, minutes);
        QFETCH(double, elapsed);
        QFETCH(bool, reloads);
        PreferencesController::setPreferenceReloadMinutes(minutes);
        m_fixture->routes()["/2.5_day.geojson"] = HttpResponse::ok(document());
        const double t0 = m_fixture->now();
        launch();
        QVERIFY(app()->timer());
        QCOMPARE(app()->timer()->timerType(), Qt::PreciseTimer);
        QCOMPARE(app()->timer()->interval(), 60000);
        QCOMPARE(app()->startTime(), t0);

        m_fixture->setNow(t0 + elapsed);
        app()->updateTime();
        // A reload sets the elapsed time back to zero; a tick that comes too soon leaves it at the
        // time passed. QCOMPARE allows doubles a tiny relative difference, which covers the
        // rounding of 59.9.
        QCOMPARE(app()->elapsedTime(), reloads ? 0.0 : elapsed);
        QCOMPARE(app()->fetcher()->reloadInProgress(), reloads);
        // Without a reload the launch's download is the only one, so this is already met.
        m_fixture->waitForDownloads(reloads ? 2 : 1);
    }

    // The period counts from the launch or the last automatic reload. Had the manual reload at
    // tick 10 restarted it, the next automatic one would fall at tick 40 and the list would stay
    // empty.
    void manualReloadDoesNotMoveTheNextAutomaticOne()
    {
        m_fixture->routes()["/2.5_day.geojson"] = HttpResponse::ok(document());
        const double t0 = m_fixture->now();
        launch();
        QList<int> automatic;
        for (int tick = 1; tick <= 30; ++tick) {
            m_fixture->setNow(t0 + 60.0 * tick);
            if (tick == 10) {
                app()->reload();
                QVERIFY(app()->fetcher()->reloadInProgress());
                // The manual download must end before the tick below; otherwise its flag would be
                // taken for an automatic reload. It is still running here, so downloads() does not
                // count it yet.
                m_fixture->waitForDownloads(m_fixture->downloads() + 1);
            }
            const int before = m_fixture->downloads();
            app()->updateTime();
            if (app()->fetcher()->reloadInProgress()) {
                automatic << tick;
                m_fixture->waitForDownloads(before + 1);
            }
        }
        QCOMPARE(automatic, QList<int>{30});
    }

    // Off means no timer at all, not a stopped one: timer() is null. The stored preference, the
    // button's state and its tooltip change along with it.
    void togglingAutomaticReloadStopsAndRestartsTheTimer()
    {
        m_fixture->routes()["/2.5_day.geojson"] = HttpResponse::ok(document());
        launch();
        QVERIFY(app()->timer());
        app()->toggleAutoReload();
        QVERIFY(!PreferencesController::preferenceAutoReload());
        QVERIFY(!app()->timer());
        QVERIFY(!app()->autoReloadButton()->isChecked());
        QCOMPARE(app()->autoReloadButton()->toolTip(), QStringLiteral("Enable automatic reload"));

        // Moves the clock while reloading is off, so that a start time kept from the launch would
        // show. Switching on again counts from now, and the 500 s spent off do not bring the next
        // reload nearer.
        m_fixture->setNow(m_fixture->now() + 500.0);
        app()->toggleAutoReload();
        QVERIFY(app()->timer());
        QVERIFY(app()->timer()->isActive());
        QCOMPARE(app()->timer()->interval(), 60000);
        QVERIFY(app()->autoReloadButton()->isChecked());
        QCOMPARE(app()->autoReloadButton()->toolTip(), QStringLiteral("Disable automatic reload"));
        QCOMPARE(app()->startTime(), m_fixture->now());
        QCOMPARE(app()->elapsedTime(), 0.0);
    }

    void launchWithAutomaticReloadOffMakesNoTimer()
    {
        // Must be stored before the launch, as this checks that the controller creates no timer
        // rather than that it removes one.
        PreferencesController::setPreferenceAutoReload(false);
        m_fixture->routes()["/2.5_day.geojson"] = HttpResponse::ok(document());
        launch();
        QVERIFY(!app()->timer());
    }

    // Posts the notifications by hand, as a preferences change would, and looks at the fetcher
    // straight after. The checks that nothing started count only because the controller reacts
    // before post() returns, which the magnitude warning step below shows.
    void settingsChangesReloadOnlyWhenTheyShould()
    {
        m_fixture->routes()["/2.5_day.geojson"] = HttpResponse::ok(document());
        m_fixture->routes()["/all_day.geojson"] = HttpResponse::ok(document());
        launch();
        auto& center = platform::NotificationCenter::defaultCenter();

        center.post(notifications::ZKVPreferenceChangedNotification, this,
                    {{keys::ZKVprefDistanceWarning, qint64(10)}});
        QVERIFY(!app()->fetcher()->reloadInProgress());

        // A new period takes effect at once, 5 minutes becoming 300 s, but is no reason to
        // download.
        center.post(notifications::ZKVPreferenceChangedNotification, this,
                    {{keys::ZKVprefReloadMinutes, qint64(5)}});
        QVERIFY(!app()->fetcher()->reloadInProgress());
        QCOMPARE(app()->periodInSeconds(), 300.0);

        center.post(notifications::ZKVPreferenceChangedNotification, this,
                    {{keys::ZKVprefMagnitudeWarningValue, 6.0f}});
        QVERIFY(app()->fetcher()->reloadInProgress());
        m_fixture->waitForDownloads(2);

        // Switching the filter off: the store is written first, then both keys are announced.
        PreferencesController::setPreferenceMagnitudeFilter(false);
        center.post(notifications::ZKVPreferenceChangedNotification, this,
                    {{keys::ZKVprefMagnitudeFiter, false}, {keys::ZKVprefMagnitudeValue, 2.5f}});
        // With the filter off the minimum is 0, although the notification still carries 2.5 as the
        // magnitude value. The minimum of 0 leads to the all_day feed, hence the second route.
        QCOMPARE(app()->fetcher()->minMagnitude().toDouble(), 0.0);
        m_fixture->waitForDownloads(3);
        QCOMPARE(m_fixture->server().requests().last().path, QStringLiteral("/all_day.geojson"));
        QCOMPARE(static_cast<qsizetype>(app()->earthquakes()->size()),
                 expectedCount(document(), false, 0.0f));

        PreferencesController::setPreferenceAlternateTableRows(false);
        center.post(notifications::ZKVPreferenceChangedNotification, this,
                    {{keys::ZKVprefAlternateTableRows, false}});
        QVERIFY(!app()->tableView()->alternatingRowColors());
    }

    void searchAndSortWorkOnTheShownList()
    {
        m_fixture->routes()["/2.5_day.geojson"] = HttpResponse::ok(document());
        launch();
        const RecordList before = *app()->earthquakes();

        app()->searchField()->setText(QStringLiteral("mexico"));
        const qsizetype matches = static_cast<qsizetype>(app()->filteredEarthquakes()->size());
        QVERIFY(matches >= 1);
        // The search ignores case, and "mexico" may also find the accented spelling, so either
        // form is accepted.
        for (const RecordPtr& r : *app()->filteredEarthquakes()) {
            QVERIFY(
                r->placeDescription()->contains(QStringLiteral("Mexico"), Qt::CaseInsensitive) ||
                r->placeDescription()->contains(QStringLiteral("México"), Qt::CaseInsensitive));
        }
        QCOMPARE(app()->numberOfEarthquakesLabel()->text(), countLineText(matches));

        // Sorting with a search in force sorts only the shown list...
        app()->tableModel()->sort(1, Qt::AscendingOrder);
        QCOMPARE(app()->sortDescriptors().first(), (SortDescriptor{"magnitude", true}));
        // The full list keeps its order because the sort touched only the separate list that the
        // search made.
        QCOMPARE(*app()->earthquakes(), before);
        // ...so clearing the search shows the earlier order again.
        app()->searchField()->clear();
        // Clearing the search makes the full list the shown one again, the same object, so the
        // sorted matches are dropped.
        QCOMPARE(app()->filteredEarthquakes(), app()->earthquakes());
        QCOMPARE(*app()->filteredEarthquakes(), before);

        app()->searchField()->setText(QStringLiteral("no such place anywhere"));
        QCOMPARE(app()->numberOfEarthquakesLabel()->text(), QStringLiteral("0 earthquakes found"));
    }

    // Each finished download is sorted by the user's sort order of the moment, tie-breakers
    // included, whatever order the feed sends.
    void everyDownloadIsSortedByTheCurrentSortOrder()
    {
        m_fixture->routes()["/2.5_day.geojson"] = HttpResponse::ok(document());
        launch();
        // Looked up by identifier, so the test does not depend on where the column stands.
        const int magnitude = static_cast<int>(
            EarthquakeTableModel::columnIdentifiers().indexOf(QStringLiteral("magnitude")));
        app()->tableModel()->sort(magnitude, Qt::AscendingOrder);
        // Sorting by a column puts it first and keeps the earlier newest-first order as the
        // tie-breaker: of two records with magnitude 5.0, the newer comes first.
        const SortDescriptors order{{"magnitude", true}, {"time", false}};
        QCOMPARE(app()->sortDescriptors(), order);

        const QByteArray mixed = reordered(document());
        const RecordList served = parseFeed(mixed, true, 2.5f, std::nullopt).records;
        QVERIFY(!inOrder(served, order));
        // Ties of magnitude, with their times out of order, for the tie-breaker to decide.
        RecordList byMagnitude = served;
        sortRecords(byMagnitude, {{"magnitude", true}});
        // Another guard on the data: sorting by magnitude alone must not give the full order, or a
        // lost tie-breaker would go unnoticed.
        QVERIFY(!inOrder(byMagnitude, order));

        m_fixture->routes()["/2.5_day.geojson"] = HttpResponse::ok(mixed);
        app()->reload();
        m_fixture->waitForDownloads(2);
        QCOMPARE(app()->earthquakes()->size(), served.size());
        QVERIFY(inOrder(*app()->earthquakes(), order));
        QCOMPARE(app()->tableModel()->rowCount(), static_cast<int>(served.size()));
    }

    // A reload's list is painted before the last one's records are taken apart, which takes a
    // while at month size; they are gone soon after.
    void theNewListIsPaintedBeforeTheOldRecordsGo()
    {
        m_fixture->routes()["/2.5_day.geojson"] = HttpResponse::ok(document());
        launch();
        app()->window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(app()->window()));
        QVERIFY(!app()->earthquakes()->empty());
        // A weak pointer, so the test can watch the record without keeping it alive.
        const std::weak_ptr<TremlaDetails> old = app()->earthquakes()->front();
        // Used only to compare addresses and never dereferenced, since the record may be gone by
        // then.
        const TremlaDetails* oldFirst = old.lock().get();

        // At the first paint of the table that shows the new records: whether the old ones
        // were still there.
        std::optional<bool> oldAtFirstPaint;
        // Needs no Q_OBJECT, which a class inside a function could not have: it only overrides a
        // virtual method. Returning false lets the table paint as usual.
        struct PaintFilter final : QObject
        {
            std::function<void()> painted;
            bool eventFilter(QObject*, QEvent* event) override
            {
                if (event->type() == QEvent::Paint) {
                    painted();
                }
                return false;
            }
        } filter;
        // Paints that still show the old list, or an empty one, are passed over by the address
        // check. Once a value is set, later paints leave it alone.
        filter.painted = [&] {
            const RecordList& shown = *app()->earthquakes();
            if (!oldAtFirstPaint && !shown.empty() && shown.front().get() != oldFirst) {
                oldAtFirstPaint = !old.expired();
            }
        };
        // The viewport, not the table view itself, receives the paint events of an item view's
        // contents.
        app()->tableView()->viewport()->installEventFilter(&filter);
        app()->reload();
        m_fixture->waitForDownloads(2);
        QTRY_VERIFY(oldAtFirstPaint.has_value());
        app()->tableView()->viewport()->removeEventFilter(&filter);
        QVERIFY(*oldAtFirstPaint);
        // Retried with the event loop running, because the old records are released only some time
        // after the paint.
        QTRY_VERIFY(old.expired());
    }

    // The selection belongs to the row number, not to the record. After the sort row 2 is still
    // selected, and selectedRecord() gives whichever record now stands there in the shown list.
    void selectionStaysOnItsRowAcrossReloads()
    {
        m_fixture->routes()["/2.5_day.geojson"] = HttpResponse::ok(document());
        launch();
        app()->tableView()->selectRow(2);
        QCOMPARE(app()->selectedRow(), 2);
        app()->tableModel()->sort(1, Qt::AscendingOrder);
        QCOMPARE(app()->selectedRow(), 2);
        QCOMPARE(app()->selectedRecord(), (*app()->filteredEarthquakes())[2]);
    }

    // The alert callback starts a second download and lets it finish while the first document is
    // still being handled. Its result must wait until the alert closes; handled inside the alert,
    // it would fill a list that the outer handler is still working on.
    void downloadEndingDuringAnAlertWaitsForIt()
    {
        // The first document is no JSON; while its alert is open a good download completes.
        m_fixture->routes()["/2.5_day.geojson"] = HttpResponse::ok("garbage");
        // Starts as false, so the test also fails if no alert ever opens.
        bool emptyDuringAlert = false;
        m_alerts->whileOpen = [&](const platform::Alert&) {
            m_alerts->whileOpen = nullptr;
            m_fixture->routes()["/2.5_day.geojson"] = HttpResponse::ok(document());
            app()->reload();
            QTRY_VERIFY_WITH_TIMEOUT(!app()->fetcher()->reloadInProgress(), 10000);
            // The download's announcement was queued when it ended; once a call queued after
            // it has run, its turn has come and gone.
            bool turnPassed = false;
            QMetaObject::invokeMethod(
                this, [&turnPassed] { turnPassed = true; }, Qt::QueuedConnection);
            QTRY_VERIFY(turnPassed);
            emptyDuringAlert = app()->earthquakes()->empty();
        };
        // Waits for two downloads: the garbage one and the good one started from within its alert.
        launch(2);
        QVERIFY(emptyDuringAlert);
        const qsizetype n = expectedCount(document(), true, 2.5f);
        QCOMPARE(static_cast<qsizetype>(app()->earthquakes()->size()), n);
        QCOMPARE(app()->tableModel()->rowCount(), n);
        QCOMPARE(app()->numberOfEarthquakesLabel()->text(), countLineText(n));
        // Only the garbage document raised an alert; the download that waited was handled without
        // one.
        QCOMPARE(m_alerts->alerts.size(), 1);
    }

    void ticksDoNothingWhileAnAlertIsOpen()
    {
        // With a period of 0 each tick is due, so the open alert is the only thing that can hold
        // the reload back.
        PreferencesController::setPreferenceReloadMinutes(0);
        m_fixture->routes()["/2.5_day.geojson"] = HttpResponse::ok("garbage");
        // Starts as true, so the test fails if the callback never runs.
        bool reloadedDuringAlert = true;
        m_alerts->whileOpen = [&](const platform::Alert&) {
            m_alerts->whileOpen = nullptr;
            m_fixture->setNow(m_fixture->now() + 120.0);
            app()->updateTime();
            reloadedDuringAlert = app()->fetcher()->reloadInProgress();
        };
        launch();
        QVERIFY(!reloadedDuringAlert);
    }
};

// Supplies main() with an application object and runs the tests. The class with Q_OBJECT is
// defined in this source file, so the moc output has to be included after it for the meta-object
// code to be built.
QTEST_MAIN(TestTremlaAppDelegate)
#include "tst_TremlaAppDelegate.moc"
