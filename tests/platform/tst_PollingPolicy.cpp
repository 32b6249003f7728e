#include "platform/PollingPolicy.h"

#include <QtTest>

using platform::PollingPolicy;

class tst_PollingPolicy final : public QObject
{
    Q_OBJECT
private slots:
    void retryAfterMoment_data();
    void retryAfterMoment();
    void automaticReloadsAfterFailures_data();
    void automaticReloadsAfterFailures();
    void keptAnswerBelongsToOneAddress();
};

namespace {
// 2001-01-02 03:46:40 UTC, in seconds since the reference date.
constexpr double now = 100000.0;
// 1994-11-06 08:49:37 UTC, the date HTTP texts use in their examples of a Date header.
constexpr double example = 784111777.0 - 978307200.0;
} // namespace

void tst_PollingPolicy::retryAfterMoment_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("moment");

    QTest::newRow("seconds") << QByteArray("120") << true << now + 120;
    QTest::newRow("zero seconds") << QByteArray("0") << true << now;
    QTest::newRow("seconds with spaces") << QByteArray(" 30 ") << true << now + 30;
    QTest::newRow("IMF-fixdate") << QByteArray("Sun, 06 Nov 1994 08:49:37 GMT") << true << example;
    QTest::newRow("RFC 850") << QByteArray("Sunday, 06-Nov-94 08:49:37 GMT") << true << example;
    QTest::newRow("asctime") << QByteArray("Sun Nov  6 08:49:37 1994") << true << example;
    QTest::newRow("date after now")
        << QByteArray("Tue, 02 Jan 2001 04:00:00 GMT") << true << now + 800;
    // Two-digit years are taken as at most 50 years ahead of now (2001): 2051, which is
    // beyond the longest wait (1951 would be the moment itself, in the past).
    QTest::newRow("RFC 850, 50 years ahead")
        << QByteArray("Sunday, 02-Jan-51 03:46:40 GMT") << true << now + 21600;
    QTest::newRow("RFC 850, a year more is the last century")
        << QByteArray("Wednesday, 02-Jan-52 03:46:40 GMT") << true
        << now - (QDate(1952, 1, 2).daysTo(QDate(2001, 1, 2))) * 86400.0;

    // Six hours at most: a server's mistake must not stop automatic reloads for the run.
    QTest::newRow("six hours") << QByteArray("21600") << true << now + 21600;
    QTest::newRow("beyond six hours") << QByteArray("21601") << true << now + 21600;
    QTest::newRow("10^12 seconds") << QByteArray("1000000000000") << true << now + 21600;
    QTest::newRow("309 digits") << QByteArray("1" + QByteArray(308, '0')) << true << now + 21600;
    QTest::newRow("date beyond six hours")
        << QByteArray("Wed, 03 Jan 2001 03:46:40 GMT") << true << now + 21600;

    QTest::newRow("empty") << QByteArray() << false << 0.0;
    QTest::newRow("a word") << QByteArray("soon") << false << 0.0;
    QTest::newRow("negative") << QByteArray("-5") << false << 0.0;
    QTest::newRow("fraction") << QByteArray("1.5") << false << 0.0;
    QTest::newRow("another zone") << QByteArray("Sun, 06 Nov 1994 08:49:37 PST") << false << 0.0;
    QTest::newRow("no such day") << QByteArray("Thu, 31 Feb 1994 08:49:37 GMT") << false << 0.0;
    QTest::newRow("no such month") << QByteArray("Sun, 06 Nox 1994 08:49:37 GMT") << false << 0.0;
    QTest::newRow("no such hour") << QByteArray("Sun, 06 Nov 1994 25:49:37 GMT") << false << 0.0;
    QTest::newRow("cut short") << QByteArray("Sun, 06 Nov 1994") << false << 0.0;
}

void tst_PollingPolicy::retryAfterMoment()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, valid);
    QFETCH(double, moment);
    const std::optional<double> parsed = PollingPolicy::retryAfterMoment(value, now);
    QCOMPARE(parsed.has_value(), valid);
    if (valid) {
        QCOMPARE(*parsed, moment);
    }
}

