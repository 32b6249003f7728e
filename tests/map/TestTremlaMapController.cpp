/*
 * Drives a TremlaMapController the way its callers do and reads the outcome from its MapView.
 * Records built by record() go in through setEarthquakes(), and the tests compare the pins,
 * titles, subtitle lines and callout that come out; later tests cover the region, the plates
 * setting and the signal sent when a pin is activated. Several tests change state of the whole
 * process, such as the time zone, locale or stored settings, so that state is put back or renewed
 * between tests. Tests that depend on the size of the map wait until its window is exposed.
 */
#include "map/MapView.h"
#include "map/TremlaMapController.h"
#include "platform/Formatters.h"
#include "platform/UserDefaults.h"

#include "TestEnvironment.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>
#include <QToolBar>
#include <QWidget>
#include <QtTest>

#include <unicode/timezone.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>
#include <string>

namespace {

// 2024-03-09 15:04:05 UTC: already the next day in Tokyo, still the morning in Los Angeles.
constexpr double quakeSeconds = 1709996645.0;

// Gives records the same time and event ID, so an expected subtitle varies only with magnitude and
// tsunami value. The default tsunami value, the number 0, adds no alert line.
TremlaDetailsPtr record(const QString& place, float magnitude, double lat, double lon,
                        const FeedValue& tsunami = FeedValue::number(0))
{
    auto r = std::make_shared<TremlaDetails>();
    // A null string means no place at all, while an empty but non-null one would be stored as a
    // place.
    r->setPlaceDescription(place.isNull() ? std::nullopt : std::optional<QString>(place));
    r->setMagnitude(magnitude);
    r->setLatitude(lat);
    r->setLongitude(lon);
    r->setTime(platform::Date::fromSecondsSince1970(quakeSeconds));
    r->setEventID(QStringLiteral("us7000abcd"));
    r->setTsunamiAlert(tsunami);
    return r;
}

// Sets the zone the way a computer's setting would reach both ICU and the C library, and puts
// the previous one back when it goes.
class ZoneOverride final
{
public:
    // The old values are read in the initialiser list, before the body replaces them. The flag is
    // needed because qgetenv() returns an empty array both for an unset variable and for one set
    // to nothing.
    explicit ZoneOverride(const QByteArray& zone)
        : m_hadTz(qEnvironmentVariableIsSet("TZ")), m_oldTz(qgetenv("TZ")),
          m_oldDefault(icu::TimeZone::createDefault())
    {
        qputenv("TZ", zone);
        // The C library takes up a changed TZ reliably only after tzset(), so the call follows the
        // change here and in the destructor.
        tzset();
        // ICU keeps a default zone of its own, which need not follow a later change of TZ.
        // adoptDefault() takes ownership of the zone passed to it.
        icu::TimeZone::adoptDefault(
            icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zone.constData())));
    }
    ~ZoneOverride()
    {
        if (m_hadTz) {
            qputenv("TZ", m_oldTz);
        } else {
            qunsetenv("TZ");
        }
        tzset();
        // Hands the zone saved by the constructor back to ICU, which owns it from here on; it must
        // not be deleted as well.
        icu::TimeZone::adoptDefault(m_oldDefault);
    }
    // Copying is ruled out because two copies would each hand the same saved zone to ICU.
    ZoneOverride(const ZoneOverride&) = delete;
    ZoneOverride& operator=(const ZoneOverride&) = delete;

private:
    bool m_hadTz;
    QByteArray m_oldTz;
    // Owned by this object from createDefault() until the destructor gives it to ICU.
    icu::TimeZone* m_oldDefault;
};

// Replaces whatever the map held with this one record, so pin 0 is its pin. at() throws if no pin
// was made.
QString subtitleOf(TremlaMapController& map, const TremlaDetailsPtr& r)
{
    map.setEarthquakes({r});
    return map.mapView()->pins().at(0).subtitle;
}

} // namespace

