// The whole controller against hostile and broken servers: every case must end with a list
// that agrees with itself, the alert the user needs, and a next reload that works.
#include "app/EarthquakeTableModel.h"
#include "app/TremlaAppDelegate.h"
#include "feed/FeedParser.h"
#include "feed/TremlaFetcher.h"
#include "list/EarthquakeList.h"
#include "platform/UserDefaults.h"
#include "preferences/PreferencesController.h"

#include "AppFixture.h"
#include "RecordingPlatform.h"
#include "TestEnvironment.h"
#include "TestHttpServer.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTableView>
#include <QtTest>

#include <optional>

#include <sys/stat.h>

using testsupport::HttpRequest;
using testsupport::HttpResponse;
using testsupport::TestHttpServer;

namespace {

const QString fixtureName = QStringLiteral("gildation__gildation.github.io__all_day.geojson");
const QString feedFile = QStringLiteral("/2.5_day.geojson");
const QString searchText = QStringLiteral("CA");

enum class Fault
{
    Refused,
    ResetMidBody,
    Stall,
    TruncatedChunked,
    Html404,
    TooManyRequests429,
    Unavailable503,
    RedirectLoop,
    HttpsToHttp,
    TooLarge,
    Gzip,
    GzipCutShort,
    SelfSigned,
    Trickle,
    GzipBomb,
    BrokenChunkSize,
    TwoContentLengths,
};

// What the user must see once the faulty download has ended.
enum class Outcome
{
    DownloadError, // list and search cleared, count line kept, alert with the download error
    ParseError,    // "Error parsing data", empty list, 0 earthquakes found
    Listed,        // no alert, the document listed
};

} // namespace

Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(Outcome)

class TestAppFaults final : public QObject
{
    Q_OBJECT

    std::unique_ptr<testsupport::AppFixture> m_fixture;
    testsupport::RecordingAlerts* m_alerts = nullptr;

    static QByteArray document() { return testsupport::fixture(fixtureName); }
    static qsizetype kept(const QByteArray& bytes)
    {
        return static_cast<qsizetype>(parseFeed(bytes, true, 2.5f, std::nullopt).records.size());
    }

    TremlaAppDelegate* app() const { return m_fixture->app(); }

    void reloadAndWait(int timeoutMs = 20000)
    {
        const int before = m_fixture->downloads();
        app()->reload();
        m_fixture->waitForDownloads(before + 1, timeoutMs);
    }

    // What holds after every download, whatever it gave.
    void verifyConsistent()
    {
        QVERIFY(!app()->fetcher()->reloadInProgress());
        QVERIFY(app()->progressIndicatorMain()->isHidden());
        const RecordList& all = *app()->earthquakes();
        const RecordList& shown = *app()->filteredEarthquakes();
        QCOMPARE(app()->tableModel()->rowCount(), static_cast<int>(shown.size()));
        const QString text = app()->searchField()->text();
        if (text.isEmpty()) {
            QCOMPARE(app()->filteredEarthquakes(), app()->earthquakes());
        } else {
            QCOMPARE(shown, filterRecords(all, text));
        }
        QVERIFY(app()->selectedRow() < app()->tableModel()->rowCount());
    }

private slots:
    void init()
    {
        m_fixture = std::make_unique<testsupport::AppFixture>();
        QVERIFY(m_fixture->isListening());
        m_alerts = &m_fixture->alerts();
    }

    void cleanup() { m_fixture.reset(); }

    void faultyDownloadLeavesAConsistentListAndTheNextReloadWorks_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<Outcome>("outcome");
        // What the alert's message and detail hold; a listed document shows no alert.
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("detail");

