/*
 * Checks how a time zone is chosen for an earthquake record and how times are written in it. The
 * first test goes the whole way from a record's coordinates, or the feed's offset, to the zone's
 * name, kind, local time and description. The others take a zone by name or by a fixed offset and
 * look at one part: offsets around clock changes, formatted texts, and input that must give no
 * result. Expected values are either written out in the rows or, around clock changes, worked out
 * from the system's zone database through QTimeZone.
 */
#include "timezone/EpicentreZone.h"

#include <QtTest>

namespace {

// Turns a UTC text into a date. The division is in floating point to keep the milliseconds:
// 2025-10-29T14:00:24.224Z becomes 1761746424.224 seconds, and the rows one millisecond from a
// clock change depend on that fraction.
platform::Date at(const char* isoUtc)
{
    const QDateTime time = QDateTime::fromString(QString::fromLatin1(isoUtc), Qt::ISODateWithMs);
    return platform::Date::fromSecondsSince1970(static_cast<double>(time.toMSecsSinceEpoch()) /
                                                1000.0);
}

} // namespace

// Qt Test runs a slot once for each row of the slot with the same name and _data after it. The
// names and types in QFETCH must match those in addColumn, or the test aborts.
class TestEpicentreZone final : public QObject
{
    Q_OBJECT
private slots:
    void localTimeOfARecord_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<bool>("feedGivesOffset");
        // Means something only when feedGivesOffset is true; the other rows pass 0 as a filler. In
        // minutes, east positive.
        QTest::addColumn<int>("feedOffset");
        QTest::addColumn<QString>("utc");
        QTest::addColumn<QString>("localTime");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("description");
        // The description uses the real minus sign U+2212, while the ISO text and the names of
        // fixed zones use the ASCII hyphen, so the two are not interchangeable in the rows.
        const QString minus(QChar(0x2212));
        // 14:00:24.224 less 7 hours is 07:00:24.224. The next row has the same UTC time of day
        // after the clocks went back, and so gives 06:00:24.224.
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
        // One millisecond after the row before, yet the local clock goes from 01:59:59.999 back to
        // 01:00:00.000. Only the offset in the text tells the repeated hour apart.
        QTest::newRow("Los Angeles, the first millisecond of standard time")
            << 34.05 << -118.25 << false << 0 << "2025-11-02T09:00:00.000Z"
            << "2025-11-02T01:00:00.000-08:00"
            << "America/Los_Angeles"
            << "America/Los_Angeles, UTC" + minus + "8 at that time";
        // 06:11 plus 5:45 is 11:56. The description writes minutes only where there are some:
        // UTC+5:45 here, UTC+12 for Kamchatka.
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
        QTest::newRow("Kamchatka") << 53.0167 << 158.65 << false << 0 << "2025-12-15T00:00:00.000Z"
                                   << "2025-12-15T12:00:00.000+12:00"
                                   << "Asia/Kamchatka"
                                   << "Asia/Kamchatka, UTC+12 at that time";
        // The zone that contains the epicentre, not one that keeps the same clock from some
        // year on: at these moments each differs from that neighbour.
        QTest::newRow("Istanbul, not Moscow")
            << 41.0082 << 28.9784 << false << 0 << "2012-07-01T12:00:00.000Z"
            << "2012-07-01T15:00:00.000+03:00"
            << "Europe/Istanbul"
            << "Europe/Istanbul, UTC+3 at that time";
        // Germany had summer time in 1980 and Switzerland did not, so Berlin's rules would give
        // 14:00 instead of 13:00.
        QTest::newRow("Zurich, not Berlin")
            << 47.3769 << 8.5417 << false << 0 << "1980-07-01T12:00:00.000Z"
            << "1980-07-01T13:00:00.000+01:00"
            << "Europe/Zurich"
            << "Europe/Zurich, UTC+1 at that time";
        // Brussels is at +02:00 at this moment too, so it is the name that tells the two zones
        // apart here, as it is for Zagreb and Belgrade in the next row.
        QTest::newRow("Amsterdam, not Brussels")
            << 52.3676 << 4.9041 << false << 0 << "2025-07-01T12:00:00.000Z"
            << "2025-07-01T14:00:00.000+02:00"
            << "Europe/Amsterdam"
            << "Europe/Amsterdam, UTC+2 at that time";
        QTest::newRow("Zagreb, not Belgrade")
            << 45.8150 << 15.9819 << false << 0 << "2025-01-15T12:00:00.000Z"
            << "2025-01-15T13:00:00.000+01:00"
            << "Europe/Zagreb"
            << "Europe/Zagreb, UTC+1 at that time";
        // Kyiv kept Moscow's summer time then, four hours ahead of UTC; Helsinki was at three.
        QTest::newRow("Kyiv, not Helsinki")
            << 50.4501 << 30.5234 << false << 0 << "1985-07-01T12:00:00.000Z"
            << "1985-07-01T16:00:00.000+04:00"
            << "Europe/Kyiv"
            << "Europe/Kyiv, UTC+4 at that time";
        // Midnight UTC less 11 hours falls on the day before. After the change of side Apia is 13
        // hours ahead, so today's rules would give the wrong date.
        QTest::newRow("Apia before it crossed the date line")
            << -13.8333 << -171.7667 << false << 0 << "2011-06-01T00:00:00.000Z"
            << "2011-05-31T13:00:00.000-11:00"
            << "Pacific/Apia"
            << "Pacific/Apia, UTC" + minus + "11 at that time";
        // 12:00 plus 13 hours passes midnight into 2 July. Kamchatka's 12 hours would stop exactly
        // at midnight.
        QTest::newRow("Anadyr, not Kamchatka")
            << 64.7337 << 177.5089 << false << 0 << "1975-07-01T12:00:00.000Z"
            << "1975-07-02T01:00:00.000+13:00"
            << "Asia/Anadyr"
            << "Asia/Anadyr, UTC+13 at that time";
        // With the daylight saving time Indianapolis has kept since 2006 the offset would be
        // -04:00 and the local time 08:00.
        QTest::newRow("Indianapolis, without daylight saving time in 2000")
            << 39.7684 << -86.1581 << false << 0 << "2000-07-01T12:00:00.000Z"
            << "2000-07-01T07:00:00.000-05:00"
            << "America/Indiana/Indianapolis"
            << "America/Indiana/Indianapolis, UTC" + minus + "5 at that time";
        // Newer than ICU 72: the system's rules give the offset.
        QTest::newRow("Ciudad Juarez")
            << 31.6904 << -106.4245 << false << 0 << "2025-01-15T12:00:00.000Z"
            << "2025-01-15T05:00:00.000-07:00"
            << "America/Ciudad_Juarez"
            << "America/Ciudad_Juarez, UTC" + minus + "7 at that time";
        // At sea within 300 km of land the nearest land zone, beyond it the nautical zone,
        // named by its offset.
        QTest::newRow("at sea south of Sand Point, Alaska")
            << 54.3548 << -159.8461 << false << 0 << "2025-10-29T19:03:17.889Z"
            << "2025-10-29T11:03:17.889-08:00"
            << "America/Anchorage"
            << "nearest land: America/Anchorage, 25 km, UTC" + minus + "8 at that time";
        // Nautical zones are 15 degrees wide, centred on the multiples of 15: -40 / 15 is about
        // -2.67, which rounds to -3.
        QTest::newRow("the open Atlantic")
            << 30.0 << -40.0 << false << 0 << "2025-04-25T02:00:00.000Z"
            << "2025-04-24T23:00:00.000-03:00"
            << "UTC-03:00"
            << "UTC" + minus + "3 (nautical zone)";
        // -175 / 15 is about -11.67, so this is the zone at -12, and 02:00 UTC is 14:00 the day
        // before.
        QTest::newRow("the open Pacific east of the date line")
            << 10.0 << -175.0 << false << 0 << "2025-04-25T02:00:00.000Z"
            << "2025-04-24T14:00:00.000-12:00"
            << "UTC-12:00"
            << "UTC" + minus + "12 (nautical zone)";
        // 80 / 15 is about 5.33, which rounds to 5.
        QTest::newRow("the open Indian Ocean")
            << -30.0 << 80.0 << false << 0 << "2025-04-25T02:00:00.000Z"
            << "2025-04-25T07:00:00.000+05:00"
            << "UTC+05:00"
            << "UTC+5 (nautical zone)";
        // An offset of zero is written with a plus sign in all three texts, never as Z or a bare
        // UTC.
        QTest::newRow("the Gulf of Guinea")
            << 0.0 << 0.0 << false << 0 << "2025-04-25T02:00:00.000Z"
            << "2025-04-25T02:00:00.000+00:00"
            << "UTC+00:00"
            << "UTC+0 (nautical zone)";
        // The coordinates are Tokyo's, where it would be 01:04:55 the next day. The feed's -480
        // minutes give 08:04:55 instead.
        QTest::newRow("the feed's offset wins over the epicentre")
            << 35.6895 << 139.6917 << true << -480 << "2013-07-20T16:04:55.000Z"
            << "2013-07-20T08:04:55.000-08:00"
            << "UTC-08:00"
            << "UTC" + minus + "8, the offset the feed gives";
        // A given offset of 0 is not the same as none: the flag decides, so this must not fall
        // back to Asia/Tokyo.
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
        // Set in every row, also where the flag is false. There the 0 has to be ignored, or the
        // land rows would all come out as UTC.
        record.setTimeZoneOffset(feedOffset);
        record.setHasTimeZoneOffset(feedGivesOffset);
        const platform::Date time = at(utc.toLatin1().constData());
        record.setTime(time);
        const std::optional<EpicentreZone> found = EpicentreZone::of(record);
        QVERIFY(found);
        QCOMPARE(found->name(), zone);
        QCOMPARE(found->isFixedOffset(), feedGivesOffset);
        // Nautical zones and the feed's offsets have names of the same form, such as UTC-08:00, so
        // the name alone does not settle the kind; the flag rules out the feed's.
        QCOMPARE(found->isNautical(), zone.startsWith(QLatin1String("UTC")) && !feedGivesOffset);
        QCOMPARE(localIsoTimeText(record.time(), *found), localTime);
        QCOMPARE(found->description(time), description);
    }

    // The offsets are kept from one moment to the next between the zone's transitions: asked
    // for in any order, either side of a transition and at it, they stay those of the system's
    // zone database.
    void offsetsAroundATransition_data()
    {
        // The column after is a moment from which the next transition is looked up, and
        // fromTransition holds the distances from that transition in milliseconds, in the order in
        // which they are asked.
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QList<qint64>>("fromTransition");
        constexpr qint64 day = 86400000;
        // The order matters: the steps cross the transition back and forth, and the 400 days lead
        // into an earlier year and straight back to the transition itself. The type is 64-bit
        // because 400 days are 34560000000 ms, too many for an int.
        const QList<qint64> around{-40 * day, -1, 0, 1, -1, 0, 40 * day, -1, -400 * day, 0};
        QTest::newRow("Berlin, spring") << "Europe/Berlin"
                                        << "2025-01-01T00:00:00Z" << around;
        // The start in June makes the next transition the one in autumn; from 1 January, as in the
        // row above, it is the one in spring.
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
        // The expected values come from this database, so without its transitions there is nothing
        // to compare with, and the row is skipped rather than failed.
        if (!system.isValid() || !system.hasTransitions()) {
            QSKIP("The system's zone database does not have this zone's transitions");
        }
        // The first moment at which the new offset holds. Step 0 therefore already expects the new
        // offset, and step -1 still the old one.
        const QDateTime transition =
            system.nextTransition(QDateTime::fromString(after, Qt::ISODate)).atUtc;
        QVERIFY(transition.isValid());
        const std::optional<EpicentreZone> found = EpicentreZone::named(zone);
        QVERIFY(found);
        // One zone object answers all the steps, so that what it keeps from one moment is there
        // when the next is asked. A new object for each step would no longer test that.
        for (const qint64 step : fromTransition) {
            const qint64 ms = transition.toMSecsSinceEpoch() + step;
            const QDateTime local = QDateTime::fromMSecsSinceEpoch(ms, system);
            const int offset = local.offsetFromUtc();
            const platform::Date date =
                platform::Date::fromSecondsSince1970(static_cast<double>(ms) / 1000.0);
            QCOMPARE(found->offsetSecondsAt(date), offset);
            // The sign is written separately, so the division works on a positive number. Seconds
            // are cut off: Berlin's local mean time of 3208 s before its first transition is 53
            // minutes, written +00:53, while the comparison above is exact to the second.
            const int minutes = std::abs(offset) / 60;
            QCOMPARE(localIsoTimeText(date, *found),
                     local.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz")) +
                         (offset < 0 ? '-' : '+') +
                         QStringLiteral("%1:%2")
                             .arg(minutes / 60, 2, 10, QLatin1Char('0'))
                             .arg(minutes % 60, 2, 10, QLatin1Char('0')));
        }
    }

    // Zones newer than this ICU: the system's rules give the offset, and the texts are those of
    // the older zone ICU knows wherever it keeps the same clock then, else the offset alone.
    void textsOfZonesNewerThanIcu_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("utc");
        QTest::addColumn<QString>("text");
        // 12:00 UTC less 6 hours in summer; the winter row takes off 7 and has to change the
        // abbreviation to MST as well.
        QTest::newRow("Ciudad Juarez in summer") << "America/Ciudad_Juarez"
                                                 << "2025-07-01T12:00:00.000Z"
                                                 << "06:00 MDT";
        QTest::newRow("Ciudad Juarez in winter") << "America/Ciudad_Juarez"
                                                 << "2025-01-15T12:00:00.000Z"
                                                 << "05:00 MST";
        // Still on Santiago's rules in 2024, not those of Punta Arenas.
        QTest::newRow("Coyhaique in 2024") << "America/Coyhaique"
                                           << "2024-07-01T12:00:00.000Z"
                                           << "08:00 GMT-4";
        // The same day of the year as the row above, but three hours behind UTC instead of four,
        // so the text must follow the moment and not just the zone.
        QTest::newRow("Coyhaique in 2025") << "America/Coyhaique"
                                           << "2025-07-01T12:00:00.000Z"
                                           << "09:00 GMT-3";
    }
    void textsOfZonesNewerThanIcu()
    {
        QFETCH(QString, zone);
        QFETCH(QString, utc);
        QFETCH(QString, text);
        const std::optional<EpicentreZone> found = EpicentreZone::named(zone);
        // There is no skip here as in offsetsAroundATransition(): a zone that named() does not
        // find fails the row.
        QVERIFY(found);
        QCOMPARE(found->name(), zone);
        const platform::Date date = at(utc.toLatin1().constData());
        // The locale is fixed because the short zone name that z stands for depends on it; MDT and
        // MST are the American English forms.
        platform::DateFormatter formatter(QStringLiteral("HH:mm z"), QStringLiteral("en_US"));
        // Takes the date as well, since one zone needs different texts at different moments. The
        // formatter is therefore set up for this date only, before it formats it.
        found->applyTo(formatter, date);
        QCOMPARE(formatter.format(date), text);
    }

    void noTimeGivesNoLocalTime()
    {
        QCOMPARE(localIsoTimeText(std::nullopt, EpicentreZone::fixedOffset(60)), QString());
        // A finite number, but in milliseconds far beyond what 64 bits hold, so it has to give an
        // empty text just like a missing time. The zone is a valid one in both checks, which
        // leaves the time as the only reason.
        QCOMPARE(localIsoTimeText(platform::Date::fromSecondsSince1970(1e300),
                                  EpicentreZone::fixedOffset(60)),
                 QString());
    }

    void coordinatesOffTheEarthGiveNoZone()
    {
        TremlaDetails record;
        // Every ordinary comparison with NaN is false, so a check for latitudes below -90 or above
        // 90 would let it through.
        record.setLatitude(qQNaN());
        QVERIFY(!EpicentreZone::of(record));
        // With the feed's offset the coordinates do not matter.
        record.setHasTimeZoneOffset(true);
        QVERIFY(EpicentreZone::of(record));
    }

    void unknownZoneNamesAreRefused()
    {
        QVERIFY(!EpicentreZone::named(QStringLiteral("Mars/Olympus_Mons")));
        // Shows that named() does not simply refuse everything.
        QVERIFY(EpicentreZone::named(QStringLiteral("Asia/Tokyo")));
    }
};

// Runs with a QCoreApplication, so no display is needed. The moc file is included after it because
// a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestEpicentreZone)
#include "tst_EpicentreZone.moc"