// Rows of a _data slot run one by one, with init() before each, so a setting stored in one row is
// not meant to reach the next.
class TestTremlaMapController final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void windowComesFromItsInterfaceFile();
    void bothCreationsShowTheWholeWorld_data();
    void bothCreationsShowTheWholeWorld();

    void sameArrayTwiceGivesOnePinPerRecord();
    void pinsFollowRecordsInOrder();
    void emptyListLeavesNoPins();
    void nullEntriesAreSkipped();
    void subtitleLines_data();
    void subtitleLines();
    void magnitudeHasOneDecimalAsPrintfWritesIt_data();
    void magnitudeHasOneDecimalAsPrintfWritesIt();
    void magnitudeIgnoresTheNumericLocale();
    void timeIsUtcInEveryZone_data();
    void timeIsUtcInEveryZone();
    void timeIgnoresTheFormattingLocale();
    void timeReadsAsIcuWritesThePattern();

    void windowTitle_data();
    void windowTitle();

    void centerAndDeltaReplacesTheZoom_data();
    void centerAndDeltaReplacesTheZoom();
    void gpsLatLonKeepsTheZoom();
    void regionSetBeforeTheWindowIsShownHoldsWhenShown();
    void userLocationIsDrawnOnlyWhenShown();
    void closingKeepsControllerAndPins();

    void platesCheckIsInTheMenuAndToolbar();
    void platesCheckStoresItsState_data();
    void platesCheckStoresItsState();
    void pinLeadsToItsEarthquake_data();
    void pinLeadsToItsEarthquake();
};

void TestTremlaMapController::initTestCase()
{
    testsupport::useTemporarySettings(); // also gives the tile disk cache a folder of its own
    // Holds for the whole run, so once is enough. The tests need no map tiles from outside.
    MapView::setTilesDisabledForRun(true);
}

void TestTremlaMapController::init()
{
    testsupport::useTemporarySettings();
}

void TestTremlaMapController::windowComesFromItsInterfaceFile()
{
    TremlaMapController map;
    QVERIFY(map.window());
    QVERIFY(map.mapView());
    QCOMPARE(map.window()->objectName(), QStringLiteral("TremlaMapController"));
    QCOMPARE(map.mapView()->objectName(), QStringLiteral("mapView"));
    QVERIFY(map.window()->isAncestorOf(map.mapView()));
    // Making the controller must not put a window on the screen; showWindow() does that.
    QVERIFY(!map.window()->isVisible());
}

void TestTremlaMapController::bothCreationsShowTheWholeWorld_data()
{
    QTest::addColumn<bool>("withCenter");
    QTest::newRow("init") << false;
    QTest::newRow("initWithCenter") << true;
}

void TestTremlaMapController::bothCreationsShowTheWholeWorld()
{
    QFETCH(bool, withCenter);
    std::unique_ptr<TremlaMapController> map =
        withCenter ? std::make_unique<TremlaMapController>(platform::Coordinate2D{35.0, 139.0})
                   : std::make_unique<TremlaMapController>();
    map->window()->resize(960, 640);
    map->showWindow();
    // The region depends on the size of the map, which is settled only once the window has been
    // laid out and exposed.
    QVERIFY(QTest::qWaitForWindowExposed(map->window()));
    const MapRegion region = map->mapView()->region();
    QCOMPARE(region.longitudeDelta, 360.0);
    QVERIFY(region.latitudeDelta > 120.0);
}

void TestTremlaMapController::sameArrayTwiceGivesOnePinPerRecord()
{
    TremlaMapController map;
    const std::vector<TremlaDetailsPtr> records{
        record("A", 4.0f, 10, 20), record("B", 5.0f, -10, 30), record("C", 6.0f, 40, -120)};
    map.setEarthquakes(records);
    // If the second call added to the pins instead of replacing them, there would be six.
    map.setEarthquakes(records);
    QCOMPARE(map.mapView()->pins().size(), records.size());
    // A shorter list must also drop the pins that are no longer in it.
    map.setEarthquakes({records[1]});
    QCOMPARE(map.mapView()->pins().size(), size_t(1));
    QCOMPARE(map.mapView()->pins().at(0).title, QStringLiteral("B"));
}

