#include "CliProcess.h"

#include <QtTest>

// The command line speaks English and writes numbers one way on every desktop: what it prints
// is read by scripts. The same run under a German or Japanese desktop gives the same bytes as
// under the C locale: help, messages, the listing in each format, the refusals.
class TestCommandLineLocale final : public QObject
{
    Q_OBJECT

    static CliRun runUnder(const QStringList& arguments,
                           const QList<QPair<QString, QString>>& variables)
    {
        CliProcess cli;
        for (const char* name : {"LC_ALL", "LANG", "LANGUAGE", "LC_MESSAGES", "LC_NUMERIC"}) {
            cli.environment().remove(QString::fromLatin1(name));
        }
        for (const auto& [name, value] : variables) {
            cli.environment().insert(name, value);
        }
        return cli.run(arguments);
    }

private slots:
    void sameBytesUnderEveryLanguage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("language");
        const QList<QPair<const char*, QStringList>> runs = {
            {"help", {"--help"}},
            {"version", {"--version"}},
            // A position of their own: distances are numbers with decimals and groups.
            {"csv listing", {"--list", "--demo", "--position", "37.77,-122.42"}},
            {"tsv listing by place",
             {"--list", "--demo", "--position", "-33.45,-70.67", "--format", "tsv", "--sort",
              "place"}},
            {"geojson listing",
             {"--list", "--demo", "--position", "38.42,27.14", "--format", "geojson"}},
            {"searched listing",
             {"--list", "--demo", "--position", "35.68,139.69", "--search", "alaska",
              "--min-magnitude", "2.5"}},
            {"refused option", {"--list", "--format", "xml"}},
            {"refused position", {"--position", "99,0", "--list", "--demo"}},
        };
        for (const auto& [name, arguments] : runs) {
            for (const char* language : {"de_DE", "ja_JP", "fr_FR"}) {
                QTest::addRow("%s, %s", name, language)
                    << arguments << QString::fromLatin1(language);
            }
        }
    }
    void sameBytesUnderEveryLanguage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, language);
        const CliRun plain = runUnder(arguments, {{QStringLiteral("LC_ALL"), QStringLiteral("C")}});
        const QString locale = language + QStringLiteral(".UTF-8");
        const CliRun local = runUnder(arguments, {{QStringLiteral("LANGUAGE"), language.left(2)},
                                                  {QStringLiteral("LC_ALL"), locale},
                                                  {QStringLiteral("LC_MESSAGES"), locale},
                                                  {QStringLiteral("LANG"), locale}});
        QVERIFY(!plain.crashed);
        QVERIFY(!local.crashed);
        // Something was said, else there is nothing to compare.
        QVERIFY(!plain.out.isEmpty() || !plain.err.isEmpty());
        QCOMPARE(local.exitStatus, plain.exitStatus);
        QCOMPARE(local.err, plain.err);
        QCOMPARE(local.out, plain.out);
    }
};

QTEST_GUILESS_MAIN(TestCommandLineLocale)
#include "tst_CommandLineLocale.moc"
