#include "feed/TremlaFetcher.h"

#include "platform/BundleInfo.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "platform/TlsLibrary.h"
#include "settings/SettingsKeys.h"

#include "BeforeNextDelivery.h"
#include "TestEnvironment.h"
#include "TestHttpServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

using platform::Notification;
using platform::NotificationCenter;
using testsupport::HttpRequest;
using testsupport::HttpResponse;
using testsupport::TestHttpServer;

namespace {

const QString feedPath = QStringLiteral("/earthquakes/feed/v1.0/summary");
const QString errorTitle = QStringLiteral("errorTitle");
const QString errorMsg = QStringLiteral("errorMsg");
const QString shakeData = QStringLiteral("shakeData");

// Remembers which event the application is delivering, so an observer can tell whether it runs
// in an event of its own or inside somebody else's callback.
class EventWatch final : public QObject
{
public:
    EventWatch() { QCoreApplication::instance()->installEventFilter(this); }
    ~EventWatch() override { QCoreApplication::instance()->removeEventFilter(this); }

    const QObject* receiver = nullptr;
    QEvent::Type type = QEvent::None;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        receiver = watched;
        type = event->type();
        return false;
    }
};

struct Posted
{
    QString name;
    QObject* object = nullptr;
    QVariantMap userInfo;
    QByteArray shakeData; // as the observer finds it
    bool reloadInProgress = true;
    bool inOwnEvent = false; // delivered by an event of the notification center's own
};

// Records what the feed client posts on the default center.
class Recorder final : public QObject
{
public:
    explicit Recorder(const TremlaFetcher& fetcher) : m_fetcher(fetcher)
    {
        for (const QString& name :
             {notifications::ZKVfetchFinished, notifications::ZKVfetchError}) {
            NotificationCenter::defaultCenter().addObserver(
                this, name, [this](const Notification& n) { record(n); });
        }
    }

    QList<Posted> posted;
    std::function<void()> onPosted;

    const Posted& last() const { return posted.last(); }

private:
    void record(const Notification& n)
    {
        const auto& center = NotificationCenter::defaultCenter();
        posted.append({n.name, n.object, n.userInfo, m_fetcher.shakeData(),
                       m_fetcher.reloadInProgress(),
                       m_watch.receiver == &center && m_watch.type == QEvent::MetaCall});
        if (onPosted) {
            onPosted();
        }
    }

    const TremlaFetcher& m_fetcher;
    EventWatch m_watch;
};

QByteArray patternBody(qsizetype size)
{
    QByteArray body(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i) {
        body[i] = static_cast<char>('a' + (i * 31 + i / 4096) % 26);
    }
    return body;
}

} // namespace

class tst_TremlaFetcher final : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void constructors();
    void buildURL_data();
    void buildURL();
    void periodIndexOutsideTheList_data();
    void periodIndexOutsideTheList();
    void baseUrlWithTrailingSlash();
    void percentSignsInBaseUrlStayAsTheyAre();
    void baseUrlFromEnvironment();

    void downloadReachesServer();
    void largeBodyArrivesWhole();
    void secondFetchDuringDownloadDoesNothing();
    void redirectDeliversOnlyLastBody_data();
    void redirectDeliversOnlyLastBody();
    void failedTransfer_data();
    void failedTransfer();
    void emptyBody();
    void httpErrorBodyIsTheDocument_data();
    void httpErrorBodyIsTheDocument();
    void unusableAddress_data();
    void unusableAddress();
    void earlierBufferKeepsItsBytes();
    void announcementKeepsItsDocumentWhenTheNextDownloadStarts_data();
    void announcementKeepsItsDocumentWhenTheNextDownloadStarts();
    void fileAddress();
    void fileAddressLimitAndFaults_data();
    void fileAddressLimitAndFaults();
    void fetcherDestroyedDuringDownload();

    // Hostile and broken servers.
    void gzipBodyArrivesDecoded();
    void brokenCompression_data();
    void brokenCompression();
    void selfSignedCertificateIsRefused();
    void httpsToHttpRedirectIsNotFollowed();
    void bodyAboveTheLimitFails_data();
    void bodyAboveTheLimitFails();
    void realLimitIs64MiB();
    void bodyBufferNeverOutgrowsTheLimit_data();
    void bodyBufferNeverOutgrowsTheLimit();

    // Polite polling.
    void conditionalRequestRoundTrip_data();
    void conditionalRequestRoundTrip();
    void changedAddressSendsNoValidators_data();
    void changedAddressSendsNoValidators();
    void notModifiedWithNothingKeptFails_data();
    void notModifiedWithNothingKeptFails();
    void rateLimitAnswerCarriesItsRetryMoment_data();
    void rateLimitAnswerCarriesItsRetryMoment();
    void brokenFramingFailsAndKeepsTheCopy_data();
    void brokenFramingFailsAndKeepsTheCopy();
    void onlyValidValidatorsGoBack_data();
    void onlyValidValidatorsGoBack();
    void downloadEndsWithinItsTimeLimit();

private:
    // Runs one download and returns what was posted; the fetcher is idle again afterwards.
    Posted fetchOnce(TremlaFetcher& fetcher, int timeoutMs = 10000);
    std::unique_ptr<TremlaFetcher> makeFetcher(qint64 index, const QVariant& magnitude);
    QString feedBase() const { return m_server->url(feedPath).toString(); }

    std::unique_ptr<QNetworkAccessManager> m_network;
    std::unique_ptr<TestHttpServer> m_server;
};

void tst_TremlaFetcher::initTestCase()
{
    // As the program does first thing: the https rows' network threads may still be ending
    // when the process exits.
    platform::keepTlsStateUntilExit();
}

void tst_TremlaFetcher::init()
{
    m_network = std::make_unique<QNetworkAccessManager>();
    m_server = std::make_unique<TestHttpServer>([](const HttpRequest& request) {
        return HttpResponse::ok("body of " + request.path.toUtf8());
    });
    QVERIFY(m_server->listen());
}

void tst_TremlaFetcher::cleanup()
{
    m_server.reset();
    m_network.reset();
}

std::unique_ptr<TremlaFetcher> tst_TremlaFetcher::makeFetcher(qint64 index,
                                                              const QVariant& magnitude)
{
    auto fetcher = std::make_unique<TremlaFetcher>(index, magnitude, *m_network);
    fetcher->setBaseUrl(feedBase());
    return fetcher;
}

void tst_TremlaFetcher::constructors()
{
    TremlaFetcher plain(2, *m_network);
    QCOMPARE(plain.timePeriodIndex(), 2);
    QCOMPARE(plain.minMagnitude().typeId(), QMetaType::Float);
    QCOMPARE(plain.minMagnitude().toFloat(), 0.0f);
    QVERIFY(!plain.reloadInProgress());
    QVERIFY(plain.shakeData().isNull());

    TremlaFetcher full(3, QVariant::fromValue(4.5f), *m_network);
    QCOMPARE(full.timePeriodIndex(), 3);
    QCOMPARE(full.minMagnitude().toFloat(), 4.5f);
    QVERIFY(!full.reloadInProgress());
    QVERIFY(full.shakeData().isNull());

    full.setTimePeriodIndexAndMinMagnitude(0, QVariant::fromValue(1.0f));
    QCOMPARE(full.timePeriodIndex(), 0);
    QCOMPARE(full.minMagnitude().toFloat(), 1.0f);
}

