// tremla --query run as a child process against a local FDSN event service of the tests' own.
#include "CliProcess.h"
#include "TestEnvironment.h"
#include "TestFdsnService.h"
#include "platform/UserDefaults.h"

#include <QDir>
#include <QJsonObject>
#include <QSet>
#include <QTest>
#include <QUrlQuery>

#include <cmath>

using testsupport::HttpRequest;
using testsupport::HttpResponse;
using testsupport::TestFdsnService;

// Runs the command line program as a child process and checks three things: its exit status, what
// it writes to standard output and standard error, and the requests that reached a local event
// service. Each test starts from the service and settings file that init() makes anew, so the
// recorded requests are those of that test's own runs. Most tests name the service through
// withService(); noneFound() leaves the address out and so depends on the settings init() wrote.
// Expected listings are not stored here: they come from the service's own selection, from a second
// run, or from the order of the rows.
class tst_QueryCommandLine : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before every test function, and again before each data row, so no row
    // sees the requests or overrides of the one before.
    void init();
    void optionErrors_data();
    void optionErrors();
    void listsTheAnswer_data();
    void listsTheAnswer();
    void distancesFromASourcesFirstPosition();
    void parametersInForce();
    void noneFound();
    void serviceError_data();
    void serviceError();
    void unreadableAnswer();
    void orderKeepsTheServicesOrder();

private:
    // Replaced in init(), which also empties the record of requests that the tests count.
    std::unique_ptr<TestFdsnService> m_service;
    std::unique_ptr<CliProcess> m_cli;
    // Puts the query option and the service's address ahead of the test's own arguments. The
    // address is read at the time of the call, so init() must have run.
    QStringList withService(const QStringList& arguments) const
    {
        return QStringList{QStringLiteral("--query"), QStringLiteral("--catalog-url"),
                           m_service->url().toString()} +
               arguments;
    }
};

void tst_QueryCommandLine::init()
{
    m_service = std::make_unique<TestFdsnService>(
        testsupport::fixture(QStringLiteral("chadspratt__earthquakes__all_week.geojson")));
    // A failure here leaves init() at once, and Qt Test then skips the test function.
    QVERIFY(m_service->listen());
    m_cli = std::make_unique<CliProcess>();
    // A run given no address asks the service of the settings: ours, never a real one.
    platform::UserDefaults settings(m_cli->settingsFile());
    // Written after listen(), once the service's address is settled, and synchronized before any
    // run, because the child is another process and reads the settings from the file.
    settings.setValue(m_service->url().toString(), QStringLiteral("TremlaCatalogURL"));
    settings.synchronize();
}

