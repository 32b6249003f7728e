#include "platform/Formatters.h"

#include <QDateTime>
#include <QTimeZone>
#include <QtTest>

#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <cmath>

using platform::Date;
using platform::DateFormatter;
using platform::DateStyle;
using platform::NumberFormatter;

namespace {

const QString distancePattern = QStringLiteral("#,##0.## km");

Date dateFromIso(const char* iso)
{
    const QDateTime moment = QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate);
    return Date::fromSecondsSince1970(static_cast<double>(moment.toMSecsSinceEpoch()) / 1000.0);
}

// ICU puts narrow no-break spaces before AM/PM; compare with plain ones.
QString plainSpaces(QString text)
{
    return text.replace(QChar(0x202F), QLatin1Char(' ')).replace(QChar(0x00A0), QLatin1Char(' '));
}

} // namespace

class tst_Formatters final : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void distanceWithTwoFractionDigits_data();
    void distanceWithTwoFractionDigits();
    void distancePatternAlone_data();
    void distancePatternAlone();

    void longStyles_data();
    void longStyles();
    void utcPatternIgnoresTheLocalZone();
    void notFiniteDateDoesNotCrash();
};

void tst_Formatters::initTestCase()
{
    platform::setFormattingLocale(QStringLiteral("en_US"));
    QCOMPARE(platform::formattingLocale(), QStringLiteral("en_US"));
}

void tst_Formatters::distanceWithTwoFractionDigits_data()
{
    QTest::addColumn<double>("kilometres");
    QTest::addColumn<QString>("text");
    QTest::newRow("thousands") << 1234.567 << "1,234.57 km";
    QTest::newRow("below one") << 0.85 << "0.85 km";
    QTest::newRow("zero") << 0.0 << "0.00 km";
    QTest::newRow("whole") << 10.0 << "10.00 km";
    QTest::newRow("half of earth") << 20003.9314586 << "20,003.93 km";
}

void tst_Formatters::distanceWithTwoFractionDigits()
{
    QFETCH(double, kilometres);
    NumberFormatter formatter(distancePattern);
    formatter.setMinimumFractionDigits(2);
    formatter.setMaximumFractionDigits(2);
    QTEST(formatter.format(kilometres), "text");
}

void tst_Formatters::distancePatternAlone_data()
{
    QTest::addColumn<double>("kilometres");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 10.0 << "10 km";
    QTest::newRow("one fraction digit") << 10.5 << "10.5 km";
    QTest::newRow("rounded to two") << 1234.567 << "1,234.57 km";
    QTest::newRow("zero") << 0.0 << "0 km";
    QTest::newRow("millions") << 1234567.0 << "1,234,567 km";
}

void tst_Formatters::distancePatternAlone()
{
    QFETCH(double, kilometres);
    const NumberFormatter formatter(distancePattern);
    QTEST(formatter.format(kilometres), "text");
}

void tst_Formatters::longStyles_data()
{
    QTest::addColumn<QByteArray>("moment");
    QTest::addColumn<int>("offsetMinutes");
    QTest::addColumn<bool>("utc");
    QTest::addColumn<QString>("datePart");
    QTest::addColumn<QString>("timePart");
    QTest::addColumn<QString>("zonePart");

    QTest::newRow("utc") << QByteArray("2024-03-10T12:34:56Z") << 0 << true << "March 10, 2024"
                         << "12:34:56 PM"
                         << "GMT";
    QTest::newRow("8 hours west") << QByteArray("2024-03-10T12:34:56Z") << -480 << false
                                  << "March 10, 2024"
                                  << "4:34:56 AM"
                                  << "GMT-8";
    QTest::newRow("8 hours west, day before")
        << QByteArray("2024-03-10T03:00:00Z") << -480 << false << "March 9, 2024"
        << "7:00:00 PM"
        << "GMT-8";
    QTest::newRow("5:30 east") << QByteArray("2024-12-31T20:00:00Z") << 330 << false
                               << "January 1, 2025"
                               << "1:30:00 AM"
                               << "GMT+5:30";
}

void tst_Formatters::longStyles()
{
    QFETCH(QByteArray, moment);
    QFETCH(int, offsetMinutes);
    QFETCH(bool, utc);
    QFETCH(QString, datePart);
    QFETCH(QString, timePart);
    QFETCH(QString, zonePart);

    DateFormatter dateOnly(DateStyle::Long, DateStyle::None);
    DateFormatter timeOnly(DateStyle::None, DateStyle::Long);
    if (!utc) {
        dateOnly.setTimeZoneOffsetMinutes(offsetMinutes);
        timeOnly.setTimeZoneOffsetMinutes(offsetMinutes);
    }
    const Date date = dateFromIso(moment.constData());

    QCOMPARE(dateOnly.format(date), datePart);
    QCOMPARE(plainSpaces(timeOnly.format(date)), timePart + QLatin1Char(' ') + zonePart);

    DateFormatter both(DateStyle::Long, DateStyle::Long);
    if (!utc) {
        both.setTimeZoneOffsetMinutes(offsetMinutes);
    }
    const QString text = plainSpaces(both.format(date));
    QVERIFY2(text.startsWith(datePart) && text.endsWith(timePart + QLatin1Char(' ') + zonePart),
             qPrintable(text));
}

void tst_Formatters::utcPatternIgnoresTheLocalZone()
{
    // Run under several TZ values (see CMakeLists.txt): make sure the zone really reached
    // both Qt and ICU, or the comparison below would prove nothing.
    const QByteArray tz = qgetenv("TZ");
    if (!tz.isEmpty()) {
        QCOMPARE(QTimeZone::systemTimeZoneId(), tz);
        std::unique_ptr<icu::TimeZone> icuZone(icu::TimeZone::createDefault());
        icu::UnicodeString id;
        icuZone->getID(id);
        std::string utf8;
        id.toUTF8String(utf8);
        QCOMPARE(QByteArray::fromStdString(utf8), tz);
    }

    const DateFormatter formatter(QStringLiteral("yyyy-MM-dd HH:mm:ss 'UTC'"));
    QCOMPARE(formatter.format(dateFromIso("2024-03-10T23:34:56Z")),
             QStringLiteral("2024-03-10 23:34:56 UTC"));
    QCOMPARE(formatter.format(Date::fromSecondsSince1970(0.999)),
             QStringLiteral("1970-01-01 00:00:00 UTC"));
}

void tst_Formatters::notFiniteDateDoesNotCrash()
{
    const DateFormatter formatter(QStringLiteral("yyyy-MM-dd HH:mm:ss 'UTC'"));
    QVERIFY(!formatter.format(Date::fromSecondsSince1970(std::nan(""))).isEmpty());
    QVERIFY(!formatter.format(Date::fromSecondsSince1970(HUGE_VAL)).isEmpty());
}

QTEST_GUILESS_MAIN(tst_Formatters)
#include "tst_Formatters.moc"