void tst_TremlaFetcher::buildURL_data()
{
    QTest::addColumn<QVariant>("magnitude");
    QTest::addColumn<qint64>("index");
    QTest::addColumn<QString>("file");

    const auto f = [](float v) { return QVariant::fromValue(v); };
    QTest::newRow("0") << f(0.0f) << qint64(0) << "all_hour.geojson";
    QTest::newRow("0.99") << f(0.99f) << qint64(1) << "all_day.geojson";
    QTest::newRow("1.0") << f(1.0f) << qint64(1) << "1.0_day.geojson";
    QTest::newRow("2.49") << f(2.49f) << qint64(1) << "1.0_day.geojson";
    QTest::newRow("2.5") << f(2.5f) << qint64(1) << "2.5_day.geojson";
    QTest::newRow("3.0") << f(3.0f) << qint64(1) << "2.5_day.geojson";
    QTest::newRow("4.49") << f(4.49f) << qint64(1) << "2.5_day.geojson";
    QTest::newRow("4.5") << f(4.5f) << qint64(1) << "4.5_day.geojson";
    QTest::newRow("9.0") << f(9.0f) << qint64(1) << "4.5_day.geojson";
    QTest::newRow("-1") << f(-1.0f) << qint64(1) << "all_day.geojson";
    QTest::newRow("NaN") << f(std::nanf("")) << qint64(1) << "all_day.geojson";
    QTest::newRow("infinity") << f(std::numeric_limits<float>::infinity()) << qint64(1)
                              << "4.5_day.geojson";
    QTest::newRow("no number") << QVariant() << qint64(1) << "all_day.geojson";
    QTest::newRow("a word") << QVariant(QStringLiteral("strong")) << qint64(1) << "all_day.geojson";
    QTest::newRow("a double") << QVariant(2.5) << qint64(1) << "2.5_day.geojson";
    QTest::newRow("an integer") << QVariant(5) << qint64(1) << "4.5_day.geojson";
    QTest::newRow("hour") << f(2.5f) << qint64(0) << "2.5_hour.geojson";
    QTest::newRow("week") << f(2.5f) << qint64(2) << "2.5_week.geojson";
    QTest::newRow("month") << f(2.5f) << qint64(3) << "2.5_month.geojson";
}

void tst_TremlaFetcher::buildURL()
{
    QFETCH(QVariant, magnitude);
    QFETCH(qint64, index);
    QFETCH(QString, file);
    TremlaFetcher fetcher(index, magnitude, *m_network);
    fetcher.setBaseUrl(QStringLiteral("https://feeds.example/earthquakes/feed/v1.0/summary"));
    QCOMPARE(fetcher.buildURL(),
             QStringLiteral("https://feeds.example/earthquakes/feed/v1.0/summary/") + file);
}

void tst_TremlaFetcher::periodIndexOutsideTheList_data()
{
    QTest::addColumn<qint64>("index");
    QTest::newRow("-1") << qint64(-1);
    QTest::newRow("4") << qint64(4);
    QTest::newRow("largest") << std::numeric_limits<qint64>::max();
    QTest::newRow("smallest") << std::numeric_limits<qint64>::min();
}

void tst_TremlaFetcher::periodIndexOutsideTheList()
{
    QFETCH(qint64, index);
    TremlaFetcher fetcher(index, QVariant::fromValue(0.0f), *m_network);
    fetcher.setBaseUrl(QStringLiteral("https://feeds.example/s"));
    const QString url = fetcher.buildURL();
    QVERIFY2(url.startsWith(QStringLiteral("https://feeds.example/s/all_")), qPrintable(url));
    const QString period = url.section(QLatin1Char('_'), -1).chopped(8);
    QVERIFY2(TremlaFetcher::periodNames().contains(period), qPrintable(url));
    QVERIFY(url.endsWith(QStringLiteral(".geojson")));
}

void tst_TremlaFetcher::baseUrlWithTrailingSlash()
{
    TremlaFetcher fetcher(0, *m_network);
    fetcher.setBaseUrl(QStringLiteral("https://feeds.example/summary/"));
    QCOMPARE(fetcher.buildURL(), QStringLiteral("https://feeds.example/summary/all_hour.geojson"));
}

void tst_TremlaFetcher::percentSignsInBaseUrlStayAsTheyAre()
{
    TremlaFetcher fetcher(1, QVariant::fromValue(2.5f), *m_network);
    fetcher.setBaseUrl(QStringLiteral("https://feeds.example/a%20b%2/%1"));
    QCOMPARE(fetcher.buildURL(),
             QStringLiteral("https://feeds.example/a%20b%2/%1/2.5_day.geojson"));
}

void tst_TremlaFetcher::baseUrlFromEnvironment()
{
    QVERIFY(qputenv("TREMLA_FEED_BASE_URL", "http://127.0.0.1:9/summary/"));
    TremlaFetcher fetcher(3, *m_network);
    QVERIFY(qunsetenv("TREMLA_FEED_BASE_URL"));
    QCOMPARE(fetcher.buildURL(), QStringLiteral("http://127.0.0.1:9/summary/all_month.geojson"));

    TremlaFetcher built(3, *m_network);
    QCOMPARE(built.baseUrl(), platform::defaultFeedBaseUrl());
}

void tst_TremlaFetcher::downloadReachesServer()
{
    auto fetcher = makeFetcher(2, QVariant::fromValue(3.0f));
    Recorder recorder(*fetcher);

    fetcher->fetchData();
    QVERIFY(fetcher->reloadInProgress());
    QVERIFY(fetcher->shakeData().isEmpty());
    QVERIFY(recorder.posted.isEmpty());

    QTRY_COMPARE(recorder.posted.size(), 1);
    const Posted& p = recorder.last();
    QCOMPARE(p.name, notifications::ZKVfetchFinished);
    QCOMPARE(p.object, fetcher.get());
    QVERIFY(!p.reloadInProgress);
    QVERIFY(p.inOwnEvent);
    const QByteArray body("body of " + feedPath.toUtf8() + "/2.5_week.geojson");
    QCOMPARE(p.shakeData, body);
    // The announcement carries the finished document itself.
    QCOMPARE(p.userInfo.keys(), (QStringList{QStringLiteral("httpStatus"), shakeData}));
    QCOMPARE(p.userInfo.value(shakeData).toByteArray(), body);
    QCOMPARE(p.userInfo.value(QStringLiteral("httpStatus")).toInt(), 200);

    QCOMPARE(m_server->requests().size(), 1);
    QCOMPARE(m_server->requests().first().method, QByteArray("GET"));
    QCOMPARE(m_server->requests().first().path, feedPath + QStringLiteral("/2.5_week.geojson"));
    QCOMPARE(fetcher->lastHttpStatus(), 200);
    // The program names itself, as it does to the tile servers, and asks nothing conditional
    // the first time.
    const HttpRequest& request = m_server->requests().first();
    QCOMPARE(request.header("user-agent"), QStringLiteral("Tremla/%1 (+%2)")
                                               .arg(platform::bundleShortVersionString(),
                                                    platform::buildLinkAddresses().productSite)
                                               .toUtf8());
    QVERIFY(request.header("if-none-match").isEmpty());
    QVERIFY(request.header("if-modified-since").isEmpty());
}

void tst_TremlaFetcher::largeBodyArrivesWhole()
{
    const QByteArray body = patternBody(3 * 1024 * 1024 + 17);
    m_server->setHandler([&](const HttpRequest&) { return HttpResponse::ok(body); });
    auto fetcher = makeFetcher(3, QVariant::fromValue(0.0f));
    Recorder recorder(*fetcher);

    fetcher->fetchData();

    QTRY_COMPARE(recorder.posted.size(), 1);
    QCOMPARE(recorder.last().name, notifications::ZKVfetchFinished);
    QVERIFY(recorder.last().shakeData == body);
}