        const QString parseError = QStringLiteral("Error parsing data");
        QTest::newRow("connection refused") << Fault::Refused << Outcome::DownloadError << "refused"
                                            << "Download error: http://";
        QTest::newRow("reset in the middle of the body")
            << Fault::ResetMidBody << Outcome::DownloadError << "closed"
            << "Download error: http://";
        QTest::newRow("server stalls past the time-out")
            << Fault::Stall << Outcome::DownloadError << "The request timed out."
            << "Download error: http://";
        QTest::newRow("chunked body cut short")
            << Fault::TruncatedChunked << Outcome::DownloadError << "closed"
            << "Download error: http://";
        QTest::newRow("404 with an HTML page")
            << Fault::Html404 << Outcome::ParseError << parseError
            << "The server answered 404 Not Found.";
        QTest::newRow("429 with a body")
            << Fault::TooManyRequests429 << Outcome::ParseError << parseError
            << "The server answered 429 Too Many Requests.";
        QTest::newRow("503 with a body")
            << Fault::Unavailable503 << Outcome::ParseError << parseError
            << "The server answered 503 Service Unavailable.";
        QTest::newRow("redirect loop")
            << Fault::RedirectLoop << Outcome::DownloadError << "redirect"
            << "Download error: http://";
        QTest::newRow("redirect from https to http")
            << Fault::HttpsToHttp << Outcome::DownloadError << "redirect"
            << "Download error: http://";
        QTest::newRow("body above the size limit") << Fault::TooLarge << Outcome::DownloadError
                                                   << "The feed is too large (more than 1 MiB)"
                                                   << "Download error: http://";
        QTest::newRow("gzip-encoded body")
            << Fault::Gzip << Outcome::Listed << QString() << QString();
        QTest::newRow("gzip stream cut short")
            << Fault::GzipCutShort << Outcome::ParseError << parseError << "JSON";
        QTest::newRow("self-signed certificate")
            << Fault::SelfSigned << Outcome::DownloadError << "certificate"
            << "Download error: https://";
        // A byte now and then never lets the transfer time-out come: the download's own time
        // limit ends it, and Ctrl+R and the timer download again.
        QTest::newRow("a byte at a time past the time limit")
            << Fault::Trickle << Outcome::DownloadError << "The request timed out."
            << "Download error: http://";
        QTest::newRow("compression bomb above the size limit")
            << Fault::GzipBomb << Outcome::DownloadError
            << "The feed is too large (more than 1 MiB)"
            << "Download error: http://";
        QTest::newRow("chunk size that is no number")
            << Fault::BrokenChunkSize << Outcome::DownloadError << "chunked"
            << "Download error: http://";
        QTest::newRow("two different Content-Lengths")
            << Fault::TwoContentLengths << Outcome::DownloadError << "two different lengths"
            << "Download error: http://";
    }

    void settingsOfTheWrongKindStartWithTheirDefaults_data();
    void settingsOfTheWrongKindStartWithTheirDefaults();
    void brokenOrUnwritableSettingsNeverCrashAndAreNotOverwritten_data();
    void brokenOrUnwritableSettingsNeverCrashAndAreNotOverwritten();
    void settingsThatCannotBeSavedAreSaidOnceAndLeftAlone_data();
    void settingsThatCannotBeSavedAreSaidOnceAndLeftAlone();
    void noFileToReadInTheSettingsPlaceIsSetAside_data();
    void noFileToReadInTheSettingsPlaceIsSetAside();

    void faultyDownloadLeavesAConsistentListAndTheNextReloadWorks()
    {
        QFETCH(Fault, fault);
        QFETCH(Outcome, outcome);
        QFETCH(QString, message);
        QFETCH(QString, detail);

        const QByteArray good = document();
        const qsizetype n = kept(good);
        QVERIFY(n > 10);
        QMap<QString, HttpResponse>& routes = m_fixture->routes();
        routes[feedFile] = HttpResponse::ok(good);
        m_fixture->launch();
        QCOMPARE(static_cast<qsizetype>(app()->earthquakes()->size()), n);

        // A search and a selection in force when the bad download comes.
        app()->searchField()->setText(searchText);
        QVERIFY(!app()->filteredEarthquakes()->empty());
        app()->tableView()->selectRow(0);
        const QString countLine = app()->numberOfEarthquakesLabel()->text();
        verifyConsistent();

        std::unique_ptr<TestHttpServer> tls;
        std::optional<testsupport::TrustedTestCertificate> trusted;
        TremlaFetcher& fetcher = *app()->fetcher();
        QByteArray expectedDocument = good;
        const testsupport::RefusingPort refusing;
        switch (fault) {
        case Fault::Refused:
            fetcher.setBaseUrl(refusing.url().toString());
            break;
        case Fault::ResetMidBody:
        case Fault::TruncatedChunked:
            routes[feedFile].behaviour = fault == Fault::ResetMidBody
                                             ? HttpResponse::Behaviour::ResetMidBody
                                             : HttpResponse::Behaviour::TruncatedChunked;
            break;
        case Fault::Stall:
            routes[feedFile].behaviour = HttpResponse::Behaviour::Stall;
            fetcher.setTimeout(std::chrono::milliseconds(500));
            break;
        case Fault::Html404:
            routes.remove(feedFile);
            break;
        case Fault::TooManyRequests429:
            routes[feedFile] =
                HttpResponse::error(429, "Too many requests, slow down.", "text/plain");
            break;
        case Fault::Unavailable503:
            routes[feedFile] =
                HttpResponse::error(503, "<html><h1>Service Unavailable</h1></html>");
            break;
        case Fault::RedirectLoop:
            routes[feedFile] = HttpResponse::redirect(QStringLiteral("/loop"));
            routes[QStringLiteral("/loop")] = HttpResponse::redirect(feedFile);
            break;
        case Fault::HttpsToHttp:
            trusted.emplace();
            tls = std::make_unique<TestHttpServer>([this](const HttpRequest&) {
                return HttpResponse::redirect(m_fixture->server().url(feedFile).toString());
            });
            if (!tls->listenTls()) {
                QSKIP("no TLS support in this Qt");
            }
            fetcher.setBaseUrl(tls->url().toString());
            break;
        case Fault::TooLarge:
            fetcher.setMaximumBodySize(1024 * 1024);
            routes[feedFile] = HttpResponse::ok(good + QByteArray(1024 * 1024, ' '));
            break;
        case Fault::Gzip:
            routes[feedFile] = HttpResponse::gzipped(good);
            break;
        case Fault::GzipCutShort: {
            const QByteArray compressed = testsupport::gzip(good);
            routes[feedFile] = HttpResponse::ok(compressed.left(compressed.size() * 2 / 3));
            routes[feedFile].headers.append(
                qMakePair(QByteArray("Content-Encoding"), QByteArray("gzip")));
            break;
        }
        case Fault::Trickle:
            routes[feedFile].behaviour = HttpResponse::Behaviour::Trickle;
            routes[feedFile].trickleIntervalMs = 50;
            fetcher.setTimeout(std::chrono::milliseconds(500));
            fetcher.setTimeLimit(std::chrono::milliseconds(1500));
            break;
        case Fault::GzipBomb:
            fetcher.setMaximumBodySize(1024 * 1024);
            routes[feedFile] = HttpResponse::ok(testsupport::gzip(QByteArray(16 << 20, '\0')));
            routes[feedFile].headers.append(
                qMakePair(QByteArray("Content-Encoding"), QByteArray("gzip")));
            break;
        case Fault::BrokenChunkSize:
            routes[feedFile] = HttpResponse{200,
                                            "zz\r\n" + good + "\r\n0\r\n\r\n",
                                            {{"Transfer-Encoding", "chunked"}},
                                            HttpResponse::Behaviour::AsGiven};
            break;
        case Fault::TwoContentLengths:
            routes[feedFile] = HttpResponse{
                200,
                good,
                {{"Content-Length", QByteArray::number(good.size())}, {"Content-Length", "10"}},
                HttpResponse::Behaviour::AsGiven};
            break;
        case Fault::SelfSigned:
            tls = std::make_unique<TestHttpServer>(
                [&good](const HttpRequest&) { return HttpResponse::ok(good); });
            if (!tls->listenTls()) {
                QSKIP("no TLS support in this Qt");
            }
            fetcher.setBaseUrl(tls->url().toString());
            break;
        }

        reloadAndWait();
        verifyConsistent();

        switch (outcome) {
        case Outcome::DownloadError: {
            QCOMPARE(m_alerts->alerts.size(), 1);
            const platform::Alert& alert = m_alerts->alerts.first();
            QVERIFY2(alert.message.contains(message, Qt::CaseInsensitive),
                     qPrintable(alert.message));
            QVERIFY2(alert.detail.startsWith(detail), qPrintable(alert.detail));
            QVERIFY(app()->earthquakes()->empty());
            QCOMPARE(app()->searchField()->text(), QString());
            QCOMPARE(app()->tableModel()->rowCount(), 0);
            QCOMPARE(app()->numberOfEarthquakesLabel()->text(), countLine);
            break;
        }
        case Outcome::ParseError: {
            QCOMPARE(m_alerts->alerts.size(), 1);
            const platform::Alert& alert = m_alerts->alerts.first();
            QCOMPARE(alert.message, message);
            QVERIFY2(alert.detail.contains(detail), qPrintable(alert.detail));
            QVERIFY(app()->earthquakes()->empty());
            QCOMPARE(app()->tableModel()->rowCount(), 0);
            QCOMPARE(app()->numberOfEarthquakesLabel()->text(),
                     QStringLiteral("0 earthquakes found"));
            break;
        }
        case Outcome::Listed:
            QCOMPARE(m_alerts->alerts.size(), 0);
            QCOMPARE(static_cast<qsizetype>(app()->earthquakes()->size()), kept(expectedDocument));
            QCOMPARE(app()->searchField()->text(), searchText);
            QCOMPARE(app()->numberOfEarthquakesLabel()->text(),
                     countLineText(static_cast<qsizetype>(app()->filteredEarthquakes()->size())));
            break;
        }

        // The server is well again: the next reload lists the document, with no new alert.
        tls.reset();
        trusted.reset();
        routes.clear();
        routes[feedFile] = HttpResponse::ok(good);
        fetcher.setBaseUrl(m_fixture->server().url().toString());
        const qsizetype alertsBefore = m_alerts->alerts.size();
        reloadAndWait();
        verifyConsistent();
        QCOMPARE(m_alerts->alerts.size(), alertsBefore);
        QCOMPARE(static_cast<qsizetype>(app()->earthquakes()->size()), n);
        QCOMPARE(app()->numberOfEarthquakesLabel()->text(),
                 countLineText(static_cast<qsizetype>(app()->filteredEarthquakes()->size())));
    }
};

