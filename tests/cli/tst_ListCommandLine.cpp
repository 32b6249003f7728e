// `tremla --list` run as a user runs it: the built program as a child process, without a
// display, against an HTTP server in this process that serves real feed documents.
#include "feed/FeedParser.h"

#include "CliProcess.h"
#include "TestEnvironment.h"
#include "TestHttpServer.h"

#include <GeographicLib/Geodesic.hpp>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>

#include <sys/stat.h>

using testsupport::HttpRequest;
using testsupport::HttpResponse;
// Each test starts the built command as a child process, points it at feed documents, and checks
// the exit status, standard output and standard error. init() builds a fresh local server and
// process wrapper for every test row, serve() or a direct write to the route table says what the
// server answers, and list() then runs the command against it. The expected rows come from reading
// the same fixture separately with Qt's JSON classes, so an error in the program's parser cannot
// hide in the expectation. Routes, files and environment variables have to be in place before the
// run, because the child sees them only as they are then.
Q_DECLARE_METATYPE(testsupport::HttpResponse)

namespace {

// The fixture name and the served path are independent: many tests serve this week document as
// "/2.5_day.geojson" or "/all_day.geojson", since the program only sees the path it asked for and
// the bytes it gets back.
const QString weekFixture = QStringLiteral("chadspratt__earthquakes__all_week.geojson");
const QString monthFixture =
    QStringLiteral("sgoggins__usgs-earthquake-analytics__2.5_month.geojson");
// Holds a single listable quake, which the tests for the singular count line and for two CSV
// records (header and one row) depend on.
const QString hourFixture = QStringLiteral("jbalonso__storm-hackathon__all_hour.geojson");

// One feature as the test reads it straight from the document, independently of the parser.
struct Feature
{
    // Ties a CSV row to its feature when the output has been sorted and the position no longer
    // says which one it is.
    QString id;
    // A double that holds a value already narrowed to 32 bits in expectedFeatures(), so that
    // formatting and comparing it gives what a 32-bit magnitude gives.
    double mag = 0.0;
    double time = 0.0;
    QString place;
    // Coordinates are narrowed to 32 bits as well; the reference distances are computed from these
    // values, so both sides start from equally rounded points.
    float latitude = 0.0f;
    float longitude = 0.0f;
    // Kept as the raw JSON value so that a test can check that the document really gives a number
    // before using it as minutes.
    QJsonValue tz;
};

// The localTime column for a feed's own offset, worked out apart from the program.
QString localTimeWithOffset(double milliseconds, int minutes)
{
    // Adds the offset to the instant and formats the sum as if it were UTC, which yields the wall
    // clock time. With -420 minutes, 17:28:11.240 UTC becomes 10:28:11.240 followed by "-07:00".
    // The sign is printed from the minutes themselves, because the hours alone would lose it: -30
    // / 60 is 0, yet the text has to be "-00:30".
    const QDateTime wall = QDateTime::fromMSecsSinceEpoch(
        static_cast<qint64>(milliseconds) + qint64(minutes) * 60000, QTimeZone::utc());
    return wall.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz")) +
           QString::asprintf("%c%02d:%02d", minutes < 0 ? '-' : '+', std::abs(minutes) / 60,
                             std::abs(minutes) % 60);
}

// The features with a magnitude and a time, optionally at or above a filter value, newest
// first (document order among equal times).
QList<Feature> expectedFeatures(const QByteArray& document, std::optional<float> minimum)
{
    // Without a minimum, features whose magnitude or time is null are still left out; switching
    // the filter off only lifts the threshold. A magnitude equal to the minimum stays in, because
    // only smaller ones are skipped.
    QList<Feature> features;
    const QJsonArray array =
        QJsonDocument::fromJson(document).object().value(QLatin1String("features")).toArray();
    for (const QJsonValue& value : array) {
        const QJsonObject object = value.toObject();
        const QJsonObject p = object.value(QLatin1String("properties")).toObject();
        if (p.value(QLatin1String("mag")).isNull() || p.value(QLatin1String("time")).isNull()) {
            continue;
        }
        // The comparison has to be made between two 32-bit values. A feed magnitude of 0.99
        // narrows to exactly 0.99f and passes a minimum of 0.99f; left as a double it would be
        // slightly below 0.99f, which is about 0.99000001, and would be dropped.
        const float mag = static_cast<float>(p.value(QLatin1String("mag")).toDouble());
        if (minimum && mag < *minimum) {
            continue;
        }
        const QJsonArray c = object.value(QLatin1String("geometry"))
                                 .toObject()
                                 .value(QLatin1String("coordinates"))
                                 .toArray();
        // GeoJSON puts longitude before latitude, so index 1 is read first to fill the fields in
        // the order Feature declares them. The braces initialise by position: reordering the
        // struct's fields means reordering this list too.
        features.append({object.value(QLatin1String("id")).toString(), static_cast<double>(mag),
                         p.value(QLatin1String("time")).toDouble(),
                         p.value(QLatin1String("place")).toString(),
                         static_cast<float>(c.at(1).toDouble()),
                         static_cast<float>(c.at(0).toDouble()), p.value(QLatin1String("tz"))});
    }
    // The tests compare rows by index, so two quakes with the same time need one definite order. A
    // plain std::sort could swap them and make a correct listing look wrong.
    std::stable_sort(features.begin(), features.end(),
                     [](const Feature& a, const Feature& b) { return a.time > b.time; });
    return features;
}

QString countLine(qsizetype n)
{
    // Only exactly one is singular; an empty result reads "0 earthquakes found".
    return n == 1 ? QStringLiteral("1 earthquake found")
                  : QStringLiteral("%1 earthquakes found").arg(n);
}

// Diacritics and case removed, for counting matches without the program's own folding.
QString plainLetters(const QString& text)
{
    // Decomposition turns "é" into "e" followed by a combining accent, which is a non-spacing mark
    // and is skipped. "Beauséjour" thus becomes "beausejour", and "Höfn" becomes "hofn". Text and
    // search term both have to go through here before they are compared.
    QString result;
    for (const QChar c : text.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing) {
            result += c;
        }
    }
    return result.toCaseFolded();
}

int column(const char* name)
{
    // The names stand in the order of the CSV header, so "id" gives 0, "distance" 8 and "network"
    // 22. A name that is not listed gives -1, which is no valid index for the direct lookups in
    // the tests; a new column therefore has to be added here and in the header text checked by
    // listsTheWeekAsTheWindowShowsIt().
    static const QStringList header{"id",       "time",      "magnitude", "place",    "coordinates",
                                    "latitude", "longitude", "depth",     "distance", "tsunami",
                                    "alert",    "url",       "localTime", "timeZone",
                                    "magnitudeType", "status", "eventType", "felt", "cdi", "mmi",
                                    "significance", "updated", "network"};
    return static_cast<int>(header.indexOf(QLatin1String(name)));
}

// "12345.67": kilometres, a plain number whatever the locale.
double kilometres(const QString& cell)
{
    // An empty or malformed cell becomes NaN. Every comparison of NaN with a tolerance is false,
    // so a check such as "difference <= 0.007" fails instead of taking the cell for a distance of
    // 0.
    bool ok = false;
    const double value = cell.toDouble(&ok);
    return ok ? value : std::nan("");
}

// The files the dynamic loader opened for the runs traced into folder (LD_DEBUG=files with
// LD_DEBUG_OUTPUT there), libraries named at link time and loaded later alike, by file name.
QStringList loadedFiles(const QString& folder)
{
    // The loader writes one trace per process, with the process ID added to the given name, so the
    // folder may hold several and all of them are read. A library can appear with its full path or
    // by its bare name; cutting to the file name and removing duplicates leaves one entry for
    // each.
    QStringList names;
    // Matches the loader's lines of the form "file=libfoo.so.6 [0]; ..." and captures the text
    // between the equals sign and the blank before the bracket.
    static const QRegularExpression opened(QStringLiteral(R"(file=(\S+) \[)"));
    for (const QFileInfo& trace : QDir(folder).entryInfoList(QDir::Files)) {
        QFile file(trace.filePath());
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        auto matches = opened.globalMatch(QString::fromUtf8(file.readAll()));
        while (matches.hasNext()) {
            names << QFileInfo(matches.next().captured(1)).fileName();
        }
    }
    names.removeDuplicates();
    return names;
}

// Libraries of the window system and of Qt's window part, by the start of their file names.
const QStringList windowLibraries{"libQt6Gui",    "libQt6Widgets", "libQt6OpenGL", "libGL",
                                  "libEGL",       "libGLX",        "libX11",       "libxcb",
                                  "libxkbcommon", "libfontconfig", "libfreetype",  "libharfbuzz",
                                  "libwayland",   "libpng"};

QStringList windowLibrariesAmong(const QStringList& files)
{
    // The dot added to each name makes it match as a whole: "libGL" finds "libGL.so.1" but not
    // "libGLdispatch.so.0". The full file names are returned, so a failing comparison prints which
    // libraries were loaded.
    QStringList found;
    for (const QString& file : files) {
        for (const QString& library : windowLibraries) {
            if (file.startsWith(library + QLatin1Char('.'))) {
                found << file;
            }
        }
    }
    return found;
}