void tst_TremlaFetcher::secondFetchDuringDownloadDoesNothing()
{
    auto fetcher = makeFetcher(1, QVariant::fromValue(2.5f));
    Recorder recorder(*fetcher);

    // A new period and a second call while the first download runs: no request of its own,
    // no cancelled download, and the running one keeps its address.
    fetcher->fetchData();
    fetcher->setTimePeriodIndex(3);
    fetcher->setMinMagnitude(QVariant::fromValue(4.5f));
    fetcher->fetchData();
    QVERIFY(fetcher->reloadInProgress());
    QTRY_COMPARE(recorder.posted.size(), 1);
    QCOMPARE(recorder.last().name, notifications::ZKVfetchFinished);
    QCOMPARE(recorder.last().shakeData,
             QByteArray("body of " + feedPath.toUtf8() + "/2.5_day.geojson"));

    // Once the outcome is posted, the next call downloads again, with the new parameters; an
    // answer to the second call above would have come before this one's.
    fetcher->fetchData();
    QTRY_COMPARE(recorder.posted.size(), 2);
    QCOMPARE(recorder.last().name, notifications::ZKVfetchFinished);
    QCOMPARE(m_server->requests().size(), 2);
    QCOMPARE(m_server->requests().first().path, feedPath + QStringLiteral("/2.5_day.geojson"));
    QCOMPARE(m_server->requests().last().path, feedPath + QStringLiteral("/4.5_month.geojson"));
}

void tst_TremlaFetcher::redirectDeliversOnlyLastBody_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("hops");
    QTest::newRow("302 once") << 302 << 1;
    QTest::newRow("301 three times") << 301 << 3;
    QTest::newRow("307 twice") << 307 << 2;
}

void tst_TremlaFetcher::redirectDeliversOnlyLastBody()
{
    QFETCH(int, status);
    QFETCH(int, hops);
    m_server->setHandler([&](const HttpRequest& request) {
        if (request.path.startsWith(feedPath)) {
            return HttpResponse::redirect(QStringLiteral("/hop/1"), status);
        }
        const int hop = request.path.section(QLatin1Char('/'), -1).toInt();
        if (hop < hops) {
            return HttpResponse::redirect(QStringLiteral("/hop/%1").arg(hop + 1), status);
        }
        return HttpResponse::ok("the document");
    });
    auto fetcher = makeFetcher(1, QVariant::fromValue(2.5f));
    Recorder recorder(*fetcher);

    fetcher->fetchData();

    QTRY_COMPARE(recorder.posted.size(), 1);
    QCOMPARE(recorder.last().name, notifications::ZKVfetchFinished);
    QCOMPARE(recorder.last().shakeData, QByteArray("the document"));
    QCOMPARE(m_server->requests().size(), hops + 1);
    QCOMPARE(fetcher->lastHttpStatus(), 200);
}

namespace {
enum class Failure
{
    RedirectLoop,
    Refused,
    ResetMidBody,
    TruncatedChunked,
    Stall,
    MissingFile,
};
} // namespace

Q_DECLARE_METATYPE(Failure)

void tst_TremlaFetcher::failedTransfer_data()
{
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<QString>("mentions"); // the error title holds this, whatever else Qt says
    QTest::newRow("redirect loop") << Failure::RedirectLoop << "redirect";
    QTest::newRow("connection refused") << Failure::Refused << "refused";
    QTest::newRow("reset in the middle of the body") << Failure::ResetMidBody << "closed";
    QTest::newRow("chunked without the last chunk") << Failure::TruncatedChunked << "closed";
    // Nobody cancelled anything: the user is told that the server did not answer.
    QTest::newRow("server stalls past the time-out")
        << Failure::Stall << QStringLiteral("The request timed out.");
    QTest::newRow("missing file") << Failure::MissingFile << "2.5_day.geojson";
}

void tst_TremlaFetcher::failedTransfer()
{
    QFETCH(Failure, failure);
    QFETCH(QString, mentions);
    testsupport::RefusingPort refusing;
    QVERIFY(refusing.isValid());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    auto fetcher = makeFetcher(1, QVariant::fromValue(2.5f));
    m_server->setHandler([failure](const HttpRequest& request) {
        HttpResponse r = HttpResponse::ok(patternBody(64 * 1024));
        switch (failure) {
        case Failure::RedirectLoop:
            return HttpResponse::redirect(request.path, 302);
        case Failure::ResetMidBody:
            r.behaviour = HttpResponse::Behaviour::ResetMidBody;
            break;
        case Failure::TruncatedChunked:
            r.behaviour = HttpResponse::Behaviour::TruncatedChunked;
            break;
        case Failure::Stall:
            r.behaviour = HttpResponse::Behaviour::Stall;
            break;
        default:
            break;
        }
        return r;
    });
    if (failure == Failure::Refused) {
        fetcher->setBaseUrl(refusing.url(feedPath).toString());
    } else if (failure == Failure::MissingFile) {
        fetcher->setBaseUrl(QUrl::fromLocalFile(dir.path()).toString());
    } else if (failure == Failure::Stall) {
        fetcher->setTimeout(std::chrono::milliseconds(500));
    }
    const QString address = fetcher->buildURL();
    Recorder recorder(*fetcher);

    fetcher->fetchData();
    QVERIFY(fetcher->reloadInProgress());
    QTRY_COMPARE_WITH_TIMEOUT(recorder.posted.size(), 1, 10000);
    const Posted p = recorder.last();
    QCOMPARE(p.name, notifications::ZKVfetchError);
    QCOMPARE(p.object, fetcher.get());
    const QString title = p.userInfo.value(errorTitle).toString();
    QVERIFY2(title.contains(mentions, Qt::CaseInsensitive), qPrintable(title));
    QCOMPARE(p.userInfo.value(errorMsg).toString(), address);
    QCOMPARE(p.userInfo.size(), 2);
    QVERIFY(p.shakeData.isEmpty());
    QVERIFY(!p.reloadInProgress);
    QVERIFY(p.inOwnEvent);
    QVERIFY(!fetcher->reloadInProgress());

    // The client is idle again: the next download works.
    m_server->setHandler([](const HttpRequest&) { return HttpResponse::ok("fine again"); });
    fetcher->setBaseUrl(feedBase());
    fetcher->fetchData();
    QTRY_COMPARE(recorder.posted.size(), 2);
    QCOMPARE(recorder.last().name, notifications::ZKVfetchFinished);
    QCOMPARE(recorder.last().shakeData, QByteArray("fine again"));
}

void tst_TremlaFetcher::emptyBody()
{
    m_server->setHandler([](const HttpRequest&) { return HttpResponse::ok(QByteArray()); });
    auto fetcher = makeFetcher(0, QVariant::fromValue(0.0f));
    Recorder recorder(*fetcher);

    fetcher->fetchData();

    QTRY_COMPARE(recorder.posted.size(), 1);
    QCOMPARE(recorder.last().name, notifications::ZKVfetchFinished);
    QVERIFY(recorder.last().shakeData.isEmpty());
    QVERIFY(!recorder.last().shakeData.isNull());
}

void tst_TremlaFetcher::httpErrorBodyIsTheDocument_data()
{
    QTest::addColumn<int>("status");
    QTest::newRow("500") << 500;
    QTest::newRow("503") << 503;
    QTest::newRow("404") << 404;
    QTest::newRow("429") << 429;
    QTest::newRow("400") << 400;
    QTest::newRow("401") << 401;
    QTest::newRow("403") << 403;
    QTest::newRow("405") << 405;
    QTest::newRow("410") << 410;
    QTest::newRow("418") << 418;
}

void tst_TremlaFetcher::httpErrorBodyIsTheDocument()
{
    QFETCH(int, status);
    m_server->setHandler([&](const HttpRequest&) {
        HttpResponse r;
        r.status = status;
        r.body = "<html>server trouble</html>";
        return r;
    });
    auto fetcher = makeFetcher(1, QVariant::fromValue(2.5f));
    Recorder recorder(*fetcher);

    fetcher->fetchData();

    QTRY_COMPARE(recorder.posted.size(), 1);
    QCOMPARE(recorder.last().name, notifications::ZKVfetchFinished);
    QCOMPARE(recorder.last().shakeData, QByteArray("<html>server trouble</html>"));
    QCOMPARE(fetcher->lastHttpStatus(), status);
}

void tst_TremlaFetcher::unusableAddress_data()
{
    QTest::addColumn<QString>("base");
    QTest::newRow("not a url") << "not a url";
    QTest::newRow("ftp") << "ftp://127.0.0.1/earthquakes";
    QTest::newRow("http without host") << "http://";
    QTest::newRow("empty") << "";
}