void tst_QueryCommandLine::optionErrors_data()
{
    // Names and types of the columns must match the QFETCH calls in optionErrors(). The messages
    // stand without the "tremla: " prefix, which is added there.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("query options without --query")
        << QStringList{"--start", "2011-03-01"} << "--start is only valid with --query.";
    QTest::newRow("--list and --query")
        << QStringList{"--list", "--query"} << "--list and --query exclude each other.";
    QTest::newRow("--period with --query")
        << QStringList{"--query", "--period", "week"} << "--period is only valid with --list.";
    QTest::newRow("--background with --query")
        << QStringList{"--query", "--background"} << "--background does not go with --query.";
    QTest::newRow("--feed-base-url with --query")
        << QStringList{"--query", "--feed-base-url", "/tmp"}
        << "--feed-base-url does not go with --query.";
    QTest::newRow("--demo with --query")
        << QStringList{"--query", "--demo"} << "--demo does not go with --query.";
    QTest::newRow("--no-magnitude-filter with --query")
        << QStringList{"--query", "--no-magnitude-filter"}
        << "--no-magnitude-filter is only valid with --list.";
    QTest::newRow("a date of another form") << QStringList{"--query", "--start", "03/01/2011"}
                                            << "--start: \"03/01/2011\" is no date YYYY-MM-DD or "
                                               "YYYY-MM-DDTHH:MM:SS.";
    // The form is right but February has no 30th, and the message is the same as for a wrong form.
    // The value is joined with "=" here, so that spelling is covered too.
    QTest::newRow("no such day") << QStringList{"--query", "--end=2011-02-30"}
                                 << "--end: \"2011-02-30\" is no date YYYY-MM-DD or "
                                    "YYYY-MM-DDTHH:MM:SS.";
    // A bare date against a date with a time: 1 April is later than noon on 1 March, so the two
    // forms have to be comparable.
    QTest::newRow("start after end")
        << QStringList{"--query", "--start", "2011-04-01", "--end", "2011-03-01T12:00:00"}
        << "--start is after --end.";
    QTest::newRow("magnitudes the wrong way round")
        << QStringList{"--query", "--min-magnitude", "6", "--max-magnitude", "5"}
        << "--min-magnitude is greater than --max-magnitude.";
    QTest::newRow("depth no number") << QStringList{"--query", "--max-depth", "deep"}
                                     << "--max-depth: \"deep\" is not a number.";
    QTest::newRow("depths the wrong way round")
        << QStringList{"--query", "--min-depth", "70", "--max-depth", "10"}
        << "--min-depth is greater than --max-depth.";
    QTest::newRow("--around with two numbers")
        << QStringList{"--query", "--around", "37.7,-122.4"}
        << "--around: \"37.7,-122.4\" is no LAT,LON,KM (a latitude within ±90, a longitude within "
           "±180, a radius above 0 km and at most half the equator).";
    // Three numbers are given, so the count is right; the radius of 0 is what fails, since it must
    // be above 0 km.
    QTest::newRow("--around without a radius")
        << QStringList{"--query", "--around", "37.7,-122.4,0"}
        << "--around: \"37.7,-122.4,0\" is no LAT,LON,KM (a latitude within ±90, a longitude "
           "within ±180, a radius above 0 km and at most half the equator).";
    // The order is south, north, west, east, so 50 is the south edge and lies above the north edge
    // at 40.
    QTest::newRow("--box south above north")
        << QStringList{"--query", "--box", "50,40,0,10"}
        << "--box: \"50,40,0,10\" is no SOUTH,NORTH,WEST,EAST (latitudes within ±90, south not "
           "above north, longitudes within ±180).";
    // Both values are well formed by themselves (a 3 km radius around 1,2 and a box from 1 to 2 by
    // 3 to 4), so the combination alone is refused.
    QTest::newRow("--around and --box")
        << QStringList{"--query", "--around", "1,2,3", "--box", "1,2,3,4"}
        << "--around and --box exclude each other.";
    QTest::newRow("--order unknown") << QStringList{"--query", "--order", "depth"}
                                     << "--order: \"depth\" is none of time, time-asc, magnitude "
                                        "or magnitude-asc.";
    QTest::newRow("--limit 0") << QStringList{"--query", "--limit", "0"}
                               << "--limit: \"0\" is no whole number above 0.";
    QTest::newRow("--limit no number")
        << QStringList{"--query", "--limit=ten"} << "--limit: \"ten\" is no whole number above 0.";
    QTest::newRow("--catalog-url no http") << QStringList{"--query", "--catalog-url", "ftp://x/"}
                                           << "--catalog-url: \"ftp://x/\" is no http or https "
                                              "address.";
    QTest::newRow("--catalog-format unknown") << QStringList{"--query", "--catalog-format", "xml"}
                                              << "--catalog-format: \"xml\" is neither geojson "
                                                 "nor text.";
    // The "=" with nothing after it passes an empty value, which differs from leaving the option
    // out.
    QTest::newRow("--event-type empty")
        << QStringList{"--query", "--event-type="} << "--event-type: the type is empty.";
    QTest::newRow("--format unknown with --query") << QStringList{"--query", "--format", "xml"}
                                                   << "--format: \"xml\" is none of csv, tsv or "
                                                      "geojson.";
}

void tst_QueryCommandLine::optionErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const CliRun run = m_cli->run(arguments);
    // Wrong usage has a status of its own: serviceError() expects 1 and unreadableAnswer() expects
    // 2.
    QCOMPARE(run.exitStatus, 64);
    QCOMPARE(run.errorLines(),
             (QStringList{"tremla: " + message, "Try 'tremla --help' for more information."}));
    QVERIFY(run.out.isEmpty());
    // Nothing was sent.
    QCOMPARE(m_service->requests().size(), 0);
}

void tst_QueryCommandLine::listsTheAnswer_data()
{
    // Both formats go through the same checks, so the listing must not depend on the form in which
    // the service answers.
    QTest::addColumn<QString>("catalogFormat");
    QTest::newRow("geojson") << "geojson";
    QTest::newRow("text") << "text";
}

