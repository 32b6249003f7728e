#include "platform/PercentEncoding.h"

#include <QTest>
#include <QUrl>
#include <QUrlQuery>

using namespace Qt::StringLiterals;
using platform::feedbackMailtoString;
using platform::percentEncodeAllowingLettersMarksDigits;

class tst_PercentEncoding final : public QObject
{
    Q_OBJECT

private slots:
    void encode_data();
    void encode();
    void mailto_data();
    void mailto();
    void mailtoReadsBackAsTwoFields_data();
    void mailtoReadsBackAsTwoFields();
};

void tst_PercentEncoding::encode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("plain address") << u"feedback@tremla.org"_s << u"feedback@tremla.org"_s;
    QTest::newRow("plus in address")
        << u"taver+feedback@tremla.org"_s << u"taver%2Bfeedback@tremla.org"_s;
    QTest::newRow("the five kept punctuation marks") << u"a-b_c.d@e=f"_s << u"a-b_c.d@e=f"_s;
    QTest::newRow("space and line feed") << u"a b\nc"_s << u"a%20b%0Ac"_s;
    QTest::newRow("delimiters and other ASCII")
        << u",:/?&#%+~!*'()[];$\"<>\\^`{|}"_s
        << u"%2C%3A%2F%3F%26%23%25%2B%7E%21%2A%27%28%29%5B%5D%3B%24%22%3C%3E%5C%5E%60%7B%7C%7D"_s;
    QTest::newRow("control characters") << QString(u"\u0000\u0009\u007f"_s) << u"%00%09%7F"_s;

    // Letters, marks and numbers of every script are kept.
    QTest::newRow("latin letter with accent") << u"Caf\u00e9"_s << u"Caf\u00e9"_s;
    QTest::newRow("combining mark") << u"e\u0301"_s << u"e\u0301"_s;
    QTest::newRow("han") << u"\u65e5\u672c"_s << u"\u65e5\u672c"_s;
    QTest::newRow("arabic-indic digit") << u"\u0663"_s << u"\u0663"_s;
    QTest::newRow("letter number and other number") << u"\u216b\u00b2"_s << u"\u216b\u00b2"_s;
    QTest::newRow("letter outside the BMP") << u"\U0001D400"_s << u"\U0001D400"_s;
    QTest::newRow("digit outside the BMP") << u"\U0001D7CF"_s << u"\U0001D7CF"_s;

    // Everything else goes out as its UTF-8 bytes, in uppercase hex.
    QTest::newRow("currency sign") << u"\u20ac"_s << u"%E2%82%AC"_s;
    QTest::newRow("no-break space") << u"\u00a0"_s << u"%C2%A0"_s;
    QTest::newRow("em dash is not a hyphen") << u"\u2014"_s << u"%E2%80%94"_s;
    QTest::newRow("emoji outside the BMP") << u"\U0001F600"_s << u"%F0%9F%98%80"_s;
    QTest::newRow("lone high surrogate") << QString(QChar(0xD83D)) + u"a"_s << u"%EF%BF%BDa"_s;
    QTest::newRow("lone low surrogate") << u"a"_s + QChar(0xDE00) << u"a%EF%BF%BD"_s;
}

void tst_PercentEncoding::encode()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(percentEncodeAllowingLettersMarksDigits(text), expected);
}

void tst_PercentEncoding::mailto_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("build");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("expectedBody");

    QTest::newRow("version 2.1, build 7")
        << u"feedback@tremla.org"_s << u"2.1"_s << u"7"_s
        << u"mailto:feedback@tremla.org?SUBJECT=Tremla%20Feedback&BODY=Hi%20Taver%2C%0A%0A"
           "Please%20find%20the%20following%20issues%20with%20Tremla.%0A"
           "My%20Tremla%20Bundle%20Version%3A%202.1%2C%20Build%20Version%3A%207.%0A%0A"
           "The%20issues%20are%3A%0A%0A"_s
        << u"Hi Taver,\n\nPlease find the following issues with Tremla.\n"
           "My Tremla Bundle Version: 2.1, Build Version: 7.\n\nThe issues are:\n\n"_s;
    QTest::newRow("plus in address, letters outside ASCII in version and build")
        << u"taver+tremla@example.org"_s << u"2.1\u00e9"_s << u"7\u65e5"_s
        << u"mailto:taver%2Btremla@example.org?SUBJECT=Tremla%20Feedback&BODY=Hi%20Taver%2C%0A%0A"
           "Please%20find%20the%20following%20issues%20with%20Tremla.%0A"
           "My%20Tremla%20Bundle%20Version%3A%202.1\u00e9%2C%20Build%20Version%3A%207\u65e5.%0A%0A"
           "The%20issues%20are%3A%0A%0A"_s
        << u"Hi Taver,\n\nPlease find the following issues with Tremla.\n"
           "My Tremla Bundle Version: 2.1\u00e9, Build Version: 7\u65e5.\n\nThe issues are:\n\n"_s;
    // Placeholders and delimiters in the version must neither be filled in again nor split the
    // query.
    QTest::newRow("placeholders and delimiters in version and build")
        << u"feedback@tremla.org"_s << u"%1&x=y"_s << u"%2?#"_s
        << u"mailto:feedback@tremla.org?SUBJECT=Tremla%20Feedback&BODY=Hi%20Taver%2C%0A%0A"
           "Please%20find%20the%20following%20issues%20with%20Tremla.%0A"
           "My%20Tremla%20Bundle%20Version%3A%20%251%26x=y%2C%20Build%20Version%3A%20%252%3F%23."
           "%0A%0AThe%20issues%20are%3A%0A%0A"_s
        << u"Hi Taver,\n\nPlease find the following issues with Tremla.\n"
           "My Tremla Bundle Version: %1&x=y, Build Version: %2?#.\n\nThe issues are:\n\n"_s;
}

void tst_PercentEncoding::mailto()
{
    QFETCH(QString, address);
    QFETCH(QString, version);
    QFETCH(QString, build);
    QFETCH(QString, expected);
    QCOMPARE(feedbackMailtoString(address, version, build), expected);
}

void tst_PercentEncoding::mailtoReadsBackAsTwoFields_data()
{
    mailto_data();
}

// What a mail program sees once the address is a URL: the address as the path, then exactly
// the subject and the body fields.
void tst_PercentEncoding::mailtoReadsBackAsTwoFields()
{
    QFETCH(QString, address);
    QFETCH(QString, version);
    QFETCH(QString, build);
    QFETCH(QString, expectedBody);

    const QUrl url(feedbackMailtoString(address, version, build));
    QVERIFY2(url.isValid(), qPrintable(url.errorString()));
    QCOMPARE(url.scheme(), u"mailto"_s);
    QCOMPARE(url.path(QUrl::FullyDecoded), address);

    const QList<QPair<QString, QString>> fields = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    QCOMPARE(fields.size(), 2);
    QCOMPARE(fields.at(0).first, u"SUBJECT"_s);
    QCOMPARE(fields.at(0).second, u"Tremla Feedback"_s);
    QCOMPARE(fields.at(1).first, u"BODY"_s);
    QCOMPARE(fields.at(1).second, expectedBody);
}

QTEST_GUILESS_MAIN(tst_PercentEncoding)
#include "tst_PercentEncoding.moc"
