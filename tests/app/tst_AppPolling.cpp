// The reload cycle against a feed server that validates, rate-limits and fails: what goes over
// the wire, which ticks download, and what the user is told.
#include "app/TremlaAppDelegate.h"
#include "feed/FeedParser.h"
#include "feed/TremlaFetcher.h"
#include "preferences/PreferencesController.h"

#include "AppFixture.h"
#include "RecordingPlatform.h"
#include "TestEnvironment.h"
#include "TestHttpServer.h"

#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QtTest>

#include <ctime>

using testsupport::HttpRequest;
using testsupport::HttpResponse;

namespace {

const QString fixtureName =
    QStringLiteral("sgoggins__usgs-earthquake-analytics__2.5_month.geojson");
const QString feedFile = QStringLiteral("/2.5_month.geojson");
const QByteArray etag = "\"month-1\"";
const QByteArray lastModified = "Tue, 02 Jan 2001 03:40:00 GMT";

QStringList eventIDs(const RecordList& records)
{
    QStringList ids;
    for (const RecordPtr& record : records) {
        ids << record->eventID();
    }
    return ids;
}

} // namespace

class TestAppPolling final : public QObject
{
    Q_OBJECT

    std::unique_ptr<testsupport::AppFixture> m_fixture;
    testsupport::RecordingAlerts* m_alerts = nullptr;
    const double m_t0 = 100000.0; // 2001-01-02 03:46:40 UTC

    static QByteArray document() { return testsupport::fixture(fixtureName); }

    TremlaAppDelegate* app() const { return m_fixture->app(); }

    // The timer's tick at t0 + tick minutes; true when it started a download, which has ended
    // by the time this returns.
    bool tick(int minute)
    {
        m_fixture->setNow(m_t0 + 60.0 * minute);
        const int before = m_fixture->downloads();
        app()->updateTime();
        if (!app()->fetcher()->reloadInProgress()) {
            return false;
        }
        m_fixture->waitForDownloads(before + 1);
        return m_fixture->downloads() == before + 1;
    }

    QList<int> downloadingTicks(int first, int last)
    {
        QList<int> seen;
        for (int minute = first; minute <= last; ++minute) {
            if (tick(minute)) {
                seen << minute;
            }
        }
        return seen;
    }

    // Answers like the feed server: 304 while the client's validator matches, else the
    // document with its validators.
    static HttpResponse validating(const HttpRequest& request)
    {
        if (request.header("if-none-match") == etag) {
            return HttpResponse{304, {}, {{"ETag", etag}, {"Last-Modified", lastModified}}, {}};
        }
        HttpResponse r = HttpResponse::ok(document());
        r.headers.append({"ETag", etag});
        r.headers.append({"Last-Modified", lastModified});
        return r;
    }

    // A 429 or 503 that reaches the client two seconds after the request was made.
    HttpResponse slowDown(int status, const QByteArray& retryAfter)
    {
        m_fixture->setNow(m_fixture->now() + 2.0);
        HttpResponse r = HttpResponse::error(status, "<html><h1>Slow down</h1></html>");
        r.headers.append({"Retry-After", retryAfter});
        return r;
    }

private slots:
    void initTestCase()
    {
        // Clock times in alerts are the user's: a zone that is not UTC shows it.
        qputenv("TZ", "Asia/Tokyo");
        tzset();
    }

    void init()
    {
        m_fixture = std::make_unique<testsupport::AppFixture>();
        QVERIFY(m_fixture->isListening());
        PreferencesController::setPreferenceHistoricalData(3);
        m_alerts = &m_fixture->alerts();
        m_fixture->setAnswer(HttpResponse::ok(document()));
        m_fixture->setNow(m_t0);
    }

    void cleanup() { m_fixture.reset(); }

    void unchangedFeedCostsOnlyHeaders()
    {
        PreferencesController::setPreferenceReloadMinutes(1);
        m_fixture->setAnswer(validating);
        m_fixture->launch();
        const QStringList listed = eventIDs(*app()->earthquakes());
        QVERIFY(listed.size() > 100);
        QVERIFY(!app()->lastDownloadUnchanged());
        const qint64 firstDownload = m_fixture->server().bytesSent();

        constexpr int reloads = 60;
        for (int minute = 1; minute <= reloads; ++minute) {
            QVERIFY2(tick(minute), qPrintable(QStringLiteral("tick %1").arg(minute)));
            // The same parse of the same document: the same list, no alert.
            QCOMPARE(eventIDs(*app()->earthquakes()), listed);
            QVERIFY(app()->lastDownloadUnchanged());
            // The window says the list was checked, not that it came anew.
            QVERIFY2(app()->elapsedTimeLabel()->text().startsWith(QStringLiteral("Checked at ")),
                     qPrintable(app()->elapsedTimeLabel()->text()));
        }
        QCOMPARE(m_alerts->alerts.size(), 0);
        QCOMPARE(m_fixture->server().requests().size(), reloads + 1);
        for (qsizetype i = 1; i < m_fixture->server().requests().size(); ++i) {
            QCOMPARE(m_fixture->server().requests()[i].header("if-none-match"), etag);
        }

        const qint64 sent = m_fixture->server().bytesSent();
        const qint64 size = document().size();
        const double perCheck = double(sent - firstDownload) / reloads;
        qInfo("%d automatic reloads of an unchanged %lld-byte document: %lld bytes sent in all, "
              "%lld for the first download, %.0f per check (without validation: %lld)",
              reloads, size, sent, firstDownload, perCheck, (reloads + 1) * (firstDownload));
        // The document once, and for each check a head of a few hundred bytes at most.
        QVERIFY(firstDownload > size);
        QVERIFY2(sent <= size + (reloads + 1) * 300, qPrintable(QString::number(sent)));
    }