void tst_TremlaFetcher::unusableAddress()
{
    QFETCH(QString, base);
    auto fetcher = makeFetcher(1, QVariant::fromValue(2.5f));
    fetcher->setBaseUrl(base);
    Recorder recorder(*fetcher);

    fetcher->fetchData();
    QVERIFY(!fetcher->reloadInProgress());
    QVERIFY(recorder.posted.isEmpty()); // queued, not delivered inside fetchData

    QTRY_COMPARE(recorder.posted.size(), 1);
    const Posted& p = recorder.last();
    QCOMPARE(p.name, notifications::ZKVfetchError);
    QCOMPARE(p.object, fetcher.get());
    QCOMPARE(p.userInfo, QVariantMap({{errorTitle, QStringLiteral("connection failed")}}));
    QVERIFY(p.inOwnEvent);

    fetcher->setBaseUrl(feedBase());
    fetcher->fetchData();
    QTRY_COMPARE(recorder.posted.size(), 2);
    QCOMPARE(recorder.last().name, notifications::ZKVfetchFinished);
    QCOMPARE(m_server->requests().size(), 1);
}

void tst_TremlaFetcher::earlierBufferKeepsItsBytes()
{
    int served = 0;
    m_server->setHandler([&](const HttpRequest&) {
        return HttpResponse::ok(++served == 1 ? QByteArray("first document")
                                              : QByteArray("second, longer document"));
    });
    auto fetcher = makeFetcher(1, QVariant::fromValue(2.5f));
    Recorder recorder(*fetcher);

    fetcher->fetchData();
    QTRY_COMPARE(recorder.posted.size(), 1);
    const QByteArray kept = fetcher->shakeData();
    QCOMPARE(kept, QByteArray("first document"));

    fetcher->fetchData();
    QVERIFY(fetcher->shakeData().isEmpty()); // a fresh buffer for the new download
    QCOMPARE(kept, QByteArray("first document"));

    QTRY_COMPARE(recorder.posted.size(), 2);
    QCOMPARE(fetcher->shakeData(), QByteArray("second, longer document"));
    QCOMPARE(kept, QByteArray("first document"));

    // A failure empties the current buffer only.
    const QByteArray second = fetcher->shakeData();
    testsupport::RefusingPort refusing;
    fetcher->setBaseUrl(refusing.url(feedPath).toString());
    fetcher->fetchData();
    QTRY_COMPARE(recorder.posted.size(), 3);
    QCOMPARE(recorder.last().name, notifications::ZKVfetchError);
    QCOMPARE(second, QByteArray("second, longer document"));
    QCOMPARE(kept, QByteArray("first document"));
}

void tst_TremlaFetcher::announcementKeepsItsDocumentWhenTheNextDownloadStarts_data()
{
    QTest::addColumn<bool>("fromFile");
    QTest::newRow("local server") << false;
    QTest::newRow("file address") << true;
}

void tst_TremlaFetcher::announcementKeepsItsDocumentWhenTheNextDownloadStarts()
{
    QFETCH(bool, fromFile);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    {
        QFile file(dir.filePath(QStringLiteral("2.5_day.geojson")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("the day");
    }
    m_server->setHandler([](const HttpRequest& request) {
        return HttpResponse::ok(request.path.endsWith(QStringLiteral("day.geojson")) ? "the day"
                                                                                     : "the week");
    });
    auto fetcher = makeFetcher(1, QVariant::fromValue(2.5f));
    if (fromFile) {
        fetcher->setBaseUrl(QUrl::fromLocalFile(dir.path()).toString());
    }
    Recorder recorder(*fetcher);

    // The next download starts after the first has ended and before its announcement is
    // delivered, as a position fix may start one.
    testsupport::BeforeNextDelivery startNext([&] {
        QVERIFY(!fetcher->reloadInProgress());
        fetcher->setBaseUrl(feedBase());
        fetcher->setTimePeriodIndex(2);
        fetcher->fetchData();
        QVERIFY(fetcher->reloadInProgress());
    });
    fetcher->fetchData();
    QTRY_COMPARE(recorder.posted.size(), 2);
    QVERIFY(startNext.ran());

    const Posted& first = recorder.posted.first();
    QCOMPARE(first.name, notifications::ZKVfetchFinished);
    QVERIFY(first.shakeData.isEmpty()); // the client's buffer is the next download's by now
    QCOMPARE(
        TremlaFetcher::finishedDocument(Notification{first.name, first.object, first.userInfo}),
        QByteArray("the day"));
    QCOMPARE(
        TremlaFetcher::finishedHttpStatus(Notification{first.name, first.object, first.userInfo}),
        fromFile ? 0 : 200);
    const Posted& second = recorder.last();
    QCOMPARE(second.name, notifications::ZKVfetchFinished);
    QCOMPARE(second.userInfo.value(shakeData).toByteArray(), QByteArray("the week"));
}

void tst_TremlaFetcher::fileAddress()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray document = patternBody(200 * 1024);
    {
        QFile file(dir.filePath(QStringLiteral("2.5_week.geojson")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(document);
    }
    auto fetcher = makeFetcher(2, QVariant::fromValue(2.5f));
    fetcher->setBaseUrl(QUrl::fromLocalFile(dir.path()).toString());
    Recorder recorder(*fetcher);

    fetcher->fetchData();
    QVERIFY(recorder.posted.isEmpty());

    QTRY_COMPARE(recorder.posted.size(), 1);
    QCOMPARE(recorder.last().name, notifications::ZKVfetchFinished);
    QVERIFY(recorder.last().shakeData == document);
    QVERIFY(recorder.last().inOwnEvent);
}

// A file is read whole, not through a network reply; the limit and the failures stay those of
// any address.
void tst_TremlaFetcher::fileAddressLimitAndFaults_data()
{
    QTest::addColumn<QByteArray>("body"); // written to the feed's file
    QTest::addColumn<bool>("directory");  // a folder stands where the file should be
    QTest::addColumn<QString>("failure"); // empty when the download succeeds
    const QString tooLarge = QStringLiteral("The feed is too large (more than 1000 bytes)");
    QTest::newRow("exactly the limit") << QByteArray(1000, 'x') << false << QString();
    QTest::newRow("one byte more") << QByteArray(1001, 'x') << false << tooLarge;
    QTest::newRow("much more") << QByteArray(100000, 'x') << false << tooLarge;
    QTest::newRow("empty file") << QByteArray() << false << QString();
    QTest::newRow("a folder") << QByteArray() << true
                              << QStringLiteral("Cannot open %1: Path is a directory");
}

void tst_TremlaFetcher::fileAddressLimitAndFaults()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, directory);
    QFETCH(QString, failure);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("2.5_week.geojson"));
    if (directory) {
        QVERIFY(QDir().mkdir(path));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(body);
    }
    auto fetcher = makeFetcher(2, QVariant::fromValue(2.5f));
    fetcher->setBaseUrl(QUrl::fromLocalFile(dir.path()).toString());
    fetcher->setMaximumBodySize(1000);

    const Posted p = fetchOnce(*fetcher);

    if (failure.isEmpty()) {
        QCOMPARE(p.name, notifications::ZKVfetchFinished);
        QVERIFY(p.shakeData == body);
        QCOMPARE(p.userInfo.value(QStringLiteral("httpStatus")).toInt(), 0);
        return;
    }
    QCOMPARE(p.name, notifications::ZKVfetchError);
    QCOMPARE(p.userInfo.value(errorTitle).toString(),
             failure.contains(QLatin1String("%1")) ? failure.arg(fetcher->buildURL()) : failure);
    QCOMPARE(p.userInfo.value(errorMsg).toString(), fetcher->buildURL());
    QVERIFY(p.shakeData.isEmpty());
    QVERIFY(!p.reloadInProgress);
}

