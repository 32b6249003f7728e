#include "timezone/EpicentreZone.h"

#include <QtTest>

namespace {

platform::Date at(const char* isoUtc)
{
    const QDateTime time = QDateTime::fromString(QString::fromLatin1(isoUtc), Qt::ISODateWithMs);
    return platform::Date::fromSecondsSince1970(static_cast<double>(time.toMSecsSinceEpoch()) /
                                                1000.0);
}

} // namespace

class TestEpicentreZone final : public QObject
{
    Q_OBJECT
private slots:
    void localTimeOfARecord_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<bool>("feedGivesOffset");
        QTest::addColumn<int>("feedOffset");
        QTest::addColumn<QString>("utc");
        QTest::addColumn<QString>("localTime");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("description");
        const QString minus(QChar(0x2212));
        QTest::newRow("Los Angeles, daylight saving time")
            << 34.05 << -118.25 << false << 0 << "2025-10-29T14:00:24.224Z"
            << "2025-10-29T07:00:24.224-07:00"
            << "America/Los_Angeles"
            << "America/Los_Angeles, UTC" + minus + "7 at that time";
        QTest::newRow("Los Angeles, standard time")
            << 34.05 << -118.25 << false << 0 << "2025-11-03T14:00:24.224Z"
            << "2025-11-03T06:00:24.224-08:00"
            << "America/Los_Angeles"
            << "America/Los_Angeles, UTC" + minus + "8 at that time";
        // The hour of 01:00 to 02:00 comes twice on 2 November 2025.
        QTest::newRow("Los Angeles, the last millisecond of daylight saving time")
            << 34.05 << -118.25 << false << 0 << "2025-11-02T08:59:59.999Z"
            << "2025-11-02T01:59:59.999-07:00"
            << "America/Los_Angeles"
            << "America/Los_Angeles, UTC" + minus + "7 at that time";
        QTest::newRow("Los Angeles, the first millisecond of standard time")
            << 34.05 << -118.25 << false << 0 << "2025-11-02T09:00:00.000Z"
            << "2025-11-02T01:00:00.000-08:00"
            << "America/Los_Angeles"
            << "America/Los_Angeles, UTC" + minus + "8 at that time";
        QTest::newRow("Kathmandu, three quarters of an hour")
            << 27.7172 << 85.3240 << false << 0 << "2025-04-25T06:11:00.000Z"
            << "2025-04-25T11:56:00.000+05:45"
            << "Asia/Kathmandu"
            << "Asia/Kathmandu, UTC+5:45 at that time";
        // ICU's own rules may be older than the system's: Mexico ended daylight saving time in
        // 2022, and Kamchatka shares Fiji's rules from now on, which no longer change in summer.
        QTest::newRow("Mexico City, no daylight saving time since 2022")
            << 19.4326 << -99.1332 << false << 0 << "2025-07-01T12:00:00.000Z"
            << "2025-07-01T06:00:00.000-06:00"
            << "America/Mexico_City"
            << "America/Mexico_City, UTC" + minus + "6 at that time";
        QTest::newRow("Kamchatka in the southern summer")
            << 53.0167 << 158.65 << false << 0 << "2025-12-15T00:00:00.000Z"
            << "2025-12-15T12:00:00.000+12:00"
            << "Pacific/Fiji"
            << "Pacific/Fiji, UTC+12 at that time";
        QTest::newRow("the open Atlantic")
            << 30.0 << -40.0 << false << 0 << "2025-04-25T02:00:00.000Z"
            << "2025-04-24T23:00:00.000-03:00"
            << "Etc/GMT+3"
            << "Etc/GMT+3, UTC" + minus + "3 at that time";
        QTest::newRow("the feed's offset wins over the epicentre")
            << 35.6895 << 139.6917 << true << -480 << "2013-07-20T16:04:55.000Z"
            << "2013-07-20T08:04:55.000-08:00"
            << "UTC-08:00"
            << "UTC" + minus + "8, the offset the feed gives";
        QTest::newRow("the feed's offset 0 is UTC")
            << 35.6895 << 139.6917 << true << 0 << "2013-07-20T16:04:55.000Z"
            << "2013-07-20T16:04:55.000+00:00"
            << "UTC+00:00"
            << "UTC+0, the offset the feed gives";
    }
    void localTimeOfARecord()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(bool, feedGivesOffset);
        QFETCH(int, feedOffset);
        QFETCH(QString, utc);
        QFETCH(QString, localTime);
        QFETCH(QString, zone);
        QFETCH(QString, description);
        TremlaDetails record;
        record.setLatitude(latitude);
        record.setLongitude(longitude);
        record.setTimeZoneOffset(feedOffset);
        record.setHasTimeZoneOffset(feedGivesOffset);
        const platform::Date time = at(utc.toLatin1().constData());
        record.setTime(time);
        const std::optional<EpicentreZone> found = EpicentreZone::of(record);
        QVERIFY(found);
        QCOMPARE(found->name(), zone);
        QCOMPARE(found->isFixedOffset(), feedGivesOffset);
        QCOMPARE(localIsoTimeText(record.time(), *found), localTime);
        QCOMPARE(found->description(time), description);
    }

    // The offsets are kept from one moment to the next between the zone's transitions: asked
    // for in any order, either side of a transition and at it, they stay those of the system's
    // zone database.
    void offsetsAroundATransition_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QList<qint64>>("fromTransition");
        constexpr qint64 day = 86400000;
        const QList<qint64> around{-40 * day, -1, 0, 1, -1, 0, 40 * day, -1, -400 * day, 0};
        QTest::newRow("Berlin, spring") << "Europe/Berlin"
                                        << "2025-01-01T00:00:00Z" << around;
        QTest::newRow("Berlin, autumn") << "Europe/Berlin"
                                        << "2025-06-01T00:00:00Z" << around;
        QTest::newRow("Los Angeles, autumn") << "America/Los_Angeles"
                                             << "2025-06-01T00:00:00Z" << around;
        QTest::newRow("Sydney, southern autumn") << "Australia/Sydney"
                                                 << "2025-01-01T00:00:00Z" << around;
        // The last transition, and the years after it with none.
        QTest::newRow("Mexico City, the end of daylight saving time")
            << "America/Mexico_City"
            << "2022-06-01T00:00:00Z" << QList<qint64>{-1, 0, 3000 * day, -1, 1, 0, -1};
        // The first transition, and the centuries before it.
        QTest::newRow("Berlin, before its first transition")
            << "Europe/Berlin"
            << "1800-01-01T00:00:00Z" << QList<qint64>{-1, 0, -36500 * day, -1, 1, 0};
    }
    void offsetsAroundATransition()
    {
        QFETCH(QString, zone);
        QFETCH(QString, after);
        QFETCH(QList<qint64>, fromTransition);
        const QTimeZone system(zone.toLatin1());
        if (!system.isValid() || !system.hasTransitions()) {
            QSKIP("The system's zone database does not have this zone's transitions");
        }
        const QDateTime transition =
            system.nextTransition(QDateTime::fromString(after, Qt::ISODate)).atUtc;
        QVERIFY(transition.isValid());
        const std::optional<EpicentreZone> found = EpicentreZone::named(zone);
        QVERIFY(found);
        for (const qint64 step : fromTransition) {
            const qint64 ms = transition.toMSecsSinceEpoch() + step;
            const QDateTime local = QDateTime::fromMSecsSinceEpoch(ms, system);
            const int offset = local.offsetFromUtc();
            const platform::Date date =
                platform::Date::fromSecondsSince1970(static_cast<double>(ms) / 1000.0);
            QCOMPARE(found->offsetSecondsAt(date), offset);
            const int minutes = std::abs(offset) / 60;
            QCOMPARE(localIsoTimeText(date, *found),
                     local.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz")) +
                         (offset < 0 ? '-' : '+') +
                         QStringLiteral("%1:%2")
                             .arg(minutes / 60, 2, 10, QLatin1Char('0'))
                             .arg(minutes % 60, 2, 10, QLatin1Char('0')));
        }
    }

    void noTimeGivesNoLocalTime()
    {
        QCOMPARE(localIsoTimeText(std::nullopt, EpicentreZone::fixedOffset(60)), QString());
        QCOMPARE(localIsoTimeText(platform::Date::fromSecondsSince1970(1e300),
                                  EpicentreZone::fixedOffset(60)),
                 QString());
    }

    void coordinatesOffTheEarthGiveNoZone()
    {
        TremlaDetails record;
        record.setLatitude(qQNaN());
        QVERIFY(!EpicentreZone::of(record));
        // With the feed's offset the coordinates do not matter.
        record.setHasTimeZoneOffset(true);
        QVERIFY(EpicentreZone::of(record));
    }

    void unknownZoneNamesAreRefused()
    {
        QVERIFY(!EpicentreZone::named(QStringLiteral("Mars/Olympus_Mons")));
        QVERIFY(EpicentreZone::named(QStringLiteral("Asia/Tokyo")));
    }
};

QTEST_GUILESS_MAIN(TestEpicentreZone)
#include "tst_EpicentreZone.moc"
