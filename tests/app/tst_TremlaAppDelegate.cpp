#include "app/EarthquakeTableModel.h"
#include "app/TremlaAppDelegate.h"
#include "feed/FeedParser.h"
#include "feed/TremlaFetcher.h"
#include "platform/Clock.h"
#include "preferences/PreferencesController.h"

#include "NotificationCounter.h"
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
#include <QNetworkAccessManager>
#include <QTableView>
#include <QTimer>
#include <QtTest>

using testsupport::HttpRequest;
using testsupport::HttpResponse;

namespace {
const QString fixtureName =
    QStringLiteral("NaseemaO__Leaflet-Earthquakes-dashboard__significant_month.geojson");

// The document with its features in another order: every seventh first, then the rest
// backwards, so that neither the feed's order nor its reverse is what a sort must give.
QByteArray reordered(const QByteArray& document)
{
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
    RecordList sorted = records;
    sortRecords(sorted, descriptors);
    return sorted == records;
}
} // namespace

class TestTremlaAppDelegate final : public QObject
{
    Q_OBJECT

    std::unique_ptr<testsupport::TestHttpServer> m_server;
    QMap<QString, HttpResponse> m_routes;
    std::unique_ptr<QNetworkAccessManager> m_network;
    std::unique_ptr<TremlaAppDelegate> m_app;
    testsupport::RecordingAlerts* m_alerts = nullptr;
    std::unique_ptr<testsupport::NotificationCounter> m_finished;
    std::unique_ptr<testsupport::NotificationCounter> m_failed;
    double m_now = 100000.0;

    QByteArray document() const { return testsupport::fixture(fixtureName); }

    // Launches with the given settings already stored; returns once that many downloads (the
    // first, and any started while it was handled) have ended.
    void launch(int downloads = 1)
    {
        m_app = std::make_unique<TremlaAppDelegate>(*m_network);
        m_app->setFeedBaseUrl(m_server->url().toString());
        m_app->setPositionSource({platform::PositionSource::Kind::Off, {}, {}});
        m_finished =
            std::make_unique<testsupport::NotificationCounter>(notifications::ZKVfetchFinished);
        m_failed = std::make_unique<testsupport::NotificationCounter>(notifications::ZKVfetchError);
        m_app->applicationDidFinishLaunching();
        waitForDownloads(downloads);
    }

    void waitForDownloads(int total)
    {
        QTRY_COMPARE_WITH_TIMEOUT(m_finished->count + m_failed->count, total, 10000);
    }
    int downloads() const { return m_finished->count + m_failed->count; }

    qsizetype expectedCount(const QByteArray& bytes, bool filterOn, float value) const
    {
        return static_cast<qsizetype>(
            parseFeed(bytes, filterOn, value, std::nullopt).records.size());
    }

private slots:
    void init()
    {
        testsupport::useTemporarySettings();
        TremlaAppDelegate::initialize();
        PreferencesController::registerDefaults();
        m_alerts = &testsupport::RecordingAlerts::install();
        m_routes.clear();
        m_server = std::make_unique<testsupport::TestHttpServer>([this](const HttpRequest& r) {
            return m_routes.value(r.path, HttpResponse{404, "<html>missing</html>", {}, {}});
        });
        QVERIFY(m_server->listen());
        m_network = std::make_unique<QNetworkAccessManager>();
        m_now = 100000.0;
        platform::Clock::setSource([this] { return m_now; });
    }

    void cleanup()
    {
        m_app.reset();
        m_finished.reset();
        m_failed.reset();
        m_network.reset();
        m_server.reset();
        platform::Clock::setSource({});
    }

    void launchDownloadsTheChosenFeedAndListsItNewestFirst()
    {
        const QByteArray mixed = reordered(document());
        QVERIFY(
            !inOrder(parseFeed(mixed, true, 2.5f, std::nullopt).records, defaultSortDescriptors()));
        m_routes["/2.5_day.geojson"] = HttpResponse::ok(mixed);
        launch();
        QCOMPARE(m_server->requests().size(), 1);
        QCOMPARE(m_server->requests().first().path, QStringLiteral("/2.5_day.geojson"));
        QCOMPARE(m_alerts->alerts.size(), 0);

        const qsizetype n = expectedCount(document(), true, 2.5f);
        QVERIFY(n > 1);
        QCOMPARE(static_cast<qsizetype>(m_app->earthquakes()->size()), n);
        QCOMPARE(m_app->filteredEarthquakes(), m_app->earthquakes());
        QCOMPARE(m_app->numberOfEarthquakesLabel()->text(),
                 QStringLiteral("%1 earthquakes found").arg(n));
        QCOMPARE(m_app->tableModel()->rowCount(), n);
        const RecordList& list = *m_app->earthquakes();
        for (size_t i = 1; i < list.size(); ++i) {
            QVERIFY(list[i - 1]->time()->secondsSince1970 >= list[i]->time()->secondsSince1970);
        }
        QVERIFY(m_app->timer());
        QCOMPARE(m_app->autoReloadButton()->toolTip(), QStringLiteral("Disable automatic reload"));
    }