void TestTremlaMapController::pinsFollowRecordsInOrder()
{
    TremlaMapController map;
    const std::vector<TremlaDetailsPtr> records{
        record("16 km SW of Kaktovik, Alaska", 4.2f, 69.9, -143.8),
        record("Oaxaca, México", 5.1f, 16.2, -95.9, FeedValue::number(1)),
        record(QString(), 3.0f, -33.5, -70.6)};
    map.setEarthquakes(records);
    // A reference into the view, valid as long as setEarthquakes() is not called again in this
    // test.
    const std::vector<MapPin>& pins = map.mapView()->pins();
    QCOMPARE(pins.size(), size_t(3));
    for (size_t i = 0; i < pins.size(); ++i) {
        QCOMPARE(pins[i].latitude, records[i]->latitude());
        QCOMPARE(pins[i].longitude, records[i]->longitude());
        QCOMPARE(pins[i].magnitude, records[i]->magnitude());
    }
    QCOMPARE(pins[0].title, QStringLiteral("16 km SW of Kaktovik, Alaska"));
    QCOMPARE(pins[1].title, QStringLiteral("Oaxaca, México"));
    QVERIFY(pins[2].title.isEmpty()); // no place, no title
    QVERIFY(!pins[0].tsunami);
    QVERIFY(pins[1].tsunami);
}

void TestTremlaMapController::emptyListLeavesNoPins()
{
    TremlaMapController map;
    map.setEarthquakes({record("A", 4.0f, 1, 2)});
    // A pin is selected first, so that the empty list has something to clear. An index of 0 left
    // behind would point at a pin that no longer exists.
    map.mapView()->selectPin(0);
    map.setEarthquakes({});
    QVERIFY(map.mapView()->pins().empty());
    // -1 stands for no selected pin.
    QCOMPARE(map.mapView()->selectedPinIndex(), -1);
    QVERIFY(map.mapView()->calloutLines().isEmpty());
}

void TestTremlaMapController::nullEntriesAreSkipped()
{
    TremlaMapController map;
    map.setEarthquakes({nullptr, record("A", 4.0f, 1, 2), nullptr});
    QCOMPARE(map.mapView()->pins().size(), size_t(1));
    QCOMPARE(map.mapView()->pins().at(0).title, QStringLiteral("A"));
}

void TestTremlaMapController::subtitleLines_data()
{
    QTest::addColumn<FeedValue>("tsunami");
    QTest::addColumn<QString>("subtitle");
    const QString three = QStringLiteral("magnitude: 6.3\n2024-03-09 15:04:05 UTC\nus7000abcd");
    // Only the number 1 adds the fourth line. The rows below rule out looser readings: 1.5 must
    // not be cut down to 1, and the text "1" is not a number.
    QTest::newRow("tsunami 1") << FeedValue::number(1) << three + QStringLiteral("\nTsunami Alert");
    QTest::newRow("tsunami 0") << FeedValue::number(0) << three;
    QTest::newRow("tsunami 1.5") << FeedValue::number(1.5) << three;
    QTest::newRow("text 1") << FeedValue::string(QStringLiteral("1")) << three;
    QTest::newRow("null") << FeedValue::null() << three;
    QTest::newRow("missing") << FeedValue() << three;
}

void TestTremlaMapController::subtitleLines()
{
    QFETCH(FeedValue, tsunami);
    QFETCH(QString, subtitle);
    TremlaMapController map;
    QCOMPARE(subtitleOf(map, record("X", 6.3f, 0, 0, tsunami)), subtitle);

    // The callout shows the title and then every line of the subtitle.
    map.mapView()->selectPin(0);
    // With a tsunami value of 1 the callout has five lines: the title X and four from the
    // subtitle.
    QCOMPARE(map.mapView()->calloutLines(),
             QStringList{QStringLiteral("X")} + subtitle.split(QLatin1Char('\n')));
}

void TestTremlaMapController::magnitudeHasOneDecimalAsPrintfWritesIt_data()
{
    QTest::addColumn<float>("magnitude");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 6.0f << "6.0";
    QTest::newRow("two decimals") << 4.56f << "4.6";
    // 2.25 is exact in binary, so it is a true tie and goes to the even digit. The next two only
    // look like ties: 4.35f is stored as about 4.3499999 and goes down, 0.05f as about
    // 0.0500000007 and goes up. Rounding the short decimal text instead of the stored value would
    // give other results.
    QTest::newRow("exact tie rounds to even") << 2.25f << "2.2";
    QTest::newRow("4.35 below its tie") << 4.35f << "4.3";
    QTest::newRow("0.05 above its tie") << 0.05f << "0.1";
    QTest::newRow("negative") << -0.8f << "-0.8";
    QTest::newRow("zero") << 0.0f << "0.0";
}

