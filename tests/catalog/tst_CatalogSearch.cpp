/*
 * Runs CatalogSearch over real HTTP against a local test service filled with a recorded week of
 * earthquakes. A typical test sets up the service, makes it listen, optionally overrides its
 * answers to force a refusal, a stall or a bad body, and then calls run(), which starts the search
 * and waits for its finished signal. The outcome is compared with what the service selects for the
 * parameters it received, and the service's request log shows which requests were made and in what
 * order. The recorded week and the network manager are shared by all tests; services and searches
 * are made anew in each.
 */
#include "catalog/CatalogSearch.h"

#include "platform/BundleInfo.h"

#include "TestEnvironment.h"
#include "TestFdsnService.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

using namespace catalog;
using testsupport::HttpRequest;
using testsupport::HttpResponse;
using testsupport::TestFdsnService;

// Needed for the data columns of these types, which QTest stores as QVariant.
Q_DECLARE_METATYPE(catalog::CatalogFormat)
Q_DECLARE_METATYPE(catalog::CatalogQuery)

class tst_CatalogSearch : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void parametersApplied_data();
    void parametersApplied();
    void countOnly();
    void noContentIsEmpty_data();
    void noContentIsEmpty();
    void serviceMessage_data();
    void serviceMessage();
    void retryAfter_data();
    void retryAfter();
    void stall();
    void cancelAbortsTheRequest();
    void largeRangeInPieces_data();
    void largeRangeInPieces();
    void piecesOfOneMoment();
    void unreadableAnswer();
    void bodyLimit();
    void serviceWithoutCount();

private:
    // Runs the search to its end.
    CatalogOutcome run(CatalogSearch& search, const CatalogQuery& query, bool countOnly = false);
    // The ids a search is expected to return for these features; those whose magnitude is null are
    // left out.
    QSet<QString> ids(const QList<QJsonObject>& features);

    // The recorded week as raw GeoJSON, loaded by the first init() and kept for the later tests.
    QByteArray m_week;
    QNetworkAccessManager m_network;
};

namespace {
QDateTime utcMs(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc());
}

// A set hides duplicates. Callers therefore also compare its size, or the expected set's size,
// with the number of records to find an event returned twice.
QSet<QString> recordIds(const std::vector<std::shared_ptr<TremlaDetails>>& records)
{
    QSet<QString> set;
    for (const auto& r : records) {
        set.insert(r->eventID());
    }
    return set;
}
} // namespace

void tst_CatalogSearch::init()
{
    // QTest calls init() before every test function and every data row, so the fixture is read
    // only while the member is still empty.
    if (m_week.isEmpty()) {
        m_week = testsupport::fixture(QStringLiteral("chadspratt__earthquakes__all_week.geojson"));
    }
    QVERIFY(!m_week.isEmpty());
}

CatalogOutcome tst_CatalogSearch::run(CatalogSearch& search, const CatalogQuery& query,
                                      bool countOnly)
{
    // The spy is attached before the search starts, so a signal sent during start() or count() is
    // caught as well. wait() only sees signals sent after it is called, hence the isEmpty() check
    // before it.
    QSignalSpy finished(&search, &CatalogSearch::finished);
    if (countOnly) {
        search.count(query);
    } else {
        search.start(query);
    }
    if (finished.isEmpty() && !finished.wait(60000)) {
        qWarning("the search did not finish");
        // No caller of run() expects Cancelled, so a search that hangs fails the caller's status
        // check instead of passing with an old outcome.
        return {CatalogOutcome::Status::Cancelled, QStringLiteral("did not finish"), {}, {}, -1};
    }
    return search.outcome();
}

QSet<QString> tst_CatalogSearch::ids(const QList<QJsonObject>& features)
{
    QSet<QString> set;
    for (const QJsonObject& f : features) {
        // Only an explicit JSON null is skipped. A feature with no "mag" at all gives an undefined
        // value, for which isNull() is false, so its id would be kept.
        if (!f.value(QLatin1String("properties")).toObject().value(QLatin1String("mag")).isNull()) {
            set.insert(f.value(QLatin1String("id")).toString());
        }
    }
    return set;
}

