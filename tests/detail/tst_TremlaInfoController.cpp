/*
 * Checks the detail window's controller on its own, without the application or a server: records
 * are built in memory or parsed from a one-record feed, handed to the controller, and the labels,
 * pictures, opened addresses and map are read back. The usual path is show(), which sets the
 * record and posts the selection notification; the window then redraws from that record and the
 * current settings. Setting a record does not redraw by itself, whereas the notification, an
 * activation of the window or a call of setWindowContent() does. Settings a test needs are
 * therefore stored before the redraw that should use them. Functions ending in _data supply the
 * rows for the test of the same name.
 */
#include "detail/FeedDetailRows.h"
#include "detail/TremlaInfoController.h"
#include "feed/FeedParser.h"
#include "settings/DisplaySettings.h"
#include "map/MapView.h"
#include "map/TremlaMapController.h"
#include "platform/UserDefaults.h"
#include "preferences/PreferencesController.h"

#include "RecordingPlatform.h"
#include "TestEnvironment.h"

#include <QLabel>
#include <QPushButton>
#include <QTimeZone>
#include <QtTest>

using platform::UserDefaults;

// QTest::addColumn() and QFETCH() pass a column's values through Qt's meta-type system, so the two
// types used as columns below are declared to it.
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(FeedValue)

namespace {
// The fields are taken as UTC, so the result does not depend on the computer's time zone:
// 2024-01-05 15:04:05 gives 1704467045.
double secondsSince1970(int year, int month, int day, int hour, int minute, int second)
{
    return static_cast<double>(
        QDateTime(QDate(year, month, day), QTime(hour, minute, second), QTimeZone::utc())
            .toSecsSinceEpoch());
}

// A record with every field the window shows.
TremlaDetailsPtr makeRecord()
{
    // A new object on each call, so a test may change its record without touching one that is
    // already shown. With the default settings the values bring up all three pictures: magnitude
    // 5.4 is over the limit of 5.0, 954.891 km is within 1,000 km, and the tsunami value is the
    // number 1.
    auto record = std::make_shared<TremlaDetails>();
    record->setEventID(QStringLiteral("us6000rk5r"));
    record->setMagnitude(5.4f);
    record->setPlaceDescription(QStringLiteral("off the coast of Oregon"));
    record->setGpsPosition(QStringLiteral("44° 29' 33\" N, 129° 32' 14\" W"));
    record->setDepth(10.0f);
    record->setTime(platform::Date::fromSecondsSince1970(secondsSince1970(2024, 1, 5, 15, 4, 5)));
    record->setTimeUpdated(
        platform::Date::fromSecondsSince1970(secondsSince1970(2024, 1, 6, 1, 2, 3)));
    // The offset is in minutes, so -480 is eight hours behind UTC. It decides the local time only
    // when the record is also marked as having an offset, as the tests of the two kinds of local
    // time do explicitly.
    record->setTimeZoneOffset(-480);
    record->setQuakeInfoURL(
        QStringLiteral("https://earthquake.usgs.gov/earthquakes/eventpage/us6000rk5r"));
    record->setTsunamiAlert(FeedValue::number(1));
    record->setLatitude(44.4927);
    record->setLongitude(-129.5374);
    // In metres; the window turns 954891 into "954.89 km".
    record->setDistanceFromHere(954891.0f);
    return record;
}

// The one record of a document whose properties hold these members besides mag and time.
TremlaDetailsPtr recordWith(const QByteArray& members)
{
    // The members are pasted in as raw JSON after "time". The comma comes with them, because an
    // empty argument would otherwise leave a trailing comma, which JSON does not allow.
    const QByteArray feed =
        "{\"type\":\"FeatureCollection\",\"features\":[{\"type\":\"Feature\",\"id\":\"a\","
        "\"properties\":{\"mag\":6.1,\"time\":1700000000000" +
        (members.isEmpty() ? QByteArray() : "," + members) +
        "},\"geometry\":{\"type\":\"Point\",\"coordinates\":[139.6917,35.6895,10]}}]}";
    ParseResult parsed = parseFeed(feed, false, 0.0f, std::nullopt);
    // Null unless the parser gave exactly one record. The controller accepts null as "no record",
    // so a test that must tell the two apart checks the result before showing it.
    return parsed.records.size() == 1 ? parsed.records.front() : nullptr;
}

// A label without a picture returns a null pixmap, so this is how the tests read whether a warning
// is displayed.
bool hasImage(const QLabel* view)
{
    return !view->pixmap().isNull();
}

// Texts as the long styles write them in English: ICU puts a narrow no-break space before
// AM and PM.
QString longText(const char* date, const char* time, const char* meridiem, const char* zone)
{
    // The arguments are filled in together: "January 5, 2024", "3:04:05", "PM" and "GMT" give
    // "January 5, 2024 at 3:04:05 PM GMT". The escape U+202F keeps the unusual space visible in
    // the source; an ordinary space there would make the comparisons fail.
    return QStringLiteral("%1 at %2\u202F%3 %4")
        .arg(QLatin1String(date), QLatin1String(time), QLatin1String(meridiem),
             QLatin1String(zone));
}
} // namespace

// QtTest calls init() and cleanup() around each data row as well as each plain test, so a row
// starts with a newly built controller that has no record and no map.
class TestTremlaInfoController final : public QObject
{
    Q_OBJECT

    std::unique_ptr<TremlaInfoController> m_controller;

    // The record shown as after a selection change.
    void show(TremlaDetailsPtr record)
    {
        // The record must be in place before the post, since the redraw reads it from the
        // controller; the other way round the window would draw the previous one. The observers
        // run inside post(), so the labels can be read as soon as show() returns.
        m_controller->setShakeDetails(std::move(record));
        platform::NotificationCenter::defaultCenter().post(notifications::ZKVselectionChanged);
    }

