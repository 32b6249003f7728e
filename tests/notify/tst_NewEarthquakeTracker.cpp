// Which earthquakes of a download are announced, and the texts of their notifications.
#include "notify/NewEarthquakeTracker.h"
#include "notify/NotificationTexts.h"
#include "platform/UserDefaults.h"
#include "settings/SettingsKeys.h"

#include "TestEnvironment.h"

#include <QtTest>

using notify::DesktopNotification;
using notify::NewEarthquakeTracker;
using notify::NotificationRules;

namespace {
// 2026-03-01 12:00:00 UTC, in seconds since the reference date.
const double now = 1772366400.0 - platform::Date::referenceDateOffset;
const QString feed = QStringLiteral("http://127.0.0.1/2.5_day.geojson");
constexpr qint64 day = 1;
constexpr qint64 week = 2;

struct Quake
{
    QString id;
    float magnitude = 3.0f;
    double secondsAgo = 600.0;
    float kilometres = 5000.0f; // negative: no position known
    bool tsunami = false;
    QString place = QStringLiteral("somewhere");
    QString alert = {}; // the PAGER level, empty for none
};

TremlaDetailsPtr record(const Quake& quake)
{
    auto r = std::make_shared<TremlaDetails>();
    r->setEventID(quake.id);
    r->setMagnitude(quake.magnitude);
    r->setPlaceDescription(quake.place);
    r->setTime(platform::Date::fromSecondsSince1970(now + platform::Date::referenceDateOffset -
                                                    quake.secondsAgo));
    r->setDistanceFromHere(quake.kilometres < 0 ? TremlaDetails::unknownDistance
                                                : quake.kilometres * 1000.0f);
    r->setTsunamiAlert(quake.tsunami ? FeedValue::number(1) : FeedValue::null());
    r->setAlertColor(quake.alert.isEmpty() ? FeedValue::null() : FeedValue::string(quake.alert));
    return r;
}

std::vector<TremlaDetailsPtr> records(const QList<Quake>& quakes)
{
    std::vector<TremlaDetailsPtr> list;
    for (const Quake& quake : quakes) {
        list.push_back(record(quake));
    }
    return list;
}

QStringList ids(const std::vector<TremlaDetailsPtr>& list)
{
    QStringList out;
    for (const TremlaDetailsPtr& r : list) {
        out << r->eventID();
    }
    return out;
}

} // namespace

Q_DECLARE_METATYPE(Quake)
Q_DECLARE_METATYPE(NotificationRules)