void TestTremlaMapController::magnitudeHasOneDecimalAsPrintfWritesIt()
{
    QFETCH(float, magnitude);
    QFETCH(QString, text);
    TremlaMapController map;
    // The magnitude is the first line of the subtitle; section 0 to 0 cuts out just that.
    QCOMPARE(subtitleOf(map, record("X", magnitude, 0, 0)).section(QLatin1Char('\n'), 0, 0),
             QStringLiteral("magnitude: ") + text);
}

void TestTremlaMapController::magnitudeIgnoresTheNumericLocale()
{
    // The process runs in the user's locale (QApplication sets it from the environment); a
    // decimal comma there must not reach the text. The machine may have no such locale
    // installed, so one is compiled for this test.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QProcess localedef;
    localedef.start(QStringLiteral("localedef"),
                    {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"),
                     QStringLiteral("UTF-8"), dir.filePath(QStringLiteral("de_DE.UTF-8"))});
    // Also true when the program could not be started, so a machine without localedef skips the
    // test instead of failing it.
    if (!localedef.waitForFinished(60000) || localedef.exitCode() != 0) {
        QSKIP("localedef cannot make the de_DE locale here");
    }
    const QByteArray oldPath = qgetenv("LOCPATH");
    // The C library looks for locales in this folder, so it has to be set before setlocale() asks
    // for the new one.
    qputenv("LOCPATH", QFile::encodeName(dir.path()));
    // Copied into a string, because the buffer setlocale() returns may be overwritten by the next
    // call.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    QVERIFY(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"));
    char probe[16];
    // Shows that printf really writes a comma now. Without this proof the test would also pass if
    // the locale had never taken effect.
    std::snprintf(probe, sizeof probe, "%.1f", 2.5);
    TremlaMapController map;
    const QString subtitle = subtitleOf(map, record("X", 2.5f, 0, 0));
    // Put back before the comparisons, since a failed one leaves the function at once and the rest
    // of the run would keep the decimal comma.
    std::setlocale(LC_NUMERIC, saved.c_str());
    qputenv("LOCPATH", oldPath);
    QCOMPARE(QByteArray(probe), QByteArray("2,5")); // the locale is in force
    QCOMPARE(subtitle.section(QLatin1Char('\n'), 0, 0), QStringLiteral("magnitude: 2.5"));
}

void TestTremlaMapController::timeIsUtcInEveryZone_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::newRow("Los Angeles") << QByteArray("America/Los_Angeles");
    QTest::newRow("Tokyo") << QByteArray("Asia/Tokyo");
    // An offset of 5:45 shifts the minutes too: local time would read 20:49:05, so an error in
    // whole hours and one in minutes both show.
    QTest::newRow("Kathmandu") << QByteArray("Asia/Kathmandu");
    QTest::newRow("UTC") << QByteArray("UTC");
}

void TestTremlaMapController::timeIsUtcInEveryZone()
{
    QFETCH(QByteArray, zone);
    // A named object, so the zone lasts to the end of the function. The map is made after it and
    // therefore goes before the old zone returns.
    const ZoneOverride override(zone);
    // Made inside the zone, as a map opened on that computer would be.
    TremlaMapController map;
    QCOMPARE(subtitleOf(map, record("X", 5.0f, 0, 0)).section(QLatin1Char('\n'), 1, 1),
             QStringLiteral("2024-03-09 15:04:05 UTC"));
}

void TestTremlaMapController::timeIgnoresTheFormattingLocale()
{
    // Locales with digits of their own, or another calendar, still get the fixed pattern.
    for (const QString& locale :
         {QStringLiteral("ar_EG"), QStringLiteral("th_TH_TH"), QStringLiteral("fa_IR"),
          QStringLiteral("ja_JP@calendar=japanese")}) {
        // Set before the map is made, so a formatter created along with the map would meet this
        // locale as well.
        platform::setFormattingLocale(locale);
        TremlaMapController map;
        QCOMPARE(subtitleOf(map, record("X", 5.0f, 0, 0)).section(QLatin1Char('\n'), 1, 1),
                 QStringLiteral("2024-03-09 15:04:05 UTC"));
    }
    platform::setFormattingLocale(QStringLiteral("en_US"));
}