// The week's M4+ as the service selects them, sorted newest first, written as --list writes.
void tst_QueryCommandLine::listsTheAnswer()
{
    QFETCH(QString, catalogFormat);
    const CliRun run = m_cli->run(
        withService({"--start", "2013-08-01", "--end", "2013-08-20T00:00:00", "--min-magnitude",
                     "4", "--catalog-format", catalogFormat, "--position", "0,0"}));
    QCOMPARE(run.exitStatus, 0);
    const QList<QStringList> rows = run.csvRecords();
    QString error;
    const auto& sent = m_service->requests();
    // Without --limit two requests go out, the listing's query last. noneFound() sees a count as
    // the first request, and parametersInForce(), with a limit, sees a single query.
    QCOMPARE(sent.size(), 2);
    QCOMPARE(sent.last().second.queryItemValue("format"), catalogFormat);
    // The service selects again from the parameters it received, so this test checks the listing
    // against them; parametersInForce() pins the text of the parameters themselves.
    const QList<QJsonObject> expected = m_service->select(sent.last().second, &error);
    // Keeps the loop below from passing on an empty or tiny answer.
    QVERIFY(expected.size() > 10);
    QCOMPARE(rows.size(), expected.size() + 1);
    QCOMPARE(rows.first().first(), QStringLiteral("id"));
    for (qsizetype i = 0; i < expected.size(); ++i) {
        // Row 0 is the header, so expected[0] belongs to rows[1]. Comparing by index checks the
        // order as well as the content.
        QCOMPARE(rows[i + 1].first(), expected[i].value("id").toString());
        QVERIFY(!rows[i + 1].at(8).isEmpty()); // distance from 0,0
    }
    // The count goes to standard error, which keeps standard output to the records alone.
    QCOMPARE(run.errorLines(),
             QStringList{QStringLiteral("%1 earthquakes found").arg(expected.size())});
}

// A position source, not only a fixed position, gives the distances: its first fix is waited
// for as the listing waits for it.
void tst_QueryCommandLine::distancesFromASourcesFirstPosition()
{
    const QString track = QDir(testsupport::fixturesDir()).filePath(QStringLiteral("track.nmea"));
    // Shared by both runs, so that they differ in nothing but where the position comes from.
    const QStringList query{"--start",         "2013-08-01", "--end", "2013-08-20T00:00:00",
                            "--min-magnitude", "4"};
    const CliRun fromTrack =
        m_cli->run(withService(query + QStringList{"--position-source", "nmea:" + track}));
    QCOMPARE(fromTrack.exitStatus, 0);
    // The track starts at 35°41.37'N 139°41.502'E; the same place given as a fixed position
    // gives the same distances, to the few hundred metres the track moves.
    const CliRun fixed =
        m_cli->run(withService(query + QStringList{"--position", "35.6895,139.6917"}));
    // Minutes divided by 60 give the fixed position: 41.37 / 60 = 0.6895 and 41.502 / 60 = 0.6917,
    // hence 35.6895,139.6917.
    QCOMPARE(fixed.exitStatus, 0);
    const QList<QStringList> rows = fromTrack.csvRecords();
    const QList<QStringList> expected = fixed.csvRecords();
    QCOMPARE(rows.size(), expected.size());
    QVERIFY(rows.size() > 10);
    auto kilometres = [](QString cell) {
        return cell.remove(QLatin1Char(',')).remove(QStringLiteral(" km")).toDouble();
    };
    // Starts at 1 to skip the header. Rows are paired by index, which relies on both runs listing
    // the same events in the same order.
    for (qsizetype i = 1; i < rows.size(); ++i) {
        // Checked before the subtraction, since an empty cell would read as 0; on failure the
        // row's id is printed.
        QVERIFY2(!rows[i].at(8).isEmpty(), qPrintable(rows[i].first()));
        QVERIFY2(std::abs(kilometres(rows[i].at(8)) - kilometres(expected[i].at(8))) < 5.0,
                 qPrintable(rows[i].at(8) + " against " + expected[i].at(8)));
    }
}

void tst_QueryCommandLine::parametersInForce()
{
    const CliRun run = m_cli->run(withService({"--start",
                                               "2013-08-10",
                                               "--end",
                                               "2013-08-12T06:30:00",
                                               "--min-magnitude=0.7",
                                               "--max-magnitude",
                                               "3",
                                               "--min-depth",
                                               "5",
                                               "--max-depth=50",
                                               "--around",
                                               "61.2,-149.9,200",
                                               "--event-type",
                                               "earthquake",
                                               "--limit",
                                               "7",
                                               "--order",
                                               "magnitude",
                                               "--format",
                                               "tsv"}));
    QCOMPARE(run.exitStatus, 0);
    const auto& sent = m_service->requests();
    // With --limit no count goes ahead, so the query is the first and sole request.
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first().first, QStringLiteral("query"));
    // The whole text is compared, so names, values and order are all fixed. The bare start date
    // gains T00:00:00, and the radius goes out in degrees: at about 111.195 km to a degree, 200 km
    // is about 1.7986. The service is asked for text, while --format tsv concerns the output.
    QCOMPARE(sent.first().second.query(QUrl::FullyDecoded),
             QStringLiteral("starttime=2013-08-10T00:00:00&endtime=2013-08-12T06:30:00"
                            "&minmagnitude=0.7&maxmagnitude=3&mindepth=5&maxdepth=50&latitude=61.2"
                            "&longitude=-149.9&maxradius=1.79864072745&eventtype=earthquake"
                            "&orderby=magnitude&limit=7&format=text"));
    // The header and the seven records that --limit 7 lets through, each ending in a newline.
    QCOMPARE(run.out.count('\n'), 8);
}

