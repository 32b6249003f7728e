#include "timezone/TimeZoneMap.h"

#include "TestEnvironment.h"
#include "platform/Location.h"

#include <QtEndian>
#include <QtTest>

#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <limits>
#include <memory>
#include <vector>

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
        QTest::newRow("San Francisco in summer")
            << 37.7749 << -122.4194 << july << "America/Los_Angeles" << -7 * 60;
        QTest::newRow("San Francisco in winter")
            << 37.7749 << -122.4194 << january << "America/Los_Angeles" << -8 * 60;
        QTest::newRow("Tokyo") << 35.6895 << 139.6917 << july << "Asia/Tokyo" << 9 * 60;
        QTest::newRow("Kathmandu") << 27.7172 << 85.3240 << july << "Asia/Kathmandu" << 345;
        QTest::newRow("Chatham Islands in winter")
            << -43.95 << -176.55 << july << "Pacific/Chatham" << 765;
        QTest::newRow("Chatham Islands in summer")
            << -43.95 << -176.55 << january << "Pacific/Chatham" << 825;
        QTest::newRow("mid-Atlantic") << 30.0 << -40.0 << july << "Etc/GMT+3" << -3 * 60;
        // Little Diomede (Alaska) and, 4 km west across the date line, Big Diomede (Russia);
        // then the open sea either side of the antimeridian.
        QTest::newRow("Bering Strait, east")
            << 65.7758 << -168.9519 << january << "America/Nome" << -9 * 60;
        QTest::newRow("Bering Strait, west")
            << 65.7833 << -169.0667 << july << "Asia/Anadyr" << 12 * 60;
        QTest::newRow("Bering Sea west of the date line")
            << 55.0 << 179.99 << july << "Etc/GMT-12" << 12 * 60;
        QTest::newRow("Bering Sea east of the date line")
            << 55.0 << -179.99 << july << "Etc/GMT+12" << -12 * 60;
        QTest::newRow("North Pole") << 90.0 << 0.0 << july << "Etc/GMT" << 0;
        QTest::newRow("South Pole") << -90.0 << 0.0 << july << "Antarctica/McMurdo" << 12 * 60;
        // Zones that keep the same clock as a neighbour from some year on are still their own.
        QTest::newRow("Istanbul") << 41.0082 << 28.9784 << july << "Europe/Istanbul" << 3 * 60;
        QTest::newRow("Zurich") << 47.3769 << 8.5417 << july << "Europe/Zurich" << 2 * 60;
        QTest::newRow("Amsterdam") << 52.3676 << 4.9041 << july << "Europe/Amsterdam" << 2 * 60;
        QTest::newRow("Brussels") << 50.8503 << 4.3517 << july << "Europe/Brussels" << 2 * 60;
        QTest::newRow("Zagreb") << 45.8150 << 15.9819 << january << "Europe/Zagreb" << 60;
        QTest::newRow("Belgrade") << 44.7866 << 20.4489 << january << "Europe/Belgrade" << 60;
        QTest::newRow("Kyiv") << 50.4501 << 30.5234 << january << "Europe/Kyiv" << 2 * 60;
        QTest::newRow("Apia") << -13.8333 << -171.7667 << january << "Pacific/Apia" << 13 * 60;
        QTest::newRow("Anadyr") << 64.7337 << 177.5089 << july << "Asia/Anadyr" << 12 * 60;
        QTest::newRow("Indianapolis")
            << 39.7684 << -86.1581 << july << "America/Indiana/Indianapolis" << -4 * 60;
    }
    void knownPlaces()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(double, when);
        QFETCH(QString, zone);
        QFETCH(int, offset);
        const QString found = zoneAt(TimeZoneMap::embedded(), latitude, longitude);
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

    // Every epicentre of the real feeds, points near boundaries, the poles, the antimeridian,
    // the open sea and the sea near land, with the zones geo-tz itself gives
    // (scripts/generate-timezone-data): a point agrees when it gets one of those zones, or a
    // zone with the same offset then. Where geo-tz gives a nautical zone, the fixture also
    // gives the land zones whose edge is nearest (by brute force over every edge, on the
    // sphere): within the limit the answer is one of them and its distance is that one's,
    // beyond it geo-tz's nautical zone, and within the margin of the limit either.
    void agreesWithTheOracle()
    {
        QFile file(testsupport::fixturesDir() + QStringLiteral("/timezone-oracle.tsv"));
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        const TimeZoneMap& map = TimeZoneMap::embedded();
        constexpr double toleranceKm = 3.0;
        constexpr double limitKm = 300.0; // the rule, not the constant under test
        int points = 0, feedPoints = 0, sameName = 0, misses = 0, feedMisses = 0;
        int nearLand = 0, farOut = 0, seaMisses = 0;
        double worstKm = 0;
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).chopped(1);
            if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) {
                continue;
            }
            const QStringList f = line.split(QLatin1Char('\t'));
            QCOMPARE(f.size(), 6);
            const double latitude = f[0].toDouble(), longitude = f[1].toDouble();
            const double when = f[2].toDouble();
            const bool isFeed = f[3] == QLatin1String("feed");
            const QStringList expected = f[4].split(QLatin1Char(','));
            const QString found = zoneAt(map, latitude, longitude);
            ++points;
            feedPoints += isFeed;
            const bool atSea = std::all_of(expected.begin(), expected.end(), [](const QString& z) {
                return TimeZoneMap::isNauticalZone(z.toStdString());
            });
            if (atSea) {
                QStringList land;
                double nearestKm = qInf();
                for (const QString& item : f[5].split(QLatin1Char(','))) {
                    if (item.isEmpty()) {
                        continue;
                    }
                    land << item.section(QLatin1Char(':'), 0, 0);
                    nearestKm = std::min(nearestKm, item.section(QLatin1Char(':'), 1).toDouble());
                }
                const std::optional<TimeZoneMap::NearestLand> nearest =
                    map.nearestLand(latitude, longitude);
                bool ok = false;
                if (nearestKm < limitKm - toleranceKm) {
                    ++nearLand;
                    ok = land.contains(found) && nearest &&
                         std::abs(nearest->metres / 1000.0 - nearestKm) <= toleranceKm;
                    if (nearest) {
                        worstKm = std::max(worstKm, std::abs(nearest->metres / 1000.0 - nearestKm));
                    }
                } else if (nearestKm > limitKm + toleranceKm) {
                    ++farOut;
                    ok = expected.contains(found) && !nearest;
                } else {
                    ok = expected.contains(found) || land.contains(found);
                }
                if (!ok) {
                    ++seaMisses;
                    qInfo("at sea (%s): %s %s: %s %g km, nearest land %s", qPrintable(f[3]),
                          qPrintable(f[0]), qPrintable(f[1]), qPrintable(found),
                          nearest ? nearest->metres / 1000.0 : -1.0, qPrintable(f[5]));
                }
                continue;
            }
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
                qInfo("miss (%s): %s %s at %s: %s, geo-tz %s", qPrintable(f[3]), qPrintable(f[0]),
                      qPrintable(f[1]), qPrintable(f[2]), qPrintable(found), qPrintable(f[4]));
            }
        }
        qInfo("%d points (%d epicentres): %d the same zone, %d another zone with the same offset, "
              "%d misses; at sea %d near land (worst distance %.2f km off) and %d farther out, "
              "%d other answers",
              points, feedPoints, sameName, points - sameName - misses - nearLand - farOut, misses,
              nearLand, worstKm, farOut, seaMisses);
        QVERIFY(points > 14000);
        QVERIFY(feedPoints > 8000);
        QVERIFY(nearLand > 2000);
        QVERIFY(farOut > 500);
        QCOMPARE(feedMisses, 0);
        QCOMPARE(seaMisses, 0);
        QVERIFY2(misses * 1000 <= points, "less than 99.9 % agree");
    }

    // At sea within 300 km of a land zone's edge the zone is that land's; the distances are
    // those of a search by brute force over every edge toward the sea, on the sphere (the map
    // measures on the ellipsoid, up to half a percent apart, and samples the edges).
    void atSeaNearLand_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<double>("kilometres");
        QTest::newRow("south of Sand Point, Alaska")
            << 54.3548 << -159.8461 << "America/Anchorage" << 25.25;
        QTest::newRow("Gulf of Alaska") << 56.0 << -150.0 << "America/Anchorage" << 183.64;
        QTest::newRow("Gulf of Alaska, far out") << 57.5 << -143.0 << "America/Anchorage" << 245.55;
        QTest::newRow("off California") << 36.0 << -125.5 << "America/Los_Angeles" << 267.65;
        QTest::newRow("Bering Sea, off Chukotka") << 64.0 << -176.0 << "Asia/Anadyr" << 68.13;
        QTest::newRow("Strait of Sicily") << 34.9 << 13.0 << "Europe/Rome" << 51.35;
        QTest::newRow("off Japan") << 38.3 << 142.4 << "Asia/Tokyo" << 44.64;
        // Beyond the limit (the nearest land edge 375 km away and more): the nautical zone.
        QTest::newRow("375 km off California") << 35.0 << -126.0 << "Etc/GMT+8" << -1.0;
        QTest::newRow("off Oregon") << 44.4927 << -129.5374 << "Etc/GMT+9" << -1.0;
        QTest::newRow("mid-Atlantic") << 30.0 << -40.0 << "Etc/GMT+3" << -1.0;
        QTest::newRow("Gulf of Guinea") << 0.0 << 0.0 << "Etc/GMT" << -1.0;
    }
    void atSeaNearLand()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(QString, zone);
        QFETCH(double, kilometres);
        const TimeZoneMap& map = TimeZoneMap::embedded();
        const TimeZoneMap::Zone found = map.zoneKindAt(latitude, longitude);
        QCOMPARE(QString::fromUtf8(found.name.data(), static_cast<qsizetype>(found.name.size())),
                 zone);
        const std::optional<TimeZoneMap::NearestLand> land = map.nearestLand(latitude, longitude);
        if (kilometres < 0) {
            QCOMPARE(found.kind, TimeZoneMap::Kind::Nautical);
            QVERIFY(!land);
            return;
        }
        QCOMPARE(found.kind, TimeZoneMap::Kind::NearLand);
        QVERIFY(land);
        QCOMPARE(QString::fromUtf8(land->zone.data(), static_cast<qsizetype>(land->zone.size())),
                 zone);
        QVERIFY2(std::abs(land->metres / 1000.0 - kilometres) <= 3.0,
                 qPrintable(QString::number(land->metres / 1000.0)));
        // The nearest point is that far along the ellipsoid from the epicentre.
        QCOMPARE(platform::Location(latitude, longitude)
                     .distanceFromLocation(platform::Location(land->latitude, land->longitude)),
                 land->metres);
    }

    void onLandThereIsNoNearestLand_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::newRow("Tokyo") << 35.6895 << 139.6917;
        QTest::newRow("Anchorage") << 61.2181 << -149.9003;
        QTest::newRow("in Japan's waters") << 35.0 << 139.9;
    }
    void onLandThereIsNoNearestLand()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QCOMPARE(TimeZoneMap::embedded().zoneKindAt(latitude, longitude).kind,
                 TimeZoneMap::Kind::Land);
        QVERIFY(!TimeZoneMap::embedded().nearestLand(latitude, longitude));
    }

    // The data is embedded in both programs; it may take up to 8 MB.
    void embeddedDataStaysWithinItsSize()
    {
        (void)TimeZoneMap::embedded(); // registers the resource
        QFile file(QStringLiteral(":/timezone/zones.tzq"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(file.size() <= 8000000, qPrintable(QString::number(file.size())));
        QVERIFY(TimeZoneMap::fromData(file.readAll()));
    }

    // A damaged file is refused, or gives some zone, but is never read outside its bytes.
    void damagedDataIsReadSafely_data()
    {
        QTest::addColumn<int>("keep");
        QTest::addColumn<int>("garbledSection");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("empty") << 0 << -1 << false;
        QTest::newRow("the magic alone") << 4 << -1 << false;
        QTest::newRow("cut in the zone names") << 64 << -1 << false;
        QTest::newRow("cut in the nodes") << 4096 << -1 << false;
        QTest::newRow("cut in the leaves") << 500000 << -1 << false;
        QTest::newRow("cut in the sea lists") << -1000 << -1 << false;
        // Whole, with the middle half of one section's bytes garbled (the sizes around them kept):
        // the nodes' offsets, the leaves' counts, the coast points and the lists' indices go
        // wrong.
        const int whole = std::numeric_limits<int>::max();
        QTest::newRow("garbled nodes") << whole << 0 << true;
        QTest::newRow("garbled leaves") << whole << 1 << true;
        QTest::newRow("garbled coast points") << whole << 2 << true;
        QTest::newRow("garbled sea cells") << whole << 3 << true;
        QTest::newRow("garbled sea lists") << whole << 4 << true;
    }
    void damagedDataIsReadSafely()
    {
        QFETCH(int, keep);
        QFETCH(int, garbledSection);
        QFETCH(bool, accepted);
        QFile file(QStringLiteral(":/timezone/zones.tzq"));
        (void)TimeZoneMap::embedded(); // registers the resource
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray whole = file.readAll();
        // keep < 0: that many bytes short of the whole.
        QByteArray cut = whole.left(keep >= 0 ? keep : whole.size() + keep);
        if (garbledSection >= 0) {
            const std::vector<std::pair<qsizetype, qsizetype>> sections = sectionsOf(whole);
            QCOMPARE(sections.size(), size_t(5));
            const auto [begin, end] = sections[static_cast<size_t>(garbledSection)];
            QVERIFY(end - begin > 1000);
            std::uint32_t state = 20251029;
            for (qsizetype i = begin + (end - begin) / 4; i < end - (end - begin) / 4; ++i) {
                state = state * 1103515245u + 12345u;
                cut[i] = static_cast<char>(state >> 24);
            }
        }
        // A copy of its own, so that a read past the cut is one past the allocation.
        const std::unique_ptr<char[]> bytes(new char[std::max<qsizetype>(cut.size(), 1)]);
        std::memcpy(bytes.get(), cut.constData(), static_cast<size_t>(cut.size()));
        const std::optional<TimeZoneMap> map =
            TimeZoneMap::fromData(QByteArrayView(bytes.get(), cut.size()));
        QCOMPARE(map.has_value(), accepted);
        if (map) {
            for (double latitude = -89.5; latitude < 90; latitude += 1.0) {
                for (double longitude = -179.5; longitude < 180; longitude += 1.0) {
                    QVERIFY(!map->zoneAt(latitude, longitude).empty());
                    (void)map->nearestLand(latitude, longitude);
                }
            }
        }
    }

private:
    // Where the nodes, the leaves, the coast points, the sea cells and the sea lists lie, as
    // the format at the top of scripts/generate-timezone-data lays them out.
    static std::vector<std::pair<qsizetype, qsizetype>> sectionsOf(const QByteArray& data)
    {
        std::vector<std::pair<qsizetype, qsizetype>> sections;
        const auto u32 = [&](qsizetype at) {
            return static_cast<qsizetype>(qFromLittleEndian<std::uint32_t>(data.constData() + at));
        };
        const auto align = [](qsizetype at) { return (at + 3) & ~qsizetype(3); };
        qsizetype at = 8;
        for (qsizetype zone = u32(4); zone > 0; --zone) {
            at = data.indexOf('\0', at) + 1;
        }
        at = align(at);
        sections.emplace_back(at + 4, at + 4 + 4 * u32(at));
        at = sections.back().second;
        sections.emplace_back(at + 4, at + 4 + u32(at));
        at = align(sections.back().second);
        const qsizetype coastPoints = u32(at);
        sections.emplace_back(at + 4, align(at + 4 + 14 * coastPoints));
        at = sections.back().second;
        sections.emplace_back(at, at + 180 * 360 * 4);
        at = sections.back().second;
        sections.emplace_back(at + 4, at + 4 + u32(at));
        if (sections.back().second != data.size()) {
            sections.clear();
        }
        return sections;
    }
};

QTEST_GUILESS_MAIN(TestTimeZoneMap)
#include "tst_TimeZoneMap.moc"