void tst_CatalogSearch::parametersApplied_data()
{
    QTest::addColumn<CatalogFormat>("format");
    QTest::addColumn<CatalogQuery>("query");

    // The week runs from 2013-08-09 03:33:49 to 2013-08-16 03:07:51 UTC.
    CatalogQuery all;
    CatalogQuery window;
    // From 2013-08-11 05:46:40 to 2013-08-13 13:20:00 UTC, well inside the recorded week, so
    // events are cut off at both ends.
    window.start = utcMs(1376200000000);
    window.end = utcMs(1376400000000);
    window.minMagnitude = 2.0;
    window.maxMagnitude = 4.0;
    CatalogQuery deep;
    deep.minDepth = 50;
    deep.maxDepth = 300;
    deep.eventType = QStringLiteral("earthquake");
    CatalogQuery alaska;
    alaska.box = CatalogBox{50.0, 72.0, 170.0, -130.0}; // across the antimeridian
    CatalogQuery california;
    // The radius is in kilometres: 300 km is about 2.7 degrees once it is sent as maxradius.
    california.circle = CatalogCircle{37.77, -122.42, 300.0};
    california.order = CatalogOrder::MagnitudeAscending;
    CatalogQuery largest;
    // The only query here with a limit, and so the one that takes the path without a count first.
    largest.order = CatalogOrder::Magnitude;
    largest.limit = 25;
    // Every query runs in both formats, since each format has its own reading path but must give
    // the same events in the same order.
    for (const CatalogFormat format : {CatalogFormat::GeoJson, CatalogFormat::Text}) {
        const char* f = format == CatalogFormat::GeoJson ? "geojson" : "text";
        QTest::addRow("%s: everything", f) << format << all;
        QTest::addRow("%s: time and magnitude range", f) << format << window;
        QTest::addRow("%s: depth and type", f) << format << deep;
        QTest::addRow("%s: box across the antimeridian", f) << format << alaska;
        QTest::addRow("%s: circle, smallest first", f) << format << california;
        QTest::addRow("%s: the 25 largest", f) << format << largest;
    }
}

void tst_CatalogSearch::parametersApplied()
{
    QFETCH(CatalogFormat, format);
    QFETCH(CatalogQuery, query);
    TestFdsnService service(m_week);
    QVERIFY(service.listen());
    CatalogSearch search(m_network, service.url(), format);
    const CatalogOutcome outcome = run(search, query);
    QCOMPARE(outcome.status, CatalogOutcome::Status::Found);

    // What the service itself selects for the same parameters, in its order.
    const auto& sent = service.requests();
    QVERIFY(!sent.isEmpty());
    QCOMPARE(sent.last().first, QStringLiteral("query"));
    QString error;
    // The parameters are taken from the request that arrived, not from the query, so the service's
    // own filter decides what the records should be. The later checks on single parameters show
    // that the filters really were sent.
    const QList<QJsonObject> expected = service.select(sent.last().second, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!expected.isEmpty());
    QStringList expectedIds;
    for (const QJsonObject& f : expected) {
        // The search makes no record of an event with a null magnitude, so such events are removed
        // from the expected list. The list keeps the service's order, which the comparison below
        // also checks.
        if (!f.value(QLatin1String("properties")).toObject().value(QLatin1String("mag")).isNull()) {
            expectedIds << f.value(QLatin1String("id")).toString();
        }
    }
    QStringList got;
    for (const auto& r : outcome.records) {
        got << r->eventID();
    }
    QCOMPARE(got, expectedIds);
    // The service's count for the whole query, asked first unless a limit was given.
    if (query.limit) {
        QCOMPARE(sent.size(), 1);
        // -1 means that the total is not known, because no count was asked.
        QCOMPARE(outcome.count, -1);
        QCOMPARE(got.size(), qsizetype(*query.limit));
    } else {
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent.first().first, QStringLiteral("count"));
        // Compared with the unfiltered selection: the service counts events with a null magnitude
        // too, so the count can be higher than the number of records.
        QCOMPARE(outcome.count, qint64(expected.size()));
    }
    // Only the parameters in force, and the format asked for.
    QCOMPARE(sent.last().second.queryItemValue(QStringLiteral("format")),
             format == CatalogFormat::GeoJson ? QStringLiteral("geojson") : QStringLiteral("text"));
    // The three filters are optionals; each parameter must be present exactly when its optional
    // holds a value.
    QCOMPARE(sent.last().second.hasQueryItem(QStringLiteral("starttime")), bool(query.start));
    QCOMPARE(sent.last().second.hasQueryItem(QStringLiteral("maxradius")), bool(query.circle));
    QCOMPARE(sent.last().second.hasQueryItem(QStringLiteral("minlatitude")), bool(query.box));
    // With the feed client's User-Agent.
    for (const HttpRequest& request : service.server().requests()) {
        QCOMPARE(QString::fromUtf8(request.header("user-agent")), platform::userAgent());
    }
}