void tst_QueryCommandLine::noneFound()
{
    // No --catalog-url: the service of the settings' TremlaCatalogURL.
    const CliRun run = m_cli->run({"--query", "--start", "2000-01-01", "--end", "2000-02-01"});
    QCOMPARE(run.exitStatus, 0);
    // The count is the whole exchange: once it says 0, no query follows. Finding nothing is still
    // a success, with status 0.
    QCOMPARE(m_service->requests().size(), 1);
    QCOMPARE(m_service->requests().first().first, QStringLiteral("count"));
    QCOMPARE(run.errorLines(), QStringList{QStringLiteral("0 earthquakes found")});
    QCOMPARE(run.csvRecords().size(), 1); // the header alone
}

void tst_QueryCommandLine::serviceError_data()
{
    QTest::addColumn<int>("status");
    QTest::newRow("400") << 400;
    QTest::newRow("413") << 413;
}

void tst_QueryCommandLine::serviceError()
{
    QFETCH(int, status);
    // Answers every request with the error, whatever its path. The status is captured by value, so
    // the stored function keeps its own copy.
    m_service->setOverride([status](const HttpRequest&) -> std::optional<HttpResponse> {
        return HttpResponse::error(status, "Error: the service's own words\n", "text/plain");
    });
    // The limit makes the query the first request, so the address in the error message is that of
    // the query.
    const CliRun run = m_cli->run(withService({"--limit", "3"}));
    QCOMPARE(run.exitStatus, 1);
    const QStringList lines = run.errorLines();
    // The service's own text comes first, then the address that failed; the newline ending the
    // body adds no empty line.
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.first(), QStringLiteral("Error: the service's own words"));
    // Only the start is compared, up to "query?", which leaves the parameters and the rest of the
    // line open. The service's address has to end in a slash for this to fit.
    QVERIFY2(lines.last().startsWith("Download error: " + m_service->url().toString() + "query?"),
             qPrintable(lines.last()));
    QVERIFY(run.out.isEmpty());
}

void tst_QueryCommandLine::unreadableAnswer()
{
    m_service->setOverride([](const HttpRequest& request) -> std::optional<HttpResponse> {
        // A successful response whose JSON breaks off inside the features array, so the failure
        // comes in reading it and not in the download. Other paths, such as the count, get no
        // response from this function.
        if (request.path.contains("/query")) {
            return HttpResponse::ok("{\"type\": \"FeatureCollection\", \"features\": [",
                                    "application/json");
        }
        return std::nullopt;
    });
    // The format is named because the broken body is JSON and the message expected below is that
    // of the JSON reader.
    const CliRun run = m_cli->run(withService(
        {"--catalog-format", "geojson", "--start", "2013-08-01", "--end", "2013-08-20"}));
    QCOMPARE(run.exitStatus, 2);
    // value() gives an empty string when a line is missing, so a shorter output fails the
    // comparison instead of reading out of range.
    QCOMPARE(run.errorLines().value(0), QStringLiteral("Error parsing data"));
    QVERIFY(run.errorLines().value(1).startsWith("not JSON"));
}

void tst_QueryCommandLine::orderKeepsTheServicesOrder()
{
    const CliRun run =
        m_cli->run(withService({"--start", "2013-08-01", "--end", "2013-08-20", "--order",
                                "magnitude-asc", "--min-magnitude", "3"}));
    QCOMPARE(run.exitStatus, 0);
    const QList<QStringList> rows = run.csvRecords();
    QVERIFY(rows.size() > 20);
    // Starts at 2 because rows[0] is the header and rows[1] the first record, which has none
    // before it. Equal magnitudes may follow each other, hence <=.
    for (qsizetype i = 2; i < rows.size(); ++i) {
        QVERIFY(rows[i - 1].at(2).toDouble() <= rows[i].at(2).toDouble());
    }
    // Without --order: --sort's order, here largest first.
    const CliRun sorted =
        m_cli->run(withService({"--start", "2013-08-01", "--end", "2013-08-20", "--sort",
                                "magnitude:desc", "--min-magnitude", "3"}));
    const QList<QStringList> sortedRows = sorted.csvRecords();
    // Both runs ask for the same dates and magnitudes, so ordering must neither drop nor add a
    // row.
    QCOMPARE(sortedRows.size(), rows.size());
    for (qsizetype i = 2; i < sortedRows.size(); ++i) {
        QVERIFY(sortedRows[i - 1].at(2).toDouble() >= sortedRows[i].at(2).toDouble());
    }
}

// Sets up an application object without a GUI, so the tests need no display. The include after it
// brings in the meta-object code that Q_OBJECT needs when a class is defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_QueryCommandLine)
#include "tst_QueryCommandLine.moc"