    void rateLimitHoldsAutomaticReloads_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("retryAfter");
        QTest::newRow("429, Retry-After: 120") << 429 << QByteArray("120");
        // t0 + 122 s, the moment the seconds above give too.
        QTest::newRow("503, HTTP date") << 503 << QByteArray("Tue, 02 Jan 2001 03:48:42 GMT");
    }
    void rateLimitHoldsAutomaticReloads()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, retryAfter);
        // Reloads every minute: without the hold, every tick would download.
        PreferencesController::setPreferenceReloadMinutes(1);
        int answered = 0;
        m_fixture->setAnswer([&](const HttpRequest&) {
            return answered++ == 0 ? slowDown(status, retryAfter) : HttpResponse::ok(document());
        });
        m_fixture->launch();

        QCOMPARE(m_alerts->alerts.size(), 1);
        const platform::Alert& alert = m_alerts->alerts.first();
        QCOMPARE(alert.message, QStringLiteral("Error parsing data"));
        QVERIFY2(alert.detail.contains(QStringLiteral("The server answered %1 ").arg(status)),
                 qPrintable(alert.detail));
        // 03:48:42 UTC is 12:48 in Tokyo.
        QVERIFY2(alert.detail.contains(QStringLiteral("No automatic reload before 12:48")),
                 qPrintable(alert.detail));

        QCOMPARE(downloadingTicks(1, 4), (QList<int>{3, 4}));
        QCOMPARE(app()->earthquakes()->size(),
                 parseFeed(document(), true, 2.5f, std::nullopt).records.size());
    }

    void manualReloadGoesOutDuringAHold()
    {
        // Reloads every minute: the hold, not the period, keeps the ticks back.
        PreferencesController::setPreferenceReloadMinutes(1);
        m_fixture->setAnswer([&](const HttpRequest&) { return slowDown(429, "120"); });
        m_fixture->launch(); // held until t0 + 122
        QVERIFY(!tick(1));

        app()->reload();
        QVERIFY(app()->fetcher()->reloadInProgress());
        m_fixture->waitForDownloads(2);
        QCOMPARE(m_fixture->server().requests().size(), 2);
        QCOMPARE(m_alerts->alerts.size(), 2);
        QVERIFY2(m_alerts->alerts.last().detail.contains(QStringLiteral("12:49")),
                 qPrintable(m_alerts->alerts.last().detail));

        // Its own 429 held the ticks anew, until t0 + 60 + 2 + 120.
        m_fixture->setAnswer([](const HttpRequest&) { return HttpResponse::ok(document()); });
        QCOMPARE(downloadingTicks(2, 4), QList<int>{4});
    }

    void failuresBackOffUntilASuccess()
    {
        // The default period of 30 minutes: the first retry keeps it, the next ones wait an
        // hour, never sooner than the period would bring them.
        m_fixture->setAnswer([](const HttpRequest&) {
            return HttpResponse::error(500, "<html>Internal Server Error</html>");
        });
        m_fixture->launch();
        QCOMPARE(downloadingTicks(1, 100), (QList<int>{30, 90}));
        m_fixture->setAnswer([](const HttpRequest&) { return HttpResponse::ok(document()); });
        // The fourth failure would have waited an hour as well; this success brings back the
        // period.
        QCOMPARE(downloadingTicks(101, 180), (QList<int>{150, 180}));
        QCOMPARE(m_alerts->alerts.size(), 3);
        // No rate limit was asked for: the alerts say nothing of it.
        QVERIFY(!m_alerts->alerts.last().detail.contains(QStringLiteral("automatic")));
    }

    void outageReloadTimes_data()
    {
        // Three hours (six for a Retry-After beyond that) of a server that answers every
        // request alike, with the default period of 30 minutes; the ticks that downloaded, and
        // what the first alert says of the next automatic reload (launch at 12:46:40 PM Tokyo
        // time, the answer two seconds later: the period from then, or six hours).
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("retryAfter");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QList<int>>("reloads");
        QTest::addColumn<QString>("nextInAlert");

        const QList<int> periodThenHours{30, 90, 150};
        QTest::newRow("500") << 500 << QByteArray() << 180 << periodThenHours << QString();
        QTest::newRow("503, Retry-After: 0")
            << 503 << QByteArray("0") << 180 << periodThenHours << QStringLiteral("1:16");
        QTest::newRow("429, Retry-After: 60")
            << 429 << QByteArray("60") << 180 << periodThenHours << QStringLiteral("1:16");
        QTest::newRow("503, Retry-After: a past date")
            << 503 << QByteArray("Sun, 06 Nov 1994 08:49:37 GMT") << 180 << periodThenHours
            << QStringLiteral("1:16");
        QTest::newRow("503, Retry-After: 10^12") << 503 << QByteArray("1000000000000") << 400
                                                 << QList<int>{361} << QStringLiteral("6:46");
        QTest::newRow("429, Retry-After: 309 digits")
            << 429 << QByteArray("1" + QByteArray(308, '0')) << 400 << QList<int>{361}
            << QStringLiteral("6:46");
    }
    void outageReloadTimes()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, retryAfter);
        QFETCH(int, minutes);
        QFETCH(QList<int>, reloads);
        QFETCH(QString, nextInAlert);
        m_fixture->setAnswer([&](const HttpRequest&) {
            if (retryAfter.isEmpty()) {
                return HttpResponse::error(status, "<html>Internal Server Error</html>");
            }
            return slowDown(status, retryAfter);
        });
        m_fixture->launch();
        QCOMPARE(m_alerts->alerts.size(), 1);
        const QString detail = m_alerts->alerts.first().detail;
        if (nextInAlert.isEmpty()) {
            QVERIFY2(!detail.contains(QStringLiteral("automatic")), qPrintable(detail));
        } else {
            QVERIFY2(detail.contains(QStringLiteral("No automatic reload before ") + nextInAlert),
                     qPrintable(detail));
        }
        QCOMPARE(downloadingTicks(1, minutes), reloads);
        QCOMPARE(m_alerts->alerts.size(), reloads.size() + 1);
    }

    void alertWithoutAutomaticReloadSaysNothingOfThem()
    {
        PreferencesController::setPreferenceAutoReload(false);
        m_fixture->setAnswer([&](const HttpRequest&) { return slowDown(429, "60"); });
        m_fixture->launch();
        QCOMPARE(m_alerts->alerts.size(), 1);
        const QString detail = m_alerts->alerts.first().detail;
        QVERIFY2(detail.contains(QStringLiteral("The server answered 429 ")), qPrintable(detail));
        QVERIFY2(!detail.contains(QStringLiteral("automatic")), qPrintable(detail));
    }

    void statusLineSaysTheCycleWaitsForTheAlert_data()
    {
        QTest::addColumn<bool>("transferFails");
        QTest::newRow("download error") << true;
        QTest::newRow("unreadable document") << false;
    }
    void statusLineSaysTheCycleWaitsForTheAlert()
    {
        QFETCH(bool, transferFails);
        HttpResponse answer = HttpResponse::ok(transferFails ? document() : "no json");
        if (transferFails) {
            answer.behaviour = HttpResponse::Behaviour::ResetMidBody;
        }
        m_fixture->setAnswer(answer);
        QStringList whileOpen;
        m_alerts->whileOpen = [&](const platform::Alert&) {
            whileOpen << app()->elapsedTimeLabel()->text();
        };
        m_fixture->launch();
        QCOMPARE(whileOpen.size(), 1);
        QVERIFY2(whileOpen.first().endsWith(QStringLiteral(" · paused while the alert is open")),
                 qPrintable(whileOpen.first()));
        const QString after = app()->elapsedTimeLabel()->text();
        QVERIFY2(after.endsWith(QStringLiteral(" · next in 30 min")), qPrintable(after));
    }

    void notModifiedWithNothingKeptIsAFailure()
    {
        m_fixture->launch(); // a 200 without validators: nothing to revalidate
        QVERIFY(!app()->earthquakes()->empty());
        m_fixture->setAnswer([](const HttpRequest&) { return HttpResponse{304, {}, {}, {}}; });

        app()->reload();
        m_fixture->waitForDownloads(2);

        QCOMPARE(m_fixture->failed(), 1);
        QCOMPARE(m_alerts->alerts.size(), 1);
        QCOMPARE(
            m_alerts->alerts.first().message,
            QStringLiteral(
                "The server answered 304 Not Modified, but no earlier copy of the feed is kept"));
        QCOMPARE(m_alerts->alerts.first().detail,
                 QStringLiteral("Download error: %1").arg(app()->fetcher()->buildURL()));
        QVERIFY(app()->earthquakes()->empty());
        QVERIFY(!app()->lastDownloadUnchanged());
    }
};

QTEST_MAIN(TestAppPolling)
#include "tst_AppPolling.moc"