void tst_CatalogSearch::countOnly()
{
    TestFdsnService service(m_week);
    QVERIFY(service.listen());
    CatalogSearch search(m_network, service.url(), CatalogFormat::GeoJson);
    CatalogQuery query;
    query.minMagnitude = 4.5;
    const CatalogOutcome outcome = run(search, query, true);
    QCOMPARE(outcome.status, CatalogOutcome::Status::Found);
    QString error;
    // Computed from the parameters of the count request, so it is the number the service itself
    // should have answered.
    const qsizetype expected = service.select(service.requests().first().second, &error).size();
    QVERIFY(expected > 0);
    QCOMPARE(outcome.count, qint64(expected));
    QCOMPARE(service.requests().size(), 1);
    QCOMPARE(service.requests().first().first, QStringLiteral("count"));
    QVERIFY(outcome.records.empty());

    // The search that follows with that count asks no count again.
    QSignalSpy finished(&search, &CatalogSearch::finished);
    // The count is handed over as the second argument, which lets the search go straight to its
    // query: two requests in total, the earlier count and this query.
    search.start(query, outcome.count);
    QVERIFY(finished.wait(30000));
    QCOMPARE(search.outcome().status, CatalogOutcome::Status::Found);
    QCOMPARE(qsizetype(search.outcome().records.size()), expected);
    QCOMPARE(search.outcome().count, qint64(expected));
    QCOMPARE(service.requests().size(), 2);
    QCOMPARE(service.requests().last().first, QStringLiteral("query"));
}

void tst_CatalogSearch::noContentIsEmpty_data()
{
    QTest::addColumn<bool>("withLimit");
    QTest::newRow("counted nothing") << false;
    QTest::newRow("one query") << true;
}

void tst_CatalogSearch::noContentIsEmpty()
{
    QFETCH(bool, withLimit);
    TestFdsnService service(m_week);
    QVERIFY(service.listen());
    // Everything answered with 204, counts too.
    service.setOverride([](const HttpRequest&) -> std::optional<HttpResponse> {
        return HttpResponse{204, {}, {}, HttpResponse::Behaviour::Normal, 0, true, 100};
    });
    CatalogSearch search(m_network, service.url(), CatalogFormat::Text);
    CatalogQuery query;
    if (withLimit) {
        query.limit = 10;
    }
    const CatalogOutcome outcome = run(search, query);
    QCOMPARE(outcome.status, CatalogOutcome::Status::Found);
    QVERIFY(outcome.records.empty());
    // Without a limit the count comes first, and its 204 is read as zero, so no query needs to
    // follow. With a limit the query is the only request and the total stays unknown. Both ways
    // make exactly one request.
    QCOMPARE(outcome.count, withLimit ? -1 : 0);
    QCOMPARE(service.requests().size(), 1);

    // And the service's own 204 for a query that matches nothing.
    service.setOverride({});
    CatalogQuery none;
    none.minMagnitude = 9.9;
    // The limit skips the count, so that the 204 arrives as the answer to the query itself.
    none.limit = 5;
    const CatalogOutcome empty = run(search, none);
    QCOMPARE(empty.status, CatalogOutcome::Status::Found);
    QVERIFY(empty.records.empty());
}

void tst_CatalogSearch::serviceMessage_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("message");
    // Blanks and line ends around the body are trimmed, but the blank line inside the message is
    // kept.
    QTest::newRow("400") << 400 << QByteArray("Error 400: Bad Request\n\nBad starttime value\n")
                         << "Error 400: Bad Request\n\nBad starttime value";
    QTest::newRow("413") << 413 << QByteArray("  Request Entity Too Large: over 20000 events  \r\n")
                         << "Request Entity Too Large: over 20000 events";
    // With no text from the service, the message is made from the status code.
    QTest::newRow("500 without a body") << 500 << QByteArray() << "The service answered 500";
    // Without a Retry-After there is no moment to wait for, so a 503 fails at once like any other
    // error; the test function checks that only one request was made.
    QTest::newRow("503 without Retry-After")
        << 503 << QByteArray("down for maintenance") << "down for maintenance";
}