// ---- the settings file ----------------------------------------------------------------------

namespace {

// Every key holds a valid value other than its default, so that a key read as its default
// can only have been refused.
const QList<QPair<QString, QByteArray>> customSettings{
    {keys::ZKVprefReloadMinutes, "10"},          {keys::ZKVprefAutoReload, "false"},
    {keys::ZKVprefHistoricalData, "3"},          {keys::ZKVprefAlternateTableRows, "false"},
    {keys::ZKVprefMagnitudeFiter, "false"},      {keys::ZKVprefMagnitudeValue, "4.5"},
    {keys::ZKVprefMagnitudeWarningValue, "6.5"}, {keys::ZKVprefDistanceWarning, "250"},
};

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void TestAppFaults::settingsOfTheWrongKindStartWithTheirDefaults_data()
{
    QTest::addColumn<QStringList>("wrongKeys");
    QTest::addColumn<QByteArray>("wrongText");
    for (const auto& [key, value] : customSettings) {
        const bool isBool = value == "false";
        const bool isFloat = value.contains('.');
        const QByteArray text = isBool ? "maybe" : isFloat ? "heavy" : "ten";
        QTest::addRow("%s holds text", qPrintable(key)) << QStringList{key} << text;
    }
    QStringList all;
    for (const auto& entry : customSettings) {
        all << entry.first;
    }
    QTest::newRow("every key a number beyond its range") << all << QByteArray("1e400");
    QTest::newRow("every key a rectangle") << all << QByteArray("@Rect(1 2 3 4)");
    QTest::newRow("every key a list") << all << QByteArray("1, 2");
}

void TestAppFaults::settingsOfTheWrongKindStartWithTheirDefaults()
{
    QFETCH(QStringList, wrongKeys);
    QFETCH(QByteArray, wrongText);

    const QString path = testsupport::useTemporarySettings();
    QByteArray text = "[General]\n";
    for (const auto& [key, value] : customSettings) {
        text += key.toUtf8() + '=' + (wrongKeys.contains(key) ? wrongText : value) + '\n';
    }
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    m_fixture->useSettingsFile(path); // a new run on that file

    m_fixture->setAnswer(HttpResponse::ok(document()));
    m_fixture->launch();
    QCOMPARE(m_alerts->alerts.size(), 0);

    const auto wrong = [&](const QString& key) { return wrongKeys.contains(key); };
    QCOMPARE(PreferencesController::preferenceReloadMinutes(),
             wrong(keys::ZKVprefReloadMinutes) ? 30 : 10);
    QCOMPARE(PreferencesController::preferenceAutoReload(), wrong(keys::ZKVprefAutoReload));
    QCOMPARE(PreferencesController::preferenceHistoricalData(),
             wrong(keys::ZKVprefHistoricalData) ? 1 : 3);
    QCOMPARE(PreferencesController::preferenceAlternateTableRows(),
             wrong(keys::ZKVprefAlternateTableRows));
    QCOMPARE(PreferencesController::preferenceMagnitudeFilter(),
             wrong(keys::ZKVprefMagnitudeFiter));
    QCOMPARE(PreferencesController::preferenceMagnitudeFilterValue(),
             wrong(keys::ZKVprefMagnitudeValue) ? 2.5f : 4.5f);
    QCOMPARE(PreferencesController::preferenceMagnitudeWarning(),
             wrong(keys::ZKVprefMagnitudeWarningValue) ? 5.0f : 6.5f);
    QCOMPARE(PreferencesController::preferenceDistanceWarning(),
             wrong(keys::ZKVprefDistanceWarning) ? 1000 : 250);

    // What the launch made of them.
    QCOMPARE(app()->periodInSeconds(), wrong(keys::ZKVprefReloadMinutes) ? 1800.0 : 600.0);
    QCOMPARE(app()->timer() != nullptr, wrong(keys::ZKVprefAutoReload));
    QCOMPARE(app()->tableView()->alternatingRowColors(), wrong(keys::ZKVprefAlternateTableRows));
    const bool filterOn = wrong(keys::ZKVprefMagnitudeFiter);
    const QString component = !filterOn                            ? QStringLiteral("all")
                              : wrong(keys::ZKVprefMagnitudeValue) ? QStringLiteral("2.5")
                                                                   : QStringLiteral("4.5");
    const QString period =
        wrong(keys::ZKVprefHistoricalData) ? QStringLiteral("day") : QStringLiteral("month");
    QCOMPARE(m_fixture->server().requests().size(), 1);
    QCOMPARE(m_fixture->server().requests().first().path,
             QStringLiteral("/%1_%2.geojson").arg(component, period));

    // Starting wrote nothing; a change the user makes is written, and keeps the other lines
    // as they were typed.
    QCOMPARE(readFile(path), text);
    app()->toggleAutoReload();
    QVERIFY(platform::UserDefaults::standard().synchronize());
    const QByteArray after = readFile(path);
    for (const auto& [key, value] : customSettings) {
        if (key != keys::ZKVprefAutoReload) {
            const QByteArray line =
                key.toUtf8() + '=' + (wrongKeys.contains(key) ? wrongText : value) + '\n';
            QVERIFY2(after.contains(line), after.constData());
        }
    }
}

void TestAppFaults::brokenOrUnwritableSettingsNeverCrashAndAreNotOverwritten_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("folderUnwritable");
    QTest::addColumn<qint64>("minutes"); // what the file's readable lines give
    QTest::newRow("cut in the middle of a key")
        << QByteArray("[General]\nZKVprefReloadMinutes=10\nZKVprefHistoricalD") << false
        << qint64(10);
    QTest::newRow("cut in a section name")
        << QByteArray("[General]\nZKVprefReloadMinutes=10\n[Gen") << false << qint64(10);
    QTest::newRow("a value Qt cannot decode")
        << QByteArray(
               "[General]\nZKVprefReloadMinutes=10\nZKVprefHistoricalData=@Variant(\\0\\0\\x7f)\n")
        << false << qint64(10);
    static const char png[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe";
    QTest::newRow("binary garbage") << QByteArray(png, sizeof png - 1) << false << qint64(30);
    QTest::newRow("the folder cannot be written") << QByteArray() << true << qint64(30);
}

void TestAppFaults::brokenOrUnwritableSettingsNeverCrashAndAreNotOverwritten()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, folderUnwritable);
    QFETCH(qint64, minutes);
    QString path = testsupport::useTemporarySettings();
    if (folderUnwritable) {
        QFile blocker(path);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.write("a file where the folder should be");
        blocker.close();
        path += QStringLiteral("/tremla.conf");
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    m_fixture->useSettingsFile(path);

    m_fixture->setAnswer(HttpResponse::ok(document()));
    m_fixture->launch();
    // Unreadable keys start with their defaults, readable ones keep their values.
    QCOMPARE(m_fixture->server().requests().first().path, QStringLiteral("/2.5_day.geojson"));
    QVERIFY(app()->timer());
    QCOMPARE(app()->periodInSeconds(), double(minutes * 60));

    if (folderUnwritable) {
        // Nothing to set aside: changes last for the run, nothing is written anywhere, and the
        // user is told so.
        QCOMPARE(m_alerts->alerts.size(), 1);
        QCOMPARE(m_alerts->alerts.first().message,
                 QStringLiteral("Settings cannot be saved: %1 is not a folder")
                     .arg(QFileInfo(path).absolutePath()));
        app()->toggleAutoReload();
        QVERIFY(!app()->timer());
        QVERIFY(!PreferencesController::preferenceAutoReload());
        QCoreApplication::processEvents();
        QVERIFY(!platform::UserDefaults::standard().synchronize());
        QVERIFY(!PreferencesController::preferenceAutoReload());
        QVERIFY(!QFile::exists(path));
        return;
    }

    // The user's file is kept whole under a new name, and the user is told where, once.
    QCOMPARE(m_alerts->alerts.size(), 1);
    const platform::Alert alert = m_alerts->alerts.first();
    QCOMPARE(alert.message, QStringLiteral("The settings file could not be read"));
    const QFileInfo settings(path);
    const QStringList asides = settings.dir().entryList(
        {settings.fileName() + QStringLiteral(".unreadable-*")}, QDir::Files);
    QCOMPARE(asides.size(), 1);
    const QString aside = settings.dir().filePath(asides.first());
    QVERIFY2(alert.detail.contains(aside), qPrintable(alert.detail));
    QCOMPARE(readFile(aside), text);

    // A fresh file takes the changes from now on.
    app()->toggleAutoReload();
    QVERIFY(!app()->timer());
    QVERIFY(platform::UserDefaults::standard().synchronize());
    const QByteArray fresh = readFile(path);
    QVERIFY2(fresh.contains("ZKVprefAutoReload=false"), fresh.constData());
    QCOMPARE(fresh.contains("ZKVprefReloadMinutes=10"), minutes == 10);

    // Told once: the next launch in the run says nothing.
    m_fixture->launch(2);
    QCOMPARE(m_alerts->alerts.size(), 1);
    QCOMPARE(readFile(aside), text);
}

