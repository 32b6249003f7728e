#include "platform/TextMatch.h"

#include <QtTest>

using platform::containsIgnoringCaseAndDiacritics;
using platform::foldedContains;
using platform::foldForSearch;

class tst_TextMatch final : public QObject
{
    Q_OBJECT
private slots:
    void contains_data();
    void contains();
    void emptyNeedleMatchesEverything();
    void foldedFormsMatchTheDirectTest();
};

void tst_TextMatch::contains_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("needle");
    QTest::addColumn<bool>("found");

    const QString oaxaca = QStringLiteral("Oaxaca, México");
    QTest::newRow("plain needle, accented text") << oaxaca << "mexico" << true;
    QTest::newRow("upper-case needle") << oaxaca << "MEXICO" << true;
    QTest::newRow("accented needle, upper-case text")
        << "MEXICO" << QStringLiteral("méxico") << true;
    QTest::newRow("decomposed text")
        << QStringLiteral("Me\u0301xico") << QStringLiteral("méxico") << true;
    QTest::newRow("full case folding") << QStringLiteral("Straße") << "STRASSE" << true;
    QTest::newRow("greek with tonos")
        << QStringLiteral("Ελλάδα") << QStringLiteral("ΕΛΛΑΔΑ") << true;
    QTest::newRow("other place") << oaxaca << "Chile" << false;
    QTest::newRow("needle longer than text") << "Anza"
                                             << "Anza, CA" << false;
    QTest::newRow("text empty") << ""
                                << "a" << false;

    QTest::newRow("two spaces where there are two") << "10 km  NE of Anza"
                                                    << "  " << true;
    QTest::newRow("two spaces where there is one") << "10 km NE of Anza"
                                                   << "  " << false;
    QTest::newRow("leading space is kept") << "Anza"
                                           << " Anza" << false;
    QTest::newRow("trailing space is kept") << "Anza"
                                            << "Anza " << false;
    QTest::newRow("inner space") << "10 km NE of Anza"
                                 << "km ne" << true;

    QTest::newRow("star is no wildcard") << "Anza"
                                         << "An*" << false;
    QTest::newRow("lone star") << "Anza"
                               << "*" << false;
    QTest::newRow("star literal") << "M*A*S*H"
                                  << "*a*" << true;
    QTest::newRow("percent is no wildcard") << "Anza"
                                            << "%" << false;
    QTest::newRow("percent literal") << "100% sure"
                                     << "0%" << true;
    QTest::newRow("question mark is no wildcard") << "Anza"
                                                  << "A?za" << false;
    QTest::newRow("question mark literal") << "Where?"
                                           << "e?" << true;
    QTest::newRow("brackets literal") << "Anza"
                                      << "[A]" << false;
    // A needle of marks alone folds to nothing, yet it is no empty search.
    QTest::newRow("only a combining mark") << oaxaca << "\u0301" << false;
    QTest::newRow("only a combining mark, text empty") << ""
                                                       << "\u0301" << false;
}

void tst_TextMatch::contains()
{
    QFETCH(QString, text);
    QFETCH(QString, needle);
    QTEST(containsIgnoringCaseAndDiacritics(text, needle), "found");
}

void tst_TextMatch::emptyNeedleMatchesEverything()
{
    // An empty search field shows every record.
    QVERIFY(containsIgnoringCaseAndDiacritics(QStringLiteral("Oaxaca, México"), QString()));
    QVERIFY(
        containsIgnoringCaseAndDiacritics(QStringLiteral("Oaxaca, México"), QStringLiteral("")));
    QVERIFY(containsIgnoringCaseAndDiacritics(QString(), QString()));
}

void tst_TextMatch::foldedFormsMatchTheDirectTest()
{
    // Records keep their folded place; the search folds the needle once.
    QCOMPARE(foldForSearch(QStringLiteral("Oaxaca, México")), QStringLiteral("oaxaca, mexico"));
    const QString folded = foldForSearch(QStringLiteral("Ñuñoa, Chile"));
    QVERIFY(foldedContains(folded, foldForSearch(QStringLiteral("NUNOA"))));
    QVERIFY(!foldedContains(folded, foldForSearch(QStringLiteral("nunoa  "))));
}

QTEST_GUILESS_MAIN(tst_TextMatch)
#include "tst_TextMatch.moc"
