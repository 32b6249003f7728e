#include "feed/TremlaDetails.h"

#include "feed/CoordinateText.h"

#include "platform/Location.h"
#include "platform/TextMatch.h"

#include <QDateTime>
#include <QTimeZone>
#include <QtTest>

#include <cmath>

Q_DECLARE_METATYPE(FeedValue)

class TestTremlaDetails final : public QObject
{
    Q_OBJECT

private slots:
    void propertyNamesAreTheFieldsInOrder();
    void newRecordHasNothingSet_data();
    void newRecordHasNothingSet();
    void valueForKeyGivesEachFieldItsOwnKind_data();
    void valueForKeyGivesEachFieldItsOwnKind();
    void unknownKeyGivesNoValue();
    void absentPlaceGivesNoValueButEmptyPlaceDoes();
    void datesSortInTimeOrder();
    void unknownDistanceIsAnExactComparison_data();
    void unknownDistanceIsAnExactComparison();
    void tsunamiAlertOnlyForTheNumberOne_data();
    void tsunamiAlertOnlyForTheNumberOne();
    void feedNullIsValidButAbsentIsNot();
    void foldedPlaceFollowsThePlace_data();
    void foldedPlaceFollowsThePlace();
    void coordinateTextIsThatOfTheCoordinatesWhenItWasAskedFor();
    void pendingCoordinateTextIsWrittenWithoutBeingKept();
    void distanceIsThatOfTheCoordinatesWhenItWasAskedFor();
    void pendingDistanceReadsTheSameEveryWay_data();
    void pendingDistanceReadsTheSameEveryWay();
};

void TestTremlaDetails::propertyNamesAreTheFieldsInOrder()
{
    const QStringList expected{"eventID",
                               "magnitude",
                               "placeDescription",
                               "time",
                               "timeUpdated",
                               "timeZoneOffset",
                               "quakeInfoURL",
                               "felt",
                               "cdi",
                               "mmi",
                               "alertColor",
                               "tsunamiAlert",
                               "latitude",
                               "longitude",
                               "depth",
                               "gpsPosition",
                               "distanceFromHere"};
    QCOMPARE(TremlaDetails::propertyNames(), expected);
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const auto field = TremlaDetails::fieldForKey(expected.at(i));
        QVERIFY(field.has_value());
        QCOMPARE(static_cast<qsizetype>(*field), i);
    }
}

void TestTremlaDetails::newRecordHasNothingSet_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("expected");
    const QVariant none;
    QTest::newRow("eventID") << "eventID" << none;
    QTest::newRow("magnitude") << "magnitude" << QVariant(0.0f);
    QTest::newRow("placeDescription") << "placeDescription" << none;
    QTest::newRow("time") << "time" << none;
    QTest::newRow("timeUpdated") << "timeUpdated" << none;
    QTest::newRow("timeZoneOffset") << "timeZoneOffset" << QVariant(qint32(0));
    QTest::newRow("quakeInfoURL") << "quakeInfoURL" << none;
    QTest::newRow("felt") << "felt" << QVariant(qint32(0));
    QTest::newRow("cdi") << "cdi" << QVariant(qint32(0));
    QTest::newRow("mmi") << "mmi" << QVariant(qint32(0));
    QTest::newRow("alertColor") << "alertColor" << none;
    QTest::newRow("tsunamiAlert") << "tsunamiAlert" << none;
    QTest::newRow("latitude") << "latitude" << QVariant(0.0);
    QTest::newRow("longitude") << "longitude" << QVariant(0.0);
    QTest::newRow("depth") << "depth" << QVariant(0.0f);
    QTest::newRow("gpsPosition") << "gpsPosition" << none;
    QTest::newRow("distanceFromHere") << "distanceFromHere" << QVariant(0.0f);
}

void TestTremlaDetails::newRecordHasNothingSet()
{
    QFETCH(QString, key);
    QFETCH(QVariant, expected);
    const TremlaDetails record;
    const QVariant value = record.valueForKey(key);
    QCOMPARE(value.isValid(), expected.isValid());
    if (expected.isValid()) {
        QCOMPARE(value.metaType(), expected.metaType());
        QCOMPARE(value, expected);
    }
}