void tst_CatalogSearch::serviceMessage()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, message);
    TestFdsnService service(m_week);
    QVERIFY(service.listen());
    service.setOverride([&](const HttpRequest&) -> std::optional<HttpResponse> {
        return HttpResponse::error(status, body, "text/plain");
    });
    CatalogSearch search(m_network, service.url(), CatalogFormat::GeoJson);
    CatalogQuery query;
    query.minMagnitude = 6.0;
    const CatalogOutcome outcome = run(search, query);
    QCOMPARE(outcome.status, CatalogOutcome::Status::Failed);
    QCOMPARE(outcome.message, message);
    // The query has no limit, so the count is the first request and the one that fails. Its
    // address has no format, and 6.0 is written as "6".
    QCOMPARE(outcome.failingUrl, service.url().toString() + QStringLiteral("count?minmagnitude=6"));
    QVERIFY(outcome.records.empty());
    QCOMPARE(service.requests().size(), 1);
}

void tst_CatalogSearch::retryAfter_data()
{
    QTest::addColumn<int>("status");
    QTest::newRow("429") << 429;
    QTest::newRow("503") << 503;
}

void tst_CatalogSearch::retryAfter()
{
    QFETCH(int, status);
    TestFdsnService service(m_week);
    QVERIFY(service.listen());
    int refused = 0;
    service.setOverride([&](const HttpRequest& request) -> std::optional<HttpResponse> {
        // Only the first query is refused. The count before it and the repeated query get the
        // service's normal answers.
        if (request.path.contains(QLatin1String("/query")) && refused == 0) {
            ++refused;
            HttpResponse busy = HttpResponse::error(status, "busy", "text/plain");
            // The header value is in seconds, so the search should wait one second before it asks
            // again.
            busy.headers.append(qMakePair(QByteArray("Retry-After"), QByteArray("1")));
            return busy;
        }
        return std::nullopt;
    });
    CatalogSearch search(m_network, service.url(), CatalogFormat::GeoJson);
    CatalogQuery query;
    query.minMagnitude = 4.0;
    QElapsedTimer clock;
    clock.start();
    const CatalogOutcome outcome = run(search, query);
    QCOMPARE(outcome.status, CatalogOutcome::Status::Found);
    QVERIFY(!outcome.records.empty());
    QCOMPARE(refused, 1);
    QCOMPARE(service.requests().size(), 3); // count, query refused, query again
    // The wait asked for is 1000 ms; the bound of 900 leaves 100 ms of tolerance for timers while
    // still catching an immediate retry.
    QVERIFY2(clock.elapsed() >= 900, "asked again before the moment named");

    // A Retry-After later than the longest wait fails the search with the service's message.
    refused = 0;
    service.clearRequests();
    service.setOverride([&](const HttpRequest&) -> std::optional<HttpResponse> {
        HttpResponse busy = HttpResponse::error(status, "come back tomorrow", "text/plain");
        // 86400 seconds is one day. If the search waited for it, run() would give up after its 60
        // seconds and return Cancelled, not the Failed checked below.
        busy.headers.append(qMakePair(QByteArray("Retry-After"), QByteArray("86400")));
        return busy;
    });
    const CatalogOutcome refusedOutcome = run(search, query);
    QCOMPARE(refusedOutcome.status, CatalogOutcome::Status::Failed);
    QCOMPARE(refusedOutcome.message, QStringLiteral("come back tomorrow"));
}

void tst_CatalogSearch::stall()
{
    TestFdsnService service(m_week);
    QVERIFY(service.listen());
    service.setOverride([](const HttpRequest&) -> std::optional<HttpResponse> {
        HttpResponse never;
        never.behaviour = HttpResponse::Behaviour::Stall;
        return never;
    });
    CatalogSearch search(m_network, service.url(), CatalogFormat::GeoJson);
    // Far shorter than the 60 seconds run() waits, so the failure comes from the search's own
    // timeout and not from run() giving up.
    search.setTimeout(std::chrono::milliseconds(300));
    const CatalogOutcome outcome = run(search, CatalogQuery{});
    QCOMPARE(outcome.status, CatalogOutcome::Status::Failed);
    QVERIFY(!outcome.message.isEmpty());
    // An empty query has no parameters and a count sends no format, so the address ends right
    // after the method, with no question mark.
    QVERIFY(outcome.failingUrl.endsWith(QLatin1String("/count")));
}