class TestNewEarthquakeTracker final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::useTemporarySettings(); }

    void newEarthquakeIsAnnouncedWhenItCrossesAChosenThreshold_data()
    {
        QTest::addColumn<Quake>("quake");
        QTest::addColumn<qint64>("period");
        QTest::addColumn<NotificationRules>("rules");
        QTest::addColumn<bool>("announced");

        const NotificationRules all; // warning M5.0 and 1000 km, every rule on
        NotificationRules noMagnitude = all;
        noMagnitude.magnitude = false;
        NotificationRules noDistance = all;
        noDistance.distance = false;
        NotificationRules noTsunami = all;
        noTsunami.tsunami = false;
        NotificationRules off = all;
        off.enabled = false;

        QTest::newRow("at the warning magnitude") << Quake{"n", 5.0f} << day << all << true;
        QTest::newRow("just below it") << Quake{"n", 4.99f} << day << all << false;
        QTest::newRow("strong, magnitude rule off")
            << Quake{"n", 7.0f} << day << noMagnitude << false;
        QTest::newRow("within the warning distance")
            << Quake{"n", 2.0f, 600.0, 999.0f} << day << all << true;
        QTest::newRow("at the warning distance")
            << Quake{"n", 2.0f, 600.0, 1000.0f} << day << all << true;
        QTest::newRow("beyond it") << Quake{"n", 2.0f, 600.0, 1001.0f} << day << all << false;
        QTest::newRow("near, distance rule off")
            << Quake{"n", 2.0f, 600.0, 10.0f} << day << noDistance << false;
        QTest::newRow("position unknown") << Quake{"n", 2.0f, 600.0, -1.0f} << day << all << false;
        QTest::newRow("tsunami flag")
            << Quake{"n", 2.0f, 600.0, 5000.0f, true} << day << all << true;
        QTest::newRow("tsunami flag, tsunami rule off")
            << Quake{"n", 2.0f, 600.0, 5000.0f, true} << day << noTsunami << false;
        QTest::newRow("every rule met, switch off")
            << Quake{"n", 7.0f, 600.0, 10.0f, true} << day << off << false;
        NotificationRules fromOrange = all;
        fromOrange.alertLevel = notify::alertRank(QStringLiteral("orange"));
        NotificationRules noAlert = all;
        noAlert.alertLevel = 0;
        QTest::newRow("alert level yellow, the default threshold")
            << Quake{"n", 4.0f, 600.0, 5000.0f, false, "far", "yellow"} << day << all << true;
        QTest::newRow("alert level green, below it")
            << Quake{"n", 4.0f, 600.0, 5000.0f, false, "far", "green"} << day << all << false;
        QTest::newRow("alert level red")
            << Quake{"n", 4.0f, 600.0, 5000.0f, false, "far", "red"} << day << all << true;
        QTest::newRow("yellow, threshold orange")
            << Quake{"n", 4.0f, 600.0, 5000.0f, false, "far", "yellow"} << day << fromOrange
            << false;
        QTest::newRow("orange, threshold orange")
            << Quake{"n", 4.0f, 600.0, 5000.0f, false, "far", "orange"} << day << fromOrange
            << true;
        QTest::newRow("red, threshold none")
            << Quake{"n", 4.0f, 600.0, 5000.0f, false, "far", "red"} << day << noAlert << false;
        QTest::newRow("a level the feed does not define")
            << Quake{"n", 4.0f, 600.0, 5000.0f, false, "far", "purple"} << day << all << false;
        QTest::newRow("strong, just within the day")
            << Quake{"n", 6.0f, 86399.0} << day << all << true;
        QTest::newRow("strong, older than the day")
            << Quake{"n", 6.0f, 86401.0} << day << all << false;
        QTest::newRow("strong, three days old, week feed")
            << Quake{"n", 6.0f, 3 * 86400.0} << week << all << true;
    }
    void newEarthquakeIsAnnouncedWhenItCrossesAChosenThreshold()
    {
        QFETCH(Quake, quake);
        QFETCH(qint64, period);
        QFETCH(NotificationRules, rules);
        QFETCH(bool, announced);
        NewEarthquakeTracker tracker;
        const Quake known{"known", 7.0f};
        QVERIFY(tracker.downloadFinished(records({known}), feed, period, now, rules).empty());
        const std::vector<TremlaDetailsPtr> result =
            tracker.downloadFinished(records({known, quake}), feed, period, now, rules);
        QCOMPARE(ids(result), announced ? QStringList{quake.id} : QStringList{});
    }

    void anIdIsNewOnlyOnceInARun()
    {
        NewEarthquakeTracker tracker;
        const NotificationRules rules;
        NotificationRules off = rules;
        off.enabled = false;
        const Quake a{"a", 6.0f}, b{"b", 6.5f}, c{"c", 5.5f}, d{"d", 5.2f};

        // The first download is the start, not news.
        QVERIFY(tracker.downloadFinished(records({a}), feed, day, now, rules).empty());
        QCOMPARE(ids(tracker.downloadFinished(records({a, b}), feed, day, now, rules)),
                 QStringList{"b"});
        QVERIFY(tracker.downloadFinished(records({a, b}), feed, day, now, rules).empty());
        // b leaves the feed and comes back: known already.
        QVERIFY(tracker.downloadFinished(records({a}), feed, day, now, rules).empty());
        QVERIFY(tracker.downloadFinished(records({a, b}), feed, day, now, rules).empty());
        // Seen while the switch was off counts as seen.
        QVERIFY(tracker.downloadFinished(records({a, b, c}), feed, day, now, off).empty());
        QCOMPARE(ids(tracker.downloadFinished(records({a, b, c, d}), feed, day, now, rules)),
                 QStringList{"d"});
    }

    void anotherFeedAnnouncesNothing()
    {
        // Switching to the week lists a week of earthquakes that are old, not new.
        NewEarthquakeTracker tracker;
        const NotificationRules rules;
        const QString weekFeed = QStringLiteral("http://127.0.0.1/2.5_week.geojson");
        const Quake a{"a", 6.0f}, b{"b", 6.0f, 3 * 86400.0}, c{"c", 6.1f};
        QVERIFY(tracker.downloadFinished(records({a}), feed, day, now, rules).empty());
        QVERIFY(tracker.downloadFinished(records({a, b}), weekFeed, week, now, rules).empty());
        QCOMPARE(ids(tracker.downloadFinished(records({a, b, c}), weekFeed, week, now, rules)),
                 QStringList{"c"});
    }

    void announcedOldestFirst()
    {
        NewEarthquakeTracker tracker;
        const NotificationRules rules;
        QVERIFY(tracker.downloadFinished(records({}), feed, day, now, rules).empty());
        const QList<Quake> quakes{{"mid", 6.0f, 300.0}, {"new", 6.0f, 60.0}, {"old", 6.0f, 900.0}};
        QCOMPARE(ids(tracker.downloadFinished(records(quakes), feed, day, now, rules)),
                 (QStringList{"old", "mid", "new"}));
    }

    void idsOlderThanEveryFeedAreForgotten()
    {
        // A month of a run's ids need not be kept for good: no feed lists them any more.
        NewEarthquakeTracker tracker;
        const NotificationRules rules;
        tracker.downloadFinished(records({{"a", 3.0f}, {"b", 3.0f}}), feed, day, now, rules);
        QCOMPARE(tracker.seenCount(), 2);
        tracker.downloadFinished(records({{"c", 3.0f, -30 * 86400.0}}), feed, day,
                                 now + 30 * 86400.0, rules);
        QCOMPARE(tracker.seenCount(), 3);
        tracker.downloadFinished(records({}), feed, day, now + 32 * 86400.0, rules);
        QCOMPARE(tracker.seenCount(), 1);
    }

    void eachForgettingLeavesTheOldestOfTheRestToForgetNext()
    {
        NewEarthquakeTracker tracker;
        const NotificationRules rules;
        tracker.downloadFinished(records({{"old", 3.0f, 20 * 86400.0}, {"new", 3.0f}}), feed, day,
                                 now, rules);
        tracker.downloadFinished(records({}), feed, day, now + 12 * 86400.0, rules);
        QCOMPARE(tracker.seenCount(), 1);
        tracker.downloadFinished(records({}), feed, day, now + 32 * 86400.0, rules);
        QCOMPARE(tracker.seenCount(), 0);
    }

    void oneNotificationForEachOfUpToThree_data()
    {
        QTest::addColumn<Quake>("quake");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QStringList>("body");
        QTest::addColumn<bool>("critical");

        QTest::newRow("strong, far")
            << Quake{"us1",     6.1f,  600.0,
                     1234.567f, false, QStringLiteral("84 km SSE of Sand Point, Alaska")}
            << QStringLiteral("M6.1 · 84 km SSE of Sand Point, Alaska")
            << QStringList{"2026-03-01 11:50:00 UTC", "1,234.57 km from here"} << false;
        QTest::newRow("tsunami flag, position unknown")
            << Quake{"us2", 7.25f, 3600.0, -1.0f, true, QStringLiteral("off the coast")}
            << QStringLiteral("M7.2 · off the coast")
            << QStringList{"2026-03-01 11:00:00 UTC", "Tsunami flag"} << true;
        QTest::newRow("no place") << Quake{"us3", 5.0f, 0.0, 12.0f, false, QString()}
                                  << QStringLiteral("M5.0")
                                  << QStringList{"2026-03-01 12:00:00 UTC", "12 km from here"}
                                  << false;
    }
    void oneNotificationForEachOfUpToThree()
    {
        QFETCH(Quake, quake);
        QFETCH(QString, summary);
        QFETCH(QStringList, body);
        QFETCH(bool, critical);
        const std::vector<TremlaDetailsPtr> three =
            records({quake, {"x", 5.5f, 60.0}, {"y", 5.6f, 30.0}});
        const std::vector<DesktopNotification> shown =
            notify::desktopNotificationsFor(three, NotificationRules{});
        QCOMPARE(shown.size(), size_t(3));
        QCOMPARE(shown[0].summary, summary);
        QCOMPARE(shown[0].bodyLines, body);
        QCOMPARE(shown[0].critical, critical);
        QCOMPARE(shown[0].eventId, quake.id);
        QCOMPARE(shown[1].eventId, QStringLiteral("x"));
        QCOMPARE(shown[2].eventId, QStringLiteral("y"));
    }

    // A notification's distance is in the unit the windows show.
    void notificationDistanceFollowsTheUnit_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("line");
        QTest::newRow("km") << "km" << "1,234.57 km from here";
        QTest::newRow("mi") << "mi" << "767.12 mi from here";
    }
    void notificationDistanceFollowsTheUnit()
    {
        QFETCH(QString, unit);
        QFETCH(QString, line);
        platform::UserDefaults::standard().setValue(unit, keys::TremlaDistanceUnit);
        const std::vector<DesktopNotification> shown = notify::desktopNotificationsFor(
            records({{"us1", 6.1f, 600.0, 1234.567f, false, QStringLiteral("Sand Point")}}),
            NotificationRules{});
        platform::UserDefaults::standard().removeObjectForKey(keys::TremlaDistanceUnit);
        QCOMPARE(shown.size(), size_t(1));
        QVERIFY2(shown[0].bodyLines.contains(line), qPrintable(shown[0].bodyLines.join('|')));
    }

    void moreThanThreeMakeOneSummary_data()
    {
        QTest::addColumn<QList<Quake>>("quakes");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QStringList>("body");
        QTest::addColumn<bool>("critical");

        const QList<Quake> strong{{"a", 5.3f, 500.0, 9000.0f, false, "Tonga"},
                                  {"b", 6.4f, 400.0, 9000.0f, false, "Fiji"},
                                  {"c", 5.0f, 300.0, 9000.0f, false, "Chile"},
                                  {"d", 5.9f, 200.0, 9000.0f, false, "Peru"},
                                  {"e", 5.9f, 100.0, 9000.0f, false, "Japan"}};
        QTest::newRow("all above the warning magnitude")
            << strong << QStringLiteral("5 new earthquakes above M5.0")
            << QStringList{"M6.4 · Fiji", "M5.9 · Japan", "M5.9 · Peru", "and 2 more"} << false;
        // Announced by a rule other than the magnitude's, far away: the summary's magnitude is
        // the smallest one's.
        QList<Quake> mixed = strong.mid(0, 3);
        mixed << Quake{"n", 2.36f, 100.0, 5000.0f, false, "far"};
        QTest::newRow("one below the warning magnitude")
            << mixed << QStringLiteral("4 new earthquakes above M2.3")
            << QStringList{"M6.4 · Fiji", "M5.3 · Tonga", "M5.0 · Chile", "and 1 more"} << false;
        // 2.3 as a 32-bit float lies just below 2.3: still "above M2.3", not M2.2.
        QList<Quake> exact = strong.mid(0, 3);
        exact << Quake{"n", 2.3f, 100.0, 5000.0f, false, "far"};
        QTest::newRow("the smallest exactly M2.3")
            << exact << QStringLiteral("4 new earthquakes above M2.3")
            << QStringList{"M6.4 · Fiji", "M5.3 · Tonga", "M5.0 · Chile", "and 1 more"} << false;
    }
    void moreThanThreeMakeOneSummary()
    {
        QFETCH(QList<Quake>, quakes);
        QFETCH(QString, summary);
        QFETCH(QStringList, body);
        QFETCH(bool, critical);
        const std::vector<DesktopNotification> shown =
            notify::desktopNotificationsFor(records(quakes), NotificationRules{});
        QCOMPARE(shown.size(), size_t(1));
        QCOMPARE(shown[0].summary, summary);
        QCOMPARE(shown[0].bodyLines, body);
        QCOMPARE(shown[0].critical, critical);
        QVERIFY(shown[0].eventId.isEmpty());
    }

    // Many at once: each with a tsunami flag or within the warning distance on its own, the
    // rest in one summary that says it covers the rest. Each notification is "summary" plus
    // "!" when critical.
    void aSummaryNeverHidesAQuakeThatMatters_data()
    {
        QTest::addColumn<QList<Quake>>("quakes");
        QTest::addColumn<QStringList>("notifications");

        const QList<Quake> far{{"a", 5.3f, 500.0, 9000.0f, false, "Tonga"},
                               {"b", 6.4f, 400.0, 9000.0f, false, "Fiji"},
                               {"c", 5.0f, 300.0, 9000.0f, false, "Chile"}};
        const Quake tsunami{"t", 6.1f, 250.0, 4460.0f, true, "Aleutian Islands"};
        const Quake near{"n", 5.1f, 200.0, 446.0f, false, "Kenai Peninsula"};
        const Quake nearTsunami{"nt", 5.6f, 150.0, 120.0f, true, "Cook Inlet"};
        const Quake fourth{"d", 5.9f, 100.0, 9000.0f, false, "Peru"};

        QTest::newRow("neither") << (far + QList<Quake>{fourth})
                                 << QStringList{"4 new earthquakes above M5.0"};
        QTest::newRow("tsunami") << (far + QList<Quake>{tsunami})
                                 << QStringList{"M6.1 · Aleutian Islands!",
                                                "3 more new earthquakes above M5.0, the "
                                                "strongest M6.4 · Fiji"};
        QTest::newRow("near") << (far + QList<Quake>{near, fourth})
                              << QStringList{"M5.1 · Kenai Peninsula",
                                             "4 more new earthquakes above M5.0, the strongest "
                                             "M6.4 · Fiji"};
        QTest::newRow("both, in two quakes")
            << (far + QList<Quake>{tsunami, near})
            << QStringList{"M6.1 · Aleutian Islands!", "M5.1 · Kenai Peninsula",
                           "3 more new earthquakes above M5.0, the strongest M6.4 · Fiji"};
        QTest::newRow("both, in one quake")
            << (far + QList<Quake>{nearTsunami})
            << QStringList{"M5.6 · Cook Inlet!",
                           "3 more new earthquakes above M5.0, the strongest M6.4 · Fiji"};
        QTest::newRow("one left besides them: no summary of one")
            << (far.mid(0, 1) + QList<Quake>{tsunami, near, nearTsunami})
            << QStringList{"M5.3 · Tonga", "M6.1 · Aleutian Islands!", "M5.1 · Kenai Peninsula",
                           "M5.6 · Cook Inlet!"};
        QTest::newRow("every one stands alone")
            << QList<Quake>{tsunami, near, nearTsunami, {"n2", 2.0f, 50.0, 10.0f}}
            << QStringList{"M6.1 · Aleutian Islands!", "M5.1 · Kenai Peninsula",
                           "M5.6 · Cook Inlet!", "M2.0 · somewhere"};
        QTest::newRow("fewer than four: one each, as ever")
            << (far.mid(0, 2) + QList<Quake>{tsunami})
            << QStringList{"M5.3 · Tonga", "M6.4 · Fiji", "M6.1 · Aleutian Islands!"};
    }
    void aSummaryNeverHidesAQuakeThatMatters()
    {
        QFETCH(QList<Quake>, quakes);
        QFETCH(QStringList, notifications);
        const NotificationRules rules; // M5.0 and 1,000 km
        QStringList shown;
        for (const DesktopNotification& n :
             notify::desktopNotificationsFor(records(quakes), rules)) {
            shown << n.summary + (n.critical ? QStringLiteral("!") : QString());
            // A single one names its earthquake, a summary none.
            QCOMPARE(n.eventId.isEmpty(), n.summary.contains(QStringLiteral("earthquakes")));
        }
        QCOMPARE(shown, notifications);
    }

    // What a summary of the rest says, and what each that stands alone says of itself.
    void theRestAndTheOnesThatStandAlone()
    {
        const QList<Quake> quakes{{"a", 5.3f, 500.0, 9000.0f, false, "Tonga"},
                                  {"t", 6.1f, 400.0, 446.0f, true, "Aleutian Islands"},
                                  {"b", 5.6f, 300.0, 9000.0f, false, "Chile"},
                                  {"c", 5.0f, 200.0, 9000.0f, false, "Peru"},
                                  {"d", 5.2f, 100.0, 9000.0f, false, "Fiji"},
                                  {"e", 5.1f, 50.0, 9000.0f, false, "Japan"}};
        const std::vector<DesktopNotification> shown =
            notify::desktopNotificationsFor(records(quakes), NotificationRules{});
        QCOMPARE(shown.size(), size_t(2));
        QCOMPARE(shown[0].eventId, QStringLiteral("t"));
        QCOMPARE(shown[0].bodyLines,
                 (QStringList{"2026-03-01 11:53:20 UTC", "446 km from here", "Tsunami flag"}));
        QVERIFY(shown[0].critical);
        QCOMPARE(shown[1].summary,
                 QStringLiteral("5 more new earthquakes above M5.0, the strongest M5.6 · Chile"));
        QCOMPARE(shown[1].bodyLines,
                 (QStringList{"M5.6 · Chile", "M5.3 · Tonga", "M5.2 · Fiji", "and 2 more"}));
        QVERIFY(!shown[1].critical);
    }

    // Downloads of one earthquake, revised from one to the next: each step is "mag [alert]
    // [tsunami]"; the notifications of each download after the first, "-" for none.
    void aRevisionThatMakesNewsIsAnnouncedOnce_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("told");
        QTest::newRow("magnitude up across the warning")
            << QStringList{"4.8", "6.2"}
            << QStringList{"Revised: M6.2, was M4.8 · 84 km SSE of Sand Point"};
        QTest::newRow("up again, and across again after a fall: told once")
            << QStringList{"4.8", "5.2", "5.6", "4.9", "5.1"}
            << QStringList{"Revised: M5.2, was M4.8 · 84 km SSE of Sand Point", "-", "-", "-"};
        QTest::newRow("magnitude down") << QStringList{"6.2", "4.8"} << QStringList{"-"};
        QTest::newRow("up, but below the warning") << QStringList{"3.1", "4.9"} << QStringList{"-"};
        QTest::newRow("unchanged within rounding")
            << QStringList{"4.81", "4.84"} << QStringList{"-"};
        QTest::newRow("alert level up to the threshold")
            << QStringList{"4.5 green", "4.5 yellow"}
            << QStringList{"Revised: alert level yellow, was green · 84 km SSE of Sand Point"};
        QTest::newRow("an alert level arrives above it")
            << QStringList{"4.5", "4.5 orange"}
            << QStringList{"Revised: alert level orange · 84 km SSE of Sand Point"};
        QTest::newRow("alert level up, still below the threshold")
            << QStringList{"4.5", "4.5 green"} << QStringList{"-"};
        QTest::newRow("alert level down, and up to where it was")
            << QStringList{"4.5 orange", "4.5 yellow", "4.5 orange"} << QStringList{"-", "-"};
        QTest::newRow("alert level up, then higher")
            << QStringList{"4.5", "4.5 yellow", "4.5 red"}
            << QStringList{"Revised: alert level yellow · 84 km SSE of Sand Point",
                           "Revised: alert level red, was yellow · 84 km SSE of Sand Point"};
        QTest::newRow("tsunami flag set")
            << QStringList{"4.5", "4.5 tsunami"}
            << QStringList{"Revised: tsunami flag set · 84 km SSE of Sand Point!"};
        QTest::newRow("tsunami flag cleared, and set again")
            << QStringList{"4.5 tsunami", "4.5", "4.5 tsunami"} << QStringList{"-", "-"};
        QTest::newRow("everything at once")
            << QStringList{"4.8", "6.2 orange tsunami"}
            << QStringList{"Revised: M6.2, was M4.8, alert level orange, tsunami flag set · 84 "
                           "km SSE of Sand Point!"};
        QTest::newRow("leaves the feed revised, and comes back")
            << QStringList{"4.8", "", "6.2"}
            << QStringList{"-", "Revised: M6.2, was M4.8 · 84 km SSE of Sand Point"};
    }
    void aRevisionThatMakesNewsIsAnnouncedOnce()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, told);
        NewEarthquakeTracker tracker;
        const NotificationRules rules; // M5.0, 1,000 km, alert level yellow
        const Quake other{"other", 3.0f};
        QStringList shown;
        for (qsizetype i = 0; i < steps.size(); ++i) {
            QList<Quake> quakes{other};
            if (!steps[i].isEmpty()) {
                const QStringList parts = steps[i].split(QLatin1Char(' '));
                Quake q{"us7000abcd", parts[0].toFloat(),
                        600.0,        5000.0f,
                        false,        QStringLiteral("84 km SSE of Sand Point")};
                for (const QString& part : parts.mid(1)) {
                    if (part == QLatin1String("tsunami")) {
                        q.tsunami = true;
                    } else {
                        q.alert = part;
                    }
                }
                quakes << q;
            }
            const bool first = i == 0;
            QCOMPARE(tracker.downloadFinished(records(quakes), feed, day, now, rules).size(),
                     size_t(0));
            if (first) {
                QVERIFY(tracker.revisions().empty());
                continue;
            }
            QStringList thisOne;
            for (const notify::RevisedEarthquake& revised : tracker.revisions()) {
                const DesktopNotification n = notify::revisionNotification(revised, rules);
                QCOMPARE(n.eventId, QStringLiteral("us7000abcd"));
                thisOne << n.summary + (n.critical ? QStringLiteral("!") : QString());
            }
            shown << (thisOne.isEmpty() ? QStringLiteral("-") : thisOne.join(QLatin1Char('|')));
        }
        QCOMPARE(shown, told);
    }

    // Revisions keep the rules in force: the switch, the chosen thresholds, the feed.
    void aRevisionKeepsTheRules()
    {
        NotificationRules off;
        off.enabled = false;
        NotificationRules noMagnitude;
        noMagnitude.magnitude = false;
        const NotificationRules rules;
        const QString weekFeed = QStringLiteral("http://127.0.0.1/2.5_week.geojson");
        for (const auto& [rulesThen, feedThen] :
             {std::pair{off, feed}, std::pair{noMagnitude, feed}, std::pair{rules, weekFeed}}) {
            NewEarthquakeTracker tracker;
            tracker.downloadFinished(records({{"a", 4.8f}}), feed, day, now, rules);
            tracker.downloadFinished(records({{"a", 6.2f}}), feedThen, day, now, rulesThen);
            QVERIFY(tracker.revisions().empty());
            // Crossed while it was not told: no news later either.
            tracker.downloadFinished(records({{"a", 6.3f}}), feedThen, day, now, rules);
            QVERIFY(tracker.revisions().empty());
        }
    }
};

QTEST_GUILESS_MAIN(TestNewEarthquakeTracker)
#include "tst_NewEarthquakeTracker.moc"
