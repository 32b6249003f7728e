#include "app/CommandLine.h"

#include <QtTest>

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
        QTest::newRow("feed with =") << QStringList{"tremla", "--feed-base-url=file:///tmp"}
                                     << true << QStringLiteral("file:///tmp") << false;
        QTest::newRow("demo") << QStringList{"tremla", "--demo", "--no-tiles"} << true << QString() << true;
        QTest::newRow("unknown option") << QStringList{"tremla", "--bogus"} << false << QString() << false;
        QTest::newRow("missing value") << QStringList{"tremla", "--feed-base-url"} << false << QString() << false;
        QTest::newRow("stray argument") << QStringList{"tremla", "extra"} << false << QString() << false;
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

    // Screenshots open the about panel from the command line; users are not told about it.
    void showAboutIsAcceptedButNotListed()
    {
        QVERIFY(parseCommandLine({"tremla"}).showAbout == false);
        const CommandLineOptions options = parseCommandLine({"tremla", "--demo", "--show-about"});
        QVERIFY(options.error.isEmpty());
        QVERIFY(options.showAbout);
        QVERIFY(!parseCommandLine({"tremla", "--help"}).output.contains(QStringLiteral("show-about")));
    }

    void versionNamesVersionAndBuild()
    {
        const CommandLineOptions options = parseCommandLine({"tremla", "--version"});
        QVERIFY(options.helpShown);
        QVERIFY(options.output.contains(QStringLiteral(TREMLA_TEST_VERSION)));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_CommandLine.moc"