void tst_TremlaFetcher::fetcherDestroyedDuringDownload()
{
    m_server->setHandler([](const HttpRequest&) {
        HttpResponse r;
        r.behaviour = HttpResponse::Behaviour::Stall;
        return r;
    });
    auto fetcher = makeFetcher(1, QVariant::fromValue(2.5f));
    fetcher->setTimeout(std::chrono::milliseconds(500));
    QList<std::pair<QString, QObject*>> posted;
    QObject observer;
    for (const QString& name : {notifications::ZKVfetchFinished, notifications::ZKVfetchError}) {
        NotificationCenter::defaultCenter().addObserver(&observer, name,
                                                        [&](const Notification& n) {
                                                            posted.append({n.name, n.object});
                                                        });
    }

    fetcher->fetchData();
    QTRY_COMPARE(m_server->requests().size(), 1);
    QVERIFY(fetcher->reloadInProgress());
    fetcher.reset();

    // A second client, started later with a longer time-out, fails after the dead download
    // would have: by then nothing but its own failure may have been announced.
    auto later = makeFetcher(1, QVariant::fromValue(2.5f));
    later->setTimeout(std::chrono::milliseconds(700));
    later->fetchData();
    QTRY_VERIFY_WITH_TIMEOUT(!posted.isEmpty(), 10000);
    QCOMPARE(posted.size(), 1);
    QCOMPARE(posted.first().first, notifications::ZKVfetchError);
    QCOMPARE(posted.first().second, later.get());
}

Posted tst_TremlaFetcher::fetchOnce(TremlaFetcher& fetcher, int timeoutMs)
{
    Recorder recorder(fetcher);
    fetcher.fetchData();
    (void)QTest::qWaitFor([&] { return !recorder.posted.isEmpty(); }, timeoutMs);
    if (recorder.posted.isEmpty()) {
        return Posted{QStringLiteral("nothing posted"), nullptr, {}, {}, true, false};
    }
    return recorder.last();
}

void tst_TremlaFetcher::gzipBodyArrivesDecoded()
{
    const QByteArray document =
        testsupport::fixture(QStringLiteral("gildation__gildation.github.io__all_day.geojson"));
    m_server->setHandler([&](const HttpRequest&) { return HttpResponse::gzipped(document); });
    auto fetcher = makeFetcher(1, QVariant::fromValue(2.5f));

    const Posted p = fetchOnce(*fetcher);

    QCOMPARE(p.name, notifications::ZKVfetchFinished);
    QVERIFY(p.shakeData == document);
    // Qt decodes only what it asked for itself.
    QByteArray accepted;
    for (const auto& [name, value] : m_server->requests().first().headers) {
        if (name == "accept-encoding") {
            accepted = value;
        }
    }
    QVERIFY2(accepted.contains("gzip"), accepted.constData());
}

void tst_TremlaFetcher::brokenCompression_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("original");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<qint64>("limit");  // the body limit set, 0 for the real one
    QTest::addColumn<QString>("title"); // what a refusal says; empty: any reason, not none
    const QByteArray text = patternBody(64 * 1024);
    const QByteArray good = testsupport::gzip(text);
    QTest::newRow("not gzip at all") << QByteArray("plainly not compressed, whatever it says")
                                     << QByteArray() << true << qint64(0) << QString();
    // 80 MiB of one letter in a few hundred KiB: stopped long before it fills memory, as soon
    // as the decoded body passes the limit, and for what it is.
    QTest::newRow("compression bomb")
        << testsupport::gzip(QByteArray(80 * 1024 * 1024, 'a')) << QByteArray() << true << qint64(0)
        << platform::UrlConnection::tooLargeDescription(64LL * 1024 * 1024);
    // Zeros, as a bomb is made: 1000 times smaller than what it decodes to.
    QTest::newRow("compression bomb of zeros above a small limit")
        << testsupport::gzip(QByteArray(16 * 1024 * 1024, '\0')) << QByteArray() << true
        << qint64(1024 * 1024) << platform::UrlConnection::tooLargeDescription(1024 * 1024);
    // Qt cannot tell a stream that stops early from a whole one: what arrives is the start of
    // the document, never anything else, and the parser refuses the rest.
    QTest::newRow("cut short") << good.left(good.size() / 2) << text << false << qint64(0)
                               << QString();
}

void tst_TremlaFetcher::brokenCompression()
{
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, original);
    QFETCH(bool, refused);
    QFETCH(qint64, limit);
    QFETCH(QString, title);
    m_server->setHandler([&](const HttpRequest&) {
        HttpResponse r = HttpResponse::ok(body);
        r.headers.append(qMakePair(QByteArray("Content-Encoding"), QByteArray("gzip")));
        return r;
    });
    auto fetcher = makeFetcher(1, QVariant::fromValue(2.5f));
    if (limit > 0) {
        fetcher->setMaximumBodySize(limit);
    }

    const Posted p = fetchOnce(*fetcher, 30000);

    if (refused) {
        QCOMPARE(p.name, notifications::ZKVfetchError);
        const QString reason = p.userInfo.value(errorTitle).toString();
        QVERIFY(!reason.isEmpty());
        // Qt's own refusal of a bomb names no reason at all ("Decompression failed: ").
        QVERIFY2(!reason.endsWith(QStringLiteral(": ")), qPrintable(reason));
        if (!title.isEmpty()) {
            QCOMPARE(reason, title);
        }
        QCOMPARE(p.userInfo.value(errorMsg).toString(), fetcher->buildURL());
        QVERIFY(p.shakeData.isEmpty());
    } else {
        QCOMPARE(p.name, notifications::ZKVfetchFinished);
        QVERIFY(p.shakeData.size() < original.size());
        QVERIFY(original.startsWith(p.shakeData));
    }

    m_server->setHandler([](const HttpRequest&) { return HttpResponse::ok("fine again"); });
    const Posted next = fetchOnce(*fetcher);
    QCOMPARE(next.name, notifications::ZKVfetchFinished);
    QCOMPARE(next.shakeData, QByteArray("fine again"));
}

void tst_TremlaFetcher::selfSignedCertificateIsRefused()
{
    TestHttpServer tls([](const HttpRequest&) { return HttpResponse::ok("secret document"); });
    if (!tls.listenTls()) {
        QSKIP("no TLS support in this Qt");
    }
    auto fetcher = makeFetcher(1, QVariant::fromValue(2.5f));
    fetcher->setBaseUrl(tls.url(feedPath).toString());

    const Posted refused = fetchOnce(*fetcher);
    QCOMPARE(refused.name, notifications::ZKVfetchError);
    const QString title = refused.userInfo.value(errorTitle).toString();
    QVERIFY2(title.contains(QStringLiteral("certificate"), Qt::CaseInsensitive), qPrintable(title));
    QCOMPARE(refused.userInfo.value(errorMsg).toString(), fetcher->buildURL());
    QVERIFY(refused.shakeData.isEmpty());
    QVERIFY(tls.requests().isEmpty()); // nothing was sent over the untrusted connection

    // The very same server is fine once its certificate is trusted: the refusal above came
    // from the verification, not from a broken server.
    testsupport::TrustedTestCertificate trusted;
    QVERIFY(trusted.isValid());
    QNetworkAccessManager network;
    TremlaFetcher again(1, QVariant::fromValue(2.5f), network);
    again.setBaseUrl(tls.url(feedPath).toString());
    const Posted accepted = fetchOnce(again);
    QCOMPARE(accepted.name, notifications::ZKVfetchFinished);
    QCOMPARE(accepted.shakeData, QByteArray("secret document"));
}