void tst_CatalogSearch::cancelAbortsTheRequest()
{
    TestFdsnService service(m_week);
    QVERIFY(service.listen());
    service.setOverride([](const HttpRequest&) -> std::optional<HttpResponse> {
        HttpResponse never;
        never.behaviour = HttpResponse::Behaviour::Stall;
        return never;
    });
    CatalogSearch search(m_network, service.url(), CatalogFormat::GeoJson);
    QSignalSpy finished(&search, &CatalogSearch::finished);
    // Waiting for this signal makes sure the request has reached the service before cancel() is
    // called. Otherwise the test could cancel a request that was never sent, and the request count
    // below would be 0.
    QSignalSpy received(&service.server(), &testsupport::TestHttpServer::requestReceived);
    search.start(CatalogQuery{});
    QVERIFY(received.wait(10000));
    QVERIFY(search.isRunning());
    search.cancel();
    QVERIFY(!search.isRunning());
    // cancel() stops the search at once, but finished comes later through the event loop: wait()
    // would miss a signal sent inside cancel() and time out. The size check then shows that it is
    // sent only once.
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(search.outcome().status, CatalogOutcome::Status::Cancelled);
    // Nothing else was asked.
    QCOMPARE(search.requestsSent().size(), size_t(1));
    QCOMPARE(service.requests().size(), 1);
}

void tst_CatalogSearch::largeRangeInPieces_data()
{
    QTest::addColumn<CatalogFormat>("format");
    QTest::addColumn<qint64>("largest");
    // The smaller the largest answer, the more often the range has to be cut.
    QTest::newRow("geojson, 200 an answer") << CatalogFormat::GeoJson << qint64(200);
    QTest::newRow("text, 500 an answer") << CatalogFormat::Text << qint64(500);
    QTest::newRow("geojson, 1717 an answer") << CatalogFormat::GeoJson << qint64(1717);
}