void TestTremlaMapController::timeReadsAsIcuWritesThePattern()
{
    // Pins write their times without ICU where they can; the text must be the one ICU makes
    // from the same pattern, to the second, also for fractions of a millisecond, times before
    // 1970 and the edges of the calendar.
    std::vector<double> seconds{0.0,
                                -0.0005,
                                -0.5,
                                -1.0,
                                59.9999,
                                86399.9995,
                                951782400.0,
                                1709996645.0,
                                1709996645.999,
                                4107542399.0,
                                4107542400.0,
                                -12219292800.0,
                                -12212553600.0,
                                -12212553600.001,
                                253402300799.999,
                                253402300800.0,
                                1e15,
                                -1e15};
    // The fixed seed makes the engine produce the same sequence in each run, so a failure can be
    // repeated.
    std::mt19937_64 random(7);
    // Reaches from the sixteenth century, before the Gregorian calendar began in October 1582, to
    // a little beyond the year 9999, whose last second is 253402300799.
    std::uniform_real_distribution<double> anyTime(-13e9, 254e9);
    // About 1998 to 2036, so that present-day times are covered densely too.
    std::uniform_real_distribution<double> recent(0.9e9, 2.1e9);
    for (int i = 0; i < 20000; ++i) {
        seconds.push_back(anyTime(random));
        // Rounded to whole milliseconds: 1709996645.1234 becomes 1709996645.123. The values from
        // anyTime keep their finer fractions, so both sorts are tested.
        seconds.push_back(std::round(recent(random) * 1000.0) / 1000.0);
    }
    std::vector<TremlaDetailsPtr> records;
    for (double s : seconds) {
        TremlaDetailsPtr r = record("X", 5.0f, 0, 0);
        r->setTime(platform::Date::fromSecondsSince1970(s));
        records.push_back(r);
    }
    TremlaMapController map;
    // All 40,018 times, 18 chosen and 40,000 random, go through one map in one call instead of a
    // map for each.
    map.setEarthquakes(records);
    // In an ICU pattern, text between single quotes is copied as it stands, so UTC is written out
    // and not read as pattern letters.
    const platform::DateFormatter icu(QStringLiteral("yyyy-MM-dd HH:mm:ss 'UTC'"),
                                      QStringLiteral("en_US_POSIX"));
    const std::vector<MapPin>& pins = map.mapView()->pins();
    // Pins and seconds are paired by index below, which needs equal sizes and pins in the order of
    // their records.
    QCOMPARE(pins.size(), seconds.size());
    for (size_t i = 0; i < pins.size(); ++i) {
        const QString expected = icu.format(platform::Date::fromSecondsSince1970(seconds[i]));
        QCOMPARE(pins[i].subtitle.section(QLatin1Char('\n'), 1, 1), expected);
    }
}

void TestTremlaMapController::windowTitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("shown");
    // Empty and null titles both fall back to the default, while a single blank counts as a title
    // and is kept.
    QTest::newRow("empty") << QString("") << "Earthquakes Map";
    QTest::newRow("null") << QString() << "Earthquakes Map";
    QTest::newRow("given") << QString("All Earthquakes Map") << "All Earthquakes Map";
    QTest::newRow("a blank is a title") << QString(" ") << " ";
}

void TestTremlaMapController::windowTitle()
{
    QFETCH(QString, title);
    QFETCH(QString, shown);
    TremlaMapController map;
    // Another title is set first, so the default has to replace it; a call that merely ignored an
    // empty title would leave this one standing.
    map.setWindowTitle(QStringLiteral("something else"));
    map.setWindowTitle(title);
    QCOMPARE(map.window()->windowTitle(), shown);
}

void TestTremlaMapController::centerAndDeltaReplacesTheZoom_data()
{
    QTest::addColumn<double>("lat");
    QTest::addColumn<double>("lon");
    QTest::addColumn<double>("delta");
    QTest::newRow("90 at null island") << 0.0 << 0.0 << 90.0;
    QTest::newRow("90 at San Francisco") << 37.7749 << -122.4194 << 90.0;
    QTest::newRow("10 at Tokyo") << 35.68 << 139.77 << 10.0;
    QTest::newRow("1 near the antimeridian") << -17.8 << 178.5 << 1.0;
}