void TestAppFaults::settingsThatCannotBeSavedAreSaidOnceAndLeftAlone_data()
{
    // Places that root cannot write either: a folder where the file should be, and a file
    // where a folder of its path should be.
    QTest::addColumn<bool>("folderInPlace");
    QTest::newRow("a folder in the file's place") << true;
    QTest::newRow("a file in the folder's place") << false;
}

void TestAppFaults::settingsThatCannotBeSavedAreSaidOnceAndLeftAlone()
{
    QFETCH(bool, folderInPlace);
    // Not the path the store in force holds: that one still flushes to it when it goes.
    QString path = testsupport::useTemporarySettings() + QStringLiteral(".elsewhere");
    QString reason;
    if (folderInPlace) {
        QVERIFY(QDir().mkpath(path));
        reason = path + QStringLiteral(" is a folder");
    } else {
        QFile blocker(path);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.write("a file where the folder should be");
        blocker.close();
        reason = path + QStringLiteral(" is not a folder");
        path += QStringLiteral("/Tremla/Tremla.conf");
    }
    m_fixture->useSettingsFile(path);
    m_fixture->setAnswer(HttpResponse::ok(document()));
    m_fixture->launch();

    QCOMPARE(m_alerts->alerts.size(), 1);
    QCOMPARE(m_alerts->alerts.first().message,
             QStringLiteral("Settings cannot be saved: ") + reason);
    QVERIFY(!app()->earthquakes()->empty());

    // Changes work for the run and go nowhere.
    app()->toggleAutoReload();
    QVERIFY(!app()->timer());
    QVERIFY(!PreferencesController::preferenceAutoReload());
    QVERIFY(!platform::UserDefaults::standard().synchronize());
    if (folderInPlace) {
        QVERIFY(QFileInfo(path).isDir());
        QVERIFY(QDir(path).isEmpty());
    } else {
        QVERIFY(!QFileInfo::exists(path));
    }

    // Said once a run.
    m_fixture->launch(2);
    QCOMPARE(m_alerts->alerts.size(), 1);
}