void tst_TremlaFetcher::httpsToHttpRedirectIsNotFollowed()
{
    testsupport::TrustedTestCertificate trusted;
    QVERIFY(trusted.isValid());
    const QString plainTarget = m_server->url(QStringLiteral("/plain.geojson")).toString();
    TestHttpServer tls;
    tls.setHandler([&](const HttpRequest& request) {
        if (request.path.startsWith(QStringLiteral("/secure"))) {
            return HttpResponse::ok("over https");
        }
        if (request.path.endsWith(QStringLiteral("2.5_day.geojson"))) {
            return HttpResponse::redirect(plainTarget);
        }
        return HttpResponse::redirect(tls.url(QStringLiteral("/secure")).toString());
    });
    if (!tls.listenTls()) {
        QSKIP("no TLS support in this Qt");
    }
    auto fetcher = makeFetcher(1, QVariant::fromValue(2.5f));
    fetcher->setBaseUrl(tls.url(feedPath).toString());

    const Posted downgraded = fetchOnce(*fetcher);
    QCOMPARE(downgraded.name, notifications::ZKVfetchError);
    const QString title = downgraded.userInfo.value(errorTitle).toString();
    QVERIFY2(title.contains(QStringLiteral("redirect"), Qt::CaseInsensitive), qPrintable(title));
    QVERIFY(downgraded.shakeData.isEmpty());
    QVERIFY(m_server->requests().isEmpty()); // the http address was never asked

    // From https to https is followed.
    fetcher->setTimePeriodIndex(2);
    const Posted followed = fetchOnce(*fetcher);
    QCOMPARE(followed.name, notifications::ZKVfetchFinished);
    QCOMPARE(followed.shakeData, QByteArray("over https"));
}

void tst_TremlaFetcher::bodyAboveTheLimitFails_data()
{
    constexpr qint64 limit = 1024 * 1024;
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("gzipped");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("exactly the limit") << limit << QByteArray(limit, 'x') << false << true;
    QTest::newRow("one byte more") << limit << QByteArray(limit + 1, 'x') << false << false;
    QTest::newRow("much more") << limit << QByteArray(5 * limit, 'x') << false << false;
    // What counts is the decoded document, not the bytes on the wire.
    QTest::newRow("small on the wire, large decoded")
        << limit << QByteArray(3 * limit, 'x') << true << false;
    QTest::newRow("decoded exactly the limit") << limit << QByteArray(limit, 'x') << true << true;
    QTest::newRow("a limit that is no whole MiB")
        << qint64(1000) << QByteArray(1001, 'x') << false << false;
}

void tst_TremlaFetcher::bodyAboveTheLimitFails()
{
    QFETCH(qint64, limit);
    QFETCH(QByteArray, body);
    QFETCH(bool, gzipped);
    QFETCH(bool, accepted);
    m_server->setHandler([&](const HttpRequest&) {
        return gzipped ? HttpResponse::gzipped(body) : HttpResponse::ok(body);
    });
    auto fetcher = makeFetcher(1, QVariant::fromValue(2.5f));
    fetcher->setMaximumBodySize(limit);

    const Posted p = fetchOnce(*fetcher);

    if (accepted) {
        QCOMPARE(p.name, notifications::ZKVfetchFinished);
        QVERIFY(p.shakeData == body);
        return;
    }
    QCOMPARE(p.name, notifications::ZKVfetchError);
    QCOMPARE(p.userInfo.value(errorTitle).toString(),
             limit == 1024 * 1024 ? QStringLiteral("The feed is too large (more than 1 MiB)")
                                  : QStringLiteral("The feed is too large (more than 1000 bytes)"));
    QCOMPARE(p.userInfo.value(errorMsg).toString(), fetcher->buildURL());
    QVERIFY(p.shakeData.isEmpty());
    QVERIFY(!p.reloadInProgress);

    m_server->setHandler([](const HttpRequest&) { return HttpResponse::ok("small again"); });
    const Posted next = fetchOnce(*fetcher);
    QCOMPARE(next.name, notifications::ZKVfetchFinished);
    QCOMPARE(next.shakeData, QByteArray("small again"));
}

void tst_TremlaFetcher::realLimitIs64MiB()
{
    constexpr qint64 mib = 1024 * 1024;
    auto fetcher = makeFetcher(3, QVariant::fromValue(0.0f));
    QCOMPARE(fetcher->maximumBodySize(), 64 * mib);
    // The server makes the body up as it goes; only the client holds up to 64 MiB.
    m_server->setHandler([](const HttpRequest&) { return HttpResponse::generated(64 * mib + 1); });

    const Posted p = fetchOnce(*fetcher, 60000);

    QCOMPARE(p.name, notifications::ZKVfetchError);
    QCOMPARE(p.userInfo.value(errorTitle).toString(),
             QStringLiteral("The feed is too large (more than 64 MiB)"));
    QCOMPARE(p.userInfo.value(errorMsg).toString(), fetcher->buildURL());
    QVERIFY(p.shakeData.isEmpty());
}

void tst_TremlaFetcher::bodyBufferNeverOutgrowsTheLimit_data()
{
    constexpr qint64 mib = 1024 * 1024;
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("announced");
    // A known length is the buffer's size from the start.
    QTest::newRow("declared, within the limit") << mib << qint64(700000) << true;
    QTest::newRow("declared, exactly the limit") << mib << mib << true;
    // Growing by doubling would pass a limit that is no power of two.
    QTest::newRow("undeclared, exactly the limit") << qint64(1000000) << qint64(1000000) << false;
    QTest::newRow("undeclared, above half the limit") << qint64(1000000) << qint64(600000) << false;
}

void tst_TremlaFetcher::bodyBufferNeverOutgrowsTheLimit()
{
    QFETCH(qint64, limit);
    QFETCH(qint64, size);
    QFETCH(bool, announced);
    m_server->setHandler(
        [&](const HttpRequest&) { return HttpResponse::generated(size, announced); });
    auto fetcher = makeFetcher(3, QVariant::fromValue(0.0f));
    fetcher->setMaximumBodySize(limit);

    const Posted p = fetchOnce(*fetcher, 30000);

    QCOMPARE(p.name, notifications::ZKVfetchFinished);
    QCOMPARE(p.shakeData.size(), size);
    const qint64 largest = announced ? size : limit;
    QVERIFY2(p.shakeData.capacity() <= largest,
             qPrintable(QString::number(p.shakeData.capacity())));
}

// A feed server that answers conditional requests: 304 while the validator sent matches the
// current version, else the document with its validators.
struct ConditionalServer
{
    QByteArray body;
    QByteArray etag;
    QByteArray lastModified;

    HttpResponse operator()(const HttpRequest& request) const
    {
        const QByteArray noneMatch = request.header("if-none-match");
        const QByteArray modifiedSince = request.header("if-modified-since");
        const bool unchanged =
            (!etag.isEmpty() && noneMatch == etag) ||
            (!lastModified.isEmpty() && noneMatch.isEmpty() && modifiedSince == lastModified);
        HttpResponse r = unchanged ? HttpResponse{304, {}, {}, {}} : HttpResponse::ok(body);
        if (!etag.isEmpty()) {
            r.headers.append({"ETag", etag});
        }
        if (!lastModified.isEmpty()) {
            r.headers.append({"Last-Modified", lastModified});
        }
        return r;
    }
};

void tst_TremlaFetcher::conditionalRequestRoundTrip_data()
{
    QTest::addColumn<bool>("withEtag");
    QTest::addColumn<bool>("withLastModified");
    QTest::newRow("ETag") << true << false;
    QTest::newRow("Last-Modified") << false << true;
    QTest::newRow("both") << true << true;
}