namespace {

TremlaDetails filledRecord()
{
    TremlaDetails record;
    record.setEventID("nc72050181");
    record.setMagnitude(4.7f);
    record.setPlaceDescription(QString("6km W of Cobb, California"));
    record.setTime(platform::Date::fromSecondsSince1970(1376622471.1));
    record.setTimeUpdated(platform::Date::fromSecondsSince1970(1376622567.729));
    record.setTimeZoneOffset(-420);
    record.setQuakeInfoURL("http://earthquake.usgs.gov/earthquakes/eventpage/nc72050181");
    record.setFelt(12);
    record.setCdi(3);
    record.setMmi(4);
    record.setAlertColor(FeedValue::string("green"));
    record.setTsunamiAlert(FeedValue::number(1));
    record.setLatitude(38.8283);
    record.setLongitude(-122.7947);
    record.setDepth(2.4f);
    record.setGpsPosition("N 38° 49' 41.880\",   W 122° 47' 40.920\"");
    record.setDistanceFromHere(1234.5f);
    return record;
}

} // namespace

void TestTremlaDetails::valueForKeyGivesEachFieldItsOwnKind_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("expected");
    const QTimeZone utc = QTimeZone::utc();
    QTest::newRow("eventID") << "eventID" << QVariant(QString("nc72050181"));
    QTest::newRow("magnitude") << "magnitude" << QVariant(4.7f);
    QTest::newRow("placeDescription")
        << "placeDescription" << QVariant(QString("6km W of Cobb, California"));
    QTest::newRow("time") << "time" << QVariant(QDateTime::fromMSecsSinceEpoch(1376622471100, utc));
    QTest::newRow("timeUpdated") << "timeUpdated"
                                 << QVariant(QDateTime::fromMSecsSinceEpoch(1376622567729, utc));
    QTest::newRow("timeZoneOffset") << "timeZoneOffset" << QVariant(qint32(-420));
    QTest::newRow("quakeInfoURL")
        << "quakeInfoURL"
        << QVariant(QString("http://earthquake.usgs.gov/earthquakes/eventpage/nc72050181"));
    QTest::newRow("felt") << "felt" << QVariant(qint32(12));
    QTest::newRow("cdi") << "cdi" << QVariant(qint32(3));
    QTest::newRow("mmi") << "mmi" << QVariant(qint32(4));
    QTest::newRow("alertColor") << "alertColor" << QVariant(QString("green"));
    QTest::newRow("tsunamiAlert") << "tsunamiAlert" << QVariant(1.0);
    QTest::newRow("latitude") << "latitude" << QVariant(38.8283);
    QTest::newRow("longitude") << "longitude" << QVariant(-122.7947);
    QTest::newRow("depth") << "depth" << QVariant(2.4f);
    QTest::newRow("gpsPosition") << "gpsPosition"
                                 << QVariant(QString("N 38° 49' 41.880\",   W 122° 47' 40.920\""));
    QTest::newRow("distanceFromHere") << "distanceFromHere" << QVariant(1234.5f);
}

void TestTremlaDetails::valueForKeyGivesEachFieldItsOwnKind()
{
    QFETCH(QString, key);
    QFETCH(QVariant, expected);
    const QVariant value = filledRecord().valueForKey(key);
    QCOMPARE(value.metaType(), expected.metaType());
    QCOMPARE(value, expected);
    if (value.metaType() == QMetaType::fromType<QDateTime>()) {
        QCOMPARE(value.toDateTime().offsetFromUtc(), 0);
    }
}

void TestTremlaDetails::unknownKeyGivesNoValue()
{
    const TremlaDetails record = filledRecord();
    QVERIFY(!record.valueForKey("mag").isValid());
    QVERIFY(!record.valueForKey("Magnitude").isValid());
    QVERIFY(!record.valueForKey(QString()).isValid());
    QVERIFY(!TremlaDetails::fieldForKey("place").has_value());
}

void TestTremlaDetails::absentPlaceGivesNoValueButEmptyPlaceDoes()
{
    TremlaDetails record = filledRecord();
    record.setPlaceDescription(std::nullopt);
    QVERIFY(!record.valueForKey("placeDescription").isValid());
    record.setPlaceDescription(QString(""));
    const QVariant empty = record.valueForKey("placeDescription");
    QVERIFY(empty.isValid());
    QCOMPARE(empty.toString(), QString());
}

void TestTremlaDetails::datesSortInTimeOrder()
{
    TremlaDetails earlier;
    earlier.setTime(platform::Date::fromSecondsSince1970(1376622471.1));
    TremlaDetails later;
    later.setTime(platform::Date::fromSecondsSince1970(1376622471.2));
    QCOMPARE(QVariant::compare(earlier.valueForKey("time"), later.valueForKey("time")),
             QPartialOrdering::Less);
}

