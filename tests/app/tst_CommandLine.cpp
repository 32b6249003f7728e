#include "cli/CommandLine.h"

#include "platform/BundleInfo.h"
#include "platform/UserDefaults.h"

#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

using Kind = platform::PositionSource::Kind;

class TestCommandLine final : public QObject
{
    Q_OBJECT
private slots:
    void parsesOptions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("usable");
        QTest::addColumn<QString>("feed");
        QTest::addColumn<bool>("demo");
        QTest::newRow("nothing") << QStringList{"tremla"} << true << QString() << false;
        QTest::newRow("feed") << QStringList{"tremla", "--feed-base-url", "http://127.0.0.1:9/x"}
                              << true << QStringLiteral("http://127.0.0.1:9/x") << false;
        QTest::newRow("feed with =") << QStringList{"tremla", "--feed-base-url=file:///tmp"} << true
                                     << QStringLiteral("file:///tmp") << false;
        QTest::newRow("demo") << QStringList{"tremla", "--demo", "--no-tiles"} << true << QString()
                              << true;
        QTest::newRow("unknown option")
            << QStringList{"tremla", "--bogus"} << false << QString() << false;
        QTest::newRow("missing value")
            << QStringList{"tremla", "--feed-base-url"} << false << QString() << false;
        QTest::newRow("stray argument")
            << QStringList{"tremla", "extra"} << false << QString() << false;
        // Qt's own options are read by the application object, not here.
        QTest::newRow("--help-all is no option")
            << QStringList{"tremla", "--help-all"} << false << QString() << false;
    }
    void parsesOptions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, usable);
        QFETCH(QString, feed);
        QFETCH(bool, demo);
        const CommandLineOptions options = parseCommandLine(arguments);
        QCOMPARE(options.error.isEmpty(), usable);
        if (usable) {
            QCOMPARE(options.feedBaseUrl, feed);
            QCOMPARE(options.demo, demo);
        }
    }

    // A folder's path is taken as that folder, any way it is written; an address keeps its
    // scheme, which must be one the feed client reads.
    void feedBaseUrlOption_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("error");
        const QString noFeedAddress =
            QStringLiteral("--feed-base-url: \"%1\" is no address Tremla can read feeds from; use "
                           "an http, https or file address, or the path of a folder.");
        QTest::newRow("an http address as given") << "http://127.0.0.1:9/feeds/"
                                                  << "http://127.0.0.1:9/feeds/" << QString();
        QTest::newRow("an https address as given") << "HTTPS://example.org/x"
                                                   << "HTTPS://example.org/x" << QString();
        QTest::newRow("a file address as given") << "file:///tmp"
                                                 << "file:///tmp" << QString();
        QTest::newRow("an absolute path") << "/srv/feeds/"
                                          << "file:///srv/feeds" << QString();
        QTest::newRow("a relative path")
            << "feeds/" << QUrl::fromLocalFile(QDir::currentPath() + "/feeds").toString()
            << QString();
        QTest::newRow("a path from home")
            << "~/usgs feeds" << QUrl::fromLocalFile(QDir::homePath() + "/usgs feeds").toString()
            << QString();
        QTest::newRow("another scheme") << "ftp://example.org/feeds" << QString()
                                        << noFeedAddress.arg("ftp://example.org/feeds");
        QTest::newRow("a host without a scheme")
            << "localhost:8080/feeds" << QString() << noFeedAddress.arg("localhost:8080/feeds");
    }
    void feedBaseUrlOption()
    {
        QFETCH(QString, argument);
        QFETCH(QString, address);
        QFETCH(QString, error);
        const CommandLineOptions options =
            parseCommandLine({"tremla", "--feed-base-url", argument});
        QCOMPARE(options.error, error);
        QCOMPARE(options.feedBaseUrl, address);
    }

    void nmeaFileMustBeReadable_data()
    {
        QTest::addColumn<QString>("file"); // relative to a folder of the test's own
        QTest::addColumn<QString>("problem");
        QTest::newRow("a readable file") << "track.nmea" << QString();
        QTest::newRow("no such file") << "missing.nmea"
                                      << "does not exist";
        // Root reads any file; a folder where the file should be stops everyone.
        QTest::newRow("a folder") << "folder.nmea"
                                  << "cannot be read";
    }
    void nmeaFileMustBeReadable()
    {
        QFETCH(QString, file);
        QFETCH(QString, problem);
        QTemporaryDir dir;
        QVERIFY(
            QFile::copy(testsupport::fixturesDir() + "/track.nmea", dir.filePath("track.nmea")));
        QVERIFY(QDir(dir.path()).mkdir("folder.nmea"));
        const QString path = dir.filePath(file);
        const CommandLineOptions options =
            parseCommandLine({"tremla", "--position-source", "nmea:" + path});
        QVERIFY(options.error.isEmpty());
        QString error;
        const auto source = choosePositionSource(options, &error);
        if (problem.isEmpty()) {
            QVERIFY2(source, qPrintable(error));
            QCOMPARE(int(source->kind), int(Kind::Nmea));
            QCOMPARE(source->nmeaFile, path);
        } else {
            QVERIFY(!source);
            QCOMPARE(
                error,
                QStringLiteral("--position-source: the NMEA file \"%1\" %2.").arg(path, problem));
        }
    }

    // help2man reads the help: it names the program, however the program file is called.
    void helpNamesTheProgramTremla()
    {
        const CommandLineOptions options = parseCommandLine({"/opt/build/tremla-1.2", "--help"});
        QVERIFY(options.helpShown);
        QVERIFY2(options.output.startsWith(
                     "Usage: tremla [options]\nLists the earthquakes of the USGS real-time "
                     "GeoJSON summary feeds.\n\nOptions:\n  -h, --help "),
                 qPrintable(options.output));
    }

    // Screenshots open the about panel from the command line; users are not told about it.
    void showAboutIsAcceptedButNotListed()
    {
        QVERIFY(parseCommandLine({"tremla"}).showAbout == false);
        const CommandLineOptions options = parseCommandLine({"tremla", "--demo", "--show-about"});
        QVERIFY(options.error.isEmpty());
        QVERIFY(options.showAbout);
        QVERIFY(
            !parseCommandLine({"tremla", "--help"}).output.contains(QStringLiteral("show-about")));
    }

    void listOptions()
    {
        const CommandLineOptions none = parseCommandLine({"tremla", "--list"});
        QVERIFY(none.error.isEmpty());
        QVERIFY(none.list);
        QCOMPARE(none.timePeriodIndex, std::nullopt);
        QCOMPARE(none.minMagnitude, std::nullopt);
        QVERIFY(!none.noMagnitudeFilter);
        QCOMPARE(none.sortDescriptors, defaultSortDescriptors());
        QCOMPARE(none.format, ListFormat::Csv);

        const CommandLineOptions all =
            parseCommandLine({"tremla", "--list", "--period=month", "--min-magnitude=-1",
                              "--search", "  two  ", "--format", "geojson"});
        QVERIFY(all.error.isEmpty());
        QCOMPARE(all.timePeriodIndex, std::optional<qint64>(3));
        QCOMPARE(all.minMagnitude, std::optional<float>(-1.0f));
        QCOMPARE(all.searchText, QStringLiteral("  two  ")); // taken literally
        QCOMPARE(all.format, ListFormat::GeoJson);
    }

    // The order after one click on that column in the window: the key first, newest first
    // among equals.
    void sortOption_data()
    {
        QTest::addColumn<QString>("sort");
        QTest::addColumn<SortDescriptors>("descriptors");
        const SortDescriptor newestFirst{QStringLiteral("time"), false};
        QTest::newRow("key alone ascends")
            << "magnitude" << SortDescriptors{{QStringLiteral("magnitude"), true}, newestFirst};
        QTest::newRow(":desc") << "depth:desc"
                               << SortDescriptors{{QStringLiteral("depth"), false}, newestFirst};
        QTest::newRow(":asc") << "distanceFromHere:asc"
                              << SortDescriptors{{QStringLiteral("distanceFromHere"), true},
                                                 newestFirst};
        QTest::newRow("time:asc") << "time:asc" << SortDescriptors{{QStringLiteral("time"), true}};
        QTest::newRow("time:desc is the default") << "time:desc" << defaultSortDescriptors();
    }
    void sortOption()
    {
        QFETCH(QString, sort);
        QFETCH(SortDescriptors, descriptors);
        const CommandLineOptions options = parseCommandLine({"tremla", "--list", "--sort", sort});
        QVERIFY2(options.error.isEmpty(), qPrintable(options.error));
        QCOMPARE(options.sortDescriptors, descriptors);
    }

    // The stored choice of the preferences window applies unless the run names a source.
    void storedPositionSourceYieldsToTheRunsOwn_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("environment");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("setForRun");
        QTest::newRow("stored") << QStringList{"tremla"} << QString() << int(Kind::Off) << false;
        QTest::newRow("--position")
            << QStringList{"tremla", "--position", "1,2"} << QString() << int(Kind::Fixed) << true;
        QTest::newRow("--position-source") << QStringList{"tremla", "--position-source", "system"}
                                           << QString() << int(Kind::System) << true;
        QTest::newRow("environment")
            << QStringList{"tremla"} << QStringLiteral("fixed:3,4") << int(Kind::Fixed) << true;
        QTest::newRow("--demo") << QStringList{"tremla", "--demo"} << QString() << int(Kind::Fixed)
                                << true;
    }
    void storedPositionSourceYieldsToTheRunsOwn()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, environment);
        QFETCH(int, kind);
        QFETCH(bool, setForRun);
        testsupport::useTemporarySettings();
        platform::UserDefaults::standard().setValue(QStringLiteral("off"),
                                                    positionSourceSettingKey);
        if (environment.isEmpty()) {
            qunsetenv("TREMLA_POSITION_SOURCE");
        } else {
            qputenv("TREMLA_POSITION_SOURCE", environment.toUtf8());
        }
        const CommandLineOptions options = parseCommandLine(arguments);
        const auto source = choosePositionSource(options, nullptr);
        const bool forRun = positionSourceSetForRun(options);
        qunsetenv("TREMLA_POSITION_SOURCE");
        QVERIFY(source);
        QCOMPARE(int(source->kind), kind);
        QCOMPARE(forRun, setForRun);
    }

    void versionNamesVersionAndBuild()
    {
        const CommandLineOptions options = parseCommandLine({"tremla", "--version"});
        QVERIFY(options.helpShown);
        const QString version = platform::bundleShortVersionString();
        QVERIFY(!version.isEmpty());
        QVERIFY2(options.output.contains(version), qPrintable(options.output));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_CommandLine.moc"