void tst_TremlaFetcher::conditionalRequestRoundTrip()
{
    QFETCH(bool, withEtag);
    QFETCH(bool, withLastModified);
    const auto version = [&](const QByteArray& body, const QByteArray& tag,
                             const QByteArray& date) {
        return ConditionalServer{body, withEtag ? tag : QByteArray(),
                                 withLastModified ? date : QByteArray()};
    };
    ConditionalServer server = version("version one", "\"v1\"", "Sat, 01 Jan 2000 00:00:00 GMT");
    m_server->setHandler([&](const HttpRequest& request) { return server(request); });
    auto fetcher = makeFetcher(1, QVariant::fromValue(2.5f));
    const auto sent = [&](const QByteArray& name) {
        return m_server->requests().last().header(name);
    };

    Posted p = fetchOnce(*fetcher);
    QCOMPARE(p.name, notifications::ZKVfetchFinished);
    QCOMPARE(p.shakeData, QByteArray("version one"));
    QVERIFY(sent("if-none-match").isEmpty());
    QVERIFY(sent("if-modified-since").isEmpty());

    // Unchanged: the server sends no body, and the client hands on the one it kept.
    p = fetchOnce(*fetcher);
    QCOMPARE(sent("if-none-match"), server.etag);
    QCOMPARE(sent("if-modified-since"), server.lastModified);
    QCOMPARE(p.name, notifications::ZKVfetchFinished);
    QCOMPARE(p.userInfo.value(QStringLiteral("httpStatus")).toInt(), 304);
    QCOMPARE(p.userInfo.value(shakeData).toByteArray(), QByteArray("version one"));
    QCOMPARE(p.shakeData, QByteArray("version one"));

    // Changed: the old validators go out, the new document comes back and is kept instead.
    const ConditionalServer before = server;
    server = version("version two", "\"v2\"", "Sat, 01 Jan 2000 00:01:00 GMT");
    p = fetchOnce(*fetcher);
    QCOMPARE(sent("if-none-match"), before.etag);
    QCOMPARE(sent("if-modified-since"), before.lastModified);
    QCOMPARE(p.userInfo.value(QStringLiteral("httpStatus")).toInt(), 200);
    QCOMPARE(p.shakeData, QByteArray("version two"));

    p = fetchOnce(*fetcher);
    QCOMPARE(sent("if-none-match"), server.etag);
    QCOMPARE(sent("if-modified-since"), server.lastModified);
    QCOMPARE(p.userInfo.value(QStringLiteral("httpStatus")).toInt(), 304);
    QCOMPARE(p.shakeData, QByteArray("version two"));
    QCOMPARE(m_server->requests().size(), 4);
}

void tst_TremlaFetcher::changedAddressSendsNoValidators_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("period") << QStringLiteral("period");
    QTest::newRow("magnitude class") << QStringLiteral("magnitude");
    QTest::newRow("base address") << QStringLiteral("base");
}

void tst_TremlaFetcher::changedAddressSendsNoValidators()
{
    QFETCH(QString, change);
    TestHttpServer other;
    QVERIFY(other.listen());
    const ConditionalServer server{"the document", "\"v1\"", "Sat, 01 Jan 2000 00:00:00 GMT"};
    m_server->setHandler(server);
    other.setHandler(server);
    auto fetcher = makeFetcher(1, QVariant::fromValue(2.5f));
    QCOMPARE(fetchOnce(*fetcher).shakeData, QByteArray("the document"));

    const auto changeAddress = [&](bool back) {
        if (change == QStringLiteral("period")) {
            fetcher->setTimePeriodIndex(back ? 1 : 3);
        } else if (change == QStringLiteral("magnitude")) {
            fetcher->setMinMagnitude(QVariant::fromValue(back ? 2.5f : 4.5f));
        } else {
            fetcher->setBaseUrl(back ? feedBase() : other.url(feedPath).toString());
        }
    };
    const TestHttpServer& changed = change == QStringLiteral("base") ? other : *m_server;

    changeAddress(false);
    Posted p = fetchOnce(*fetcher);
    QCOMPARE(p.userInfo.value(QStringLiteral("httpStatus")).toInt(), 200);
    QCOMPARE(changed.requests().size(), change == QStringLiteral("base") ? 1 : 2);
    QVERIFY(changed.requests().last().header("if-none-match").isEmpty());
    QVERIFY(changed.requests().last().header("if-modified-since").isEmpty());

    // What was kept for the first address was forgotten, not put aside.
    changeAddress(true);
    p = fetchOnce(*fetcher);
    QCOMPARE(m_server->requests().last().path, feedPath + QStringLiteral("/2.5_day.geojson"));
    QVERIFY(m_server->requests().last().header("if-none-match").isEmpty());
    QCOMPARE(p.userInfo.value(QStringLiteral("httpStatus")).toInt(), 200);
}

void tst_TremlaFetcher::notModifiedWithNothingKeptFails_data()
{
    QTest::addColumn<bool>("answeredBefore");
    QTest::newRow("first answer") << false;
    QTest::newRow("after an answer without validators") << true;
}

void tst_TremlaFetcher::notModifiedWithNothingKeptFails()
{
    QFETCH(bool, answeredBefore);
    m_server->setHandler([](const HttpRequest&) { return HttpResponse::ok("no validators"); });
    auto fetcher = makeFetcher(1, QVariant::fromValue(2.5f));
    if (answeredBefore) {
        QCOMPARE(fetchOnce(*fetcher).shakeData, QByteArray("no validators"));
    }
    m_server->setHandler([](const HttpRequest&) { return HttpResponse{304, {}, {}, {}}; });

    const Posted p = fetchOnce(*fetcher);

    // Not an empty document passed off as the unchanged feed.
    QCOMPARE(p.name, notifications::ZKVfetchError);
    QCOMPARE(p.userInfo.value(errorTitle).toString(),
             QStringLiteral(
                 "The server answered 304 Not Modified, but no earlier copy of the feed is kept"));
    QCOMPARE(p.userInfo.value(errorMsg).toString(), fetcher->buildURL());
    QVERIFY(p.shakeData.isEmpty());
    QVERIFY(!p.reloadInProgress);
    QVERIFY(m_server->requests().last().header("if-none-match").isEmpty());
}

void tst_TremlaFetcher::rateLimitAnswerCarriesItsRetryMoment_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("retryAfter");
    QTest::addColumn<double>("expected"); // seconds after now; negative: none
    constexpr double now = 100000.0;      // 2001-01-02 03:46:40 UTC
    QTest::newRow("429, seconds") << 429 << QByteArray("120") << 120.0;
    QTest::newRow("503, HTTP date")
        << 503 << QByteArray("Tue, 02 Jan 2001 04:00:00 GMT") << (100800.0 - now);
    QTest::newRow("429 without Retry-After") << 429 << QByteArray() << -1.0;
    QTest::newRow("429, unreadable") << 429 << QByteArray("soon") << -1.0;
    QTest::newRow("500 is no rate limit") << 500 << QByteArray("120") << -1.0;
}

void tst_TremlaFetcher::rateLimitAnswerCarriesItsRetryMoment()
{
    QFETCH(int, status);
    QFETCH(QByteArray, retryAfter);
    QFETCH(double, expected);
    constexpr double now = 100000.0;
    platform::Clock::setSource([] { return now; });
    m_server->setHandler([&](const HttpRequest&) {
        HttpResponse r = HttpResponse::error(status, "<html>slow down</html>");
        if (!retryAfter.isEmpty()) {
            r.headers.append({"Retry-After", retryAfter});
        }
        return r;
    });
    auto fetcher = makeFetcher(1, QVariant::fromValue(2.5f));

    const Posted p = fetchOnce(*fetcher);
    platform::Clock::setSource({});

    QCOMPARE(p.name, notifications::ZKVfetchFinished);
    QCOMPARE(p.shakeData, QByteArray("<html>slow down</html>"));
    const std::optional<double> moment =
        TremlaFetcher::finishedRetryAfter(Notification{p.name, p.object, p.userInfo});
    if (expected < 0) {
        QVERIFY(!moment);
    } else {
        QVERIFY(moment);
        QCOMPARE(*moment, now + expected);
    }
}