void TestTremlaMapController::centerAndDeltaReplacesTheZoom()
{
    QFETCH(double, lat);
    QFETCH(double, lon);
    QFETCH(double, delta);
    TremlaMapController map;
    map.window()->resize(960, 640);
    map.showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(map.window()));
    // Moves the zoom away from that of the whole world, so the region set next cannot profit from
    // the zoom it finds.
    map.mapView()->zoomBy(8.0);

    map.setCenterAndDelta({lat, lon}, delta);
    const MapView& view = *map.mapView();
    // Compared as whole millionths of a degree, which leaves room for the rounding of the
    // projection and back.
    QCOMPARE(qRound(view.centerCoordinate().latitude * 1e6), qRound(lat * 1e6));
    QCOMPARE(qRound(view.centerCoordinate().longitude * 1e6), qRound(lon * 1e6));
    // The whole region is in view: its corners lie inside the widget.
    const QRectF inside = QRectF(view.rect()).adjusted(-0.5, -0.5, 0.5, 0.5);
    for (double dLat : {-delta / 2, delta / 2}) {
        for (double dLon : {-delta / 2, delta / 2}) {
            const QPointF p = view.pointForCoordinate(lat + dLat, lon + dLon);
            QVERIFY2(inside.contains(p), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
        }
    }
    // And no more than the fit needs: one of its sides fills the view.
    const QPointF top = view.pointForCoordinate(lat + delta / 2, lon);
    const QPointF bottom = view.pointForCoordinate(lat - delta / 2, lon);
    const QPointF left = view.pointForCoordinate(lat, lon - delta / 2);
    const QPointF right = view.pointForCoordinate(lat, lon + delta / 2);
    // Above and below the centre, equal steps of latitude need not take equal heights on the map.
    // The centre stays in the middle, so the larger of the two distances decides; doubled, it is
    // the share of the height that the region needs.
    const double heightShare =
        2.0 * std::max(view.height() / 2.0 - top.y(), bottom.y() - view.height() / 2.0) /
        view.height();
    const double widthShare = (right.x() - left.x()) / view.width();
    // The tighter direction must fill more than 99 percent of the view; the other may have space
    // to spare.
    QVERIFY(std::max(heightShare, widthShare) > 0.99);
}

void TestTremlaMapController::gpsLatLonKeepsTheZoom()
{
    TremlaMapController map;
    map.window()->resize(960, 640);
    map.showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(map.window()));
    map.setCenterAndDelta({0.0, 0.0}, 20.0);
    const double scale = map.mapView()->zoomScale();

    // This call moves the centre alone, unlike setCenterAndDelta(), which also chooses the zoom.
    map.setGPSLatGPSLon(35.6812f, 139.7671f);
    QCOMPARE(map.mapView()->zoomScale(), scale);
    // The float arguments are widened, not rounded to something else.
    QCOMPARE(qRound(map.mapView()->centerCoordinate().latitude * 1e5),
             qRound(static_cast<double>(35.6812f) * 1e5));
    QCOMPARE(qRound(map.mapView()->centerCoordinate().longitude * 1e5),
             qRound(static_cast<double>(139.7671f) * 1e5));

    // A later resize keeps the span of longitudes in view, as it does after a region.
    const double span = map.mapView()->region().longitudeDelta;
    map.window()->resize(800, 500);
    // The new size reaches the map through the window's layout and event loop, so the comparison
    // is retried until it arrives.
    QTRY_COMPARE(map.mapView()->width(), 800);
    QVERIFY(std::abs(map.mapView()->region().longitudeDelta - span) < 1e-9);
}