void tst_PollingPolicy::automaticReloadsAfterFailures_data()
{
    // A download ends at t = 0, then the timer ticks every minute and every download the
    // policy lets through ends at once with the next outcome: F failed, S succeeded, R:value
    // failed with that Retry-After, which arrived two seconds late. The elapsed time counts
    // from the last automatic download, as the controller's does. The ticks that downloaded
    // are compared.
    QTest::addColumn<double>("period");
    QTest::addColumn<QStringList>("outcomes");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QList<int>>("downloads");

    const QStringList failing{"F", "F", "F", "F", "F", "F", "F", "S"};
    QTest::newRow("no failure: every period")
        << 1800.0 << QStringList{"S"} << 60 << QList<int>{30, 60};
    QTest::newRow("the period, then an hour, until a success")
        << 1800.0 << failing << 425 << QList<int>{30, 90, 150, 210, 270, 330, 390, 420};
    QTest::newRow("doubling from the period up to an hour")
        << 300.0 << QStringList{"F", "F", "F", "F", "F", "S"} << 144
        << QList<int>{5, 15, 35, 75, 135, 140};
    QTest::newRow("a period beyond an hour is the longest wait")
        << 7200.0 << QStringList{"F", "F", "S"} << 365 << QList<int>{120, 240, 360};
    QTest::newRow("period 0: every tick, doubling after further failures")
        << 0.0 << QStringList{"F", "F", "F", "S"} << 10 << QList<int>{1, 3, 7, 8, 9, 10};
    // The answer with Retry-After: 120 comes two seconds after its tick, so the tick at
    // 120 s is still before the moment it names.
    QTest::newRow("Retry-After holds two ticks")
        << 60.0 << QStringList{"R:120", "S"} << 4 << QList<int>{3, 4};
    QTest::newRow("Retry-After beyond the period")
        << 60.0 << QStringList{"R:600", "S"} << 12 << QList<int>{11, 12};
    // The later of the two: a short Retry-After brings nothing forward.
    QTest::newRow("Retry-After shorter than the period")
        << 1800.0 << QStringList{"R:60", "F", "S"} << 125 << QList<int>{30, 90, 120};
    QTest::newRow("Retry-After 0")
        << 1800.0 << QStringList{"R:0", "R:0", "S"} << 125 << QList<int>{30, 90, 120};
    QTest::newRow("Retry-After a date in the past")
        << 1800.0 << QStringList{"R:Sun, 06 Nov 1994 08:49:37 GMT", "S"} << 60
        << QList<int>{30, 60};
    QTest::newRow("Retry-After 10^12 holds six hours")
        << 1800.0 << QStringList{"R:1000000000000", "S"} << 395 << QList<int>{361, 391};
}

void tst_PollingPolicy::automaticReloadsAfterFailures()
{
    QFETCH(double, period);
    QFETCH(QStringList, outcomes);
    QFETCH(int, ticks);
    QFETCH(QList<int>, downloads);

    PollingPolicy policy;
    qsizetype next = 0;
    const auto end = [&](double at) {
        const QString outcome = next < outcomes.size() ? outcomes[next++] : QStringLiteral("S");
        std::optional<double> retryAt;
        if (outcome.startsWith(QLatin1String("R:"))) {
            retryAt = PollingPolicy::retryAfterMoment(outcome.mid(2).toLatin1(), at + 2);
            QVERIFY(retryAt.has_value());
        }
        policy.downloadEnded(outcome == QStringLiteral("S"), at + 2, retryAt);
    };
    end(0.0);
    double lastReset = 0.0;
    QList<int> seen;
    for (int tick = 1; tick <= ticks; ++tick) {
        const double t = 60.0 * tick;
        const bool may = policy.mayReloadAutomatically(t, t - lastReset, period);
        // What the status line says agrees with what the tick does.
        QCOMPARE(may, policy.nextAutomaticReload(t, t - lastReset, period) <= t);
        if (may) {
            seen << tick;
            lastReset = t;
            end(t);
        }
    }
    QCOMPARE(seen, downloads);
}

void tst_PollingPolicy::keptAnswerBelongsToOneAddress()
{
    const QUrl day(QStringLiteral("https://feed.example/2.5_day.geojson"));
    const QUrl week(QStringLiteral("https://feed.example/2.5_week.geojson"));
    PollingPolicy policy;
    QVERIFY(policy.conditionalHeaders(day).isEmpty());

    policy.rememberAnswer(day, "\"a\"", QByteArray(), "the day");
    QCOMPARE(policy.conditionalHeaders(day),
             (platform::HttpHeaders{{QByteArray("If-None-Match"), QByteArray("\"a\"")}}));
    QCOMPARE(policy.rememberedBody(day), std::optional<QByteArray>("the day"));
    QVERIFY(!policy.rememberedBody(week));

    // Asking another address lets go of the day's body.
    QVERIFY(policy.conditionalHeaders(week).isEmpty());
    QVERIFY(!policy.rememberedBody(day));
    QVERIFY(policy.conditionalHeaders(day).isEmpty());

    // An answer without validators replaces what was kept with nothing.
    policy.rememberAnswer(day, QByteArray(), "Sat, 01 Jan 2000 00:00:00 GMT", "first");
    QCOMPARE(policy.rememberedBody(day), std::optional<QByteArray>("first"));
    policy.rememberAnswer(day, QByteArray(), QByteArray(), "second");
    QVERIFY(!policy.rememberedBody(day));
    QVERIFY(policy.conditionalHeaders(day).isEmpty());
}

QTEST_GUILESS_MAIN(tst_PollingPolicy)
#include "tst_PollingPolicy.moc"