QTEST_GUILESS_MAIN(tst_TremlaFetcher)
void tst_TremlaFetcher::brokenFramingFailsAndKeepsTheCopy_data()
{
    // Headers and body as the server writes them, after the status line.
    QTest::addColumn<QList<QPair<QByteArray, QByteArray>>>("headers");
    QTest::addColumn<QByteArray>("body");
    const QList<QPair<QByteArray, QByteArray>> chunked{{"Transfer-Encoding", "chunked"}};
    const QByteArray rest = "\r\n{\"type\":1}\r\n0\r\n\r\n";
    QTest::newRow("chunk size not hexadecimal") << chunked << QByteArray("zz" + rest);
    QTest::newRow("negative chunk size") << chunked << QByteArray("-10" + rest);
    QTest::newRow("chunk size 2^64") << chunked << QByteArray("10000000000000000" + rest);
    QTest::newRow("chunk size beyond 2^64") << chunked << QByteArray("1000000000000000a" + rest);
    QTest::newRow("two different Content-Lengths")
        << QList<QPair<QByteArray, QByteArray>>{{"Content-Length", "5"}, {"Content-Length", "11"}}
        << QByteArray("hello world");
}

void tst_TremlaFetcher::brokenFramingFailsAndKeepsTheCopy()
{
    using Headers = QList<QPair<QByteArray, QByteArray>>;
    QFETCH(Headers, headers);
    QFETCH(QByteArray, body);
    const ConditionalServer kept{"version one", "\"v1\"", {}};
    bool broken = false;
    m_server->setHandler([&](const HttpRequest& request) {
        if (!broken) {
            return kept(request);
        }
        HttpResponse r{200, body, headers, HttpResponse::Behaviour::AsGiven};
        r.headers.append(qMakePair(QByteArray("ETag"), QByteArray("\"v2\"")));
        return r;
    });
    auto fetcher = makeFetcher(1, QVariant::fromValue(2.5f));
    QCOMPARE(fetchOnce(*fetcher).shakeData, QByteArray("version one"));

    broken = true;
    const Posted p = fetchOnce(*fetcher);
    QCOMPARE(p.name, notifications::ZKVfetchError);
    QVERIFY(!p.userInfo.value(errorTitle).toString().isEmpty());
    QCOMPARE(p.userInfo.value(errorMsg).toString(), fetcher->buildURL());
    QVERIFY(p.shakeData.isEmpty());

    // The copy kept for conditional requests is still the first one.
    broken = false;
    const Posted next = fetchOnce(*fetcher);
    QCOMPARE(m_server->requests().last().header("if-none-match"), QByteArray("\"v1\""));
    QCOMPARE(next.name, notifications::ZKVfetchFinished);
    QCOMPARE(next.userInfo.value(QStringLiteral("httpStatus")).toInt(), 304);
    QCOMPARE(next.shakeData, QByteArray("version one"));
}

void tst_TremlaFetcher::onlyValidValidatorsGoBack_data()
{
    // What the server names its version by, and what the next request sends back (empty:
    // no such header).
    QTest::addColumn<QByteArray>("etag");
    QTest::addColumn<QByteArray>("lastModified");
    QTest::addColumn<QByteArray>("ifNoneMatch");
    QTest::addColumn<QByteArray>("ifModifiedSince");
    const QByteArray date = "Sat, 01 Jan 2000 00:00:00 GMT";
    QTest::newRow("entity tag and date")
        << QByteArray("\"v1\"") << date << QByteArray("\"v1\"") << date;
    QTest::newRow("weak entity tag")
        << QByteArray("W/\"v1\"") << QByteArray() << QByteArray("W/\"v1\"") << QByteArray();
    QTest::newRow("entity tag of bytes above ASCII")
        << QByteArray("\"\xc3\xa9t\xc3\xa9\"") << QByteArray()
        << QByteArray("\"\xc3\xa9t\xc3\xa9\"") << QByteArray();
    QTest::newRow("entity tag with NUL")
        << QByteArray("\"a\0b\"", 5) << date << QByteArray() << date;
    QTest::newRow("entity tag with DEL") << QByteArray("\"a\x7f\"") << date << QByteArray() << date;
    QTest::newRow("entity tag with a bare CR")
        << QByteArray("\"a\rX-Injected: 1\"") << date << QByteArray() << date;
    QTest::newRow("entity tag without quotes") << QByteArray("v1") << date << QByteArray() << date;
    QTest::newRow("entity tag with a quote inside")
        << QByteArray("\"a\"b\"") << date << QByteArray() << date;
    QTest::newRow("date with a bare CR")
        << QByteArray("\"v1\"") << QByteArray("Sat, 01 Jan 2000\r00:00:00 GMT")
        << QByteArray("\"v1\"") << QByteArray();
    QTest::newRow("date with DEL")
        << QByteArray("\"v1\"") << QByteArray("Sat, 01 Jan 2000 00:00:00 GMT\x7f")
        << QByteArray("\"v1\"") << QByteArray();
    QTest::newRow("no date") << QByteArray("\"v1\"") << QByteArray("yesterday")
                             << QByteArray("\"v1\"") << QByteArray();
    QTest::newRow("nothing valid")
        << QByteArray("\"a\x01\"") << QByteArray("soon") << QByteArray() << QByteArray();
}

void tst_TremlaFetcher::onlyValidValidatorsGoBack()
{
    QFETCH(QByteArray, etag);
    QFETCH(QByteArray, lastModified);
    QFETCH(QByteArray, ifNoneMatch);
    QFETCH(QByteArray, ifModifiedSince);
    m_server->setHandler([&](const HttpRequest&) {
        HttpResponse r = HttpResponse::ok("the document");
        if (!etag.isEmpty()) {
            r.headers.append({"ETag", etag});
        }
        if (!lastModified.isEmpty()) {
            r.headers.append({"Last-Modified", lastModified});
        }
        return r;
    });
    auto fetcher = makeFetcher(1, QVariant::fromValue(2.5f));
    QCOMPARE(fetchOnce(*fetcher).name, notifications::ZKVfetchFinished);
    QCOMPARE(fetchOnce(*fetcher).name, notifications::ZKVfetchFinished);

    const HttpRequest& second = m_server->requests().last();
    const auto count = [&](const QByteArray& name) {
        return std::count_if(second.headers.begin(), second.headers.end(),
                             [&](const auto& header) { return header.first == name; });
    };
    QCOMPARE(count("if-none-match"), ifNoneMatch.isEmpty() ? 0 : 1);
    QCOMPARE(second.header("if-none-match"), ifNoneMatch);
    QCOMPARE(count("if-modified-since"), ifModifiedSince.isEmpty() ? 0 : 1);
    QCOMPARE(second.header("if-modified-since"), ifModifiedSince);
    // Nothing the server sent became a header line of ours.
    QCOMPARE(count("x-injected"), 0);
    for (const auto& [name, value] : second.headers) {
        QVERIFY2(!value.contains('\r') && !value.contains('\0'), value.constData());
    }
}

void tst_TremlaFetcher::downloadEndsWithinItsTimeLimit()
{
    // One byte every 50 ms never lets the transfer time-out of 500 ms come, and would take
    // minutes in all: the time limit of the whole download ends it.
    HttpResponse trickle = HttpResponse::ok(patternBody(10000));
    trickle.behaviour = HttpResponse::Behaviour::Trickle;
    trickle.trickleIntervalMs = 50;
    m_server->setHandler([&](const HttpRequest&) { return trickle; });
    auto fetcher = makeFetcher(1, QVariant::fromValue(2.5f));
    fetcher->setTimeout(std::chrono::milliseconds(500));
    fetcher->setTimeLimit(std::chrono::milliseconds(1500));

    const Posted p = fetchOnce(*fetcher, 20000);
    QCOMPARE(p.name, notifications::ZKVfetchError);
    QCOMPARE(p.userInfo.value(errorTitle).toString(), QStringLiteral("The request timed out."));
    QCOMPARE(p.userInfo.value(errorMsg).toString(), fetcher->buildURL());
    QVERIFY(p.shakeData.isEmpty());
    QVERIFY(!fetcher->reloadInProgress());

    // The next download goes out and works.
    m_server->setHandler([](const HttpRequest&) { return HttpResponse::ok("fine again"); });
    const Posted next = fetchOnce(*fetcher);
    QCOMPARE(next.name, notifications::ZKVfetchFinished);
    QCOMPARE(next.shakeData, QByteArray("fine again"));
}

#include "tst_TremlaFetcher.moc"
