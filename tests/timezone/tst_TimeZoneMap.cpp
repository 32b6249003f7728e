/*
 * Checks the lookup from coordinates to a zone name against hand-picked places, coordinates
 * outside the valid range, a large fixture of expected answers and truncated copies of the
 * embedded data. Places and fixture points are judged by name and by the UTC offset ICU reports
 * for that name at a given moment, because zones with different names can keep the same time. The
 * truncation test builds its maps from cut bytes instead and asks only that a map that loads still
 * answers everywhere.
 */
#include "timezone/TimeZoneMap.h"

#include "TestEnvironment.h"

#include <QtTest>

#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <memory>

namespace {

// Noon UTC of the day, as milliseconds since 1970 in a double, the form in which ICU takes a
// moment.
double utcMilliseconds(int year, int month, int day)
{
    return static_cast<double>(
        QDateTime(QDate(year, month, day), QTime(12, 0), QTimeZone::utc()).toMSecsSinceEpoch());
}

// Minutes east of UTC of an IANA zone at a moment, as ICU tells it.
int offsetMinutes(const QString& zone, double milliseconds)
{
    // The caller owns the zone ICU creates. An unknown name does not give null but ICU's unknown
    // zone with offset 0, so an offset of 0 alone does not prove that the name exists.
    const std::unique_ptr<icu::TimeZone> tz(
        icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zone.toStdString())));
    UErrorCode status = U_ZERO_ERROR;
    int32_t raw = 0, daylight = 0;
    // The false says that the moment is UTC and not local wall time. ICU gives the standard offset
    // and the daylight saving part separately, in milliseconds: San Francisco in July has
    // -28800000 + 3600000 = -25200000, which is -420 minutes.
    tz->getOffset(milliseconds, false, raw, daylight, status);
    // INT_MIN is no possible offset, so a failure in ICU cannot pass for a real one.
    return U_SUCCESS(status) ? (raw + daylight) / 60000 : INT_MIN;
}

QString zoneAt(const TimeZoneMap& map, double latitude, double longitude)
{
    // A string_view need not end in a null character, so its size goes along; the QString is a
    // copy and does not depend on the map's memory.
    const std::string_view zone = map.zoneAt(latitude, longitude);
    return QString::fromUtf8(zone.data(), static_cast<qsizetype>(zone.size()));
}

} // namespace