// A stand-in for the window program: prints the arguments it was given, one a line.
void writeArgumentPrinter(const QString& path)
{
    // The exit status 7 is none of the command's own (0, 1, 2 and 64 in these tests), so a test
    // that sees it knows that this script ran. A failed check in here returns from this helper
    // only; the calling test is marked as failed but goes on.
    QFile script(path);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nprintf '%s\\n' \"$@\"\nexit 7\n");
    // Closing flushes the buffered text, so the script is complete on disk before anything tries
    // to run it.
    script.close();
    // A newly created file has no execute permission. Owner permission is enough, since the test
    // and the command run as the same user.
    QVERIFY(script.setPermissions(script.permissions() | QFileDevice::ExeOwner));
}

} // namespace

// Test methods share the server, its routes and the process wrapper, all of them replaced before
// each row. A change one test makes to the child's environment, program or output file therefore
// does not reach the next.
class TestListCommandLine final : public QObject
{
    Q_OBJECT

    std::unique_ptr<testsupport::TestHttpServer> m_server;
    // Maps a request path to its answer. The server's handler looks here at the time of each
    // request, so a test may add routes after the server has started, and a path without an entry
    // gets a 404 page.
    QMap<QString, HttpResponse> m_routes;
    std::unique_ptr<CliProcess> m_cli;

    // Usable only between init() and cleanup(), while m_server exists.
    QString baseUrl() const { return m_server->url().toString(); }

    // Builds "--list --feed-base-url=<server> <arguments>". Tests that need a different feed
    // address, or a run without --list, call m_cli->run() themselves.
    CliRun list(QStringList arguments)
    {
        arguments.prepend(QStringLiteral("--feed-base-url=") + baseUrl());
        arguments.prepend(QStringLiteral("--list"));
        return m_cli->run(arguments);
    }

    // Returns the paths in the order the requests arrived, over all runs of the current test row.
    // Comparing the whole list, not just looking for one path, also proves that nothing else was
    // requested.
    QStringList requestedPaths() const
    {
        QStringList paths;
        for (const HttpRequest& request : m_server->requests()) {
            paths << request.path;
        }
        return paths;
    }

    // Registers a fixture with a success status. Serving a path again replaces the earlier answer.
    void serve(const QString& path, const QString& fixtureName)
    {
        m_routes[path] = HttpResponse::ok(testsupport::fixture(fixtureName));
    }

private slots:
    // Qt Test calls this before every test method and, for those with a data table, before every
    // row.
    void init()
    {
        testsupport::useTemporarySettings();
        m_routes.clear();
        // The handler holds a pointer to this object and reads the routes when it is called. The
        // fallback is a body that is not JSON with status 404, so a command that asks for an
        // unexpected component ends with an error status rather than an empty list.
        m_server = std::make_unique<testsupport::TestHttpServer>([this](const HttpRequest& r) {
            return m_routes.value(r.path, HttpResponse{404, "<html>missing</html>", {}, {}});
        });
        QVERIFY(m_server->listen());
        m_cli = std::make_unique<CliProcess>();
        // Fails early, with the cause in plain sight, when the command has not been built;
        // otherwise every run would only report a strange exit status.
        QVERIFY(QFile::exists(QStringLiteral(TREMLA_BINARY)));
    }

    void cleanup()
    {
        // Runs after failed tests too. The process wrapper goes first, so that the server outlives
        // whatever might still be talking to it.
        m_cli.reset();
        m_server.reset();
    }