    // Taken from the window's own palette rather than from fixed colours, so the checks hold under
    // whatever style and theme the tests run with.
    QColor textColor(QPalette::ColorGroup group) const
    {
        return m_controller->window()->palette().color(group, QPalette::WindowText);
    }

    // The ten text labels that noRecordBlanksEverything() goes through. A new text label in the
    // window belongs here too; the rows of FeedDetailRows are not included and are checked for
    // blankness in their own test.
    QList<QLabel*> textFields() const
    {
        const TremlaInfoController& c = *m_controller;
        return {c.eventID(),     c.magnitude(),       c.placeDescription(), c.coordinates(),
                c.depth(),       c.timeUTC(),         c.timeLocal(),        c.timeUpdated(),
                c.tsunamiInfo(), c.distanceFromHere()};
    }

private slots:
    void init()
    {
        // The settings are chosen and the defaults registered before the controller is built, so
        // that what it reads of them comes from this set-up. Rows that store nothing depend on
        // these defaults.
        testsupport::useTemporarySettings();
        PreferencesController::registerDefaults();
        m_controller = std::make_unique<TremlaInfoController>();
    }

    void cleanup() { m_controller.reset(); }

    // The rows of what else the feed says: a value where the feed gives one of the right
    // kind, blank for a missing key, a null or a string where a number belongs.
    void feedRowsShowWhatTheFeedSays_data()
    {
        // "members" is the JSON put into the record's properties, "row" a key of the hash in the
        // test, and "text" what that row must show.
        QTest::addColumn<QByteArray>("members");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("text");
        QTest::newRow("magnitude type") << QByteArray("\"magType\":\"mww\"") << "magnitudeType"
                                        << "mww";
        QTest::newRow("magnitude type missing") << QByteArray() << "magnitudeType" << "";
        QTest::newRow("reviewed") << QByteArray("\"status\":\"reviewed\"") << "status"
                                  << "reviewed";
        QTest::newRow("quarry blast") << QByteArray("\"type\":\"quarry blast\"") << "eventType"
                                      << "quarry blast";
        QTest::newRow("felt reports") << QByteArray("\"felt\":1318") << "felt" << "1318";
        QTest::newRow("felt null") << QByteArray("\"felt\":null") << "felt" << "";
        QTest::newRow("felt as a string") << QByteArray("\"felt\":\"12\"") << "felt" << "";
        // The numeral comes from the rounded value and the feed's own figure follows in brackets:
        // 7.9 rounds to 8, VIII, and 8.806 to 9, IX.
        QTest::newRow("both intensities") << QByteArray("\"cdi\":7.9,\"mmi\":8.806")
                                          << "intensities" << "CDI VIII (7.9), MMI IX (8.806)";
        // An integer is written without decimals, and the null beside it leaves neither a label
        // nor a stray comma.
        QTest::newRow("CDI alone, an integer") << QByteArray("\"cdi\":3,\"mmi\":null")
                                               << "intensities" << "CDI III (3)";
        // 0.2 rounds to 0, which has no Roman numeral, so the figure stands alone without
        // brackets.
        QTest::newRow("MMI below I") << QByteArray("\"mmi\":0.2") << "intensities" << "MMI 0.2";
        QTest::newRow("no intensity") << QByteArray("\"cdi\":null") << "intensities" << "";
        QTest::newRow("alert level") << QByteArray("\"alert\":\"yellow\"") << "alertLevel"
                                     << "yellow";
        QTest::newRow("alert null") << QByteArray("\"alert\":null") << "alertLevel" << "";
    }
    void feedRowsShowWhatTheFeedSays()
    {
        QFETCH(QByteArray, members);
        QFETCH(QString, row);
        QFETCH(QString, text);
        const TremlaDetailsPtr record = recordWith(members);
        QVERIFY(record);
        show(record);
        const FeedDetailRows* rows = m_controller->feedRows();
        // Maps the names used in the data rows to the labels. A name missing here would give a
        // null pointer from value() below, so a new kind of row needs an entry in both places.
        const QHash<QString, QLabel*> labels{
            {"magnitudeType", rows->magnitudeType()}, {"status", rows->status()},
            {"eventType", rows->eventType()},         {"felt", rows->felt()},
            {"intensities", rows->intensities()},     {"alertLevel", rows->alertLevel()}};
        QCOMPARE(labels.value(row)->text(), text);
        // No record blanks them again.
        show(nullptr);
        QCOMPARE(labels.value(row)->text(), QString());
    }

