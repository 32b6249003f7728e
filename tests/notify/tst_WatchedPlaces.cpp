// The watched places: which of them an earthquake is near, the notifications that name them,
// and the stored list.
#include "notify/NewEarthquakeTracker.h"
#include "notify/NotificationTexts.h"
#include "notify/WatchedPlaceAlerts.h"
#include "platform/Date.h"
#include "platform/Location.h"
#include "platform/UserDefaults.h"
#include "settings/SettingsKeys.h"
#include "settings/WatchedPlaces.h"

#include "TestEnvironment.h"

#include <QtTest>

using notify::NotificationRules;

namespace {
// 2026-03-01 12:00:00 UTC, in seconds since 1970.
constexpr double now = 1772366400.0;

// An earthquake off Karaburun, on the Aegean coast of Turkey.
constexpr double quakeLatitude = 38.64;
constexpr double quakeLongitude = 26.51;

// The id is the name in lower case, so two places of one name would share an id. The stored list
// refuses a repeated id, hence names within one list have to differ.
WatchedPlace place(const QString& name, double latitude, double longitude, double radius,
                   bool on = true)
{
    WatchedPlace p;
    p.id = name.toLower();
    p.name = name;
    p.coordinate = {latitude, longitude};
    p.radiusKilometres = radius;
    p.on = on;
    return p;
}

// Kilometres from a place to the earthquake, as the rule measures them.
double kilometresTo(double latitude, double longitude)
{
    // The distance comes in metres while radii are kept in kilometres, hence the division. Both
    // ends use the same coordinates as the fixtures, so the result can be compared with a hit's
    // distance directly; a rounded number typed in by hand would miss the narrow tolerance
    // QCOMPARE allows for doubles.
    return platform::Location(latitude, longitude)
               .distanceFromLocation(platform::Location(quakeLatitude, quakeLongitude)) /
           1000.0;
}

// Roughly 60 km for Izmir and 253 km for Athens, which is what the radii in the rows are chosen
// around: 50 misses Izmir and 100 holds it, 200 misses Athens and 400 holds it. The coordinates
// are repeated in izmir() and athens() below, and a change in one spot needs the same change in
// the other.
const double izmirKm = kilometresTo(38.42, 27.14);
const double athensKm = kilometresTo(37.98, 23.73);
WatchedPlace izmir(double radius, bool on = true)
{
    return place(QStringLiteral("Izmir (Family)"), 38.42, 27.14, radius, on);
}
WatchedPlace athens(double radius, bool on = true)
{
    return place(QStringLiteral("Athens"), 37.98, 23.73, radius, on);
}
// Starts from the program's own entry, so everything but the switch and the radius is what the
// program itself uses. With no radius given, the entry falls back on the warning distance of the
// rules.
WatchedPlace myPosition(bool on = true, std::optional<double> radius = std::nullopt)
{
    WatchedPlace p = WatchedPlaces::myPosition();
    p.on = on;
    p.radiusKilometres = radius;
    return p;
}

// kilometresFromHere negative: the user's position is unknown.
TremlaDetailsPtr quake(const QString& id, float magnitude, float kilometresFromHere,
                       const QString& placeText = QStringLiteral("12 km W of Karaburun, Turkey"),
                       bool tsunami = false)
{
    auto r = std::make_shared<TremlaDetails>();
    r->setEventID(id);
    r->setMagnitude(magnitude);
    r->setPlaceDescription(placeText);
    r->setLatitude(quakeLatitude);
    r->setLongitude(quakeLongitude);
    // Ten minutes before now, which is the 11:50:00 UTC that the expected notification bodies
    // show.
    r->setTime(platform::Date::fromSecondsSince1970(now - 600.0));
    // Stored in metres: 1234.5 km becomes 1234500. The value is independent of the coordinates set
    // above, so a row can put the user 20 km from the earthquake or 4000 km away while its
    // distance to Izmir stays the same. Zero counts as a known distance.
    r->setDistanceFromHere(kilometresFromHere < 0 ? TremlaDetails::unknownDistance
                                                  : kilometresFromHere * 1000.0f);
    r->setTsunamiAlert(tsunami ? FeedValue::number(1) : FeedValue::null());
    return r;
}

// All but the places stays at the defaults. The rows that place the user at exactly 1000 km, or
// use M5.2 as strong enough, lean on those defaults and have to follow if they change.
NotificationRules rulesWith(const WatchedPlaceList& places)
{
    NotificationRules rules; // warning M5.0 and 1000 km
    rules.places = places;
    return rules;
}
} // namespace