void TestTremlaDetails::unknownDistanceIsAnExactComparison_data()
{
    QTest::addColumn<float>("distance");
    QTest::addColumn<bool>("unknown");
    QTest::newRow("-1") << -1.0f << true;
    QTest::newRow("just above -1") << std::nextafter(-1.0f, 0.0f) << false;
    QTest::newRow("just below -1") << std::nextafter(-1.0f, -2.0f) << false;
    QTest::newRow("0") << 0.0f << false;
    QTest::newRow("1") << 1.0f << false;
    QTest::newRow("-1000") << -1000.0f << false;
}

void TestTremlaDetails::unknownDistanceIsAnExactComparison()
{
    QFETCH(float, distance);
    QFETCH(bool, unknown);
    TremlaDetails record;
    record.setDistanceFromHere(distance);
    QCOMPARE(record.isUnknownDistance(), unknown);
}

void TestTremlaDetails::tsunamiAlertOnlyForTheNumberOne_data()
{
    QTest::addColumn<FeedValue>("value");
    QTest::addColumn<bool>("alert");
    QTest::newRow("number 1") << FeedValue::number(1) << true;
    QTest::newRow("number 0") << FeedValue::number(0) << false;
    QTest::newRow("number 2") << FeedValue::number(2) << false;
    QTest::newRow("number 0.999") << FeedValue::number(0.999) << false;
    QTest::newRow("string 1") << FeedValue::string("1") << false;
    QTest::newRow("null") << FeedValue::null() << false;
    QTest::newRow("absent") << FeedValue() << false;
}

void TestTremlaDetails::tsunamiAlertOnlyForTheNumberOne()
{
    QFETCH(FeedValue, value);
    QFETCH(bool, alert);
    QCOMPARE(isTsunamiAlert(value), alert);
    TremlaDetails record;
    record.setTsunamiAlert(value);
    QCOMPARE(record.hasTsunamiAlert(), alert);
}

void TestTremlaDetails::feedNullIsValidButAbsentIsNot()
{
    TremlaDetails record;
    record.setAlertColor(FeedValue::null());
    const QVariant null = record.valueForKey("alertColor");
    QVERIFY(null.isValid());
    QVERIFY(null.isNull());
    QVERIFY(!(FeedValue::null() == FeedValue()));
    QVERIFY(!(FeedValue::string("1") == FeedValue::number(1)));
    QVERIFY(!record.valueForKey("tsunamiAlert").isValid());
}

void TestTremlaDetails::foldedPlaceFollowsThePlace_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("folded");
    QTest::newRow("ascii") << "6km W of Cobb, California"
                           << "6km w of cobb, california";
    QTest::newRow("accents") << "2 km SW of Guánica, Puerto Rico"
                             << "2 km sw of guanica, puerto rico";
    QTest::newRow("umlaut") << "105 km WNW of Höfn, Iceland"
                            << "105 km wnw of hofn, iceland";
    QTest::newRow("empty") << ""
                           << "";
}

void TestTremlaDetails::foldedPlaceFollowsThePlace()
{
    QFETCH(QString, place);
    QFETCH(QString, folded);
    TremlaDetails record;
    // A fold of an earlier place must not linger.
    record.setPlaceDescription(QStringLiteral("Earlier PLACE"));
    QCOMPARE(record.foldedPlace(), QStringLiteral("earlier place"));
    record.setPlaceDescription(place);
    QCOMPARE(record.foldedPlace(), folded);
    QCOMPARE(record.foldedPlace(), platform::foldForSearch(place));
    record.setPlaceDescription(std::nullopt);
    QVERIFY(record.foldedPlace().isEmpty());
}

void TestTremlaDetails::coordinateTextIsThatOfTheCoordinatesWhenItWasAskedFor()
{
    const float latitude = 37.7749f;
    const float longitude = -122.4194f;
    const QString text = coordinateText(latitude, longitude);

    TremlaDetails record;
    record.setLatitude(latitude);
    record.setLongitude(longitude);
    record.setGpsPositionFromCoordinates();
    // Moving the record afterwards, before anyone has read the text, must not change it.
    record.setLatitude(-33.8688f);
    record.setLongitude(151.2093f);
    QCOMPARE(record.valueForKey("gpsPosition"), QVariant(text));
    QCOMPARE(record.gpsPosition(), text);

    record.setGpsPositionFromCoordinates();
    QCOMPARE(record.gpsPosition(), coordinateText(-33.8688f, 151.2093f));

    // A text set by hand wins over a pending one, and the other way round.
    record.setGpsPositionFromCoordinates();
    record.setGpsPosition(QStringLiteral("by hand"));
    QCOMPARE(record.gpsPosition(), QStringLiteral("by hand"));
    record.setGpsPositionFromCoordinates();
    QCOMPARE(record.gpsPosition(), coordinateText(-33.8688f, 151.2093f));
}