    void intensitiesInRomanNumerals_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("roman");
        // The value is rounded to the nearest whole number before it is looked up: 7.9 becomes 8
        // and 4.4 becomes 4.
        QTest::newRow("7.9") << 7.9 << "VIII";
        QTest::newRow("8.806") << 8.806 << "IX";
        QTest::newRow("4.4") << 4.4 << "IV";
        QTest::newRow("1") << 1.0 << "I";
        // The edges of the scale lie at the rounding, not at the numbers 1 and 12: 12.4 still
        // rounds to 12, while 12.6 rounds to 13 and 0.4 to 0, and both of those give an empty
        // text.
        QTest::newRow("12.4") << 12.4 << "XII";
        QTest::newRow("below I") << 0.4 << "";
        QTest::newRow("beyond XII") << 12.6 << "";
        // NaN compares false with every limit and has no defined conversion to an integer, so it
        // needs a row of its own; the result is empty.
        QTest::newRow("NaN") << std::nan("") << "";
    }
    void intensitiesInRomanNumerals()
    {
        QFETCH(double, value);
        QTEST(FeedDetailRows::romanIntensity(value), "roman");
    }

    // The feed's flag is no warning: a flagged earthquake leads to those who give them.
    void tsunamiFlagLeadsToTsunamiGov()
    {
        // From here on the addresses that the controller opens are collected in "opened" instead
        // of reaching a browser.
        auto& workspace = testsupport::RecordingWorkspace::install();
        m_controller->window()->show();
        QLabel* link = m_controller->feedRows()->tsunamiLink();
        show(recordWith("\"tsunami\":0"));
        // isHidden() tells whether the label itself was hidden, while isVisible() would also
        // depend on the windows around it.
        QVERIFY(link->isHidden());
        show(recordWith("\"tsunami\":1"));
        QVERIFY(!link->isHidden());
        QVERIFY(link->text().contains(QStringLiteral("Check tsunami.gov for warnings")));
        // Emitting the signal by hand stands in for a click on the link, whose position within the
        // text the test would otherwise have to find.
        emit link->linkActivated(FeedDetailRows::tsunamiWarningsAddress);
        QCOMPARE(workspace.opened, QList<QUrl>{QUrl(QStringLiteral("https://www.tsunami.gov/"))});
        // The text "1" is not the number 1. Coming after a flagged record, this also shows that
        // the link is taken away again.
        show(recordWith("\"tsunami\":\"1\""));
        QVERIFY(link->isHidden());
    }

    // In miles, the window's distances are miles; the warning still compares kilometres.
    void distancesFollowTheUnit_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("distance");
        QTest::addColumn<QString>("depth");
        // The same record in both units: 954.891 km divided by 1.609344 is 593.34 miles, and a
        // depth of 10 km is 6.21 miles. Both are rounded to two decimals at most.
        QTest::newRow("km") << "km" << "954.89 km" << "10 km";
        QTest::newRow("mi") << "mi" << "593.34 mi" << "6.21 mi";
    }
    void distancesFollowTheUnit()
    {
        QFETCH(QString, unit);
        // The unit is stored before show(), because the texts are made during the redraw.
        UserDefaults::standard().setValue(unit, keys::TremlaDistanceUnit);
        UserDefaults::standard().setInteger(1000, keys::ZKVprefDistanceWarning);
        show(makeRecord());
        QTEST(m_controller->distanceFromHere()->text(), "distance");
        QTEST(m_controller->depth()->text(), "depth");
        QVERIFY(hasImage(m_controller->distanceWarningImage()));
    }

    void showsEveryFieldOfTheRecord()
    {
        show(makeRecord());
        QCOMPARE(m_controller->eventID()->text(), QStringLiteral("us6000rk5r"));
        QCOMPARE(m_controller->magnitude()->text(), QStringLiteral("M5.4"));
        QCOMPARE(m_controller->placeDescription()->text(),
                 QStringLiteral("off the coast of Oregon"));
        QCOMPARE(m_controller->coordinates()->text(),
                 QStringLiteral("44° 29' 33\" N, 129° 32' 14\" W"));
        QCOMPARE(m_controller->depth()->text(), QStringLiteral("10 km"));
        QCOMPARE(m_controller->distanceFromHere()->text(), QStringLiteral("954.89 km"));
        QCOMPARE(m_controller->tsunamiInfo()->text(), QStringLiteral("Tsunami Alert"));
        QVERIFY(hasImage(m_controller->tsunamiImage()));
        QVERIFY(hasImage(m_controller->shakeImage()));
        QVERIFY(hasImage(m_controller->distanceWarningImage()));
    }

    void setShakeDetailsAloneChangesNothingOnScreen()
    {
        m_controller->setShakeDetails(makeRecord());
        // The controller already holds the record here while the labels are still blank; the post
        // alone brings it to the screen.
        QCOMPARE(m_controller->eventID()->text(), QString());
        QCOMPARE(m_controller->shake()->eventID(), QStringLiteral("us6000rk5r"));
        platform::NotificationCenter::defaultCenter().post(notifications::ZKVselectionChanged);
        QCOMPARE(m_controller->eventID()->text(), QStringLiteral("us6000rk5r"));
    }

    void magnitudeWarning_data()
    {
        QTest::addColumn<QVariant>("stored"); // invalid: nothing stored
        QTest::addColumn<float>("magnitude");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("warning");
        // The limit is inclusive: a magnitude equal to it warns. These first rows also pin the
        // registered default to 5.0.
        QTest::newRow("default, equal") << QVariant() << 5.0f << "M5.0" << true;
        // As a float, 4.95 is slightly less than 4.95, so it is written as 4.9. The text thus
        // agrees with the missing warning, where a rounding up to M5.0 would seem to contradict
        // it.
        QTest::newRow("default, 0.05 below") << QVariant() << 4.95f << "M4.9" << false;
        QTest::newRow("default, above") << QVariant() << 7.6f << "M7.6" << true;
        QTest::newRow("6.5, equal") << QVariant(6.5f) << 6.5f << "M6.5" << true;
        QTest::newRow("6.5, 0.05 below") << QVariant(6.5f) << 6.45f << "M6.4" << false;
        // A text that is no number must lead back to 5.0. Taken as 0 it would warn at 5.0 as well;
        // the next row, where 4.95 does not warn, tells the two cases apart.
        QTest::newRow("garbage stored: default")
            << QVariant(QStringLiteral("strong")) << 5.0f << "M5.0" << true;
        QTest::newRow("garbage stored, below default")
            << QVariant(QStringLiteral("strong")) << 4.95f << "M4.9" << false;
        QTest::newRow("negative magnitude") << QVariant() << -0.4f << "M-0.4" << false;
        // One decimal as printf writes it: an exact tie goes to the even neighbour.
        QTest::newRow("exact tie 2.25") << QVariant() << 2.25f << "M2.2" << false;
        QTest::newRow("4.35 below its tie") << QVariant() << 4.35f << "M4.3" << false;
        QTest::newRow("0.05 above its tie") << QVariant() << 0.05f << "M0.1" << false;
    }
    void magnitudeWarning()
    {
        QFETCH(QVariant, stored);
        QFETCH(float, magnitude);
        QFETCH(QString, text);
        QFETCH(bool, warning);
        // An invalid QVariant means that the key is left alone, so that the registered default
        // applies. Storing the invalid value would test something else.
        if (stored.isValid()) {
            UserDefaults::standard().setValue(stored, keys::ZKVprefMagnitudeWarningValue);
        }
        auto record = makeRecord();
        record->setMagnitude(magnitude);
        show(record);
        QCOMPARE(m_controller->magnitude()->text(), text);
        QCOMPARE(hasImage(m_controller->shakeImage()), warning);
    }

    void distanceWarning_data()
    {
        QTest::addColumn<QVariant>("stored"); // invalid: nothing stored
        QTest::addColumn<float>("metres");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("warning");
        // Metres go in and kilometres come out, with a comma between thousands. The limit is
        // inclusive here too, but it works the other way from the magnitude: a distance up to the
        // limit warns, and one beyond it does not.
        QTest::newRow("default, equal") << QVariant() << 1000000.0f << "1,000 km" << true;
        QTest::newRow("default, 1 km more") << QVariant() << 1001000.0f << "1,001 km" << false;
        // Zero is a real distance, the epicentre being right here, so it warns and must not be
        // mistaken for an unknown one.
        QTest::newRow("0 metres") << QVariant() << 0.0f << "0 km" << true;
        QTest::newRow("850 metres") << QVariant() << 850.0f << "0.85 km" << true;
        // 1234567 metres are 1234.567 km, rounded to two decimals.
        QTest::newRow("far") << QVariant() << 1234567.0f << "1,234.57 km" << false;
        QTest::newRow("250, equal") << QVariant(qint64(250)) << 250000.0f << "250 km" << true;
        QTest::newRow("250, 1 km more") << QVariant(qint64(250)) << 251000.0f << "251 km" << false;
        // Taken as 0 km, the text would suppress the warning at 1,000 km; this row and the next
        // together fix the limit at the default.
        QTest::newRow("garbage stored: default")
            << QVariant(QStringLiteral("near")) << 1000000.0f << "1,000 km" << true;
        QTest::newRow("garbage stored, beyond default")
            << QVariant(QStringLiteral("near")) << 1001000.0f << "1,001 km" << false;
    }
    void distanceWarning()
    {
        QFETCH(QVariant, stored);
        QFETCH(float, metres);
        QFETCH(QString, text);
        QFETCH(bool, warning);
        if (stored.isValid()) {
            UserDefaults::standard().setValue(stored, keys::ZKVprefDistanceWarning);
        }
        auto record = makeRecord();
        record->setDistanceFromHere(metres);
        show(record);
        QCOMPARE(m_controller->distanceFromHere()->text(), text);
        QCOMPARE(hasImage(m_controller->distanceWarningImage()), warning);
        // A known distance is written in the ordinary text colour, whether it warns or not; grey
        // is kept for the unknown one.
        QCOMPARE(m_controller->distanceFromHere()->palette().color(QPalette::WindowText),
                 textColor(QPalette::Active));
    }

    void unknownDistanceIsGreyUntilARealDistanceComes()
    {
        // Without this difference in the palette the colour checks below would prove nothing.
        QVERIFY(textColor(QPalette::Disabled) != textColor(QPalette::Active));
        // Even a warning distance that covers the whole earth does not warn without one.
        UserDefaults::standard().setInteger(40000, keys::ZKVprefDistanceWarning);
        auto unknown = makeRecord();
        // A special value of the distance field stands for "not known". It has to be recognised
        // before the distance is formatted or compared with the limit.
        unknown->setDistanceFromHere(TremlaDetails::unknownDistance);
        show(unknown);
        QCOMPARE(m_controller->distanceFromHere()->text(),
                 QStringLiteral("Current Location Unknown"));
        QCOMPARE(m_controller->distanceFromHere()->palette().color(QPalette::WindowText),
                 textColor(QPalette::Disabled));
        QVERIFY(!hasImage(m_controller->distanceWarningImage()));

        // A real distance must undo all three effects of the unknown one: the text, the grey
        // colour and the missing picture.
        show(makeRecord());
        QCOMPARE(m_controller->distanceFromHere()->text(), QStringLiteral("954.89 km"));
        QCOMPARE(m_controller->distanceFromHere()->palette().color(QPalette::WindowText),
                 textColor(QPalette::Active));
        QVERIFY(hasImage(m_controller->distanceWarningImage()));
    }

    void depth_data()
    {
        QTest::addColumn<float>("depth");
        QTest::addColumn<QString>("text");
        // At most two decimals, with trailing zeros dropped and thousands grouped: 10 stays "10
        // km", and 1234.567 becomes "1,234.57 km".
        QTest::newRow("10") << 10.0f << "10 km";
        QTest::newRow("10.5") << 10.5f << "10.5 km";
        QTest::newRow("1234.567") << 1234.567f << "1,234.57 km";
        QTest::newRow("0") << 0.0f << "0 km";
        // A negative depth is a valid value and keeps its sign; it is neither blanked nor cut to
        // 0.
        QTest::newRow("negative") << -1.25f << "-1.25 km";
        // 7.1 has no exact float, yet the nearest one rounds to 7.10 at two decimals, and the zero
        // is then dropped.
        QTest::newRow("trailing zero dropped") << 7.1f << "7.1 km";
    }
    void depth()
    {
        QFETCH(float, depth);
        QFETCH(QString, text);
        auto record = makeRecord();
        record->setDepth(depth);
        show(record);
        QCOMPARE(m_controller->depth()->text(), text);
    }

    // Runs under more than one TZ (see CMakeLists.txt): the texts must not follow the computer.
    void timesInUtcAndInTheFeedsOffset_data()
    {
        QTest::addColumn<double>("time");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("utc");
        QTest::addColumn<QString>("local");
        const double afternoon = secondsSince1970(2024, 1, 5, 15, 4, 5);
        const double early = secondsSince1970(2024, 1, 5, 3, 0, 0);
        const QString afternoonUtc = longText("January 5, 2024", "3:04:05", "PM", "GMT");
        // Offsets are in minutes: 15:04:05 UTC less 480 minutes is 7:04:05 in the morning, named
        // GMT-8.
        QTest::newRow("eight hours behind")
            << afternoon << -480 << afternoonUtc
            << longText("January 5, 2024", "7:04:05", "AM", "GMT-8");
        // 3:00 less eight hours is 19:00 on the day before, so the date has to be worked out after
        // the offset is applied and not taken from UTC.
        QTest::newRow("behind, the day before")
            << early << -480 << longText("January 5, 2024", "3:00:00", "AM", "GMT")
            << longText("January 4, 2024", "7:00:00", "PM", "GMT-8");
        // An offset of 0 is named plain GMT, without "+0", so both lines are the same.
        QTest::newRow("UTC itself") << afternoon << 0 << afternoonUtc << afternoonUtc;
        // 330 minutes are 5:30, and the name shows the minutes because they are not zero; 15:04:05
        // becomes 20:34:05.
        QTest::newRow("half hour ahead")
            << afternoon << 330 << afternoonUtc
            << longText("January 5, 2024", "8:34:05", "PM", "GMT+5:30");
        // 765 minutes are 12:45. 15:04:05 plus that is 27:49:05, which is 3:49:05 on the next day.
        QTest::newRow("ahead, the day after")
            << afternoon << 765 << afternoonUtc
            << longText("January 6, 2024", "3:49:05", "AM", "GMT+12:45");
    }
    void timesInUtcAndInTheFeedsOffset()
    {
        QFETCH(double, time);
        QFETCH(int, offset);
        QFETCH(QString, utc);
        QFETCH(QString, local);
        auto record = makeRecord();
        record->setTime(platform::Date::fromSecondsSince1970(time));
        // An older document's "tz" fixes the offset, whatever zone the epicentre lies in.
        record->setTimeZoneOffset(offset);
        record->setHasTimeZoneOffset(true);
        show(record);
        QCOMPARE(m_controller->timeUTC()->text(), utc);
        QCOMPARE(m_controller->timeLocal()->text(), local);
        // The update stays in UTC whatever the record's zone.
        QCOMPARE(m_controller->timeUpdated()->text(),
                 longText("January 6, 2024", "1:02:03", "AM", "GMT"));
    }

    // Current feeds give no "tz": the local time is told in the epicentre's zone, with its
    // daylight saving time, and named as ICU names it; the tooltip names the zone.
    void localTimeInTheEpicentresZone_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<double>("time");
        QTest::addColumn<QString>("local");
        QTest::addColumn<QString>("toolTip");
        // The tooltip uses the real minus sign U+2212, while the zone names in the label, such as
        // GMT-8, use a plain hyphen. The expected texts have to keep the two apart.
        const QString minus(QChar(0x2212));
        // 14:00:24 UTC on 29 October 2025, a few days before daylight saving time ends in the
        // United States, so California is still seven hours behind and reads 7:00:24.
        const double october = secondsSince1970(2025, 10, 29, 14, 0, 24);
        QTest::newRow("California in summer time")
            << 38.8 << -122.8 << october << longText("October 29, 2025", "7:00:24", "AM", "PDT")
            << "America/Los_Angeles, UTC" + minus + "7 at that time";
        // The same place and clock time in December are eight hours behind, which gives 6:00:24:
        // the offset belongs to the moment of the earthquake and not to the zone alone.
        QTest::newRow("California in winter")
            << 38.8 << -122.8 << secondsSince1970(2025, 12, 1, 14, 0, 24)
            << longText("December 1, 2025", "6:00:24", "AM", "PST")
            << "America/Los_Angeles, UTC" + minus + "8 at that time";
        QTest::newRow("Japan") << 35.6895 << 139.6917 << october
                               << longText("October 29, 2025", "11:00:24", "PM", "GMT+9")
                               << "Asia/Tokyo, UTC+9 at that time";
        // Where this ICU's rules are older than the system's, the offset is named, not the zone.
        QTest::newRow("Mexico City, no daylight saving time since 2022")
            << 19.4326 << -99.1332 << secondsSince1970(2025, 7, 1, 12, 0, 0)
            << longText("July 1, 2025", "6:00:00", "AM", "GMT-6")
            << "America/Mexico_City, UTC" + minus + "6 at that time";
        // The zone that contains the epicentre, not Moscow's, which keeps the same clock
        // since 2016 but was an hour ahead in 2012.
        QTest::newRow("Istanbul in 2012")
            << 41.0082 << 28.9784 << secondsSince1970(2012, 7, 1, 12, 0, 0)
            << longText("July 1, 2012", "3:00:00", "PM", "GMT+3")
            << "Europe/Istanbul, UTC+3 at that time";
        // At sea within 300 km of land: the nearest land zone's time, and the tooltip says so.
        QTest::newRow("at sea south of Sand Point, Alaska")
            << 54.3548 << -159.8461 << october
            << longText("October 29, 2025", "6:00:24", "AM", "AKDT")
            << "nearest land: America/Anchorage, 25 km, UTC" + minus + "8 at that time";
        // Farther out the nautical zone, by its offset.
        QTest::newRow("at sea off Oregon") << 44.4927 << -129.5374 << october
                                           << longText("October 29, 2025", "5:00:24", "AM", "GMT-9")
                                           << "UTC" + minus + "9 (nautical zone)";
    }
    void localTimeInTheEpicentresZone()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(double, time);
        QFETCH(QString, local);
        QFETCH(QString, toolTip);
        auto record = makeRecord();
        record->setLatitude(latitude);
        record->setLongitude(longitude);
        // An offset of 0 that is marked as absent. If the mark were ignored, the local line would
        // show UTC, and the rows above would fail.
        record->setTimeZoneOffset(0);
        record->setHasTimeZoneOffset(false);
        record->setTime(platform::Date::fromSecondsSince1970(time));
        show(record);
        QCOMPARE(m_controller->timeLocal()->text(), local);
        QCOMPARE(m_controller->timeLocal()->toolTip(), toolTip);
        // Without a time neither the line nor its tooltip stays.
        record->setTime(std::nullopt);
        show(record);
        QCOMPARE(m_controller->timeLocal()->text(), QString());
        QCOMPARE(m_controller->timeLocal()->toolTip(), QString());
    }

    void absentDatesLeaveTheirLinesBlank()
    {
        auto record = makeRecord();
        record->setTime(std::nullopt);
        show(record);
        // The two lines for the time of the earthquake come from one date and go blank together;
        // the update has its own and stays. The second half checks the reverse.
        QCOMPARE(m_controller->timeUTC()->text(), QString());
        QCOMPARE(m_controller->timeLocal()->text(), QString());
        QVERIFY(!m_controller->timeUpdated()->text().isEmpty());

        record = makeRecord();
        record->setTimeUpdated(std::nullopt);
        show(record);
        QVERIFY(!m_controller->timeUTC()->text().isEmpty());
        QVERIFY(!m_controller->timeLocal()->text().isEmpty());
        QCOMPARE(m_controller->timeUpdated()->text(), QString());
    }

    void tsunamiOnlyForTheNumberOne_data()
    {
        QTest::addColumn<FeedValue>("value");
        QTest::addColumn<bool>("alert");
        // The value has to be a number and equal to 1. Another number, a text that reads the same
        // and a null do not count, and neither does the default FeedValue() used for a missing
        // key.
        QTest::newRow("1") << FeedValue::number(1) << true;
        QTest::newRow("0") << FeedValue::number(0) << false;
        QTest::newRow("2") << FeedValue::number(2) << false;
        QTest::newRow("text 1") << FeedValue::string(QStringLiteral("1")) << false;
        QTest::newRow("null") << FeedValue::null() << false;
        QTest::newRow("missing") << FeedValue() << false;
    }
    void tsunamiOnlyForTheNumberOne()
    {
        QFETCH(FeedValue, value);
        QFETCH(bool, alert);
        // A tsunami record first, so that a record without one must clear what it left.
        show(makeRecord());
        QVERIFY(hasImage(m_controller->tsunamiImage()));
        auto record = makeRecord();
        record->setTsunamiAlert(value);
        show(record);
        QCOMPARE(m_controller->tsunamiInfo()->text(),
                 alert ? QStringLiteral("Tsunami Alert") : QString());
        QCOMPARE(hasImage(m_controller->tsunamiImage()), alert);
    }

    void hazardSignIsSharpOnTheScreen()
    {
        show(makeRecord());
        const QPixmap sign = m_controller->tsunamiImage()->pixmap();
        const qreal ratio = m_controller->tsunamiImage()->devicePixelRatioF();
        // The picture must be made for the screen's pixel ratio and not enlarged afterwards. For a
        // label of 20 by 20 at a ratio of 2 that means 40 by 40 pixels, marked with the ratio 2 so
        // that it still takes up 20 by 20.
        QCOMPARE(sign.devicePixelRatio(), ratio);
        QCOMPARE(sign.deviceIndependentSize().toSize(),
                 m_controller->tsunamiImage()->maximumSize());
        QCOMPARE(sign.size(), m_controller->tsunamiImage()->maximumSize() * ratio);
    }

    void missingPlaceAndCoordinatesLeaveBlankLines_data()
    {
        QTest::addColumn<std::optional<QString>>("place");
        QTest::addColumn<QString>("coordinates");
        // The rows cover both kinds of nothing: no place at all beside a null string, and a place
        // that holds a null string beside an empty but not null one. QString() compares equal to
        // either, so the expected text is the same.
        QTest::newRow("missing") << std::optional<QString>() << QString();
        QTest::newRow("empty") << std::optional<QString>(QString()) << QStringLiteral("");
    }
    void missingPlaceAndCoordinatesLeaveBlankLines()
    {
        QFETCH(std::optional<QString>, place);
        QFETCH(QString, coordinates);
        // A full record is shown first, so that blank lines mean the old texts were cleared and
        // not merely that nothing was written.
        show(makeRecord());
        auto record = makeRecord();
        record->setPlaceDescription(place);
        record->setGpsPosition(coordinates);
        show(record);
        QCOMPARE(m_controller->placeDescription()->text(), QString());
        QCOMPARE(m_controller->coordinates()->text(), QString());
        // The missing fields must not stop the drawing of the rest.
        QCOMPARE(m_controller->eventID()->text(), QStringLiteral("us6000rk5r"));
    }

    void noRecordBlanksEverything()
    {
        show(makeRecord());
        show(nullptr);
        for (QLabel* field : textFields()) {
            // The loop would otherwise report the same expression for every label; the object name
            // tells which field kept its text.
            QVERIFY2(field->text().isEmpty(), qPrintable(field->objectName()));
        }
        QVERIFY(!hasImage(m_controller->shakeImage()));
        QVERIFY(!hasImage(m_controller->tsunamiImage()));
        QVERIFY(!hasImage(m_controller->distanceWarningImage()));
    }

    void settingsAreReadAtEveryRedraw()
    {
        show(makeRecord());
        QVERIFY(hasImage(m_controller->shakeImage()));
        QVERIFY(hasImage(m_controller->distanceWarningImage()));
        // Both limits move just past the record's values, 5.5 over its 5.4 and 900 km under its
        // 954.89, so both pictures have to go at the next redraw.
        PreferencesController::setPreferenceMagnitudeWarning(5.5f);
        PreferencesController::setPreferenceDistanceWarning(900);
        // The setters do not redraw, so the picture is still there until setWindowContent() reads
        // the settings again.
        QVERIFY(hasImage(m_controller->shakeImage()));
        m_controller->setWindowContent();
        QVERIFY(!hasImage(m_controller->shakeImage()));
        QVERIFY(!hasImage(m_controller->distanceWarningImage()));
    }

    void redrawsWhenTheWindowBecomesActive()
    {
        // No notification is posted in this test: the text can come only from the window being
        // activated.
        m_controller->setShakeDetails(makeRecord());
        m_controller->showWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_controller->window()));
        QCOMPARE(m_controller->eventID()->text(), QStringLiteral("us6000rk5r"));
        // The user goes to another window, the record changes unannounced, the user comes back.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        auto next = makeRecord();
        next->setEventID(QStringLiteral("ci40000001"));
        m_controller->setShakeDetails(next);
        // While the other window is active, the old text stays; setting a record does not reach
        // into the window.
        QCOMPARE(m_controller->eventID()->text(), QStringLiteral("us6000rk5r"));
        m_controller->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_controller->window()));
        QCOMPARE(m_controller->eventID()->text(), QStringLiteral("ci40000001"));
    }

    void aRedrawLeavesNoFieldSelected()
    {
        show(makeRecord());
        m_controller->showWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_controller->window()));
        QLabel* place = m_controller->placeDescription();
        // The user can select a field to copy it...
        place->setFocus(Qt::MouseFocusReason);
        // Three characters from the start of "off the coast of Oregon".
        place->setSelection(0, 3);
        QCOMPARE(place->selectedText(), QStringLiteral("off"));
        QVERIFY(place->hasFocus());
        // ...and the next record does not come up half selected.
        show(makeRecord());
        QVERIFY(!place->hasSelectedText());
        // The focus has to go as well as the selection: no widget of the window keeps it after a
        // redraw.
        QVERIFY(!m_controller->window()->focusWidget());
    }

    void closeWindowHidesTheWindowAndKeepsTheRecord()
    {
        m_controller->setShakeDetails(makeRecord());
        m_controller->showWindow();
        QVERIFY(QTest::qWaitForWindowExposed(m_controller->window()));
        m_controller->closeWindow();
        QVERIFY(!m_controller->window()->isVisible());
        QCOMPARE(m_controller->shake()->eventID(), QStringLiteral("us6000rk5r"));
        // The controller outlives its closed window, so the second opening needs no new record and
        // no notification.
        m_controller->showWindow();
        QVERIFY(m_controller->window()->isVisible());
        QCOMPARE(m_controller->eventID()->text(), QStringLiteral("us6000rk5r"));
    }

    void showInBrowserOpensOnlyWebPages_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("opened"); // empty: nothing is opened
        const QString page =
            QStringLiteral("https://earthquake.usgs.gov/earthquakes/eventpage/us6000rk5r");
        QTest::newRow("https") << page << page;
        QTest::newRow("http") << QStringLiteral("http://earthquake.usgs.gov/x")
                              << QStringLiteral("http://earthquake.usgs.gov/x");
        // QUrl turns the scheme into lower case, so the check must not depend on how the feed
        // writes it, and the opened address differs from the given one.
        QTest::newRow("scheme in capitals") << QStringLiteral("HTTPS://earthquake.usgs.gov/x")
                                            << QStringLiteral("https://earthquake.usgs.gov/x");
        // This and the next three rows are well-formed addresses that the system would hand to
        // something other than a web page; the scheme alone has to rule them out.
        QTest::newRow("file") << QStringLiteral("file:///etc/passwd") << QString();
        QTest::newRow("javascript") << QStringLiteral("javascript:alert(1)") << QString();
        QTest::newRow("mailto") << QStringLiteral("mailto:someone@example.org") << QString();
        QTest::newRow("other program's scheme") << QStringLiteral("steam://run/1") << QString();
        // The scheme is right but the host is empty, so looking at the scheme alone is not enough.
        QTest::newRow("no host") << QStringLiteral("https:///eventpage") << QString();
        // A space in the host makes the address invalid for QUrl.
        QTest::newRow("malformed") << QStringLiteral("https://earth quake.usgs.gov/x") << QString();
        QTest::newRow("relative") << QStringLiteral("/earthquakes/eventpage/x") << QString();
        QTest::newRow("empty") << QString() << QString();
    }
    void showInBrowserOpensOnlyWebPages()
    {
        QFETCH(QString, address);
        QFETCH(QString, opened);
        auto& workspace = testsupport::RecordingWorkspace::install();
        auto record = makeRecord();
        record->setQuakeInfoURL(address);
        show(record);
        // The click goes through the button, so its connection to the controller is tested along
        // with the check of the address.
        m_controller->showInBrowserButton()->click();
        if (opened.isEmpty()) {
            QVERIFY(workspace.opened.isEmpty());
        } else {
            // Comparing the whole list also rules out that one click opens the page twice.
            QCOMPARE(workspace.opened, QList<QUrl>{QUrl(opened)});
        }
    }

    void buttonsWithoutARecordDoNothing()
    {
        auto& workspace = testsupport::RecordingWorkspace::install();
        show(nullptr);
        m_controller->showInBrowserButton()->click();
        m_controller->mapButton()->click();
        QVERIFY(workspace.opened.isEmpty());
        // Without a record the map button must not even create the map's controller.
        QVERIFY(!m_controller->earthquakeMapController());
    }

    void showMapOpensAMapOfThisEarthquake()
    {
        auto record = makeRecord();
        show(record);
        // The map's controller is made at the first request, so showing a record leaves it null.
        QVERIFY(!m_controller->earthquakeMapController());
        m_controller->mapButton()->click();
        TremlaMapController* map = m_controller->earthquakeMapController();
        QVERIFY(map);
        QVERIFY(map->window()->isVisible());
        QCOMPARE(map->window()->windowTitle(),
                 QStringLiteral("Earthquake: off the coast of Oregon"));
        const std::vector<MapPin>& pins = map->mapView()->pins();
        QCOMPARE(pins.size(), size_t(1));
        QCOMPARE(pins[0].latitude, record->latitude());
        QCOMPARE(pins[0].longitude, record->longitude());
        QVERIFY(pins[0].tsunami);
        // A region of 90 by 90 degrees around the earthquake, not the whole world. (Near the
        // equator, where such a region fits on the map without being cut at the poles.)
        record->setLatitude(7.2649);
        record->setLongitude(126.7545);
        m_controller->showMap();
        const MapRegion region = map->mapView()->region();
        QVERIFY(std::abs(region.center.latitude - 7.2649) < 1e-6);
        QVERIFY(std::abs(region.center.longitude - 126.7545) < 1e-6);
        // The lower bounds leave room for a view that shows more than 90 degrees along one side;
        // the upper bound tells the region from a map of the whole world.
        QVERIFY(region.latitudeDelta >= 90.0 - 1e-6);
        QVERIFY(region.longitudeDelta >= 90.0 - 1e-6);
        QVERIFY(region.longitudeDelta < 180.0);

        // The same map window again, not a second one.
        map->close();
        m_controller->mapButton()->click();
        QCOMPARE(m_controller->earthquakeMapController(), map);
        QVERIFY(map->window()->isVisible());
    }

    void theMapFollowsTheRecordAndKeepsItsZoom()
    {
        show(makeRecord());
        m_controller->showMap();
        MapView* view = m_controller->earthquakeMapController()->mapView();
        // Without a zoom of the user's own, a map that returned to its first region would pass
        // unnoticed. The result is read back instead of being assumed to be 4.
        view->zoomBy(4.0);
        const double zoom = view->zoomScale();

        auto next = makeRecord();
        next->setEventID(QStringLiteral("us6000rgf4"));
        next->setPlaceDescription(QStringLiteral("Drake Passage"));
        next->setLatitude(-60.1958);
        next->setLongitude(-61.799);
        show(next);
        TremlaMapController* map = m_controller->earthquakeMapController();
        QCOMPARE(map->window()->windowTitle(), QStringLiteral("Earthquake: Drake Passage"));
        QCOMPARE(view->pins().size(), size_t(1));
        // The pin keeps the record's double precision. The centre below does not, and since
        // QCOMPARE allows doubles to differ by only about one part in 10 to the 12th, the expected
        // centre has to be rounded through float too.
        QCOMPARE(view->pins()[0].latitude, -60.1958);
        QCOMPARE(view->pins()[0].longitude, -61.799);
        // The centre goes there (through single precision), the zoom stays the user's.
        QCOMPARE(view->centerCoordinate().latitude, static_cast<double>(-60.1958f));
        QCOMPARE(view->centerCoordinate().longitude, static_cast<double>(-61.799f));
        QCOMPARE(view->zoomScale(), zoom);

        // A record without a place leaves only the prefix.
        next = makeRecord();
        next->setPlaceDescription(std::nullopt);
        show(next);
        QCOMPARE(map->window()->windowTitle(), QStringLiteral("Earthquake: "));
    }

    void noRecordEmptiesTheMapAndKeepsItsTitle()
    {
        show(makeRecord());
        m_controller->showMap();
        MapView* view = m_controller->earthquakeMapController()->mapView();
        // Zoomed in first, so that the wide region and the smaller scale at the end show that the
        // map really went back.
        view->zoomBy(8.0);
        const double zoomedIn = view->zoomScale();
        show(nullptr);
        TremlaMapController* map = m_controller->earthquakeMapController();
        QVERIFY(view->pins().empty());
        QCOMPARE(map->window()->windowTitle(),
                 QStringLiteral("Earthquake: off the coast of Oregon"));
        // With no record the centre returns to 0, 0 and the region to at least 90 degrees, while
        // the title still names the last place.
        QCOMPARE(view->centerCoordinate().latitude, 0.0);
        QCOMPARE(view->centerCoordinate().longitude, 0.0);
        QVERIFY(view->region().latitudeDelta >= 90.0 - 1e-6);
        QVERIFY(view->zoomScale() < zoomedIn);
    }

    void closingTheWindowClosesItsOwnMapOnly_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("closeWindow") << "action";
        QTest::newRow("the window closed") << "window";
        QTest::newRow("Ctrl+W") << "ctrl-w";
        QTest::newRow("Escape") << "escape";
    }
    void closingTheWindowClosesItsOwnMapOnly()
    {
        QFETCH(QString, how);
        // A second, unrelated map that must stay open however the detail window is closed.
        TremlaMapController allEarthquakes;
        allEarthquakes.showWindow();
        show(makeRecord());
        m_controller->showWindow();
        m_controller->showMap();
        TremlaMapController* map = m_controller->earthquakeMapController();
        QVERIFY(map->window()->isVisible());
        if (how == QLatin1String("action")) {
            m_controller->closeWindow();
        } else if (how == QLatin1String("window")) {
            m_controller->window()->close();
        } else {
            // The keys reach their shortcuts only in the active window, and opening the map may
            // have taken the activation away.
            m_controller->window()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(m_controller->window()));
            if (how == QLatin1String("ctrl-w")) {
                QTest::keyClick(m_controller->window(), Qt::Key_W, Qt::ControlModifier);
            } else {
                QTest::keyClick(m_controller->window(), Qt::Key_Escape);
            }
        }
        QVERIFY(!m_controller->window()->isVisible());
        QVERIFY(!map->window()->isVisible());
        QVERIFY(allEarthquakes.window()->isVisible());
        // Both controllers remain for the next opening.
        QCOMPARE(m_controller->earthquakeMapController(), map);
    }
};

QTEST_MAIN(TestTremlaInfoController)
#include "tst_TremlaInfoController.moc"