void TestTremlaMapController::regionSetBeforeTheWindowIsShownHoldsWhenShown()
{
    TremlaMapController map;
    map.setEarthquakes({record("A", 4.0f, 37.0, -122.0)});
    map.setCenterAndDelta({37.7749, -122.4194}, 90.0);
    // The size of the map changes after its region was set. The region has to be fitted again to
    // the final size, not kept at the zoom worked out for the earlier one.
    map.window()->resize(960, 640);
    map.showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(map.window()));
    const MapView& view = *map.mapView();
    // The map fills the window under its menu and toolbar.
    QCOMPARE(view.size(), QSize(960, 640 - map.menuBar()->height() - map.toolBar()->height()));
    QVERIFY(std::abs(view.centerCoordinate().latitude - 37.7749) < 1e-6);
    // The longitude is negative, so adding 122.4194 gives the difference.
    QVERIFY(std::abs(view.centerCoordinate().longitude + 122.4194) < 1e-6);
    const QRectF inside = QRectF(view.rect()).adjusted(-0.5, -0.5, 0.5, 0.5);
    // The south-west corner, -7.2251 and -167.4194; the north-east one follows at 82.7749 and
    // -77.4194.
    QVERIFY(inside.contains(view.pointForCoordinate(37.7749 - 45, -122.4194 - 45)));
    QVERIFY(inside.contains(view.pointForCoordinate(37.7749 + 45, -122.4194 + 45)));
    QCOMPARE(view.pins().size(), size_t(1));
}

void TestTremlaMapController::userLocationIsDrawnOnlyWhenShown()
{
    TremlaMapController map;
    QVERIFY(!map.mapView()->showsUserLocation());
    // Giving a location stores it but does not switch its display on; the two are set
    // independently.
    map.setUserLocation(platform::Coordinate2D{48.2, 16.37});
    QVERIFY(!map.mapView()->showsUserLocation());
    // The location is optional and is dereferenced in the next line, so its presence is checked
    // first.
    QVERIFY(map.mapView()->userLocation());
    QCOMPARE(map.mapView()->userLocation()->latitude, 48.2);
    map.showUserLocation(true);
    QVERIFY(map.mapView()->showsUserLocation());
    map.showUserLocation(false);
    QVERIFY(!map.mapView()->showsUserLocation());
}

void TestTremlaMapController::closingKeepsControllerAndPins()
{
    TremlaMapController map;
    map.setWindowTitle(QStringLiteral("All Earthquakes Map"));
    map.setEarthquakes({record("A", 4.0f, 1, 2), record("B", 5.0f, 3, 4)});
    map.showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(map.window()));
    // Kept to show that closing only hides the window: after reopening, window() must still be
    // this same widget.
    QWidget* window = map.window();
    map.close();
    QVERIFY(!window->isVisible());
    map.showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(map.window()));
    QCOMPARE(map.window(), window);
    QCOMPARE(map.mapView()->pins().size(), size_t(2));
    QCOMPARE(window->windowTitle(), QStringLiteral("All Earthquakes Map"));
}

// Can stand before the last test bodies: Qt Test finds the slots through the class's meta-object,
// and the functions below are ordinary definitions of members declared above.
QTEST_MAIN(TestTremlaMapController)
void TestTremlaMapController::platesCheckIsInTheMenuAndToolbar()
{
    TremlaMapController map;
    QAction* plates = map.platesAction();
    QVERIFY(plates);
    QVERIFY(plates->isCheckable());
    QVERIFY(map.toolBar()->actions().contains(plates));
    bool inMenu = false;
    for (QAction* menu : map.menuBar()->actions()) {
        // An entry of the menu bar may have no menu, so the pointer is tested before its actions
        // are searched. Menu and toolbar must hold the same QAction, which keeps their check marks
        // in step.
        inMenu = inMenu || (menu->menu() && menu->menu()->actions().contains(plates));
    }
    QVERIFY(inMenu);
}

void TestTremlaMapController::platesCheckStoresItsState_data()
{
    QTest::addColumn<QVariant>("stored"); // before the window is made; invalid: none
    QTest::addColumn<bool>("checked");
    QTest::newRow("first run: on") << QVariant() << true;
    QTest::newRow("stored on") << QVariant(true) << true;
    QTest::newRow("stored off") << QVariant(false) << false;
}