    // The rows differ in the filter and in how options are written: one passes name and value as
    // two arguments, the other joins them with "=". The filter decides the component too,
    // "2.5_week" with it and "all_week" without.
    void listsTheWeekAsTheWindowShowsIt_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("filterOn");
        QTest::newRow("filter at 2.5") << QStringList{"--period", "week", "--min-magnitude", "2.5"}
                                       << "/2.5_week.geojson" << true;
        QTest::newRow("filter off") << QStringList{"--period=week", "--no-magnitude-filter"}
                                    << "/all_week.geojson" << false;
    }
    // The basic check of the CSV columns against the document, record by record in the default
    // order. Most other tests look at single columns and rely on the header and the width being
    // right here.
    void listsTheWeekAsTheWindowShowsIt()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, path);
        QFETCH(bool, filterOn);
        serve(path, weekFixture);
        const CliRun run = list(options);
        QCOMPARE(run.exitStatus, 0);
        QVERIFY(!run.crashed);
        QCOMPARE(requestedPaths(), QStringList{path});

        const QList<Feature> expected =
            expectedFeatures(testsupport::fixture(weekFixture),
                             filterOn ? std::optional<float>(2.5f) : std::nullopt);
        // Guards against a fixture that has gone empty, with which the loop below would check
        // nothing.
        QVERIFY(expected.size() > 100);
        // The count goes to standard error, as its last line, so standard output holds nothing but
        // the records.
        QCOMPARE(run.errorLines().last(), countLine(expected.size()));

        const QList<QStringList> records = run.csvRecords();
        QCOMPARE(records.size(), expected.size() + 1);
        QCOMPARE(records.first().join(QLatin1Char(',')),
                 QStringLiteral("id,time,magnitude,place,coordinates,latitude,longitude,depth,"
                                "distance,tsunami,alert,url,localTime,timeZone,magnitudeType,status,"
                                "eventType,felt,cdi,mmi,significance,updated,network"));
        // The header is record 0, so feature i is compared with record i + 1. Matching by index
        // checks the order, newest first, along with the contents.
        for (qsizetype i = 0; i < expected.size(); ++i) {
            const QStringList& row = records[i + 1];
            QCOMPARE(row.size(), 23);
            QCOMPARE(row[column("id")], expected[i].id);
            // Two decimals whatever the feed wrote: a magnitude of 4.5 is listed as "4.50".
            QCOMPARE(row[column("magnitude")], QString::asprintf("%.2f", expected[i].mag));
            QCOMPARE(row[column("place")], expected[i].place);
            // The instant is shown in UTC with its milliseconds. The quoted letters in the format
            // are literal text, as they would otherwise be read as format codes.
            QCOMPARE(row[column("time")],
                     QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(expected[i].time),
                                                    QTimeZone::utc())
                         .toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz'Z'")));
            // No position: the distance is unknown, and its cell empty.
            QCOMPARE(row[column("distance")], QString());
            // A 2013 document gives "tz": its offset is kept, whatever the epicentre's zone.
            QVERIFY(expected[i].tz.isDouble());
            // The feed's "tz" counts minutes: 780 gives "UTC+13:00" here and the ending "+13:00"
            // in the local time, and -210 gives "UTC-03:30".
            const int tz = expected[i].tz.toInt();
            QCOMPARE(row[column("localTime")], localTimeWithOffset(expected[i].time, tz));
            QCOMPARE(row[column("timeZone")],
                     QString::asprintf("UTC%c%02d:%02d", tz < 0 ? '-' : '+', std::abs(tz) / 60,
                                       std::abs(tz) % 60));
        }
    }

    // A current document gives no "tz": the local time is the epicentre's zone's, daylight
    // saving time included, and at sea the nautical zone's.
    void currentFeedTellsTheEpicentresZone_data()
    {
        // The expected text is the tail of the CSV line from localTime to network, eleven columns
        // in one string. Empty feed values show up as neighbouring commas: in the California row
        // felt, cdi and mmi are all empty, in the Alaska row only felt and cdi.
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("end");
        QTest::newRow("California") << "nc75256241"
                                    << ",2025-10-29T10:28:11.240-07:00,America/Los_Angeles,md,"
                                       "automatic,earthquake,,,,100,2025-10-29T17:52:16.360Z,nc";
        // On 29 October daylight saving time is still in force in both zones, so Anchorage is at
        // -08:00 and not its standard -09:00. An implementation that used standard offsets would
        // be an hour off here.
        QTest::newRow("Alaska") << "ak025dvromz5"
                                << ",2025-10-29T11:12:09.224-08:00,America/Anchorage,ml,"
                                   "automatic,earthquake,,,2.018,199,2025-10-29T19:51:46.040Z,ak";
        QTest::newRow("at sea south of Alaska")
            << "us6000rka0"
            << ",2025-10-29T11:03:17.889-08:00,America/Anchorage,mb,reviewed,earthquake,,,2.855,"
               "222,2025-10-29T19:57:57.040Z,us";
    }
    void currentFeedTellsTheEpicentresZone()
    {
        QFETCH(QString, id);
        QFETCH(QString, end);
        serve(QStringLiteral("/2.5_month.geojson"), monthFixture);
        const CliRun run = list({"--period", "month", "--min-magnitude", "2.5"});
        QCOMPARE(run.exitStatus, 0);
        // The raw text is split rather than parsed, because the comparison with the line's end
        // covers order, separators and empty cells together. None of the expected tails contains a
        // quoted cell.
        const QStringList lines = QString::fromUtf8(run.out).split(QLatin1Char('\n'));
        const auto line = std::find_if(lines.begin(), lines.end(), [&](const QString& l) {
            // The comma after the ID keeps an ID from matching a longer one that merely begins
            // with it.
            return l.startsWith(id + QLatin1Char(','));
        });
        QVERIFY(line != lines.end());
        QVERIFY2(line->endsWith(end), qPrintable(*line));
    }

    void placeWithACommaIsQuoted()
    {
        // No magnitude is given, so the default minimum of 2.5 chooses the "2.5_week" component.
        serve(QStringLiteral("/2.5_week.geojson"), weekFixture);
        const CliRun run = list({"--period", "week"});
        QCOMPARE(run.exitStatus, 0);
        const QString place = QStringLiteral("63km SSW of Brooklyn, New Zealand");
        // The raw output is searched for the quotes, because parsing removes them. Afterwards the
        // parsed record has to have 23 cells again; unquoted, the comma before "New Zealand" would
        // split the place and make 24.
        QVERIFY(
            QString::fromUtf8(run.out).contains(QLatin1Char('"') + place + QLatin1String("\",")));
        const QList<QStringList> records = run.csvRecords();
        const auto row = std::find_if(records.begin(), records.end(), [&](const QStringList& r) {
            return r.value(column("place")) == place;
        });
        QVERIFY(row != records.end());
        QCOMPARE(row->size(), 23);
        QCOMPARE(row->at(column("id")), QStringLiteral("usb000j4jx"));
    }

    void storedSettingsAreReadAndNeverWritten()
    {
        {
            // The settings object writes its values to the file when it is destroyed, so the inner
            // block has to end before the file is read below. Value 0 for the historical data
            // selects the past hour. The stored magnitude of 4.5 has no effect on the first run,
            // as the filter is stored as off.
            QSettings stored(m_cli->settingsFile(), QSettings::IniFormat);
            stored.setValue(QStringLiteral("ZKVprefHistoricalData"), 0);
            stored.setValue(QStringLiteral("ZKVprefMagnitudeFiter"), false);
            stored.setValue(QStringLiteral("ZKVprefMagnitudeValue"), 4.5);
        }
        QFile file(m_cli->settingsFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The bytes are kept as they are on disk, so that even a rewrite with the same values but
        // another layout or order would be noticed.
        const QByteArray before = file.readAll();
        file.close();
        serve(QStringLiteral("/all_hour.geojson"), hourFixture);
        serve(QStringLiteral("/4.5_month.geojson"), monthFixture);

        // With no options of its own this run takes the period and the switched-off filter from
        // the settings, hence "/all_hour.geojson" in the requests.
        const CliRun stored = list({});
        QCOMPARE(stored.exitStatus, 0);
        QCOMPARE(stored.errorLines().last(), QStringLiteral("1 earthquake found"));

        // Each option overrides its stored counterpart. --min-magnitude also switches the stored
        // filter back on, which shows in the request for "/4.5_month.geojson".
        const CliRun overridden = list({"--period", "month", "--min-magnitude", "4.5", "--search",
                                        "Russia", "--sort", "magnitude"});
        QCOMPARE(overridden.exitStatus, 0);
        // The server has recorded the requests of both runs, so the list holds one path for each.
        QCOMPARE(requestedPaths(), (QStringList{"/all_hour.geojson", "/4.5_month.geojson"}));

        // Read only after both runs, so that one comparison covers the plain run and the one with
        // overriding options.
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }

    // The text breaks off inside a second group header, after valid entries for the period and the
    // filter.
    void anUnreadableSettingsFileIsLeftAsItIs()
    {
        // The window sets such a file aside; a listing only reads what it can.
        const QByteArray text =
            "[General]\nZKVprefHistoricalData=0\nZKVprefMagnitudeFiter=false\n[Gen";
        // The wrapper only names the settings file; its folder has to exist before the file can be
        // created in it.
        QVERIFY(QDir().mkpath(QFileInfo(m_cli->settingsFile()).path()));
        QFile file(m_cli->settingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        serve(QStringLiteral("/all_hour.geojson"), hourFixture);

        const CliRun run = list({});
        QCOMPARE(run.exitStatus, 0);
        // The hour without a filter was requested, so the entries before the broken end were still
        // used.
        QCOMPARE(requestedPaths(), QStringList{"/all_hour.geojson"});
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), text);
        // The folder must hold the settings file alone: a backup, lock or temporary file left next
        // to it would appear in this list.
        QCOMPARE(QFileInfo(m_cli->settingsFile()).dir().entryList(QDir::Files),
                 QStringList{QStringLiteral("Tremla.conf")});
    }

    void noFileToReadInTheSettingsPlaceIsLeftAsItIs_data()
    {
        // Two entries that reading could get stuck on: opening a named pipe for reading normally
        // waits for a writer, and /dev/zero delivers bytes without end.
        QTest::addColumn<QString>("entry");
        QTest::newRow("a named pipe") << QStringLiteral("pipe");
        QTest::newRow("a link to /dev/zero") << QStringLiteral("zero");
    }
    void noFileToReadInTheSettingsPlaceIsLeftAsItIs()
    {
        // Neither hangs nor reads for ever: the listing goes on with the defaults.
        QFETCH(QString, entry);
        const QString path = m_cli->settingsFile();
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        if (entry == QLatin1String("pipe")) {
            // mkfifo() returns 0 on success. The mode lets the owner read and write, so the
            // command is not kept away from the pipe by its permissions.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        }
        serve(QStringLiteral("/2.5_day.geojson"), weekFixture);
        const CliRun run = list({});
        QCOMPARE(run.exitStatus, 0);
        // The default component was requested, so the entry was passed over like a missing file.
        QCOMPARE(requestedPaths(), QStringList{"/2.5_day.geojson"});
        const QFileInfo after(path);
        // Both questions are needed to see that an entry is still there: exists() follows a link
        // to its target, while isSymLink() looks at the link itself.
        QVERIFY(after.exists() || after.isSymLink());
        if (entry == QLatin1String("zero")) {
            QCOMPARE(after.symLinkTarget(), QStringLiteral("/dev/zero"));
        } else {
            // A pipe is neither a regular file nor a folder nor a link. If the command had
            // replaced it by an ordinary settings file, isFile() would be true.
            QVERIFY(!after.isFile() && !after.isDir() && !after.isSymLink());
        }
        // Without QDir::System the listing would leave out the pipe, since Qt counts pipes and
        // devices as system files. The list also shows that no other file was put beside it.
        QCOMPARE(after.dir().entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("Tremla.conf")});
    }

    void defaultsWithoutStoredSettings()
    {
        // Nothing stored: the past day from the 2.5 component, filtered at 2.5, and no
        // settings file left behind.
        serve(QStringLiteral("/2.5_day.geojson"), weekFixture);
        const CliRun run = list({});
        QCOMPARE(run.exitStatus, 0);
        QCOMPARE(requestedPaths(), QStringList{"/2.5_day.geojson"});
        QCOMPARE(run.errorLines().last(),
                 countLine(expectedFeatures(testsupport::fixture(weekFixture), 2.5f).size()));
        // A listing without stored settings must not create the file, not even with default
        // values.
        QVERIFY(!QFile::exists(m_cli->settingsFile()));
    }

    void magnitudeChoosesTheComponentAsTheWindowDoes_data()
    {
        // The component is the largest threshold that does not exceed the wanted minimum, so that
        // no wanted quake is missing from the download. A minimum of 3 takes "2.5", as "4.5" would
        // lose everything from 3 up to 4.5. The rows lie on both sides of 1 and at 4.5 itself,
        // which belongs to the higher component.
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("path");
        QTest::addColumn<float>("minimum");
        QTest::newRow("-1") << "--min-magnitude=-1"
                            << "/all_day.geojson" << -1.0f;
        QTest::newRow("0.99") << "--min-magnitude=0.99"
                              << "/all_day.geojson" << 0.99f;
        QTest::newRow("1") << "--min-magnitude=1"
                           << "/1.0_day.geojson" << 1.0f;
        QTest::newRow("2.49") << "--min-magnitude=2.49"
                              << "/1.0_day.geojson" << 2.49f;
        QTest::newRow("3") << "--min-magnitude=3"
                           << "/2.5_day.geojson" << 3.0f;
        QTest::newRow("4.5") << "--min-magnitude=4.5"
                             << "/4.5_day.geojson" << 4.5f;
        QTest::newRow("9") << "--min-magnitude=9"
                           << "/4.5_day.geojson" << 9.0f;
    }
    void magnitudeChoosesTheComponentAsTheWindowDoes()
    {
        QFETCH(QString, option);
        QFETCH(QString, path);
        QFETCH(float, minimum);
        // The same full document is served whatever the path, so quakes below the component's
        // threshold arrive too, and the count is right only if the program filters them itself.
        serve(path, weekFixture);
        const CliRun run = list({option});
        QCOMPARE(run.exitStatus, 0);
        QCOMPARE(requestedPaths(), QStringList{path});
        // The exact filter is applied to whatever the component delivered.
        QCOMPARE(run.errorLines().last(),
                 countLine(expectedFeatures(testsupport::fixture(weekFixture), minimum).size()));
    }

    void searchIgnoresAccentsAndCase_data()
    {
        // The accented spelling is what the feed writes; the search text never contains an accent,
        // so a plain comparison would find nothing.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("accented");
        QTest::newRow("beausejour") << "beausejour"
                                    << "Beauséjour";
        QTest::newRow("BEAUSEJOUR") << "BEAUSEJOUR"
                                    << "Beauséjour";
        QTest::newRow("guanica") << "guanica"
                                 << "Guánica";
        QTest::newRow("hofn") << "hofn"
                              << "Höfn";
    }
    void searchIgnoresAccentsAndCase()
    {
        QFETCH(QString, text);
        QFETCH(QString, accented);
        serve(QStringLiteral("/2.5_month.geojson"), monthFixture);
        const CliRun run = list({"--period", "month", "--search", text});
        QCOMPARE(run.exitStatus, 0);

        // The unfiltered expectation is narrowed with plainLetters(), and it keeps its order, so
        // the rows can be compared by index again.
        const QList<Feature> all = expectedFeatures(testsupport::fixture(monthFixture), 2.5f);
        QList<Feature> matching;
        for (const Feature& f : all) {
            if (plainLetters(f.place).contains(plainLetters(text))) {
                matching << f;
            }
        }
        // A search term that matches nothing in the fixture would let the loop below pass without
        // checking a row.
        QVERIFY(!matching.isEmpty());
        QCOMPARE(run.errorLines().last(), countLine(matching.size()));
        const QList<QStringList> records = run.csvRecords();
        QCOMPARE(records.size(), matching.size() + 1);
        for (qsizetype i = 0; i < matching.size(); ++i) {
            QCOMPARE(records[i + 1][column("id")], matching[i].id);
            // The row has to show the accented form: the search folds letters for comparing only,
            // and the place is printed as the feed spells it.
            QVERIFY2(records[i + 1][column("place")].contains(accented),
                     qPrintable(records[i + 1][column("place")]));
        }
    }

    void searchMatchingNothingListsTheHeaderAlone()
    {
        serve(QStringLiteral("/2.5_day.geojson"), weekFixture);
        const CliRun run = list({"--search", "no such place anywhere"});
        // Finding nothing is a valid answer, not an error: the exit status stays 0 and the header
        // is still written.
        QCOMPARE(run.exitStatus, 0);
        QCOMPARE(run.csvRecords().size(), 1);
        QCOMPARE(run.errorLines().last(), QStringLiteral("0 earthquakes found"));
    }

    void sortOrdersTheRows_data()
    {
        // These are the rows of sortOrdersTheRows(), which stands further down. The sort key and
        // the CSV column are given apart because their names can differ, as with "feedMmi" and
        // "mmi". A key without a direction sorts upwards.
        QTest::addColumn<QString>("sort");
        QTest::addColumn<QString>("columnName");
        QTest::addColumn<bool>("ascending");
        QTest::newRow("magnitude") << "magnitude"
                                   << "magnitude" << true;
        QTest::newRow("magnitude:desc") << "magnitude:desc"
                                        << "magnitude" << false;
        QTest::newRow("depth:asc") << "depth:asc"
                                   << "depth" << true;
        QTest::newRow("time:asc") << "time:asc"
                                  << "time" << true;
        QTest::newRow("latitude:desc") << "latitude:desc"
                                       << "latitude" << false;
        // The feed's own numbers: decimals count, nulls (empty cells) come first.
        QTest::newRow("significance") << "significance"
                                      << "significance" << true;
        QTest::newRow("feedMmi:desc") << "feedMmi:desc"
                                      << "mmi" << false;
        QTest::newRow("feedCdi") << "feedCdi"
                                 << "cdi" << true;
    }
    // What a script gets never depends on the user's locale: the same bytes in every format,
    // a distance among them.
    void outputIsTheSameInEveryLocale_data()
    {
        // German, French and Arabic write numbers differently from C in their decimal mark, their
        // grouping or their digits, so any use of the locale in the output would change bytes.
        QTest::addColumn<QString>("locale");
        QTest::newRow("C") << "C";
        QTest::newRow("German") << "de_DE.UTF-8";
        QTest::newRow("French") << "fr_FR.UTF-8";
        QTest::newRow("Arabic, Egypt") << "ar_EG.UTF-8";
    }
    void outputIsTheSameInEveryLocale()
    {
        QFETCH(QString, locale);
        serve(QStringLiteral("/2.5_month.geojson"), monthFixture);
        for (const char* format : {"csv", "tsv", "geojson"}) {
            const QStringList options{"--period=month", "--position=35.6895,139.6917",
                                      "--format", QString::fromLatin1(format)};
            // The reference run of this format, made in the wrapper's normal environment.
            const CliRun english = list(options);
            QCOMPARE(english.exitStatus, 0);
            // A distance of thousands of kilometres, which a locale would group and mark.
            QVERIFY(english.out.contains("."));
            // LC_ALL takes precedence over the other two; setting all three makes the choice the
            // same for code that looks at only one of them.
            for (const char* variable : {"LC_ALL", "LANG", "LC_NUMERIC"}) {
                m_cli->environment().insert(QString::fromLatin1(variable), locale);
            }
            const CliRun local = list(options);
            // Puts the normal environment back within the loop, because the next format's
            // reference run uses the same wrapper. Without this it would run in the tested locale
            // and the comparison would prove nothing.
            m_cli->environment().insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
            m_cli->environment().insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
            m_cli->environment().remove(QStringLiteral("LC_NUMERIC"));
            QCOMPARE(local.exitStatus, 0);
            // Comparing inside QVERIFY2 reports only the format's name on failure, not the long
            // outputs.
            QVERIFY2(local.out == english.out, format);
        }
    }

    // A column's name sorts as the record property it shows; the same bytes come out.
    void columnNamesSortAsTheirProperties_data()
    {
        // Some rows carry ":desc" on both names, so the direction is tested together with the
        // translation from column name to property.
        QTest::addColumn<QString>("columnName");
        QTest::addColumn<QString>("property");
        QTest::newRow("place") << "place:desc" << "placeDescription:desc";
        QTest::newRow("distance") << "distance" << "distanceFromHere";
        QTest::newRow("url") << "url" << "quakeInfoURL";
        QTest::newRow("id") << "id:desc" << "eventID:desc";
        QTest::newRow("updated") << "updated" << "timeUpdated";
        QTest::newRow("alert") << "alert:desc" << "alertColor:desc";
        QTest::newRow("localTime") << "localTime" << "time";
    }
    void columnNamesSortAsTheirProperties()
    {
        QFETCH(QString, columnName);
        QFETCH(QString, property);
        serve(QStringLiteral("/all_week.geojson"), weekFixture);
        // A position is given so that distances are known; without one the distance row would have
        // only empty cells to sort.
        const QStringList options{"--period=week", "--no-magnitude-filter",
                                  "--position=35.6895,139.6917", "--sort"};
        const CliRun byColumn = list(options + QStringList{columnName});
        const CliRun byProperty = list(options + QStringList{property});
        QCOMPARE(byColumn.exitStatus, 0);
        QCOMPARE(byProperty.exitStatus, 0);
        // More than a hundred lines, so that the equal outputs are not just two headers or two
        // empty results.
        QVERIFY(byColumn.out.count('\n') > 100);
        QCOMPARE(byColumn.out, byProperty.out);
        // And it is an order of its own, not the default one.
        const CliRun byDefault = list(QStringList{"--period=week", "--no-magnitude-filter",
                                                  "--position=35.6895,139.6917"});
        // Two runs that both ignored --sort would also be equal, so the output has to differ from
        // the unsorted one. The time row is exempt because the default listing is itself ordered
        // by time.
        if (property != QLatin1String("time")) {
            QVERIFY(byColumn.out != byDefault.out);
        }
    }

    // The texts of the feed sort as texts: every value's rows stand together, in order.
    void textColumnsSortTheirValuesTogether_data()
    {
        // Columns that hold short texts with many repeated values, which is why the test looks at
        // groups and not at single rows.
        QTest::addColumn<QString>("columnName");
        QTest::newRow("eventType") << "eventType";
        QTest::newRow("magnitudeType") << "magnitudeType";
        QTest::newRow("status") << "status";
        QTest::newRow("network") << "network";
        QTest::newRow("timeZone") << "timeZone";
    }
    void textColumnsSortTheirValuesTogether()
    {
        QFETCH(QString, columnName);
        serve(QStringLiteral("/all_week.geojson"), weekFixture);
        const CliRun run = list({"--period=week", "--no-magnitude-filter", "--sort", columnName});
        QCOMPARE(run.exitStatus, 0);
        const QList<QStringList> records = run.csvRecords();
        const int c = column(columnName.toLatin1().constData());
        QStringList seen;
        // "seen" gets a value each time the column changes. The cells ak, ak, ci give the list ak,
        // ci; the cells ak, ci, ak fail at the third, because ak is already in the list but not
        // last. This proves that equal values stand together, and says nothing about which group
        // comes first.
        for (qsizetype i = 1; i < records.size(); ++i) {
            const QString& value = records[i][c];
            if (seen.isEmpty() || seen.last() != value) {
                QVERIFY2(!seen.contains(value), qPrintable(value + " comes twice"));
                seen.append(value);
            }
        }
        // With a single value in the column, any order would pass the loop above.
        QVERIFY2(seen.size() >= 2, qPrintable(seen.join(',')));
    }

    void sortOrdersTheRows()
    {
        QFETCH(QString, sort);
        QFETCH(QString, columnName);
        QFETCH(bool, ascending);
        serve(QStringLiteral("/all_week.geojson"), weekFixture);
        const CliRun run = list({"--period=week", "--no-magnitude-filter", "--sort", sort});
        QCOMPARE(run.exitStatus, 0);
        const QList<QStringList> records = run.csvRecords();
        QVERIFY(records.size() > 100);
        // Looks up the feature behind a row by its ID, since sorted rows no longer match the
        // document's order by index.
        QHash<QString, Feature> features;
        for (const Feature& f : expectedFeatures(testsupport::fixture(weekFixture), std::nullopt)) {
            features.insert(f.id, f);
        }
        const int c = column(columnName.toLatin1().constData());
        const bool isTime = c == column("time");
        // Compares neighbours. Record 0 is the header, so the first pair is records 1 and 2.
        for (qsizetype i = 2; i < records.size(); ++i) {
            const QString& previous = records[i - 1][c];
            const QString& current = records[i][c];
            // An empty cell converts to 0, which places the feed's nulls before the positive
            // numbers when sorting upwards and after them when sorting downwards.
            const double a = previous.toDouble();
            const double b = current.toDouble();
            // Gives -1, 0 or 1 in the manner of a comparison function: 2.50 followed by 4.50 gives
            // -1, which is right for an ascending sort and wrong for a descending one. Equal
            // values give 0 and pass in both directions.
            const int order = isTime ? previous.compare(current) : (a < b ? -1 : (a > b ? 1 : 0));
            QVERIFY2(
                ascending ? order <= 0 : order >= 0,
                qPrintable(QStringLiteral("row %1: %2 then %3").arg(i).arg(previous, current)));
            // Equal magnitudes fall back to the window's default order, newest first.
            const Feature& p = features[records[i - 1][column("id")]];
            const Feature& n = features[records[i][column("id")]];
            // The features' magnitudes are compared, not the cells. 2.46 and 2.462 both print as
            // "2.46", but they are not equal, so the rule about time does not apply to them.
            if (c == column("magnitude") && p.mag == n.mag) {
                QVERIFY(p.time >= n.time);
            }
        }
    }

    void distancesAgreeWithGeographicLib_data()
    {
        // Two ways of giving the same point, which have to lead to the same distances.
        QTest::addColumn<QString>("option");
        QTest::newRow("--position") << "--position=35.6895,139.6917";
        QTest::newRow("--position-source fixed") << "--position-source=fixed:35.6895,139.6917";
    }
    void distancesAgreeWithGeographicLib()
    {
        QFETCH(QString, option);
        serve(QStringLiteral("/2.5_month.geojson"), monthFixture);
        const CliRun run = list({"--period", "month", option});
        QCOMPARE(run.exitStatus, 0);
        const QList<Feature> expected = expectedFeatures(testsupport::fixture(monthFixture), 2.5f);
        const QList<QStringList> records = run.csvRecords();
        QCOMPARE(records.size(), expected.size() + 1);
        // Demands digits, a dot and exactly two decimals, so an empty cell, a sign or a grouping
        // mark fails before the value is compared.
        const QRegularExpression shape(QStringLiteral("^\\d+\\.\\d\\d$"));
        const GeographicLib::Geodesic& wgs84 = GeographicLib::Geodesic::WGS84();
        for (qsizetype i = 0; i < expected.size(); ++i) {
            const QString cell = records[i + 1][column("distance")];
            QVERIFY2(shape.match(cell).hasMatch(), qPrintable(cell));
            double metres = 0.0;
            // The function takes latitude before longitude for each point and writes the geodesic
            // distance in metres into its last argument, hence the division by 1000 below.
            wgs84.Inverse(35.6895, 139.6917, static_cast<double>(expected[i].latitude),
                          static_cast<double>(expected[i].longitude), metres);
            // Two decimals are a hundredth of a kilometre; the rest is the 32-bit distance.
            const double difference = std::fabs(kilometres(cell) - metres / 1000.0);
            // 0.005 km is the most that rounding to two decimals can change. The further 0.002 km
            // covers 32-bit storage, whose steps grow to about 0.002 km at the largest distances
            // on Earth, near 20000 km.
            QVERIFY2(difference <= 0.005 + 0.002, qPrintable(QStringLiteral("%1: %2 against %3 km")
                                                                 .arg(expected[i].id, cell)
                                                                 .arg(metres / 1000.0, 0, 'f', 4)));
        }
    }

    void distancesFromTheFirstPositionOfARecordedTrack()
    {
        // The period is left at its default, the past day, so the hour fixture is served under the
        // day's path.
        serve(QStringLiteral("/all_day.geojson"), hourFixture);
        const QString track =
            QDir(testsupport::fixturesDir()).filePath(QStringLiteral("track.nmea"));
        const CliRun run =
            list({"--no-magnitude-filter", "--position-source", QStringLiteral("nmea:") + track});
        QCOMPARE(run.exitStatus, 0);
        const QList<QStringList> records = run.csvRecords();
        // The header and one quake, so record 1 is the row that belongs to the feature taken
        // below.
        QCOMPARE(records.size(), 2);
        const Feature quake =
            expectedFeatures(testsupport::fixture(hourFixture), std::nullopt).first();
        double metres = 0.0;
        // The track starts at 35°41.37'N 139°41.502'E and moves a few hundred metres.
        GeographicLib::Geodesic::WGS84().Inverse(35.0 + 41.37 / 60.0, 139.0 + 41.502 / 60.0,
                                                 static_cast<double>(quake.latitude),
                                                 static_cast<double>(quake.longitude), metres);
        const QString cell = records[1][column("distance")];
        // The tolerance of 5 km is far wider than the movement along the track, so it does not
        // matter exactly where along it the position was taken.
        QVERIFY2(std::fabs(kilometres(cell) - metres / 1000.0) < 5.0, qPrintable(cell));
    }

    void withoutAPositionTheDistanceIsUnknown_data()
    {
        // The "%1" is filled in by the test, because the track file lies in a temporary folder
        // whose name is known only at run time. The row without a marker is left as it is.
        QTest::addColumn<QString>("option");
        QTest::newRow("off") << "--position-source=off";
        // The wait for a first fix is bounded: the list comes after a few seconds anyway.
        QTest::newRow("track without a fix") << "--position-source=nmea:%1";
    }
    void withoutAPositionTheDistanceIsUnknown()
    {
        QFETCH(QString, option);
        QTemporaryDir folder;
        const QString track = folder.filePath(QStringLiteral("nofix.nmea"));
        {
            // The inner block closes the file, so that the sentence is on disk before the command
            // opens it.
            QFile file(track);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // A satellites-in-view sentence that reports none. It is a sentence a receiver sends,
            // but it carries no coordinates, so the wait for a position cannot end with one.
            file.write("$GPGSV,1,1,00*79\r\n");
        }
        option.replace(QLatin1String("%1"), track);
        serve(QStringLiteral("/2.5_day.geojson"), weekFixture);
        const CliRun run = list({option});
        QCOMPARE(run.exitStatus, 0);
        const QList<QStringList> records = run.csvRecords();
        // At least one quake besides the header, so that the loop really looks at a distance cell.
        QVERIFY(records.size() > 1);
        for (qsizetype i = 1; i < records.size(); ++i) {
            QCOMPARE(records[i][column("distance")], QString());
        }
        QCOMPARE(run.errorLines().last(), countLine(records.size() - 1));
    }

    void aDownloadThatFailsExitsWith1()
    {
        // An address at which connections are refused. The command is run directly, as list()
        // would put this test's own server in its place.
        const testsupport::RefusingPort refusing;
        const QUrl refused = refusing.url();
        const CliRun run = m_cli->run({"--list", "--feed-base-url", refused.toString()});
        QCOMPARE(run.exitStatus, 1);
        // Not even the header is written when the download fails, so a script is not given a file
        // that looks like an empty list.
        QVERIFY(run.out.isEmpty());
        const QStringList lines = run.errorLines();
        // First the network's reason, whose wording is not fixed here beyond being present, then
        // the address that was tried.
        QCOMPARE(lines.size(), 2);
        QVERIFY(!lines[0].isEmpty());
        QCOMPARE(lines[1],
                 QStringLiteral("Download error: %1/2.5_day.geojson").arg(refused.toString()));
    }

    void aHostileDownloadExitsWith1_data()
    {
        QTest::addColumn<HttpResponse>("answer");
        QTest::addColumn<QString>("reason");
        const QByteArray document =
            testsupport::fixture(QStringLiteral("gildation__gildation.github.io__all_day.geojson"));
        // Builds an answer whose body is one complete chunk and the closing empty chunk, with only
        // the size line being wrong. The document inside is a proper feed, so the failure can come
        // from nothing but that size.
        const auto chunked = [&](const QByteArray& size) {
            return HttpResponse{200,
                                size + "\r\n" + document + "\r\n0\r\n\r\n",
                                {{"Transfer-Encoding", "chunked"}},
                                HttpResponse::Behaviour::AsGiven};
        };
        const QString unreadableChunks = QStringLiteral(
            "The server's chunked answer could not be read (no chunk of it has a readable size).");
        // Chunk sizes are unsigned hexadecimal numbers. "zz" has no hexadecimal digit, "-10" has a
        // sign, and a 1 followed by sixteen zeros is 2^64, one more than an unsigned 64-bit number
        // can hold.
        QTest::newRow("chunk size zz") << chunked("zz") << unreadableChunks;
        QTest::newRow("chunk size -10") << chunked("-10") << unreadableChunks;
        QTest::newRow("chunk size 2^64") << chunked("10000000000000000") << unreadableChunks;
        // The first length is the true one and the second is 10. The whole document is sent, but
        // the answer contradicts itself and must be refused, not cut to either length.
        QTest::newRow("two different Content-Lengths")
            << HttpResponse{200,
                            document,
                            {{"Content-Length", QByteArray::number(document.size())},
                             {"Content-Length", "10"}},
                            HttpResponse::Behaviour::AsGiven}
            << QStringLiteral("The server declared two different lengths for the document.");
        // 80 MiB in a few hundred KiB, above the limit of 64 MiB.
        HttpResponse bomb = HttpResponse::ok(testsupport::gzip(QByteArray(80 << 20, 'a')));
        // The header is what makes the client unpack the body. 80 << 20 is 83886080 bytes once
        // unpacked, against a limit of 67108864, while the compressed answer alone is far below
        // it; the limit therefore has to be applied to the unpacked size.
        bomb.headers.append(qMakePair(QByteArray("Content-Encoding"), QByteArray("gzip")));
        QTest::newRow("compression bomb")
            << bomb << QStringLiteral("The feed is too large (more than 64 MiB)");
    }
    void aHostileDownloadExitsWith1()
    {
        QFETCH(HttpResponse, answer);
        QFETCH(QString, reason);
        // Writes the route directly, because serve() can register only fixtures with a successful
        // answer.
        m_routes[QStringLiteral("/2.5_day.geojson")] = answer;
        const CliRun run = list({});
        QCOMPARE(run.exitStatus, 1);
        QVERIFY(run.out.isEmpty());
        // The specific reason comes first and the address last, and there must be no third line.
        QCOMPARE(
            run.errorLines(),
            QStringList(
                {reason, QStringLiteral("Download error: %1/2.5_day.geojson").arg(baseUrl())}));
    }

    void aListThatCannotBeWrittenExitsWith1_data()
    {
        QTest::addColumn<QString>("format");
        // The week as csv is written in one piece, as geojson (over a mebibyte) in two.
        QTest::newRow("csv") << "csv";
        QTest::newRow("geojson") << "geojson";
    }
    void aListThatCannotBeWrittenExitsWith1()
    {
        QFETCH(QString, format);
        // A Linux device that accepts being opened but answers every write with "No space left on
        // device", so the failure appears only when output is written.
        const QString full = QStringLiteral("/dev/full");
        QVERIFY2(QFile::exists(full), "the test writes to /dev/full, which every Linux has");
        serve(QStringLiteral("/all_week.geojson"),
              QStringLiteral("chadspratt__earthquakes__all_week.geojson"));
        // Has to be set before the run, as the child gets its standard output when it starts.
        m_cli->setStandardOutputFile(full);
        const CliRun run = list({"--period", "week", "--no-magnitude-filter", "--format", format});
        QCOMPARE(run.exitStatus, 1);
        // The error is the only line: the usual count of earthquakes must not follow, since it
        // would suggest a complete list.
        QCOMPARE(run.errorLines(),
                 QStringList({"tremla: the list could not be written: No space left on device"}));
    }

    void anUnreadableDocumentExitsWith2_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("detail");
        // Shared by the rows whose body fails at its very first character, whether that is a "t",
        // a "b" or "<".
        const QString atTheStart =
            QStringLiteral("not JSON: unexpected character at line 1, column 1 (byte offset 0)");
        QTest::newRow("no JSON") << 200 << QByteArray("this is no JSON") << atTheStart;
        QTest::newRow("no feature collection")
            << 200 << QByteArray("[1,2,3]")
            << "not a GeoJSON feature collection: the top level is an array, not an object";
        // The broken word "nul" begins after 31 bytes, so its offset is 31 and its column 32, as
        // columns count from 1. The feature list before it is complete and empty, yet the document
        // is refused as a whole.
        QTest::newRow("a broken token where nothing is read")
            << 200 << QByteArray("{\"features\":[],\"metadata\":{\"a\":nul}}")
            << "not JSON: unexpected character at line 1, column 32 (byte offset 31)";
        // What the server answered comes first: a body that is no feed says little on its own.
        QTest::newRow("HTTP 404 page") << 404 << QByteArray("<html>Not Found</html>")
                                       << "The server answered 404 Not Found. " + atTheStart;
        QTest::newRow("HTTP 503 page")
            << 503 << QByteArray("busy")
            << "The server answered 503 Service Unavailable. " + atTheStart;
        QTest::newRow("HTTP 400 page") << 400 << QByteArray("bad request")
                                       << "The server answered 400 Bad Request. " + atTheStart;
        QTest::newRow("HTTP 500 with JSON that is no feed collection")
            << 500 << QByteArray("[\"internal\"]")
            << "The server answered 500 Internal Server Error. not a GeoJSON feature collection: "
               "the top level is an array, not an object";
        // 599 has no standard reason phrase, so the message gives the bare number instead of a
        // name.
        QTest::newRow("HTTP status without a known reason")
            << 599 << QByteArray("<html></html>")
            << "The server answered with HTTP status 599. " + atTheStart;
    }
    void anUnreadableDocumentExitsWith2()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, detail);
        m_routes[QStringLiteral("/2.5_day.geojson")] = HttpResponse{status, body, {}, {}};
        const CliRun run = list({});
        // Status 2 means that an answer came but could not be read as a feed, in contrast to 1 for
        // a download that failed. An HTTP error page belongs here as well, since its body did
        // arrive.
        QCOMPARE(run.exitStatus, 2);
        QVERIFY(run.out.isEmpty());
        QCOMPARE(run.errorLines(), QStringList({"Error parsing data", detail}));
    }

    void unusableOptionsExitWith64_data()
    {
        // Each row gives one mistake: a bad value, two options that exclude each other, an option
        // that needs --list without it, or an address or file that cannot be used.
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("unknown period") << QStringList{"--list", "--period", "year"};
        QTest::newRow("magnitude no number") << QStringList{"--list", "--min-magnitude", "big"};
        // "inf" converts to a floating-point number without an error, so it is refused only if the
        // value is also checked for being finite.
        QTest::newRow("magnitude not finite") << QStringList{"--list", "--min-magnitude=inf"};
        QTest::newRow("magnitude and no filter")
            << QStringList{"--list", "--min-magnitude=3", "--no-magnitude-filter"};
        QTest::newRow("sort key") << QStringList{"--list", "--sort", "shaking"};
        QTest::newRow("sort direction") << QStringList{"--list", "--sort=time:up"};
        QTest::newRow("format") << QStringList{"--list", "--format", "kml"};
        // Latitudes end at 90 degrees, so 91 is out of range although it is a well-formed number.
        QTest::newRow("position") << QStringList{"--list", "--position", "91,0"};
        QTest::newRow("position source") << QStringList{"--list", "--position-source", "gps"};
        QTest::newRow("missing value") << QStringList{"--list", "--search"};
        QTest::newRow("stray argument") << QStringList{"--list", "week"};
        QTest::newRow("period without --list") << QStringList{"--period", "week"};
        QTest::newRow("search without --list") << QStringList{"--search=x"};
        QTest::newRow("format without --list") << QStringList{"--format", "csv"};
        QTest::newRow("sort without --list") << QStringList{"--sort", "time"};
        QTest::newRow("filter without --list") << QStringList{"--no-magnitude-filter"};
        QTest::newRow("magnitude without --list") << QStringList{"--min-magnitude=2"};
        QTest::newRow("unknown option") << QStringList{"--list", "--bogus"};
        QTest::newRow("feed address of another scheme")
            << QStringList{"--list", "--feed-base-url", "ftp://127.0.0.1/feeds"};
        QTest::newRow("NMEA file missing")
            << QStringList{"--list", "--position-source", "nmea:/nonexistent/track.nmea"};
        // A listing has no window to keep in the tray.
        QTest::newRow("background with --list") << QStringList{"--list", "--background"};
    }
    void unusableOptionsExitWith64()
    {
        QFETCH(QStringList, arguments);
        serve(QStringLiteral("/2.5_day.geojson"), weekFixture);
        // Points the command at this test's server, so that a download started by mistake would be
        // recorded and fail the last check. A row with a feed address of its own has it later on
        // the command line.
        arguments.prepend(QStringLiteral("--feed-base-url=") + baseUrl());
        const CliRun run = m_cli->run(arguments);
        // 64 is the customary exit status for wrong usage, EX_USAGE, and it keeps such mistakes
        // apart from failed downloads (1) and unreadable documents (2).
        QCOMPARE(run.exitStatus, 64);
        QVERIFY(!run.crashed);
        QVERIFY(run.out.isEmpty());
        // What is wrong, then where to look, not the whole help.
        const QStringList lines = run.errorLines();
        QCOMPARE(lines.size(), 2);
        // "tremla: " takes 8 characters, so a size above 12 makes sure that some reason follows
        // the name.
        QVERIFY2(lines[0].startsWith("tremla: ") && lines[0].size() > 12, run.err.constData());
        QCOMPARE(lines[1], QStringLiteral("Try 'tremla --help' for more information."));
        // Nothing was downloaded, and no window was tried (there is no display to try).
        QVERIFY(m_server->requests().isEmpty());
    }

    void helpNamesTheListOptions()
    {
        // Runs without --list and without a feed address, which help does not need.
        const CliRun run = m_cli->run({"--help"});
        QCOMPARE(run.exitStatus, 0);
        for (const char* option : {"--list", "--period", "--min-magnitude", "--no-magnitude-filter",
                                   "--search", "--sort", "--format"}) {
            QVERIFY2(run.out.contains(option), option);
        }
    }

    // A file read where it lies (its pages given back as they are read and written) lists as
    // the same document downloaded does; the geojson with the feed's own objects.
    void aFileListsAsItsDownloadDoes_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("csv") << "csv";
        QTest::newRow("geojson") << "geojson";
    }
    void aFileListsAsItsDownloadDoes()
    {
        QFETCH(QString, format);
        QTemporaryDir folder;
        // The copy gets the component's name, because the program appends that name to the folder
        // just as it does to a web address.
        QVERIFY(QFile::copy(testsupport::fixturesDir() + "/" + weekFixture,
                            folder.filePath("all_week.geojson")));
        serve(QStringLiteral("/all_week.geojson"), weekFixture);
        // One option list for both runs, so that the source of the document is the only
        // difference. The position source is off, which leaves the distances unknown in both.
        const QStringList options{"--period", "week", "--no-magnitude-filter",
                                  "--position-source", "off", "--format", format};
        const CliRun downloaded = list(options);
        const CliRun read = m_cli->run(QStringList{"--list", "--feed-base-url", folder.path()} +
                                       options);
        QCOMPARE(read.exitStatus, 0);
        QCOMPARE(downloaded.exitStatus, 0);
        // More than a piece of the output, so that pages are read again after being given back.
        QVERIFY(read.out.size() > 1024 * 1024 || format == QLatin1String("csv"));
        // A plain comparison, because the geojson output is more than a mebibyte and should not be
        // printed when it differs.
        QVERIFY(read.out == downloaded.out);
        if (format == QLatin1String("geojson")) {
            // Counts the features by their type entry and then the "ids" entries, a property of
            // the feed that has no CSV column. One for each feature shows that the objects were
            // passed on whole.
            const qsizetype features = read.out.count("\"type\":\"Feature\"");
            QVERIFY(features > 1000);
            QCOMPARE(read.out.count("\"ids\":"), features);
        }
    }

    // A folder's path, without file://, is that folder.
    void aFolderPathIsTheFeedFolder()
    {
        // The folder is given as a bare path with a slash at its end, so the joining of folder and
        // component name is tested with that spelling too.
        QTemporaryDir folder;
        QVERIFY(QFile::copy(testsupport::fixturesDir() + "/" + hourFixture,
                            folder.filePath("all_hour.geojson")));
        const CliRun run =
            m_cli->run({"--list", "--feed-base-url", folder.path() + "/", "--period", "hour",
                        "--no-magnitude-filter", "--position-source", "off"});
        QCOMPARE(run.exitStatus, 0);
        QCOMPARE(run.errorLines(), QStringList{"1 earthquake found"});
        QCOMPARE(run.csvRecords().size(), 2);
    }

    // "~" is the home folder, in the option as in the environment, which takes what the
    // option takes; the option wins over the environment.
    void theHomeFolderIsTheFeedFolder_data()
    {
        // TREMLA_FEED_BASE_URL; empty: the refusing one; HOME: the home folder's path.
        QTest::addColumn<QString>("environment");
        // The rows with an empty environment leave the variable as the wrapper sets it. In the
        // last row the variable holds an address that would be refused on its own, so success
        // there shows that the option was taken instead.
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("--feed-base-url ~") << QString() << QStringList{"--feed-base-url", "~"};
        QTest::newRow("--feed-base-url=~") << QString() << QStringList{"--feed-base-url=~"};
        QTest::newRow("--feed-base-url ~/") << QString() << QStringList{"--feed-base-url", "~/"};
        QTest::newRow("environment ~") << "~" << QStringList{};
        QTest::newRow("environment ~/") << "~/" << QStringList{};
        QTest::newRow("environment a folder's path") << "HOME" << QStringList{};
        QTest::newRow("the option over the environment")
            << "ftp://127.0.0.1/feeds" << QStringList{"--feed-base-url", "~"};
    }
    void theHomeFolderIsTheFeedFolder()
    {
        QFETCH(QString, environment);
        QFETCH(QStringList, arguments);
        QTemporaryDir home;
        QVERIFY(QFile::copy(testsupport::fixturesDir() + "/" + hourFixture,
                            home.filePath("all_hour.geojson")));
        // Changes the home folder for the child only; "~" then leads to the temporary folder with
        // the copied feed, and not to that of the user running the tests.
        m_cli->environment().insert(QStringLiteral("HOME"), home.path());
        if (!environment.isEmpty()) {
            m_cli->environment().insert(QStringLiteral("TREMLA_FEED_BASE_URL"),
                                        environment == "HOME" ? home.path() : environment);
        }
        const CliRun run = m_cli->run(arguments + QStringList{"--list", "--period", "hour",
                                                              "--no-magnitude-filter",
                                                              "--position-source", "off"});
        // Checked before the exit status, so that a failure shows the command's message and not
        // just a number.
        QCOMPARE(run.errorLines(), QStringList{"1 earthquake found"});
        QCOMPARE(run.exitStatus, 0);
        QCOMPARE(run.csvRecords().size(), 2);
    }

    void anUnusableFeedAddressInTheEnvironmentExitsWith64()
    {
        // The command is run without --feed-base-url, since the option would win over the variable
        // and hide the bad address.
        m_cli->environment().insert(QStringLiteral("TREMLA_FEED_BASE_URL"),
                                    QStringLiteral("ftp://127.0.0.1/feeds"));
        const CliRun run = m_cli->run({"--list"});
        QCOMPARE(run.exitStatus, 64);
        QVERIFY(run.out.isEmpty());
        // The message begins with the variable's name, which tells the user that the address came
        // from the environment and not from an option.
        QCOMPARE(run.errorLines(),
                 QStringList({"tremla: TREMLA_FEED_BASE_URL: \"ftp://127.0.0.1/feeds\" is no "
                              "address Tremla can read feeds from; use an http, https or file "
                              "address, or the path of a folder.",
                              "Try 'tremla --help' for more information."}));
    }

    // A feed file is read where it lies; one that cannot be (empty, missing, a folder) is read
    // as any other address, with the same failures.
    void feedFilesThatAreNotMapped_data()
    {
        // An empty file can be read but holds no JSON, hence status 2. A missing file and a folder
        // cannot be read at all, hence 1 and the address in the last line.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("exitStatus");
        QTest::addColumn<QString>("lastLine");
        QTest::newRow("an empty file") << "empty" << 2 << "not JSON: the data is empty";
        QTest::newRow("no file") << "missing" << 1 << "Download error: %1";
        QTest::newRow("a folder") << "folder" << 1 << "Download error: %1";
    }
    void feedFilesThatAreNotMapped()
    {
        QFETCH(QString, kind);
        QFETCH(int, exitStatus);
        QFETCH(QString, lastLine);
        QTemporaryDir folder;
        const QString path = folder.filePath("all_hour.geojson");
        if (kind == QLatin1String("empty")) {
            QFile file(path);
            // Opening for writing is enough to create the file with no content. For the kind
            // "missing" neither branch applies and the folder stays empty.
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir(folder.path()).mkdir("all_hour.geojson"));
        }
        const QString base = QUrl::fromLocalFile(folder.path()).toString();
        const CliRun run = m_cli->run({"--list", "--feed-base-url", base, "--period", "hour",
                                       "--no-magnitude-filter", "--position-source", "off"});
        QCOMPARE(run.exitStatus, exitStatus);
        QVERIFY(run.out.isEmpty());
        const QStringList lines = run.errorLines();
        QCOMPARE(lines.size(), 2);
        QVERIFY(!lines[0].isEmpty());
        // The marker is replaced by the file's address. The text for the empty file has no marker
        // and comes back unchanged.
        QCOMPARE(lines[1], lastLine.arg(QUrl::fromLocalFile(path).toString()));
    }

    void geoJsonReadsBackAsTheListedRecords()
    {
        serve(QStringLiteral("/all_week.geojson"), weekFixture);
        const CliRun run = list({"--period", "week", "--no-magnitude-filter", "--format", "geojson",
                                 "--position", "-41.3,174.8"});
        QCOMPARE(run.exitStatus, 0);
        // The same point as in the command's --position option, so that the distances computed by
        // both parser calls can be equal.
        const platform::Location here(-41.3, 174.8);
        // The listing is read with the program's own feed parser, unfiltered like the run, which
        // shows that geojson output can serve as a feed again.
        const ParseResult listed = parseFeed(run.out, false, 0.0f, here);
        QCOMPARE(listed.result, ParseResult::read);
        const QList<Feature> expected =
            expectedFeatures(testsupport::fixture(weekFixture), std::nullopt);
        QCOMPARE(static_cast<qsizetype>(listed.records.size()), expected.size());
        QCOMPARE(run.errorLines().last(), countLine(expected.size()));

        // Record for record the same as the parser makes of the feed itself.
        const ParseResult fed = parseFeed(testsupport::fixture(weekFixture), false, 0.0f, here);
        // The listed records are compared by position, newest first. The feed's own records are
        // looked up by ID, so the order in which the parser returns them does not matter.
        QHash<QString, std::shared_ptr<TremlaDetails>> byId;
        for (const auto& record : fed.records) {
            byId.insert(record->eventID(), record);
        }
        for (qsizetype i = 0; i < expected.size(); ++i) {
            const TremlaDetails& a = *listed.records[static_cast<size_t>(i)];
            QCOMPARE(a.eventID(), expected[i].id);
            const auto original = byId.value(a.eventID());
            // Stops the test before the pointer is dereferenced when a listed ID does not occur in
            // the feed.
            QVERIFY(original);
            const TremlaDetails& b = *original;
            QCOMPARE(a.magnitude(), b.magnitude());
            QCOMPARE(a.placeDescription(), b.placeDescription());
            QCOMPARE(a.time(), b.time());
            QCOMPARE(a.timeUpdated(), b.timeUpdated());
            QCOMPARE(a.timeZoneOffset(), b.timeZoneOffset());
            QCOMPARE(a.hasTimeZoneOffset(), b.hasTimeZoneOffset());
            QCOMPARE(a.felt(), b.felt());
            QCOMPARE(a.cdi(), b.cdi());
            QCOMPARE(a.mmi(), b.mmi());
            QVERIFY(a.alertColor() == b.alertColor());
            QVERIFY(a.tsunamiAlert() == b.tsunamiAlert());
            QCOMPARE(a.quakeInfoURL(), b.quakeInfoURL());
            QCOMPARE(a.latitude(), b.latitude());
            // Coordinates and distance are compared with those from the original feed, so digits
            // lost in writing the geojson would show as a difference here.
            QCOMPARE(a.longitude(), b.longitude());
            QCOMPARE(a.depth(), b.depth());
            QCOMPARE(a.gpsPosition(), b.gpsPosition());
            QCOMPARE(a.distanceFromHere(), b.distanceFromHere());
        }
    }

    void tsvHasEveryFieldOnEachLine()
    {
        serve(QStringLiteral("/2.5_day.geojson"), weekFixture);
        const CliRun run = list({"--format", "tsv"});
        QCOMPARE(run.exitStatus, 0);
        QStringList lines = QString::fromUtf8(run.out).split(QLatin1Char('\n'));
        // The output ends with a newline, so splitting leaves an empty last piece. Taking it off
        // checks that newline and keeps the line count right.
        QCOMPARE(lines.takeLast(), QString());
        QCOMPARE(lines.size(),
                 expectedFeatures(testsupport::fixture(weekFixture), 2.5f).size() + 1);
        for (const QString& line : lines) {
            // 23 columns are parted by 22 tabs. Together with the line count this shows that no
            // field brings in a tab or a line break of its own.
            QCOMPARE(line.count(QLatin1Char('\t')), 22);
        }
    }

    void oneRecordReadsInTheSingular()
    {
        serve(QStringLiteral("/all_hour.geojson"), hourFixture);
        const CliRun run = list({"--period", "hour", "--no-magnitude-filter"});
        QCOMPARE(run.exitStatus, 0);
        // The whole of standard error is compared, so no other message may appear beside the
        // count.
        QCOMPARE(run.errorLines(), QStringList{"1 earthquake found"});
        QCOMPARE(run.csvRecords().size(), 2);
    }

    // The command itself never loads the window's libraries: not to list, not for --help or
    // --version, not to refuse its options.
    void commandRunsLoadNoWindowLibraries_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitStatus");
        QTest::newRow("csv") << QStringList{"--list"} << 0;
        QTest::newRow("geojson") << QStringList{"--list", "--format", "geojson"} << 0;
        // The test serves only the day's document, so the request for the hour gets the 404 page,
        // which is not JSON and leads to status 2.
        QTest::newRow("unreadable document") << QStringList{"--list", "--period", "hour"} << 2;
        QTest::newRow("help") << QStringList{"--help"} << 0;
        QTest::newRow("version") << QStringList{"--version"} << 0;
        QTest::newRow("unusable option") << QStringList{"--bogus"} << 64;
        // An option that belongs to a window run is checked by the command itself, and a bad value
        // ends the run before the window program is started.
        QTest::newRow("unusable window option") << QStringList{"--position", "91,0"} << 64;
    }
    void commandRunsLoadNoWindowLibraries()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitStatus);
        serve(QStringLiteral("/2.5_day.geojson"), weekFixture);
        QTemporaryDir traces;
        // Both variables are read by the dynamic loader at the child's start: the first asks for a
        // report on every library file, the second sends it to files in the temporary folder, away
        // from the standard error that is being tested.
        m_cli->environment().insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
        m_cli->environment().insert(QStringLiteral("LD_DEBUG_OUTPUT"), traces.filePath("ld"));
        const CliRun run = m_cli->run(QStringList{"--feed-base-url", baseUrl()} + arguments);
        QCOMPARE(run.exitStatus, exitStatus);
        QVERIFY(!run.crashed);
        const QStringList files = loadedFiles(traces.path());
        // The trace saw the libraries the command does load.
        QVERIFY2(files.contains(QStringLiteral("libQt6Core.so.6")), qPrintable(files.join(' ')));
        QCOMPARE(windowLibrariesAmong(files), QStringList());
    }

    // Any other run becomes the window program, given the same arguments: found in the private
    // folder of an installed tree, or next to the command in a build tree.
    void aWindowRunBecomesTheWindowProgram_data()
    {
        // Both paths are relative to the tree: from "bin" the window program is reached through
        // "libexec/tremla", in a build tree it is a neighbour of the command.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("windowProgram");
        QTest::newRow("installed") << "bin/tremla"
                                   << "libexec/tremla/tremla-window";
        QTest::newRow("build tree") << "tremla"
                                    << "tremla-window";
    }
    void aWindowRunBecomesTheWindowProgram()
    {
        QFETCH(QString, command);
        QFETCH(QString, windowProgram);
        QTemporaryDir tree;
        QVERIFY(QDir(tree.path()).mkpath(QFileInfo(tree.filePath(command)).path()));
        QVERIFY(QDir(tree.path()).mkpath(QFileInfo(tree.filePath(windowProgram)).path()));
        // The real command is copied into the tree, because it has to find the window program from
        // its own location; run from the build folder, it would find the built one.
        QVERIFY(QFile::copy(QStringLiteral(TREMLA_BINARY), tree.filePath(command)));
        writeArgumentPrinter(tree.filePath(windowProgram));
        m_cli->setProgram(tree.filePath(command));
        const QStringList arguments{"--demo", "--no-tiles", "--position=1.5,2.5", "--show-about"};
        const CliRun run = m_cli->run(arguments);
        // The script's own status comes back as the command's, and its output lists the arguments
        // in the same order and spelling, so nothing was dropped, added or rewritten on the way.
        QCOMPARE(run.exitStatus, 7);
        QCOMPARE(QString::fromUtf8(run.out), arguments.join('\n') + '\n');
        QCOMPARE(run.err, QByteArray());
    }

    void withoutTheWindowProgramAWindowRunExitsWith1()
    {
        QTemporaryDir tree;
        // The command is copied alone, so neither of the two places holds a window program.
        QVERIFY(QFile::copy(QStringLiteral(TREMLA_BINARY), tree.filePath("tremla")));
        m_cli->setProgram(tree.filePath("tremla"));
        const CliRun run = m_cli->run({"--no-tiles"});
        QCOMPARE(run.exitStatus, 1);
        QVERIFY(!run.crashed);
        QVERIFY(run.out.isEmpty());
        const QStringList lines = run.errorLines();
        QCOMPARE(lines.size(), 1);
        // The message has to name the path where the program was expected, which helps in
        // repairing an installation.
        QVERIFY2(lines[0].startsWith("tremla: cannot open the window: the window program is "
                                     "missing (") &&
                     lines[0].contains(tree.filePath("tremla-window")),
                 run.err.constData());
        // The command still lists on its own.
        const CliRun listing = m_cli->run({"--help"});
        QCOMPARE(listing.exitStatus, 0);
    }

    // The built command reaches the built window program, which loads the window's libraries
    // and keeps the command's process name.
    void theBuiltWindowProgramOpensTheWindow()
    {
        QTemporaryDir traces;
        // The demo's folder goes with ours: the window is killed, it never removes it.
        QTemporaryDir temporary;
        // A copy of the wrapper's environment, used with a QProcess of its own: the window keeps
        // running until it is killed, and it has to be inspected while it does.
        QProcessEnvironment environment = m_cli->environment();
        environment.insert(QStringLiteral("TMPDIR"), temporary.path());
        // Qt's offscreen platform draws into memory, so a real window program can start on a
        // machine without a display.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
        environment.insert(QStringLiteral("LD_DEBUG_OUTPUT"), traces.filePath("ld"));
        QProcess window;
        window.setProcessEnvironment(environment);
        window.start(QStringLiteral(TREMLA_BINARY), {"--demo", "--no-tiles"});
        QVERIFY(window.waitForStarted());
        // The kernel's short name of the process. The same process ID serves for all checks,
        // because the command is replaced by the window program instead of starting it as a child.
        const QString comm = QStringLiteral("/proc/%1/comm").arg(window.processId());
        const auto processName = [&] {
            QFile file(comm);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        // Starting takes an unknown time, so the traces are read again and again until the library
        // turns up, for at most 30 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(loadedFiles(traces.path()).contains("libQt6Widgets.so.6"), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(
            QFileInfo(QStringLiteral("/proc/%1/exe").arg(window.processId())).symLinkTarget(),
            QFileInfo(QStringLiteral(TREMLA_BINARY)).absolutePath() + "/tremla-window", 30000);
        // Comes after the check of the executable for a reason: before the replacement the name is
        // "tremla" anyway. Only once the window program is running does this show that it took the
        // command's name instead of "tremla-window".
        QTRY_COMPARE_WITH_TIMEOUT(processName(), QByteArray("tremla\n"), 30000);
        QCOMPARE(window.state(), QProcess::Running);
        // The process is killed and waited for before the method ends, so that it no longer writes
        // to the temporary folders when they are removed.
        window.kill();
        window.waitForFinished();
    }

    void helpNeedsNoDisplayEither()
    {
        const CliRun run = m_cli->run({"--help"});
        QCOMPARE(run.exitStatus, 0);
        // The usage line names the command the user typed, not the window program or a path.
        QVERIFY2(run.out.startsWith("Usage: tremla [options]\n"), run.out.constData());
    }
};

// Runs the tests with a QCoreApplication, so the test program needs no display either. The include
// after it brings in the generated meta-object code, which a Q_OBJECT class defined in a source
// file requires.
QTEST_GUILESS_MAIN(TestListCommandLine)
#include "tst_ListCommandLine.moc"