class TestTimeZoneMap final : public QObject
{
    Q_OBJECT
private slots:
    void knownPlaces_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<double>("when");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<int>("offset");
        const double july = utcMilliseconds(2025, 7, 1);
        const double january = utcMilliseconds(2025, 1, 15);
        // One place at two moments: the name must stay the same while the offset moves from -420
        // to -480.
        QTest::newRow("San Francisco in summer")
            << 37.7749 << -122.4194 << july << "America/Los_Angeles" << -7 * 60;
        QTest::newRow("San Francisco in winter")
            << 37.7749 << -122.4194 << january << "America/Los_Angeles" << -8 * 60;
        QTest::newRow("Tokyo") << 35.6895 << 139.6917 << july << "Asia/Tokyo" << 9 * 60;
        // 5 hours 45 minutes: 5 * 60 + 45 = 345.
        QTest::newRow("Kathmandu") << 27.7172 << 85.3240 << july << "Asia/Kathmandu" << 345;
        QTest::newRow("Chatham Islands in winter")
            << -43.95 << -176.55 << july << "Pacific/Chatham" << 765;
        // July is winter here and January summer, so daylight saving time raises 765 (12:45) to
        // 825 (13:45) in January.
        QTest::newRow("Chatham Islands in summer")
            << -43.95 << -176.55 << january << "Pacific/Chatham" << 825;
        QTest::newRow("mid-Atlantic") << 30.0 << -40.0 << july << "Etc/GMT+3" << -3 * 60;
        // Little Diomede (Alaska) and, 4 km west across the date line, Big Diomede (Russia,
        // UTC+12 like Fiji); then the open sea either side of the antimeridian.
        QTest::newRow("Bering Strait, east")
            << 65.7758 << -168.9519 << january << "America/Anchorage" << -9 * 60;
        QTest::newRow("Bering Strait, west")
            << 65.7833 << -169.0667 << july << "Pacific/Fiji" << 12 * 60;
        // This point and the next lie 0.02 degrees apart but 24 hours apart on the clock, +720
        // against -720 minutes. The signs in the Etc names are inverted: Etc/GMT-12 is ahead of
        // UTC.
        QTest::newRow("Bering Sea west of the date line")
            << 55.0 << 179.99 << july << "Etc/GMT-12" << 12 * 60;
        QTest::newRow("Bering Sea east of the date line")
            << 55.0 << -179.99 << july << "Etc/GMT+12" << -12 * 60;
        QTest::newRow("North Pole") << 90.0 << 0.0 << july << "Etc/GMT" << 0;
        QTest::newRow("South Pole") << -90.0 << 0.0 << july << "Pacific/Auckland" << 12 * 60;
        QTest::newRow("off Japan, beyond its waters")
            << 38.3 << 142.4 << july << "Etc/GMT-9" << 9 * 60;
    }
    void knownPlaces()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(double, when);
        QFETCH(QString, zone);
        QFETCH(int, offset);
        const QString found = zoneAt(TimeZoneMap::embedded(), latitude, longitude);
        // The name is compared first, since a failure here ends the row before a wrong name
        // reaches ICU.
        QCOMPARE(found, zone);
        QCOMPARE(offsetMinutes(found, when), offset);
    }

    void coordinatesOffTheEarthHaveNoZone_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::newRow("latitude 91") << 91.0 << 0.0;
        QTest::newRow("longitude -181") << 0.0 << -181.0;
        // NaN is neither below a minimum nor above a maximum, so a range check that only looks for
        // values outside the limits would let it through.
        QTest::newRow("NaN") << qQNaN() << 0.0;
        QTest::newRow("infinite") << 0.0 << qInf();
    }
    void coordinatesOffTheEarthHaveNoZone()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QVERIFY(TimeZoneMap::embedded().zoneAt(latitude, longitude).empty());
    }

    // Every epicentre of the real feeds, points near boundaries, the poles, the antimeridian
    // and the open sea, with the zones geo-tz itself gives (scripts/generate-timezone-data):
    // a point agrees when it gets one of those zones, or a zone with the same offset then.
    void agreesWithTheOracle()
    {
        QFile file(testsupport::fixturesDir() + QStringLiteral("/timezone-oracle.tsv"));
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        int points = 0, feedPoints = 0, sameName = 0, misses = 0, feedMisses = 0;
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) {
                continue;
            }
            const QStringList f = line.split(QLatin1Char('\t'));
            // The fields are latitude, longitude, moment in milliseconds, kind of point and the
            // accepted zones separated by commas. A line of another shape stops the test instead
            // of being skipped, so f[4] below always exists.
            QCOMPARE(f.size(), 5);
            const double latitude = f[0].toDouble(), longitude = f[1].toDouble();
            const double when = f[2].toDouble();
            const bool isFeed = f[3] == QLatin1String("feed");
            const QStringList expected = f[4].split(QLatin1Char(','));
            const QString found = zoneAt(TimeZoneMap::embedded(), latitude, longitude);
            ++points;
            feedPoints += isFeed;
            // A matching name settles the point without asking ICU; only the others need their
            // offsets compared.
            if (expected.contains(found)) {
                ++sameName;
                continue;
            }
            const int offset = offsetMinutes(found, when);
            const bool sameOffset = std::any_of(expected.begin(), expected.end(), [&](auto& z) {
                return offsetMinutes(z, when) == offset;
            });
            if (!sameOffset) {
                ++misses;
                feedMisses += isFeed;
                // A miss is logged and counted but does not end the test, so one run lists them
                // all before the limits below are applied.
                qInfo("miss (%s): %s %s at %s: %s, geo-tz %s", qPrintable(f[3]), qPrintable(f[0]),
                      qPrintable(f[1]), qPrintable(f[2]), qPrintable(found), qPrintable(f[4]));
            }
        }
        qInfo("%d points (%d epicentres): %d the same zone, %d another zone with the same offset, "
              "%d misses",
              points, feedPoints, sameName, points - sameName - misses, misses);
        // Without these lower bounds an empty or shortened fixture would pass, having no misses to
        // count.
        QVERIFY(points > 10000);
        QVERIFY(feedPoints > 8000);
        QCOMPARE(feedMisses, 0);
        // Whole-number form of at most 0.1 %: 10001 points allow 10 misses (10000 <= 10001) but
        // not 11. Real epicentres get no such allowance, as the check above shows.
        QVERIFY2(misses * 1000 <= points, "less than 99.9 % agree");
    }

    // A damaged file is refused, or gives some zone, but is never read outside its bytes.
    void damagedDataIsReadSafely_data()
    {
        // Number of bytes kept from the start of the data; accepted tells whether fromData must
        // still return a map from them.
        QTest::addColumn<int>("keep");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("empty") << 0 << false;
        QTest::newRow("the magic alone") << 4 << false;
        QTest::newRow("cut in the zone names") << 64 << false;
        QTest::newRow("cut in the nodes") << 4096 << false;
        // The one cut that still loads, so it is the row that exercises lookups which may lead to
        // data beyond the end.
        QTest::newRow("cut in the leaves") << 500000 << true;
    }
    void damagedDataIsReadSafely()
    {
        QFETCH(int, keep);
        QFETCH(bool, accepted);
        QFile file(QStringLiteral(":/timezone/zones.tzq"));
        (void)TimeZoneMap::embedded(); // registers the resource
        QVERIFY(file.open(QIODevice::ReadOnly));
        // A copy of its own, so that a read past the cut is one past the allocation.
        const QByteArray cut = file.readAll().left(keep);
        // At least one byte is allocated, even for the empty row, but the view below still gets
        // the true size 0. The buffer is declared before the map and so outlives it.
        const std::unique_ptr<char[]> bytes(new char[std::max<qsizetype>(cut.size(), 1)]);
        std::memcpy(bytes.get(), cut.constData(), static_cast<size_t>(cut.size()));
        const std::optional<TimeZoneMap> map =
            TimeZoneMap::fromData(QByteArrayView(bytes.get(), cut.size()));
        QCOMPARE(map.has_value(), accepted);
        if (map) {
            // Visits the centre of every one-degree cell, 180 * 360 = 64800 points. All are valid
            // coordinates, so an empty answer cannot be put down to the input.
            for (double latitude = -89.5; latitude < 90; latitude += 1.0) {
                for (double longitude = -179.5; longitude < 180; longitude += 1.0) {
                    QVERIFY(!map->zoneAt(latitude, longitude).empty());
                }
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestTimeZoneMap)
#include "tst_TimeZoneMap.moc"