void TestTremlaDetails::pendingCoordinateTextIsWrittenWithoutBeingKept()
{
    TremlaDetails record;
    record.setLatitude(37.7749f);
    record.setLongitude(-122.4194f);
    record.setGpsPositionFromCoordinates();
    const QByteArray text = coordinateText(37.7749f, -122.4194f).toUtf8();
    char written[coordinateTextUtf8Capacity];
    for (int reading = 0; reading < 2; ++reading) {
        const std::optional<qsizetype> size = record.pendingGpsPositionUtf8(written);
        QVERIFY(size);
        QCOMPARE(QByteArray(written, *size), text);
    }
    // Still pending: the coordinates asked for are kept, not the ones moved to.
    record.setLatitude(-33.8688f);
    QCOMPARE(record.gpsPosition().toUtf8(), text);
    // Made or set, the text is gpsPosition's, and there is nothing to write on the side.
    QVERIFY(!record.pendingGpsPositionUtf8(written));
    record.setGpsPositionFromCoordinates();
    record.setGpsPosition(QStringLiteral("by hand"));
    QVERIFY(!record.pendingGpsPositionUtf8(written));
}

void TestTremlaDetails::distanceIsThatOfTheCoordinatesWhenItWasAskedFor()
{
    const platform::Location tokyo(35.6895, 139.6917);
    const platform::Location sanFrancisco(37.7749, -122.4194);
    const platform::Location sydney(-33.8688, 151.2093);
    const float toSanFrancisco = static_cast<float>(tokyo.distanceFromLocation(sanFrancisco));
    const float toSydney = static_cast<float>(tokyo.distanceFromLocation(sydney));
    QVERIFY(toSanFrancisco != toSydney);

    TremlaDetails record;
    record.setLatitude(sanFrancisco.latitude());
    record.setLongitude(sanFrancisco.longitude());
    record.setDistanceFromPosition(tokyo.latitude(), tokyo.longitude());
    // Moving the record afterwards, before anyone has read the distance, must not change it.
    record.setLatitude(sydney.latitude());
    record.setLongitude(sydney.longitude());
    QCOMPARE(record.valueForKey("distanceFromHere"), QVariant(toSanFrancisco));
    QVERIFY(!record.isUnknownDistance());

    record.setDistanceFromPosition(tokyo.latitude(), tokyo.longitude());
    QCOMPARE(record.distanceFromHere(), toSydney);

    // A distance set by hand wins over a pending one, and the other way round.
    record.setDistanceFromPosition(tokyo.latitude(), tokyo.longitude());
    record.setDistanceFromHere(TremlaDetails::unknownDistance);
    QVERIFY(record.isUnknownDistance());
    record.setDistanceFromPosition(tokyo.latitude(), tokyo.longitude());
    QCOMPARE(record.distanceFromHere(), toSydney);
}

void TestTremlaDetails::pendingDistanceReadsTheSameEveryWay_data()
{
    QTest::addColumn<QString>("firstRead");
    QTest::newRow("by key") << "key";
    QTest::newRow("by field") << "field";
    QTest::newRow("getter") << "getter";
}

void TestTremlaDetails::pendingDistanceReadsTheSameEveryWay()
{
    QFETCH(QString, firstRead);
    const platform::Location tokyo(35.6895, 139.6917);
    const platform::Location sanFrancisco(37.7749, -122.4194);
    const float expected = static_cast<float>(tokyo.distanceFromLocation(sanFrancisco));

    TremlaDetails record;
    record.setLatitude(sanFrancisco.latitude());
    record.setLongitude(sanFrancisco.longitude());
    record.setDistanceFromPosition(tokyo.latitude(), tokyo.longitude());
    // Whichever way reads the distance first, it sees the worked-out one, not a placeholder.
    QVariant first;
    if (firstRead == "key") {
        first = record.valueForKey(QStringLiteral("distanceFromHere"));
    } else if (firstRead == "field") {
        first = record.valueForField(TremlaDetails::Field::DistanceFromHere);
    } else {
        first = QVariant(record.distanceFromHere());
    }
    QCOMPARE(first, QVariant(expected));
    QCOMPARE(record.valueForKey(QStringLiteral("distanceFromHere")), QVariant(expected));
    QCOMPARE(record.valueForField(TremlaDetails::Field::DistanceFromHere), QVariant(expected));
    QCOMPARE(record.distanceFromHere(), expected);
}

QTEST_GUILESS_MAIN(TestTremlaDetails)
#include "tst_TremlaDetails.moc"