void TestAppFaults::noFileToReadInTheSettingsPlaceIsSetAside_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("a named pipe") << QStringLiteral("pipe");
    QTest::newRow("a link to /dev/zero") << QStringLiteral("zero");
    QTest::newRow("a file beyond the size bound") << QStringLiteral("large");
}

void TestAppFaults::noFileToReadInTheSettingsPlaceIsSetAside()
{
    QFETCH(QString, entry);
    // Not the path the store in force holds: that one still flushes to it when it goes.
    const QString path = testsupport::useTemporarySettings() + QStringLiteral(".elsewhere");
    if (entry == QLatin1String("pipe")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (entry == QLatin1String("zero")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[General]\nZKVprefReloadMinutes=10\n");
        file.write(QByteArray(platform::UserDefaults::maximumFileSize, '\n'));
    }
    const QFileInfo before(path);
    const qint64 size = before.size();
    m_fixture->useSettingsFile(path);
    m_fixture->setAnswer(HttpResponse::ok(document()));
    m_fixture->launch();

    // Read as nothing, set aside unread, and said.
    QCOMPARE(app()->periodInSeconds(), 1800.0);
    QCOMPARE(m_alerts->alerts.size(), 1);
    QCOMPARE(m_alerts->alerts.first().message,
             QStringLiteral("The settings file could not be read"));
    const QStringList asides = before.dir().entryList(
        {before.fileName() + QStringLiteral(".unreadable-*")}, QDir::AllEntries | QDir::System);
    QCOMPARE(asides.size(), 1);
    const QFileInfo aside(before.dir().filePath(asides.first()));
    QVERIFY2(m_alerts->alerts.first().detail.contains(aside.filePath()),
             qPrintable(m_alerts->alerts.first().detail));
    if (entry == QLatin1String("zero")) {
        QCOMPARE(aside.symLinkTarget(), QStringLiteral("/dev/zero"));
    } else if (entry == QLatin1String("pipe")) {
        QVERIFY(!aside.isFile() && !aside.isDir() && !aside.isSymLink());
    } else {
        QCOMPARE(aside.size(), size);
        QVERIFY(size > platform::UserDefaults::maximumFileSize);
    }

    // A fresh file takes the changes.
    app()->toggleAutoReload();
    QVERIFY(platform::UserDefaults::standard().synchronize());
    QVERIFY(QFileInfo(path).isFile());
    QVERIFY(readFile(path).contains("ZKVprefAutoReload=false"));
}

QTEST_MAIN(TestAppFaults)
#include "tst_AppFaults.moc"