// More events than one answer may hold: cut into pieces of time, none lost or repeated.
void tst_CatalogSearch::largeRangeInPieces()
{
    QFETCH(CatalogFormat, format);
    QFETCH(qint64, largest);
    TestFdsnService service(m_week);
    // Set on the service here and on the search below. Both must hold the same number, since the
    // search cuts by its own limit and the service enforces the other.
    service.setLargestAnswer(largest);
    QVERIFY(service.listen());
    // An event at the very moment where the first cut falls, which both halves hold.
    CatalogQuery query;
    // From 2013-08-08 22:13:20 to 2013-08-17 00:40:00 UTC, which takes in the whole recorded week.
    // The checks below can therefore use all of the service's features without filtering them by
    // time.
    query.start = utcMs(1376000000000);
    query.end = utcMs(1376700000000);
    // 1376000000000 + 700000000 / 2 = 1376350000000, the midpoint at which the search is expected
    // to cut the range first.
    const qint64 middle = 1376000000000 + (1376700000000 - 1376000000000) / 2;
    // A copy of a recorded feature, so the format and geometry stay realistic. It gets its own id,
    // because otherwise dropping it as a duplicate of the original would look correct.
    QJsonObject onTheCut = service.features().first();
    onTheCut.insert(QStringLiteral("id"), QStringLiteral("onthecut"));
    QJsonObject p = onTheCut.value(QLatin1String("properties")).toObject();
    p.insert(QStringLiteral("time"), double(middle));
    // A magnitude that is not null, so that ids() includes the event in the expected set.
    p.insert(QStringLiteral("mag"), 1.5);
    // toObject() returned a copy, so the changed properties have to be put back.
    onTheCut.insert(QStringLiteral("properties"), p);
    service.addFeature(onTheCut);

    CatalogSearch search(m_network, service.url(), format);
    search.setLargestAnswer(largest);
    // Each report holds three values in this order: events gathered so far, the total count or -1,
    // and bytes received so far.
    QSignalSpy progress(&search, &CatalogSearch::progress);
    const CatalogOutcome outcome = run(search, query);
    QVERIFY2(outcome.status == CatalogOutcome::Status::Found, qPrintable(outcome.message));

    // The progress: the count as soon as it is known, events and bytes only growing, and at
    // the end every event gathered.
    QVERIFY(progress.size() >= 3);
    qint64 events = 0;
    qint64 bytes = 0;
    bool known = false;
    for (const QList<QVariant>& report : progress) {
        QVERIFY(report.at(0).toLongLong() >= events);
        QVERIFY(report.at(2).toLongLong() >= bytes);
        // Not known (-1) only while the first count is coming in.
        if (report.at(1).toLongLong() != outcome.count) {
            QCOMPARE(report.at(1).toLongLong(), -1);
            // Once the count has been reported it may not fall back to -1.
            QVERIFY(!known);
        } else {
            known = true;
        }
        events = report.at(0).toLongLong();
        bytes = report.at(2).toLongLong();
    }
    QVERIFY(known);
    // After the loop, events holds the value of the last report, which must equal the number of
    // records delivered.
    QCOMPARE(events, qint64(outcome.records.size()));
    QVERIFY(bytes > 100000);

    const QSet<QString> expected = ids(service.features());
    // The total of the whole range, in which the event on the cut is counted once although both
    // halves hold it. It includes events with a null magnitude, so it may be higher than the
    // number of records.
    QCOMPARE(outcome.count, qint64(service.features().size()));
    QCOMPARE(qsizetype(outcome.records.size()), expected.size()); // none repeated
    QCOMPARE(recordIds(outcome.records), expected);               // none lost
    // Newest first across the pieces.
    for (size_t i = 1; i < outcome.records.size(); ++i) {
        // Equal times are allowed, since different events can share a moment. The pieces are asked
        // for oldest first, so their records cannot simply be appended in the order they arrive.
        QVERIFY(*outcome.records[i - 1]->time() >= *outcome.records[i]->time());
    }
    // Every query fit in one answer; pieces went in time order, each counted first.
    int queries = 0;
    QDateTime lastEnd;
    QString error;
    for (const auto& [method, parameters] : service.requests()) {
        if (method == QLatin1String("query")) {
            ++queries;
            // Selecting again with the parameters sent shows how many events that piece holds,
            // which must not exceed the limit.
            QVERIFY(service.select(parameters, &error).size() <= largest);
            const QDateTime start = QDateTime::fromString(
                parameters.queryItemValue(QStringLiteral("starttime")), Qt::ISODateWithMs);
            // A piece may start exactly where the last one ended, which is why an event on the cut
            // reaches the search twice. The first piece has no earlier end to compare with, so
            // lastEnd is still invalid.
            QVERIFY(!lastEnd.isValid() || start >= lastEnd);
            lastEnd = QDateTime::fromString(parameters.queryItemValue(QStringLiteral("endtime")),
                                            Qt::ISODateWithMs);
        }
    }
    // A single query would mean that the range was never cut and that the checks on the pieces
    // proved nothing.
    QVERIFY(queries >= 2);
}

// More events at one second than an answer holds: pages by offset.
void tst_CatalogSearch::piecesOfOneMoment()
{
    // Starts with no events, so the 25 added below are all the service has.
    TestFdsnService service(QByteArray(R"({"type":"FeatureCollection","features":[]})"));
    for (int i = 0; i < 25; ++i) {
        service.addFeature(QJsonObject{
            {QStringLiteral("type"), QStringLiteral("Feature")},
            {QStringLiteral("id"), QStringLiteral("swarm%1").arg(i)},
            {QStringLiteral("properties"),
             QJsonObject{{QStringLiteral("mag"), 1.0 + i / 10.0},
                         {QStringLiteral("time"), 1600000000000.0 + i * 10},
                         {QStringLiteral("place"), QStringLiteral("swarm")}}},
            {QStringLiteral("geometry"),
             QJsonObject{{QStringLiteral("type"), QStringLiteral("Point")},
                         {QStringLiteral("coordinates"), QJsonArray{10.0, 20.0, 5.0}}}}});
    }
    service.setLargestAnswer(10);
    QVERIFY(service.listen());
    CatalogSearch search(m_network, service.url(), CatalogFormat::GeoJson);
    search.setLargestAnswer(10);
    CatalogQuery query;
    query.start = utcMs(1600000000000);
    // The window is 900 ms long, less than a second, and holds all 25 events.
    query.end = utcMs(1600000000900);
    const CatalogOutcome outcome = run(search, query);
    QVERIFY2(outcome.status == CatalogOutcome::Status::Found, qPrintable(outcome.message));
    QCOMPARE(outcome.records.size(), size_t(25));
    // 25 different ids among 25 records: no event was lost or repeated where one page meets the
    // next.
    QCOMPARE(recordIds(outcome.records).size(), 25);
    QStringList offsets;
    for (const auto& [method, parameters] : service.requests()) {
        if (method == QLatin1String("query")) {
            offsets << parameters.queryItemValue(QStringLiteral("offset"));
        }
    }
    // Offsets count from 1, so pages of 10 begin at 1, 11 and 21, and the last one holds the
    // remaining 5. The extra parentheses keep the commas in the braces from splitting the macro's
    // arguments.
    QCOMPARE(offsets, (QStringList{"1", "11", "21"}));
}