// The test tables store and fetch their list columns through this metatype. The macro has to stand
// at global scope, outside the unnamed namespace above.
Q_DECLARE_METATYPE(WatchedPlaceList)

class TestWatchedPlaces final : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test, so the settings are switched over before any test writes to
    // UserDefaults::standard().
    void initTestCase() { testsupport::useTemporarySettings(); }
    void cleanup()
    {
        // Runs after each row of a table as well, so the miles of one row don't reach the next.
        // The watched list is not cleared here: a test that reads it first writes a value of its
        // own.
        platform::UserDefaults::standard().removeObjectForKey(keys::TremlaDistanceUnit);
    }

    // The kilometres column is compared only when there is a hit, so the 0.0 in rows without one
    // is a filler.
    void theNearestPlaceThatHoldsTheQuakeCounts_data()
    {
        QTest::addColumn<WatchedPlaceList>("places");
        QTest::addColumn<float>("kilometresFromHere");
        QTest::addColumn<QString>("nearest"); // empty: none
        QTest::addColumn<double>("kilometres");

        const QString here = QStringLiteral("My position");
        const QString family = QStringLiteral("Izmir (Family)");
        QTest::newRow("inside one radius")
            << WatchedPlaceList{myPosition(), izmir(100)} << 4000.0f << family << izmirKm;
        // Each entry fails by its own limit: 60 km against 50, 253 against 200, and here 4000
        // against the default 1000.
        QTest::newRow("outside every radius")
            << WatchedPlaceList{myPosition(), izmir(50), athens(200)} << 4000.0f << QString()
            << 0.0;
        // Athens comes first in the list and holds the earthquake too, so taking the first match
        // would give the wrong name. The distance decides, 60 km against 253.
        QTest::newRow("inside two, the nearer named")
            << WatchedPlaceList{myPosition(), athens(400), izmir(100)} << 4000.0f << family
            << izmirKm;
        QTest::newRow("inside two, the nearer one is here")
            << WatchedPlaceList{myPosition(), izmir(100)} << 20.0f << here << 20.0;
        // The radius is the measured distance itself, so the limit is inclusive. The next row
        // takes 0.001 km off, one metre, and the hit is gone.
        QTest::newRow("on the edge of the radius")
            << WatchedPlaceList{myPosition(), izmir(izmirKm)} << 4000.0f << family << izmirKm;
        QTest::newRow("a metre short of it")
            << WatchedPlaceList{myPosition(), izmir(izmirKm - 0.001)} << 4000.0f << QString()
            << 0.0;
        QTest::newRow("here, at the warning distance")
            << WatchedPlaceList{myPosition()} << 1000.0f << here << 1000.0;
        // Both would hold the earthquake if they were on, at 20 km and 60 km.
        QTest::newRow("none on") << WatchedPlaceList{myPosition(false), izmir(100, false)} << 20.0f
                                 << QString() << 0.0;
        // A place that is off must drop out before the nearest is chosen; otherwise Izmir would
        // win at 60 km and Athens would never be named.
        QTest::newRow("the nearer one off, the farther one on")
            << WatchedPlaceList{myPosition(), izmir(100, false), athens(400)} << 4000.0f
            << QStringLiteral("Athens") << athensKm;
        // An unknown position rules out only My position. Izmir is measured from the earthquake's
        // coordinates and needs no position of the user.
        QTest::newRow("position unknown, a place holds it")
            << WatchedPlaceList{myPosition(), izmir(100)} << -1.0f << family << izmirKm;
        QTest::newRow("position unknown, only here")
            << WatchedPlaceList{myPosition()} << -1.0f << QString() << 0.0;
        // A radius of its own replaces the warning distance in both directions: 1500 km is inside
        // 2000 though beyond 1000, and in the next row 500 km is outside 100 though within 1000.
        QTest::newRow("here with a radius of its own")
            << WatchedPlaceList{myPosition(true, 2000.0)} << 1500.0f << here << 1500.0;
        QTest::newRow("here with a radius smaller than the warning distance")
            << WatchedPlaceList{myPosition(true, 100.0)} << 500.0f << QString() << 0.0;
    }
    void theNearestPlaceThatHoldsTheQuakeCounts()
    {
        QFETCH(WatchedPlaceList, places);
        QFETCH(float, kilometresFromHere);
        QFETCH(QString, nearest);
        QFETCH(double, kilometres);
        // Weak and without a flag: only the distance rule can make it news.
        const TremlaDetailsPtr record = quake(QStringLiteral("q"), 2.0f, kilometresFromHere);
        const NotificationRules rules = rulesWith(places);
        const std::optional<notify::WatchedPlaceHit> hit =
            notify::nearestWatchedPlace(*record, rules);
        // No hit turns into an empty name, which is how the table writes "none".
        QCOMPARE(hit ? hit->place.displayName() : QString(), nearest);
        if (hit) {
            // Distances from here pass through a float in metres, so the rows use values a float
            // holds exactly, such as 20 km as 20000 m. Others could differ from the double
            // expected here.
            QCOMPARE(hit->kilometres, kilometres);
        }
        // At M2.0 and without a tsunami flag the hit alone decides, so all three functions have to
        // agree: a place that holds the earthquake makes it news and also gives it a notification
        // of its own.
        QCOMPARE(notify::NewEarthquakeTracker::isWorthNotifying(*record, rules), hit.has_value());
        QCOMPARE(notify::standsAlone(*record, rules), hit.has_value());
        // The distance rule turned off keeps every place quiet.
        NotificationRules noDistance = rules;
        noDistance.distance = false;
        QVERIFY(!notify::NewEarthquakeTracker::isWorthNotifying(*record, noDistance));
    }

    // Every row is M5.2, above the default M5.0, so a notification appears even where no place
    // holds the earthquake. The summary gives the distance to the watched place in whole units;
    // the body gives the one from here more finely, and leaves that line out when the position is
    // unknown.
    void theNotificationNamesThePlace_data()
    {
        QTest::addColumn<WatchedPlaceList>("places");
        QTest::addColumn<float>("kilometresFromHere");
        QTest::addColumn<QString>("placeText");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("unit");

        const QString karaburun = QStringLiteral("12 km W of Karaburun, Turkey");
        QTest::newRow("near a watched place, position unknown")
            << WatchedPlaceList{myPosition(), izmir(100)} << -1.0f << karaburun
            << QStringLiteral("M5.2 · %1 km from Izmir (Family) · 12 km W of Karaburun, Turkey")
                   .arg(qRound(izmirKm))
            << QStringLiteral("2026-03-01 11:50:00 UTC") << QStringLiteral("km");
        QTest::newRow("near a watched place, far from here")
            << WatchedPlaceList{myPosition(), izmir(100)} << 1234.5f << karaburun
            << QStringLiteral("M5.2 · %1 km from Izmir (Family) · 12 km W of Karaburun, Turkey")
                   .arg(qRound(izmirKm))
            << QStringLiteral("2026-03-01 11:50:00 UTC\n1,234.5 km from here")
            << QStringLiteral("km");
        // Without a place text the separator goes too, so the summary doesn't end in a dangling
        // dot.
        QTest::newRow("a quake without a place")
            << WatchedPlaceList{myPosition(), izmir(100)} << -1.0f << QString()
            << QStringLiteral("M5.2 · %1 km from Izmir (Family)").arg(qRound(izmirKm))
            << QStringLiteral("2026-03-01 11:50:00 UTC") << QStringLiteral("km");
        // Izmir holds the earthquake at 60 km, but My position is nearer at 20 km and wins. It is
        // not named in the summary, as the body already tells the distance from here.
        QTest::newRow("nearer here than the watched place")
            << WatchedPlaceList{myPosition(), izmir(100)} << 20.0f << karaburun
            << QStringLiteral("M5.2 · 12 km W of Karaburun, Turkey")
            << QStringLiteral("2026-03-01 11:50:00 UTC\n20 km from here") << QStringLiteral("km");
        QTest::newRow("near no watched place")
            << WatchedPlaceList{myPosition(), izmir(10)} << 3000.0f << karaburun
            << QStringLiteral("M5.2 · 12 km W of Karaburun, Turkey")
            << QStringLiteral("2026-03-01 11:50:00 UTC\n3,000 km from here")
            << QStringLiteral("km");
        // The kilometres are converted first and rounded afterwards: about 60 km gives 37 mi, and
        // 1234.5 / 1.609344 gives 767.08.
        QTest::newRow("near a watched place, in miles")
            << WatchedPlaceList{myPosition(), izmir(100)} << 1234.5f << karaburun
            << QStringLiteral("M5.2 · %1 mi from Izmir (Family) · 12 km W of Karaburun, Turkey")
                   .arg(qRound(izmirKm / 1.609344))
            << QStringLiteral("2026-03-01 11:50:00 UTC\n767.08 mi from here")
            << QStringLiteral("mi");
    }

    void theNotificationNamesThePlace()
    {
        QFETCH(WatchedPlaceList, places);
        QFETCH(float, kilometresFromHere);
        QFETCH(QString, placeText);
        QFETCH(QString, summary);
        QFETCH(QString, body);
        QFETCH(QString, unit);
        // Has to be set before the notifications are made, since their texts are written in this
        // unit.
        platform::UserDefaults::standard().setValue(unit, keys::TremlaDistanceUnit);
        const std::vector<notify::DesktopNotification> shown = notify::desktopNotificationsFor(
            {quake(QStringLiteral("q"), 5.2f, kilometresFromHere, placeText)}, rulesWith(places));
        // A failed QCOMPARE leaves the function, so front() below is not reached with an empty
        // list.
        QCOMPARE(shown.size(), size_t(1));
        QCOMPARE(shown.front().summary, summary);
        QCOMPARE(shown.front().bodyLines.join(QLatin1Char('\n')), body);
    }

    void aQuakeNearAWatchedPlaceIsNeverFoldedIntoASummary()
    {
        // The user's position is unknown; two of the five are near Izmir, the others far off.
        const NotificationRules rules = rulesWith({myPosition(), izmir(100)});
        // Moves the earthquake to the other side of the world, out of reach of Izmir. With the
        // user's position unknown as well, only its magnitude can make it news.
        auto far = [](const QString& id, float magnitude, const QString& where) {
            TremlaDetailsPtr r = quake(id, magnitude, -1.0f, where);
            r->setLatitude(-30.0);
            r->setLongitude(-72.0);
            return r;
        };
        // The two near Izmir are M2.1 and M3.0, below the M5.0 limit, so they are here only
        // because of the watched place. They are mixed in among the strong ones to show that the
        // order of arrival doesn't pull them into the summary.
        const std::vector<notify::DesktopNotification> shown = notify::desktopNotificationsFor(
            {far("a", 5.6f, "Chile"), quake("b", 2.1f, -1.0f), far("c", 6.0f, "Peru"),
             quake("d", 3.0f, -1.0f, "Urla, Turkey"), far("e", 5.1f, "Japan")},
            rules);
        QStringList summaries;
        for (const notify::DesktopNotification& n : shown) {
            summaries << n.summary;
        }
        const QString km = QString::number(qRound(izmirKm));
        // The two near Izmir keep their own notifications and the other three share one. That one
        // names the strongest of 5.6, 6.0 and 5.1, which is Peru, although it is neither the first
        // nor the last of them.
        QCOMPARE(
            summaries,
            (QStringList{"M2.1 · " + km + " km from Izmir (Family) · 12 km W of Karaburun, Turkey",
                         "M3.0 · " + km + " km from Izmir (Family) · Urla, Turkey",
                         "3 more new earthquakes above M5.0, the strongest M6.0 · Peru"}));
    }

    void theStoredListComesBackAsItWas()
    {
        // A name with umlauts, typographic quotes and an ampersand, and a radius with a fraction:
        // each would show a loss in encoding or rounding on the way through the settings.
        WatchedPlace office = place(QStringLiteral("Büro „Süd“ & Co"), -33.8688, 151.2093, 25.5);
        WatchedPlace dateline = place(QStringLiteral("Fiji"), -17.7, -179.99, 300.0, false);
        // Replaces the id made from the name, so that a generated id makes the round trip too.
        dateline.id = WatchedPlaces::newId();
        const WatchedPlaceList places{myPosition(false, 250.0), office, dateline};
        WatchedPlaces::store(places);
        QCOMPARE(WatchedPlaces::stored(), places);
        // As a program of the next run reads the file.
        platform::UserDefaults::standard().synchronize();
        // Opens the same file by its name. The synchronize() before it has the value written out
        // by then, so this doesn't depend on what the first object still holds in memory.
        platform::UserDefaults again(platform::UserDefaults::standard().fileName());
        QCOMPARE(WatchedPlaces::fromJson(again.valueForKey(keys::TremlaWatchedPlaces).toString()),
                 std::optional<WatchedPlaceList>(places));

        // A list of one stored over a list of three: nothing of the longer one may remain.
        const WatchedPlaceList first{myPosition()};
        WatchedPlaces::store(first);
        QCOMPARE(WatchedPlaces::stored(), first);
        platform::UserDefaults::standard().removeObjectForKey(keys::TremlaWatchedPlaces);
        QCOMPARE(WatchedPlaces::stored(), WatchedPlaces::defaultList());
    }

    void anUnreadableValueGivesMyPositionAlone_data()
    {
        // A QVariant, since some rows hold a number or a list of texts where the settings should
        // have a single text.
        QTest::addColumn<QVariant>("value");
        const QString here = QStringLiteral(R"({"myPosition":true,"on":true})");
        const QString fiji = QStringLiteral(
            R"({"id":"f","name":"Fiji","latitude":-17.7,"longitude":178.0,"radius":100})");
        auto list = [](const QStringList& entries) {
            return QVariant(QLatin1Char('[') + entries.join(QLatin1Char(',')) + QLatin1Char(']'));
        };
        QTest::newRow("not JSON") << QVariant(QStringLiteral("[{"));
        QTest::newRow("an object, not a list") << QVariant(here);
        QTest::newRow("an empty list") << list({});
        QTest::newRow("a number, not a text") << QVariant(42);
        QTest::newRow("a list of texts") << QVariant(QStringList{here, fiji});
        // Together with the next two rows: My position has to be in the list exactly once, and at
        // the front.
        QTest::newRow("no My position") << list({fiji});
        QTest::newRow("My position second") << list({fiji, here});
        QTest::newRow("My position twice") << list({here, here});
        QTest::newRow("an entry that is no object") << list({here, "\"Fiji\""});
        // The copy is needed because replace() changes the string it is called on, and the other
        // rows use fiji as well. If the text to replace is not found, the entry stays good and the
        // row fails, so these calls have to follow any change to the spelling of fiji.
        QTest::newRow("a latitude off the globe")
            << list({here, QString(fiji).replace("-17.7", "91")});
        QTest::newRow("a longitude off the globe")
            << list({here, QString(fiji).replace("178.0", "-180.5")});
        QTest::newRow("a latitude as a text")
            << list({here, QString(fiji).replace("-17.7", "\"-17.7\"")});
        // The comma goes with the field, so the text remains valid JSON and the missing radius is
        // the only damage.
        QTest::newRow("no radius") << list({here, QString(fiji).replace(",\"radius\":100", "")});
        QTest::newRow("a radius of nothing")
            << list({here, QString(fiji).replace("\"radius\":100", "\"radius\":0")});
        QTest::newRow("a negative radius")
            << list({here, QString(fiji).replace("\"radius\":100", "\"radius\":-5")});
        // Half the Earth's circumference is about 20,000 km, so no two points on it are 30,000 km
        // apart.
        QTest::newRow("a radius beyond the far side of the Earth")
            << list({here, QString(fiji).replace("\"radius\":100", "\"radius\":30000")});
        QTest::newRow("no name") << list({here, QString(fiji).replace("\"name\":\"Fiji\",", "")});
        QTest::newRow("an empty id")
            << list({here, QString(fiji).replace("\"id\":\"f\"", "\"id\":\"\"")});
        // Dropping just the repeated entry would leave one good Fiji in the list. The expected
        // result has none, so a single fault discards the whole list; the next row shows the same
        // with a sound Fiji after a damaged My position.
        QTest::newRow("one id twice") << list({here, fiji, fiji});
        QTest::newRow("on as a text") << list({R"({"myPosition":true,"on":"yes"})", fiji});
    }
    void anUnreadableValueGivesMyPositionAlone()
    {
        QFETCH(QVariant, value);
        // Written straight to the key instead of through WatchedPlaces::store(), so the reader
        // meets the damaged value as it stands.
        platform::UserDefaults::standard().setValue(value, keys::TremlaWatchedPlaces);
        QCOMPARE(WatchedPlaces::stored(), WatchedPlaces::defaultList());
        // The fixture itself is readable once the damage is taken out.
        const QString good = QStringLiteral(
            R"([{"myPosition":true,"on":true},{"id":"f","name":"Fiji","latitude":-17.7,"longitude":178.0,"radius":100}])");
        // Fiji has no "on" here and is still accepted: a missing switch is no damage, while one of
        // the wrong kind is.
        QVERIFY(WatchedPlaces::fromJson(good).has_value());
        QCOMPARE(WatchedPlaces::fromJson(good)->size(), 2);
    }

    void theDistanceSourceIsAWatchedPlaceThatStillExists()
    {
        const WatchedPlace fiji = place(QStringLiteral("Fiji"), -17.7, 178.0, 100.0);
        WatchedPlaces::store({myPosition(), fiji});
        QVERIFY(!WatchedPlaces::distanceSource());
        // The choice is kept as an id and looked up in the stored list, so the list with Fiji has
        // to be stored before this.
        WatchedPlaces::setDistanceSource(fiji.id);
        QCOMPARE(WatchedPlaces::distanceSource(), std::optional<WatchedPlace>(fiji));
        // Removed, the place takes the choice with it.
        WatchedPlaces::store({myPosition()});
        QVERIFY(!WatchedPlaces::distanceSource());
        WatchedPlaces::setDistanceSource(QString());
    }
};

// Runs with a QCoreApplication and no windows. The moc file is included below because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestWatchedPlaces)
#include "tst_WatchedPlaces.moc"