    void failedDownloadClearsListAndSearchAndKeepsCountLine_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("connection refused") << true;
        QTest::newRow("address that cannot be used") << false;
    }
    void failedDownloadClearsListAndSearchAndKeepsCountLine()
    {
        QFETCH(bool, refused);
        m_routes["/2.5_day.geojson"] = HttpResponse::ok(document());
        launch();
        m_app->searchField()->setText(QStringLiteral("a"));
        const QString countLine = m_app->numberOfEarthquakesLabel()->text();
        QVERIFY(m_app->filteredEarthquakes() != m_app->earthquakes());

        const testsupport::RefusingPort refusing;
        const QString base = refused ? refusing.url().toString() : QStringLiteral("ftp://nowhere");
        m_app->fetcher()->setBaseUrl(base);
        m_app->reload();
        waitForDownloads(2);

        QCOMPARE(m_alerts->alerts.size(), 1);
        const platform::Alert alert = m_alerts->alerts.first();
        if (refused) {
            QVERIFY(!alert.message.isEmpty());
            QCOMPARE(alert.detail, QStringLiteral("Download error: %1/2.5_day.geojson").arg(base));
        } else {
            QCOMPARE(alert.message, QStringLiteral("connection failed"));
            QCOMPARE(alert.detail, QStringLiteral("Download error: "));
        }
        QVERIFY(m_app->earthquakes()->empty());
        QCOMPARE(m_app->filteredEarthquakes(), m_app->earthquakes());
        QCOMPARE(m_app->searchField()->text(), QString());
        QCOMPARE(m_app->tableModel()->rowCount(), 0);
        QCOMPARE(m_app->numberOfEarthquakesLabel()->text(), countLine);

        // The next reload works again.
        m_app->fetcher()->setBaseUrl(m_server->url().toString());
        m_app->reload();
        waitForDownloads(3);
        QCOMPARE(static_cast<qsizetype>(m_app->earthquakes()->size()),
                 expectedCount(document(), true, 2.5f));
    }

    void documentThatIsNotJsonShowsParseError_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("detailMentions");
        QTest::newRow("not JSON") << 200 << QByteArray("{\"features\": [") << QString();
        QTest::newRow("HTTP 500 page")
            << 500 << QByteArray("<html>oops</html>") << QStringLiteral("HTTP status 500");
        QTest::newRow("a broken token where nothing is read")
            << 200 << QByteArray("{\"features\":[],\"metadata\":{\"a\":nul}}")
            << QStringLiteral(
                   "not JSON: unexpected character at line 1, column 32 (byte offset 31)");
    }

    // The parser itself adds nothing and leaves the count line alone; emptying the list is
    // the download handler's part.
    void documentThatIsNotJsonLeavesTheListToTheCaller()
    {
        m_routes["/2.5_day.geojson"] = HttpResponse::ok(document());
        launch();
        const RecordList before = *m_app->earthquakes();
        const QString countLine = m_app->numberOfEarthquakesLabel()->text();
        QVERIFY(!before.empty());
        QString error;
        const QByteArray broken = "{\"features\":[{\"type\":Feature}]}";
        QCOMPARE(m_app->parseDataWithError(broken, &error), 1);
        QCOMPARE(
            error,
            QStringLiteral("not JSON: unexpected character at line 1, column 22 (byte offset 21)"));
        QCOMPARE(*m_app->earthquakes(), before);
        QCOMPARE(m_app->numberOfEarthquakesLabel()->text(), countLine);
    }
    void documentThatIsNotJsonShowsParseError()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, detailMentions);
        HttpResponse response = HttpResponse::ok(body);
        response.status = status;
        m_routes["/2.5_day.geojson"] = response;
        launch();
        QCOMPARE(m_alerts->alerts.size(), 1);
        QCOMPARE(m_alerts->alerts.first().message, QStringLiteral("Error parsing data"));
        QVERIFY(!m_alerts->alerts.first().detail.isEmpty());
        if (!detailMentions.isEmpty()) {
            QVERIFY2(m_alerts->alerts.first().detail.contains(detailMentions),
                     qPrintable(m_alerts->alerts.first().detail));
        }
        QVERIFY(m_app->earthquakes()->empty());
        QCOMPARE(m_app->numberOfEarthquakesLabel()->text(), QStringLiteral("0 earthquakes found"));
    }

    void ticksReloadOnceThePeriodHasPassed_data()
    {
        QTest::addColumn<qint64>("minutes");
        QTest::addColumn<QList<int>>("reloadingTicks");
        QTest::newRow("30 minutes: at the 30th and 60th tick") << qint64(30) << QList<int>{30, 60};
        QTest::newRow("0 minutes: every tick") << qint64(0) << QList<int>{1, 2, 3, 4, 5};
        QTest::newRow("1 minute: every tick") << qint64(1) << QList<int>{1, 2, 3, 4, 5};
    }
    void ticksReloadOnceThePeriodHasPassed()
    {
        QFETCH(qint64, minutes);
        QFETCH(QList<int>, reloadingTicks);
        PreferencesController::setPreferenceReloadMinutes(minutes);
        m_routes["/2.5_day.geojson"] = HttpResponse::ok(document());
        const double t0 = m_now;
        launch();
        QCOMPARE(m_app->periodInSeconds(), double(minutes * 60));
        QList<int> seen;
        const int lastTick = reloadingTicks.last();
        for (int tick = 1; tick <= lastTick; ++tick) {
            m_now = t0 + 60.0 * tick;
            const int before = downloads();
            m_app->updateTime();
            if (m_app->fetcher()->reloadInProgress()) {
                seen << tick;
                waitForDownloads(before + 1);
            }
        }
        QCOMPARE(seen, reloadingTicks);
    }

    // The tick is a precise timer: a coarse one may fire up to 5% early, when less than the
    // period has passed, and the reload would wait a whole further minute.
    void reloadTickIsPreciseAndReloadsOnceThePeriodHasPassed_data()
    {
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
        m_routes["/2.5_day.geojson"] = HttpResponse::ok(document());
        const double t0 = m_now;
        launch();
        QVERIFY(m_app->timer());
        QCOMPARE(m_app->timer()->timerType(), Qt::PreciseTimer);
        QCOMPARE(m_app->timer()->interval(), 60000);
        QCOMPARE(m_app->startTime(), t0);

        m_now = t0 + elapsed;
        m_app->updateTime();
        QCOMPARE(m_app->elapsedTime(), reloads ? 0.0 : elapsed);
        QCOMPARE(m_app->fetcher()->reloadInProgress(), reloads);
        waitForDownloads(reloads ? 2 : 1);
    }

    void manualReloadDoesNotMoveTheNextAutomaticOne()
    {
        m_routes["/2.5_day.geojson"] = HttpResponse::ok(document());
        const double t0 = m_now;
        launch();
        QList<int> automatic;
        for (int tick = 1; tick <= 30; ++tick) {
            m_now = t0 + 60.0 * tick;
            if (tick == 10) {
                m_app->reload();
                QVERIFY(m_app->fetcher()->reloadInProgress());
                waitForDownloads(downloads() + 1);
            }
            const int before = downloads();
            m_app->updateTime();
            if (m_app->fetcher()->reloadInProgress()) {
                automatic << tick;
                waitForDownloads(before + 1);
            }
        }
        QCOMPARE(automatic, QList<int>{30});
    }

    void togglingAutomaticReloadStopsAndRestartsTheTimer()
    {
        m_routes["/2.5_day.geojson"] = HttpResponse::ok(document());
        launch();
        QVERIFY(m_app->timer());
        m_app->toggleAutoReload();
        QVERIFY(!PreferencesController::preferenceAutoReload());
        QVERIFY(!m_app->timer());
        QVERIFY(!m_app->autoReloadButton()->isChecked());
        QCOMPARE(m_app->autoReloadButton()->toolTip(), QStringLiteral("Enable automatic reload"));

        m_now += 500.0;
        m_app->toggleAutoReload();
        QVERIFY(m_app->timer());
        QVERIFY(m_app->timer()->isActive());
        QCOMPARE(m_app->timer()->interval(), 60000);
        QVERIFY(m_app->autoReloadButton()->isChecked());
        QCOMPARE(m_app->autoReloadButton()->toolTip(), QStringLiteral("Disable automatic reload"));
        QCOMPARE(m_app->startTime(), m_now);
        QCOMPARE(m_app->elapsedTime(), 0.0);
    }

    void launchWithAutomaticReloadOffMakesNoTimer()
    {
        PreferencesController::setPreferenceAutoReload(false);
        m_routes["/2.5_day.geojson"] = HttpResponse::ok(document());
        launch();
        QVERIFY(!m_app->timer());
    }

    void settingsChangesReloadOnlyWhenTheyShould()
    {
        m_routes["/2.5_day.geojson"] = HttpResponse::ok(document());
        m_routes["/all_day.geojson"] = HttpResponse::ok(document());
        launch();
        auto& center = platform::NotificationCenter::defaultCenter();

        center.post(notifications::ZKVPreferenceChangedNotification, this,
                    {{keys::ZKVprefDistanceWarning, qint64(10)}});
        QVERIFY(!m_app->fetcher()->reloadInProgress());

        center.post(notifications::ZKVPreferenceChangedNotification, this,
                    {{keys::ZKVprefReloadMinutes, qint64(5)}});
        QVERIFY(!m_app->fetcher()->reloadInProgress());
        QCOMPARE(m_app->periodInSeconds(), 300.0);

        center.post(notifications::ZKVPreferenceChangedNotification, this,
                    {{keys::ZKVprefMagnitudeWarningValue, 6.0f}});
        QVERIFY(m_app->fetcher()->reloadInProgress());
        waitForDownloads(2);

        // Switching the filter off: the store is written first, then both keys are announced.
        PreferencesController::setPreferenceMagnitudeFilter(false);
        center.post(notifications::ZKVPreferenceChangedNotification, this,
                    {{keys::ZKVprefMagnitudeFiter, false}, {keys::ZKVprefMagnitudeValue, 2.5f}});
        QCOMPARE(m_app->fetcher()->minMagnitude().toDouble(), 0.0);
        waitForDownloads(3);
        QCOMPARE(m_server->requests().last().path, QStringLiteral("/all_day.geojson"));
        QCOMPARE(static_cast<qsizetype>(m_app->earthquakes()->size()),
                 expectedCount(document(), false, 0.0f));

        PreferencesController::setPreferenceAlternateTableRows(false);
        center.post(notifications::ZKVPreferenceChangedNotification, this,
                    {{keys::ZKVprefAlternateTableRows, false}});
        QVERIFY(!m_app->tableView()->alternatingRowColors());
    }

    void searchAndSortWorkOnTheShownList()
    {
        m_routes["/2.5_day.geojson"] = HttpResponse::ok(document());
        launch();
        const RecordList before = *m_app->earthquakes();

        m_app->searchField()->setText(QStringLiteral("mexico"));
        const qsizetype matches = static_cast<qsizetype>(m_app->filteredEarthquakes()->size());
        QVERIFY(matches >= 1);
        for (const RecordPtr& r : *m_app->filteredEarthquakes()) {
            QVERIFY(
                r->placeDescription()->contains(QStringLiteral("Mexico"), Qt::CaseInsensitive) ||
                r->placeDescription()->contains(QStringLiteral("México"), Qt::CaseInsensitive));
        }
        QCOMPARE(m_app->numberOfEarthquakesLabel()->text(), countLineText(matches));

        // Sorting with a search in force sorts only the shown list...
        m_app->tableModel()->sort(1, Qt::AscendingOrder);
        QCOMPARE(m_app->sortDescriptors().first(), (SortDescriptor{"magnitude", true}));
        QCOMPARE(*m_app->earthquakes(), before);
        // ...so clearing the search shows the earlier order again.
        m_app->searchField()->clear();
        QCOMPARE(m_app->filteredEarthquakes(), m_app->earthquakes());
        QCOMPARE(*m_app->filteredEarthquakes(), before);

        m_app->searchField()->setText(QStringLiteral("no such place anywhere"));
        QCOMPARE(m_app->numberOfEarthquakesLabel()->text(), QStringLiteral("0 earthquakes found"));
    }

    // Each finished download is sorted by the user's sort order of the moment, tie-breakers
    // included, whatever order the feed sends.
    void everyDownloadIsSortedByTheCurrentSortOrder()
    {
        m_routes["/2.5_day.geojson"] = HttpResponse::ok(document());
        launch();
        const int magnitude = static_cast<int>(
            EarthquakeTableModel::columnIdentifiers().indexOf(QStringLiteral("magnitude")));
        m_app->tableModel()->sort(magnitude, Qt::AscendingOrder);
        const SortDescriptors order{{"magnitude", true}, {"time", false}};
        QCOMPARE(m_app->sortDescriptors(), order);

        const QByteArray mixed = reordered(document());
        const RecordList served = parseFeed(mixed, true, 2.5f, std::nullopt).records;
        QVERIFY(!inOrder(served, order));
        // Ties of magnitude, with their times out of order, for the tie-breaker to decide.
        RecordList byMagnitude = served;
        sortRecords(byMagnitude, {{"magnitude", true}});
        QVERIFY(!inOrder(byMagnitude, order));

        m_routes["/2.5_day.geojson"] = HttpResponse::ok(mixed);
        m_app->reload();
        waitForDownloads(2);
        QCOMPARE(m_app->earthquakes()->size(), served.size());
        QVERIFY(inOrder(*m_app->earthquakes(), order));
        QCOMPARE(m_app->tableModel()->rowCount(), static_cast<int>(served.size()));
    }

    // A reload's list is painted before the last one's records are taken apart, which takes a
    // while at month size; they are gone soon after.
    void theNewListIsPaintedBeforeTheOldRecordsGo()
    {
        m_routes["/2.5_day.geojson"] = HttpResponse::ok(document());
        launch();
        m_app->window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_app->window()));
        QVERIFY(!m_app->earthquakes()->empty());
        const std::weak_ptr<TremlaDetails> old = m_app->earthquakes()->front();
        const TremlaDetails* oldFirst = old.lock().get();

        // At the first paint of the table that shows the new records: whether the old ones
        // were still there.
        std::optional<bool> oldAtFirstPaint;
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
        filter.painted = [&] {
            const RecordList& shown = *m_app->earthquakes();
            if (!oldAtFirstPaint && !shown.empty() && shown.front().get() != oldFirst) {
                oldAtFirstPaint = !old.expired();
            }
        };
        m_app->tableView()->viewport()->installEventFilter(&filter);
        m_app->reload();
        waitForDownloads(2);
        QTRY_VERIFY(oldAtFirstPaint.has_value());
        m_app->tableView()->viewport()->removeEventFilter(&filter);
        QVERIFY(*oldAtFirstPaint);
        QTRY_VERIFY(old.expired());
    }

    void selectionStaysOnItsRowAcrossReloads()
    {
        m_routes["/2.5_day.geojson"] = HttpResponse::ok(document());
        launch();
        m_app->tableView()->selectRow(2);
        QCOMPARE(m_app->selectedRow(), 2);
        m_app->tableModel()->sort(1, Qt::AscendingOrder);
        QCOMPARE(m_app->selectedRow(), 2);
        QCOMPARE(m_app->selectedRecord(), (*m_app->filteredEarthquakes())[2]);
    }

    void downloadEndingDuringAnAlertWaitsForIt()
    {
        // The first document is no JSON; while its alert is open a good download completes.
        m_routes["/2.5_day.geojson"] = HttpResponse::ok("garbage");
        bool emptyDuringAlert = false;
        m_alerts->whileOpen = [&](const platform::Alert&) {
            m_alerts->whileOpen = nullptr;
            m_routes["/2.5_day.geojson"] = HttpResponse::ok(document());
            m_app->reload();
            QTRY_VERIFY_WITH_TIMEOUT(!m_app->fetcher()->reloadInProgress(), 10000);
            // The download's announcement was queued when it ended; once a call queued after
            // it has run, its turn has come and gone.
            bool turnPassed = false;
            QMetaObject::invokeMethod(
                this, [&turnPassed] { turnPassed = true; }, Qt::QueuedConnection);
            QTRY_VERIFY(turnPassed);
            emptyDuringAlert = m_app->earthquakes()->empty();
        };
        launch(2);
        QVERIFY(emptyDuringAlert);
        const qsizetype n = expectedCount(document(), true, 2.5f);
        QCOMPARE(static_cast<qsizetype>(m_app->earthquakes()->size()), n);
        QCOMPARE(m_app->tableModel()->rowCount(), n);
        QCOMPARE(m_app->numberOfEarthquakesLabel()->text(), countLineText(n));
        QCOMPARE(m_alerts->alerts.size(), 1);
    }

    void ticksDoNothingWhileAnAlertIsOpen()
    {
        PreferencesController::setPreferenceReloadMinutes(0);
        m_routes["/2.5_day.geojson"] = HttpResponse::ok("garbage");
        bool reloadedDuringAlert = true;
        m_alerts->whileOpen = [&](const platform::Alert&) {
            m_alerts->whileOpen = nullptr;
            m_now += 120.0;
            m_app->updateTime();
            reloadedDuringAlert = m_app->fetcher()->reloadInProgress();
        };
        launch();
        QVERIFY(!reloadedDuringAlert);
    }
};

QTEST_MAIN(TestTremlaAppDelegate)
#include "tst_TremlaAppDelegate.moc"