void tst_CatalogSearch::unreadableAnswer()
{
    TestFdsnService service(m_week);
    QVERIFY(service.listen());
    service.setOverride([](const HttpRequest& request) -> std::optional<HttpResponse> {
        if (request.path.contains(QLatin1String("/query"))) {
            // A successful answer with the wrong content, as a maintenance page might give. It
            // must end as Unreadable, which is distinct from the Failed of an HTTP error.
            return HttpResponse::ok("<html>maintenance</html>", "text/html");
        }
        return std::nullopt;
    });
    CatalogSearch search(m_network, service.url(), CatalogFormat::GeoJson);
    CatalogQuery query;
    // The limit skips the count, so the bad body is the first answer the search gets.
    query.limit = 3;
    const CatalogOutcome outcome = run(search, query);
    QCOMPARE(outcome.status, CatalogOutcome::Status::Unreadable);
    // Only the start of the message is fixed, so details may follow it.
    QVERIFY2(outcome.message.startsWith(QLatin1String("not JSON")), qPrintable(outcome.message));
}

// An answer above the body limit fails the search rather than filling memory.
void tst_CatalogSearch::bodyLimit()
{
    TestFdsnService service(m_week);
    QVERIFY(service.listen());
    CatalogSearch search(m_network, service.url(), CatalogFormat::GeoJson);
    search.setMaximumBodySize(100000);
    CatalogQuery query;
    // With a limit there is no count, and the single large answer is the one that meets the body
    // limit.
    query.limit = 1000;
    const CatalogOutcome outcome = run(search, query);
    QCOMPARE(outcome.status, CatalogOutcome::Status::Failed);
    QCOMPARE(outcome.message, platform::UrlConnection::tooLargeDescription(100000));
    QVERIFY(outcome.records.empty());

    // The same answer within the limit is read.
    search.setMaximumBodySize(platform::UrlConnection::maximumBodySize);
    const CatalogOutcome read = run(search, query);
    QCOMPARE(read.status, CatalogOutcome::Status::Found);
    QCOMPARE(read.records.size(), size_t(1000));
}

// A service that has no `count` (404) is asked the whole query in one answer.
void tst_CatalogSearch::serviceWithoutCount()
{
    TestFdsnService service(m_week);
    QVERIFY(service.listen());
    service.setOverride([](const HttpRequest& request) -> std::optional<HttpResponse> {
        // Only the count is missing from this service; queries still get its normal answers.
        if (request.path.contains(QLatin1String("/count"))) {
            return HttpResponse::error(404, "Not Found", "text/plain");
        }
        return std::nullopt;
    });
    CatalogSearch search(m_network, service.url(), CatalogFormat::Text);
    CatalogQuery query;
    query.minMagnitude = 4.0;
    const CatalogOutcome outcome = run(search, query);
    QCOMPARE(outcome.status, CatalogOutcome::Status::Found);
    // The failed count leaves the total unknown, even though the records arrive.
    QCOMPARE(outcome.count, -1);
    // The refused count, then one query for everything.
    QCOMPARE(service.requests().size(), 2);
    QString error;
    QCOMPARE(qsizetype(outcome.records.size()),
             service.select(service.requests().last().second, &error).size());
    // Keeps the comparison above from passing with two empty results.
    QVERIFY(!outcome.records.empty());

    // Counting alone fails with the service's answer.
    const CatalogOutcome counted = run(search, query, true);
    QCOMPARE(counted.status, CatalogOutcome::Status::Failed);
    QCOMPARE(counted.message, QStringLiteral("Not Found"));
}

// Gives the tests a QCoreApplication, whose event loop the network requests and the spies' wait()
// calls depend on. It is created before the test object, and so before the network manager inside
// it.
QTEST_GUILESS_MAIN(tst_CatalogSearch)
#include "tst_CatalogSearch.moc"