void TestTremlaMapController::platesCheckStoresItsState()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, checked);
    platform::UserDefaults& defaults = platform::UserDefaults::standard();
    if (stored.isValid()) {
        defaults.setBool(stored.toBool(), MapView::platesShownKey);
    } else {
        // Makes sure that the first row really starts without a stored value.
        defaults.removeObjectForKey(MapView::platesShownKey);
    }
    {
        // This map lives in a block of its own and is gone before the next one is made, so the
        // later map can take its state only from the settings.
        TremlaMapController map;
        map.window()->resize(800, 500);
        QCOMPARE(map.platesAction()->isChecked(), checked);
        map.showWindow();
        QVERIFY(QTest::qWaitForWindowExposed(map.window()));
        QCOMPARE(map.mapView()->platesShown(), checked);
        // The plate entries of the legend are there exactly when the layer is on, so emptiness is
        // the opposite of checked.
        QCOMPARE(map.mapView()->legendPlateEntries().empty(), !checked);

        // The toolbar's button turns it over, stores it, and the map follows at once.
        auto* button = map.toolBar()->widgetForAction(map.platesAction());
        QVERIFY(button);
        // A real click on the button, not a call of the action, so that the whole way from toolbar
        // to setting to map is tested.
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(map.platesAction()->isChecked(), !checked);
        // In the first row nothing was stored before, so the value found here must come from the
        // click.
        QVERIFY(defaults.hasStoredValue(MapView::platesShownKey));
        QCOMPARE(defaults.boolForKey(MapView::platesShownKey), !checked);
        QCOMPARE(map.mapView()->platesShown(), !checked);
        QCOMPARE(map.mapView()->legendPlateEntries().empty(), checked);
    }
    // A map made later starts from what was stored.
    TremlaMapController next;
    QCOMPARE(next.platesAction()->isChecked(), !checked);
}

void TestTremlaMapController::pinLeadsToItsEarthquake_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("double-click") << "double-click";
    QTest::newRow("Return on the selected pin") << "return";
    QTest::newRow("Enter on the selected pin") << "enter";
    QTest::newRow("the callout's Details link") << "details";
}

void TestTremlaMapController::pinLeadsToItsEarthquake()
{
    QFETCH(QString, how);
    TremlaMapController map;
    const TremlaDetailsPtr first = record(QStringLiteral("Off Chile"), 5.0f, -30.0, -75.0);
    const TremlaDetailsPtr second = record(QStringLiteral("South Atlantic"), 4.0f, -30.0, -20.0);
    // A null entry gets no pin: the pins' order is not the list's.
    map.setEarthquakes({nullptr, first, second});
    map.window()->resize(800, 500);
    // 80 degrees around -45 span -85 to -5, so both pins, at -75 and -20, are in view.
    map.setCenterAndDelta({-30.0, -45.0}, 80.0);
    map.showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(map.window()));
    MapView* view = map.mapView();
    // Worked out only after the window is exposed, because the position depends on the final size
    // of the map.
    const QPoint at = view->pointForCoordinate(-30.0, -20.0).toPoint();
    const double scale = view->zoomScale();

    QSignalSpy activated(&map, &TremlaMapController::earthquakeActivated);
    if (how == QLatin1String("double-click")) {
        QTest::mouseDClick(view, Qt::LeftButton, {}, at);
    } else {
        QTest::mouseClick(view, Qt::LeftButton, {}, at);
        QCOMPARE(view->selectedPinIndex(), 1);
        QCOMPARE(activated.count(), 0); // a click opens the callout only
        if (how == QLatin1String("details")) {
            const QRectF link = view->calloutDetailsRect();
            QVERIFY(!link.isEmpty());
            QVERIFY(view->calloutRect().contains(link));
            // The second click lands inside the callout opened by the first, at the middle of its
            // link.
            QTest::mouseClick(view, Qt::LeftButton, {}, link.center().toPoint());
        } else {
            view->setFocus();
            // Qt has separate codes for the main Return key and the Enter key of the keypad, so
            // each gets a row.
            QTest::keyClick(view, how == QLatin1String("return") ? Qt::Key_Return : Qt::Key_Enter);
        }
    }
    // Exactly one signal: a double-click also brings single presses and releases, which must not
    // send a second.
    QCOMPARE(activated.count(), 1);
    // Shared pointers are compared by address, so this must be the very record handed in, not an
    // equal copy.
    QCOMPARE(activated.at(0).at(0).value<TremlaDetailsPtr>(), second);
    QCOMPARE(view->selectedPinIndex(), 1);
    QCOMPARE(view->zoomScale(), scale); // a double-click on a pin does not zoom

    // Return without a selected pin, or once its record is gone, leads nowhere.
    view->selectPin(-1);
    QTest::keyClick(view, Qt::Key_Return);
    // Still the one signal from before: the key press without a selection added none.
    QCOMPARE(activated.count(), 1);
}

#include "TestTremlaMapController.moc"
