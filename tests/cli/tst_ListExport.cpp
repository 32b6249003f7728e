#include "feed/CoordinateText.h"
#include "feed/FeedParser.h"
#include "list/ListExport.h"

#include "TestEnvironment.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTimeZone>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// A record with nothing but what a row needs; the tests set the field under test.
RecordPtr plainRecord()
{
    auto record = std::make_shared<TremlaDetails>();
    record->setEventID(QStringLiteral("x"));
    record->setTime(platform::Date::fromSecondsSince1970(0.0));
    record->setMagnitude(1.0f);
    record->setDistanceFromHere(TremlaDetails::unknownDistance);
    return record;
}

QString secondLine(const QByteArray& document)
{
    return QString::fromUtf8(document).section(QLatin1Char('\n'), 1, -2);
}

void compareRecords(const TremlaDetails& a, const TremlaDetails& b)
{
    QCOMPARE(a.eventID(), b.eventID());
    QCOMPARE(a.eventID().isNull(), b.eventID().isNull());
    QCOMPARE(a.magnitude(), b.magnitude());
    QCOMPARE(a.placeDescription(), b.placeDescription());
    QCOMPARE(a.time(), b.time());
    QCOMPARE(a.timeUpdated(), b.timeUpdated());
    QCOMPARE(a.timeZoneOffset(), b.timeZoneOffset());
    QCOMPARE(a.hasTimeZoneOffset(), b.hasTimeZoneOffset());
    QCOMPARE(a.quakeInfoURL(), b.quakeInfoURL());
    QCOMPARE(a.quakeInfoURL().isNull(), b.quakeInfoURL().isNull());
    QCOMPARE(a.felt(), b.felt());
    QCOMPARE(a.cdi(), b.cdi());
    QCOMPARE(a.mmi(), b.mmi());
    QVERIFY(a.alertColor() == b.alertColor());
    QVERIFY(a.tsunamiAlert() == b.tsunamiAlert());
    QCOMPARE(a.latitude(), b.latitude());
    QCOMPARE(a.longitude(), b.longitude());
    QCOMPARE(a.depth(), b.depth());
    QCOMPARE(a.gpsPosition(), b.gpsPosition());
    QCOMPARE(a.distanceFromHere(), b.distanceFromHere());
    QCOMPARE(a.magnitudeType(), b.magnitudeType());
    QCOMPARE(a.status(), b.status());
    QCOMPARE(a.eventType(), b.eventType());
    QCOMPARE(a.network(), b.network());
    QVERIFY(a.feedFelt() == b.feedFelt());
    QVERIFY(a.feedCdi() == b.feedCdi());
    QVERIFY(a.feedMmi() == b.feedMmi());
    QVERIFY(a.significance() == b.significance());
}

// The text of each "properties" (or "geometry") object of a compact summary document, in
// document order; neither holds a nested object there.
QList<QByteArray> objectTexts(const QByteArray& document, const char* key)
{
    QList<QByteArray> texts;
    const QRegularExpression object(QStringLiteral("\"%1\":(\\{[^{}]*\\})").arg(key));
    const QString text = QString::fromUtf8(document);
    for (auto it = object.globalMatch(text); it.hasNext();) {
        texts.append(it.next().captured(1).toUtf8());
    }
    return texts;
}

void compareLists(const RecordList& expected, const RecordList& actual)
{
    QCOMPARE(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        compareRecords(*expected[i], *actual[i]);
        if (QTest::currentTestFailed()) {
            qWarning("record %zu (%s) differs", i, qPrintable(expected[i]->eventID()));
            return;
        }
    }
}

RecordList parse(const QByteArray& bytes, const std::optional<platform::Location>& here)
{
    ParseResult parsed = parseFeed(bytes, false, 0.0f, here);
    return RecordList(parsed.records.begin(), parsed.records.end());
}

} // namespace

class TestListExport final : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::useTemporarySettings(); }

    void rowHoldsEveryColumn()
    {
        TremlaDetails record;
        record.setEventID(QStringLiteral("us7000abcd"));
        record.setTime(platform::Date::fromSecondsSince1970(1797606245.123));
        record.setMagnitude(4.567f);
        record.setPlaceDescription(QStringLiteral("10 km N of Oaxaca, México"));
        record.setLatitude(static_cast<double>(37.7749f));
        record.setLongitude(static_cast<double>(-122.4194f));
        record.setGpsPosition(coordinateText(37.7749f, -122.4194f));
        record.setDepth(10.123f);
        record.setDistanceFromHere(1234567.0f);
        record.setTsunamiAlert(FeedValue::number(1));
        record.setAlertColor(FeedValue::string(QStringLiteral("green")));
        record.setQuakeInfoURL(QStringLiteral("https://example.org/us7000abcd"));
        const QStringList expected{QStringLiteral("us7000abcd"),
                                   QStringLiteral("2026-12-18T15:04:05.123Z"),
                                   QStringLiteral("4.57"),
                                   QStringLiteral("10 km N of Oaxaca, México"),
                                   QStringLiteral("N 37° 46' 29.635\",   W 122° 25' 09.851\""),
                                   QStringLiteral("37.774899"),
                                   QStringLiteral("-122.419403"),
                                   QStringLiteral("10.12"),
                                   QStringLiteral("1234.57"),
                                   QStringLiteral("1"),
                                   QStringLiteral("green"),
                                   QStringLiteral("https://example.org/us7000abcd"),
                                   QStringLiteral("2026-12-18T07:04:05.123-08:00"),
                                   QStringLiteral("America/Los_Angeles"),
                                   // magnitudeType to network: a record made here has none
                                   QString(), QString(), QString(), QString(), QString(),
                                   QString(), QString(), QString(), QString()};
        QCOMPARE(listRowTexts(record), expected);
        QCOMPARE(listColumnNames().size(), expected.size());
    }

    void cellsOfOptionalValues_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("text");
        QTest::newRow("unknown distance") << "distance"
                                          << "distance -1"
                                          << "";
        QTest::newRow("850 m") << "distance"
                               << "distance 850"
                               << "0.85";
        QTest::newRow("0 m") << "distance"
                             << "distance 0"
                             << "0.00";
        QTest::newRow("tsunami string 1") << "tsunami"
                                          << "tsunami \"1\""
                                          << "0";
        QTest::newRow("tsunami null") << "tsunami"
                                      << "tsunami null"
                                      << "0";
        QTest::newRow("tsunami 0") << "tsunami"
                                   << "tsunami 0"
                                   << "0";
        QTest::newRow("alert null") << "alert"
                                    << "alert null"
                                    << "";
        QTest::newRow("alert absent") << "alert"
                                      << ""
                                      << "";
        QTest::newRow("place absent") << "place"
                                      << ""
                                      << "";
        QTest::newRow("url absent") << "url"
                                    << ""
                                    << "";
        QTest::newRow("negative magnitude") << "magnitude"
                                            << "magnitude -0.5"
                                            << "-0.50";
    }
    void cellsOfOptionalValues()
    {
        QFETCH(QString, column);
        QFETCH(QString, setting);
        QFETCH(QString, text);
        const RecordPtr record = plainRecord();
        if (setting == QLatin1String("distance -1")) {
            record->setDistanceFromHere(-1.0f);
        } else if (setting == QLatin1String("distance 850")) {
            record->setDistanceFromHere(850.0f);
        } else if (setting == QLatin1String("distance 0")) {
            record->setDistanceFromHere(0.0f);
        } else if (setting == QLatin1String("tsunami \"1\"")) {
            record->setTsunamiAlert(FeedValue::string(QStringLiteral("1")));
        } else if (setting == QLatin1String("tsunami null")) {
            record->setTsunamiAlert(FeedValue::null());
        } else if (setting == QLatin1String("tsunami 0")) {
            record->setTsunamiAlert(FeedValue::number(0));
        } else if (setting == QLatin1String("alert null")) {
            record->setAlertColor(FeedValue::null());
        } else if (setting == QLatin1String("magnitude -0.5")) {
            record->setMagnitude(-0.5f);
        }
        const qsizetype index = listColumnNames().indexOf(column);
        QVERIFY(index >= 0);
        QCOMPARE(listRowTexts(*record).at(index), text);
    }

    // Numbers are written as the list has always written them (Qt's "%.*f"), in the row's texts
    // and in the csv that is written without them.
    void numberCellsRoundAsBefore_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("tie goes up") << "magnitude" << 1.125 << "1.13";
        QTest::newRow("tie goes down below zero") << "magnitude" << -1.125 << "-1.13";
        QTest::newRow("tie below the first decimal") << "magnitude" << 0.125 << "0.13";
        QTest::newRow("no tie: 2.675f is below it") << "magnitude" << double(2.675f) << "2.67";
        QTest::newRow("negative zero") << "magnitude" << -0.0 << "0.00";
        QTest::newRow("rounds to zero from below") << "magnitude" << -0.001 << "-0.00";
        QTest::newRow("NaN") << "magnitude" << nan << "nan";
        QTest::newRow("NaN with its sign") << "depth" << -nan << "nan";
        QTest::newRow("infinity") << "magnitude" << inf << "inf";
        QTest::newRow("whole depth") << "depth" << 10.0 << "10.00";
        QTest::newRow("latitude tie") << "latitude" << 0.0078125 << "0.007813";
        QTest::newRow("longitude tie below zero") << "longitude" << -37.0078125 << "-37.007813";
        QTest::newRow("no tie: 5e-7 is below it") << "latitude" << 5e-7 << "0.000000";
        QTest::newRow("minus infinity") << "longitude" << -inf << "-inf";
    }
    void numberCellsRoundAsBefore()
    {
        QFETCH(QString, column);
        QFETCH(double, value);
        QFETCH(QString, text);
        const RecordPtr record = plainRecord();
        if (column == QLatin1String("magnitude")) {
            record->setMagnitude(static_cast<float>(value));
        } else if (column == QLatin1String("depth")) {
            record->setDepth(static_cast<float>(value));
        } else if (column == QLatin1String("latitude")) {
            record->setLatitude(value);
        } else {
            record->setLongitude(value);
        }
        record->setGpsPosition(QString()); // no commas in the row but the separators
        const qsizetype index = listColumnNames().indexOf(column);
        QCOMPARE(listRowTexts(*record).at(index), text);
        QCOMPARE(
            secondLine(listDocument({record}, ListFormat::Csv)).split(QLatin1Char(',')).at(index),
            text);
    }

    // Decimal cells are worked out in integers for values of a feed's size: over a spread of
    // values, halfway ones among them, they are Qt's "%.*f" texts all the same.
    void numberCellsAreQtsTextsThroughout_data()
    {
        QTest::addColumn<double>("step");
        QTest::addColumn<int>("count");
        QTest::newRow("halves, quarters and eighths of hundredths") << 1.0 / 800 << 4000;
        QTest::newRow("millionths and their halves") << 0.5e-6 << 4000;
        QTest::newRow("an uneven step across hundreds") << 0.123456789 << 4000;
        QTest::newRow("an uneven step across a million") << 499.98765 << 4000;
        QTest::newRow("tiny values") << 3.7e-9 << 400;
    }
    void numberCellsAreQtsTextsThroughout()
    {
        QFETCH(double, step);
        QFETCH(int, count);
        const RecordPtr record = plainRecord();
        const qsizetype magnitude = listColumnNames().indexOf(QStringLiteral("magnitude"));
        const qsizetype longitude = listColumnNames().indexOf(QStringLiteral("longitude"));
        for (int i = -count; i <= count; ++i) {
            const double value = i * step;
            record->setMagnitude(static_cast<float>(value));
            record->setLongitude(value);
            const QStringList texts = listRowTexts(*record);
            QCOMPARE(texts.at(magnitude),
                     QString::asprintf("%.2f", static_cast<double>(record->magnitude())));
            QCOMPARE(texts.at(longitude), QString::asprintf("%.6f", record->longitude()));
        }
    }

    // Times are written without QDateTime for years 1 to 9999 and by it beyond: the texts must be
    // QDateTime's throughout, leap days and the ends of that range included.
    void timeCellsAreQDateTimesTexts_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<int>("tzMinutes");
        QTest::newRow("leap day 2024") << qint64(1709208000123) << 0;
        QTest::newRow("leap day 2000") << qint64(951782400000) << 0;
        QTest::newRow("1900 had no leap day") << qint64(-2203891200000) << 0;
        QTest::newRow("before 1970") << qint64(-1) << 0;
        QTest::newRow("first moment of year 1") << qint64(-62135596800000) << 0;
        QTest::newRow("last moment before year 1") << qint64(-62135596800001) << 0;
        QTest::newRow("local time before year 1") << qint64(-62135596800000) << -60;
        QTest::newRow("last moment of 9999") << qint64(253402300799999) << 0;
        QTest::newRow("local time in year 10000") << qint64(253402300799999) << 14 * 60;
        QTest::newRow("year 10000") << qint64(253402300800000) << 0;
        QTest::newRow("half-hour zone") << qint64(1797606245123) << 5 * 60 + 30;
        QTest::newRow("west of UTC across midnight") << qint64(1797552000000) << -8 * 60;
    }
    void timeCellsAreQDateTimesTexts()
    {
        QFETCH(qint64, ms);
        QFETCH(int, tzMinutes);
        const RecordPtr record = plainRecord();
        record->setTime(platform::Date::fromSecondsSince1970(static_cast<double>(ms) / 1000));
        record->setTimeZoneOffset(tzMinutes);
        record->setHasTimeZoneOffset(true);
        const QDateTime utc = QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc());
        const QString time = utc.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz'Z'"));
        const QString local =
            utc.addSecs(tzMinutes * 60).toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz")) +
            QStringLiteral("%1%2:%3")
                .arg(tzMinutes < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                .arg(std::abs(tzMinutes) / 60, 2, 10, QLatin1Char('0'))
                .arg(std::abs(tzMinutes) % 60, 2, 10, QLatin1Char('0'));
        const QStringList texts = listRowTexts(*record);
        QCOMPARE(texts.at(1), time);
        QCOMPARE(texts.at(12), local);
        const QStringList cells = secondLine(listDocument({record}, ListFormat::Csv)).split(',');
        QCOMPARE(cells.at(1), time);
        QCOMPARE(cells.at(12), local);
    }

    // The csv and tsv rows are written straight into bytes: they must be the row's texts, joined
    // and quoted, for every record of real feeds (places with accents, commas and quotes).
    void delimitedRowsAreTheRowTexts_data() { geoJsonReadsBackAsTheSameRecords_data(); }
    void delimitedRowsAreTheRowTexts()
    {
        QFETCH(QString, name);
        const RecordList records =
            parse(testsupport::fixture(name), platform::Location(35.6895, 139.6917));
        QVERIFY(!records.empty());
        QString csv = listColumnNames().join(QLatin1Char(',')) + QLatin1Char('\n');
        QString tsv = listColumnNames().join(QLatin1Char('\t')) + QLatin1Char('\n');
        for (const RecordPtr& record : records) {
            QStringList csvCells;
            QStringList tsvCells;
            for (QString text : listRowTexts(*record)) {
                const bool quoted =
                    text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')) ||
                    text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
                csvCells << (quoted ? QLatin1Char('"') +
                                          QString(text).replace(QLatin1String("\""),
                                                                QLatin1String("\"\"")) +
                                          QLatin1Char('"')
                                    : text);
                for (QChar& c : text) {
                    if (c == QLatin1Char('\t') || c == QLatin1Char('\n') ||
                        c == QLatin1Char('\r')) {
                        c = QLatin1Char(' ');
                    }
                }
                tsvCells << text;
            }
            csv += csvCells.join(QLatin1Char(',')) + QLatin1Char('\n');
            tsv += tsvCells.join(QLatin1Char('\t')) + QLatin1Char('\n');
        }
        QCOMPARE(listDocument(records, ListFormat::Csv), csv.toUtf8());
        QCOMPARE(listDocument(records, ListFormat::Tsv), tsv.toUtf8());
    }

    void zoneColumns_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<QByteArray>("tz");
        QTest::addColumn<QString>("localTime");
        QTest::addColumn<QString>("timeZone");
        // Each feature at 2025-10-29T14:00:24.224Z.
        QTest::newRow("no tz: the epicentre's zone, daylight saving time")
            << 38.8 << -122.8 << QByteArray("null") << "2025-10-29T07:00:24.224-07:00"
            << "America/Los_Angeles";
        QTest::newRow("tz missing")
            << 35.6895 << 139.6917 << QByteArray() << "2025-10-29T23:00:24.224+09:00"
            << "Asia/Tokyo";
        QTest::newRow("no tz, at sea near land: the nearest land's zone")
            << 54.3548 << -159.8461 << QByteArray("null") << "2025-10-29T06:00:24.224-08:00"
            << "America/Anchorage";
        // The offset as a csv reader takes it, not Etc/GMT+9 with its sign the other way.
        QTest::newRow("no tz, far out at sea: the nautical zone")
            << 44.49 << -129.54 << QByteArray("null") << "2025-10-29T05:00:24.224-09:00"
            << "UTC-09:00";
        QTest::newRow("no tz, far out at sea east of Greenwich")
            << -30.0 << 80.0 << QByteArray("null") << "2025-10-29T19:00:24.224+05:00"
            << "UTC+05:00";
        QTest::newRow("tz given: kept, not the epicentre's")
            << 35.6895 << 139.6917 << QByteArray("-480") << "2025-10-29T06:00:24.224-08:00"
            << "UTC-08:00";
        QTest::newRow("tz 0 is UTC")
            << 35.6895 << 139.6917 << QByteArray("0") << "2025-10-29T14:00:24.224+00:00"
            << "UTC+00:00";
    }
    void zoneColumns()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(QByteArray, tz);
        QFETCH(QString, localTime);
        QFETCH(QString, timeZone);
        const QByteArray feed =
            "{\"type\":\"FeatureCollection\",\"features\":[{\"type\":\"Feature\",\"id\":\"a\","
            "\"properties\":{\"mag\":3,\"time\":1761746424224" +
            (tz.isEmpty() ? QByteArray() : ",\"tz\":" + tz) +
            "},\"geometry\":{\"type\":\"Point\",\"coordinates\":[" + QByteArray::number(longitude) +
            "," + QByteArray::number(latitude) + ",5]}}]}";
        const RecordList records = parse(feed, std::nullopt);
        QCOMPARE(records.size(), size_t(1));
        const QStringList row = listRowTexts(*records[0]);
        QCOMPARE(row.at(listColumnNames().indexOf(QLatin1String("localTime"))), localTime);
        QCOMPARE(row.at(listColumnNames().indexOf(QLatin1String("timeZone"))), timeZone);
        // The geojson says the same, and keeps "tz" as the feed gave it.
        const QJsonObject properties =
            QJsonDocument::fromJson(listDocument(records, ListFormat::GeoJson))
                .object()
                .value(QLatin1String("features"))
                .toArray()
                .at(0)
                .toObject()
                .value(QLatin1String("properties"))
                .toObject();
        QCOMPARE(properties.value(QLatin1String("localTime")).toString(), localTime);
        QCOMPARE(properties.value(QLatin1String("timeZone")).toString(), timeZone);
        // A missing "tz" stays missing, as every key the feed did or did not give.
        QCOMPARE(properties.value(QLatin1String("tz")).isNull(), tz == "null");
        QCOMPARE(properties.value(QLatin1String("tz")).isUndefined(), tz.isEmpty());
    }

    void isoTimeIsRoundedToTheMillisecond_data()
    {
        QTest::addColumn<double>("milliseconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("epoch") << 0.0 << "1970-01-01T00:00:00.000Z";
        // These two come out a hair below the whole millisecond once divided by 1000.
        QTest::newRow("1009 ms") << 1009.0 << "1970-01-01T00:00:01.009Z";
        QTest::newRow("2004") << 1078625331860.0 << "2004-03-07T02:08:51.860Z";
        QTest::newRow("2013") << 1376624006123.0 << "2013-08-16T03:33:26.123Z";
        QTest::newRow("before 1970") << -1.0 << "1969-12-31T23:59:59.999Z";
        QTest::newRow("half a millisecond") << 1000.5 << "1970-01-01T00:00:01.001Z";
        QTest::newRow("beyond any calendar") << 1e300 << "";
    }
    void isoTimeIsRoundedToTheMillisecond()
    {
        QFETCH(double, milliseconds);
        QFETCH(QString, text);
        QCOMPARE(isoTimeText(platform::Date::fromSecondsSince1970(milliseconds / 1000.0)), text);
    }

    void noTimeGivesAnEmptyCell() { QCOMPARE(isoTimeText(std::nullopt), QString()); }

    // A text cell is looked at eight characters at a time and then one by one: what quotes it
    // in csv, or is replaced in tsv, counts wherever it stands.
    void csvQuotesWhatNeedsIt_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("tsvField");
        QTest::newRow("plain") << "Near Town"
                               << "Near Town"
                               << "Near Town";
        QTest::newRow("comma") << "10 km N of Town, Region"
                               << "\"10 km N of Town, Region\""
                               << "10 km N of Town, Region";
        QTest::newRow("quote") << "the \"Big\" one"
                               << "\"the \"\"Big\"\" one\""
                               << "the \"Big\" one";
        QTest::newRow("line feed") << "two\nlines"
                                   << "\"two\nlines\""
                                   << "two lines";
        QTest::newRow("carriage return") << "two\rlines"
                                         << "\"two\rlines\""
                                         << "two lines";
        QTest::newRow("tab needs no quotes") << "a\tb"
                                             << "a\tb"
                                             << "a b";
        QTest::newRow("apostrophe") << "L'Esperance Rock"
                                    << "L'Esperance Rock"
                                    << "L'Esperance Rock";
        QTest::newRow("short, with a comma") << "a,b"
                                             << "\"a,b\""
                                             << "a,b";
        QTest::newRow("comma in the first eight") << "Town, CA far away"
                                                  << "\"Town, CA far away\""
                                                  << "Town, CA far away";
        QTest::newRow("comma after the last eight") << "12 km NE of Town, CA"
                                                    << "\"12 km NE of Town, CA\""
                                                    << "12 km NE of Town, CA";
        QTest::newRow("quotes in the first eight") << "say \"hi\" there"
                                                   << "\"say \"\"hi\"\" there\""
                                                   << "say \"hi\" there";
        QTest::newRow("quote after the last eight") << "0123456789\""
                                                    << "\"0123456789\"\"\""
                                                    << "0123456789\"";
        QTest::newRow("tab in the first eight") << "a\tb c d e f"
                                                << "a\tb c d e f"
                                                << "a b c d e f";
        QTest::newRow("tab after the last eight") << "abcdefgh\t"
                                                  << "abcdefgh\t"
                                                  << "abcdefgh ";
        QTest::newRow("line feed in the second eight") << "line one\nline two"
                                                       << "\"line one\nline two\""
                                                       << "line one line two";
        QTest::newRow("carriage return after the last eight") << "carriage returns\r"
                                                              << "\"carriage returns\r\""
                                                              << "carriage returns ";
        QTest::newRow("non-ASCII in the first eight") << "H\u00f6fn, Iceland"
                                                      << "\"H\u00f6fn, Iceland\""
                                                      << "H\u00f6fn, Iceland";
        QTest::newRow("non-ASCII after the last eight") << "0123456789 \u00e9"
                                                        << "0123456789 \u00e9"
                                                        << "0123456789 \u00e9";
        // A line break quotes the cell also beside letters beyond ASCII, wherever either stands.
        QTest::newRow("line feed and non-ASCII") << "H\u00f6fn\nIceland"
                                                 << "\"H\u00f6fn\nIceland\""
                                                 << "H\u00f6fn Iceland";
        QTest::newRow("carriage return, non-ASCII after the last eight")
            << "two\rlines and \u00e9"
            << "\"two\rlines and \u00e9\""
            << "two lines and \u00e9";
        QTest::newRow("non-ASCII first, line feed after the last eight")
            << "\u00e9tude sur la c\u00f4te\n"
            << "\"\u00e9tude sur la c\u00f4te\n\""
            << "\u00e9tude sur la c\u00f4te ";
        QTest::newRow("short, line feed and non-ASCII") << "\u00e9\n"
                                                        << "\"\u00e9\n\""
                                                        << "\u00e9 ";
        // Characters whose low byte is a comma or a quote are neither.
        QTest::newRow("U+012C and U+0122") << "\u012cabc\u0122defgh"
                                           << "\u012cabc\u0122defgh"
                                           << "\u012cabc\u0122defgh";
        QTest::newRow("nothing to change") << "a place without anything to change"
                                           << "a place without anything to change"
                                           << "a place without anything to change";
    }
    void csvQuotesWhatNeedsIt()
    {
        QFETCH(QString, place);
        QFETCH(QString, field);
        QFETCH(QString, tsvField);
        const RecordPtr record = plainRecord();
        record->setPlaceDescription(place);
        const QByteArray document = listDocument({record}, ListFormat::Csv);
        QCOMPARE(QString::fromUtf8(document),
                 QStringLiteral("id,time,magnitude,place,coordinates,latitude,longitude,depth,"
                                "distance,tsunami,alert,url,localTime,timeZone,"
                                "magnitudeType,status,eventType,felt,cdi,mmi,significance,updated,network\n"
                                "x,1970-01-01T00:00:00.000Z,1.00,%1,,0.000000,0.000000,0.00,,0,,,"
                                "1970-01-01T00:00:00.000+00:00,UTC+00:00,,,,,,,,,\n")
                     .arg(field));
        QCOMPARE(
            QString::fromUtf8(listDocument({record}, ListFormat::Tsv)).section('\n', 1),
            QStringLiteral("x\t1970-01-01T00:00:00.000Z\t1.00\t%1\t\t0.000000\t0.000000\t0.00\t"
                           "\t0\t\t\t1970-01-01T00:00:00.000+00:00\tUTC+00:00\t\t\t\t\t\t\t\t\t\n")
                .arg(tsvField));
    }

    void controlCharactersNeverReachTheTerminal_data()
    {
        // The place, and its cell in csv and in tsv.
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("tsvField");
        const QString r = QStringLiteral("\ufffd");
        QTest::newRow("escape sequence")
            << "\x1b[2J\x1b]0;owned\x07 Alaska" << r + "[2J" + r + "]0;owned" + r + " Alaska"
            << r + "[2J" + r + "]0;owned" + r + " Alaska";
        QTest::newRow("bell, short") << "\x07" << r << r;
        QTest::newRow("NUL") << QString(QChar(0)) + "x" << r + "x" << r + "x";
        QTest::newRow("backspace after the first eight")
            << "0123456789\b\b"
            << "0123456789" + r + r << "0123456789" + r + r;
        QTest::newRow("DEL") << "a\x7f"
                             << "a" + r << "a" + r;
        QTest::newRow("C1: CSI and NEL beside other letters")
            << "H\u00f6fn\u009b31m\u0085"
            << "H\u00f6fn" + r + "31m" + r << "H\u00f6fn" + r + "31m" + r;
        QTest::newRow("C1 beside a comma: still quoted") << "\u009bx, y"
                                                         << "\"" + r + "x, y\"" << r + "x, y";
        QTest::newRow("escape with a line break after the first eight") << "01234567\x1b\n"
                                                                        << "\"01234567" + r + "\n\""
                                                                        << "01234567" + r + " ";
        // Tab and line breaks are the formats' own: as before.
        QTest::newRow("tab and line break") << "a\tb\nc"
                                            << "\"a\tb\nc\""
                                            << "a b c";
        // Next to them, but none of them.
        QTest::newRow("U+00A0 and U+0080 low bytes") << "\u00a0\u011b\u0180"
                                                     << "\u00a0\u011b\u0180"
                                                     << "\u00a0\u011b\u0180";
    }
    void controlCharactersNeverReachTheTerminal()
    {
        QFETCH(QString, place);
        QFETCH(QString, field);
        QFETCH(QString, tsvField);
        const RecordPtr record = plainRecord();
        record->setPlaceDescription(place);
        record->setEventID(place); // every text cell goes the same way
        const QString tail =
            QStringLiteral(",1970-01-01T00:00:00.000Z,1.00,%1,,0.000000,0.000000,0.00,,0,,,"
                           "1970-01-01T00:00:00.000+00:00,UTC+00:00,,,,,,,,,");
        QCOMPARE(QString::fromUtf8(listDocument({record}, ListFormat::Csv)).section('\n', 1),
                 field + tail.arg(field) + "\n");
        QCOMPARE(QString::fromUtf8(listDocument({record}, ListFormat::Tsv)).section('\n', 1),
                 tsvField + QString(tail).replace(',', '\t').arg(tsvField) + "\n");

        // geojson escapes them, and reads back as the place itself.
        const QByteArray json = listDocument({record}, ListFormat::GeoJson);
        for (qsizetype i = 0; i < json.size(); ++i) {
            const auto c = static_cast<unsigned char>(json[i]);
            QVERIFY2((c >= 0x20 && c != 0x7f) || c == '\n',
                     qPrintable(QStringLiteral("byte %1 at %2").arg(c).arg(i)));
            QVERIFY2(!(c == 0xc2 && i + 1 < json.size() &&
                       static_cast<unsigned char>(json[i + 1]) >= 0x80 &&
                       static_cast<unsigned char>(json[i + 1]) <= 0x9f),
                     qPrintable(QStringLiteral("C1 at %1").arg(i)));
        }
        const QJsonObject feature =
            QJsonDocument::fromJson(json).object().value("features").toArray().at(0).toObject();
        QCOMPARE(feature.value("properties").toObject().value("place").toString(), place);
        QCOMPARE(feature.value("id").toString(), place);
    }

    void tsvReplacesTabsAndLineBreaks()
    {
        const RecordPtr record = plainRecord();
        record->setPlaceDescription(QStringLiteral("a\tb\nc\r\nd, \"e\""));
        const QByteArray document = listDocument({record}, ListFormat::Tsv);
        QCOMPARE(QString::fromUtf8(document).section(QLatin1Char('\n'), 0, 0),
                 listColumnNames().join(QLatin1Char('\t')));
        QCOMPARE(
            secondLine(document),
            QStringLiteral("x\t1970-01-01T00:00:00.000Z\t1.00\ta b c  d, \"e\"\t\t0.000000\t"
                           "0.000000\t0.00\t\t0\t\t\t1970-01-01T00:00:00.000+00:00\tUTC+00:00"
                           "\t\t\t\t\t\t\t\t\t"));
    }

    void rowsKeepTheGivenOrder()
    {
        RecordList records;
        for (const char* id : {"c", "a", "b"}) {
            records.push_back(plainRecord());
            records.back()->setEventID(QString::fromLatin1(id));
        }
        const QStringList lines =
            QString::fromUtf8(listDocument(records, ListFormat::Csv)).split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 5); // header, three rows, nothing after the last line break
        QVERIFY(lines[1].startsWith(QLatin1String("c,")));
        QVERIFY(lines[2].startsWith(QLatin1String("a,")));
        QVERIFY(lines[3].startsWith(QLatin1String("b,")));
        QCOMPARE(lines[4], QString());
    }

    void emptyListIsTheHeaderAlone()
    {
        QCOMPARE(listDocument({}, ListFormat::Csv),
                 QByteArray("id,time,magnitude,place,coordinates,latitude,longitude,depth,"
                            "distance,tsunami,alert,url,localTime,timeZone,"
                                "magnitudeType,status,eventType,felt,cdi,mmi,significance,updated,network\n"));
        const QJsonDocument json = QJsonDocument::fromJson(listDocument({}, ListFormat::GeoJson));
        QCOMPARE(json.object().value(QLatin1String("type")).toString(),
                 QStringLiteral("FeatureCollection"));
        QCOMPARE(json.object().value(QLatin1String("features")).toArray().size(), 0);
    }

    // Handed over as it is made, the document is the same bytes; no piece waits for the end.
    void writtenInPiecesIsTheSameDocument_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("fixture");
        const QString week = QStringLiteral("chadspratt__earthquakes__all_week.geojson");
        QTest::newRow("csv") << int(ListFormat::Csv) << week;
        QTest::newRow("tsv") << int(ListFormat::Tsv) << week;
        QTest::newRow("geojson") << int(ListFormat::GeoJson) << week;
        QTest::newRow("csv, no record") << int(ListFormat::Csv) << QString();
        QTest::newRow("geojson, no record") << int(ListFormat::GeoJson) << QString();
    }
    void writtenInPiecesIsTheSameDocument()
    {
        QFETCH(int, format);
        QFETCH(QString, fixture);
        const RecordList records =
            fixture.isEmpty() ? RecordList() : parse(testsupport::fixture(fixture), std::nullopt);
        const qsizetype pieceSize = 4096;
        QList<QByteArray> pieces;
        writeListDocument(
            records, ListFormat(format),
            [&](QByteArrayView piece) { pieces << piece.toByteArray(); }, pieceSize);
        const QByteArray whole = listDocument(records, ListFormat(format));
        QCOMPARE(pieces.join(), whole);
        // Each piece as soon as it reaches the size, a row or a feature beyond it at most;
        // the last one is what is left.
        const qsizetype row = 2048;
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            const bool last = i + 1 == pieces.size();
            QVERIFY2((last || pieces[i].size() >= pieceSize) && pieces[i].size() < pieceSize + row,
                     qPrintable(QStringLiteral("piece %1: %2 bytes").arg(i).arg(pieces[i].size())));
        }
        QVERIFY(!pieces.last().isEmpty());
        QCOMPARE(pieces.size() > 1, whole.size() >= pieceSize + row);
    }

    void geoJsonReadsBackAsTheSameRecords_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name :
             {"chadspratt__earthquakes__all_week.geojson",
              "gildation__gildation.github.io__all_day.geojson",
              "jbalonso__storm-hackathon__all_hour.geojson",
              "sgoggins__usgs-earthquake-analytics__2.5_month.geojson",
              "NaseemaO__Leaflet-Earthquakes-dashboard__significant_month.geojson"}) {
            QTest::newRow(name) << QString::fromLatin1(name);
        }
    }
    void geoJsonReadsBackAsTheSameRecords()
    {
        QFETCH(QString, name);
        const platform::Location here(35.6895, 139.6917);
        const RecordList original = parse(testsupport::fixture(name), here);
        QVERIFY(!original.empty());
        const QByteArray document = listDocument(original, ListFormat::GeoJson);
        compareLists(original, parse(document, here));
    }

    // Every key of the feed's properties, in its order and with its very text (numbers, nulls,
    // keys the program never reads), then the list's columns; the geometry as it was.
    void geoJsonKeepsTheFeedsOwnObjects_data() { geoJsonReadsBackAsTheSameRecords_data(); }
    void geoJsonKeepsTheFeedsOwnObjects()
    {
        QFETCH(QString, name);
        const QByteArray feed = testsupport::fixture(name);
        const RecordList records = parse(feed, platform::Location(35.6895, 139.6917));
        const QByteArray document = listDocument(records, ListFormat::GeoJson);
        // The features kept: those with a magnitude and a time.
        const QJsonArray allInput =
            QJsonDocument::fromJson(feed).object().value("features").toArray();
        const QList<QByteArray> allProperties = objectTexts(feed, "properties");
        const QList<QByteArray> allGeometries = objectTexts(feed, "geometry");
        QCOMPARE(allProperties.size(), allInput.size());
        QJsonArray input;
        QList<QByteArray> properties;
        QList<QByteArray> geometries;
        for (qsizetype i = 0; i < allInput.size(); ++i) {
            const QJsonObject p = allInput[i].toObject().value("properties").toObject();
            if (!p.value("mag").isNull() && !p.value("time").isNull()) {
                input.append(allInput[i]);
                properties.append(allProperties[i]);
                geometries.append(allGeometries[i]);
            }
        }
        QCOMPARE(properties.size(), qsizetype(records.size()));
        const QList<QByteArray> written = objectTexts(document, "properties");
        const QList<QByteArray> writtenGeometries = objectTexts(document, "geometry");
        QCOMPARE(written.size(), properties.size());
        const QJsonArray features =
            QJsonDocument::fromJson(document).object().value("features").toArray();
        for (qsizetype i = 0; i < properties.size(); ++i) {
            QVERIFY2(written[i].startsWith(properties[i].chopped(1) + ','),
                     written[i].constData());
            QCOMPARE(writtenGeometries[i], geometries[i]);
            // Read back as JSON values, the feed's keys hold the feed's values.
            const QJsonObject in = input[i].toObject().value("properties").toObject();
            const QJsonObject out = features[i].toObject().value("properties").toObject();
            for (auto it = in.begin(); it != in.end(); ++it) {
                QVERIFY2(out.contains(it.key()), qPrintable(it.key()));
                QCOMPARE(out.value(it.key()), it.value());
            }
            QCOMPARE(out.value("eventType").toString(), in.value("type").toString());
        }
    }

    // A feed value through the record and the export: the feed's own number text, null and
    // missing told apart, the Part's integer reading beside it.
    void feedNumbersKeepWhatTheFeedWrote_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("value"); // empty: no such key
        QTest::addColumn<QString>("cell");     // csv, tsv
        QTest::addColumn<int>("reading");      // felt(), cdi(), mmi(); -1 for sig
        QTest::addColumn<QByteArray>("json");  // the geojson's member, empty for none
        QTest::newRow("felt missing") << QByteArray("felt") << QByteArray() << "" << 0
                                      << QByteArray();
        QTest::newRow("felt null") << QByteArray("felt") << QByteArray("null") << "" << 0
                                   << QByteArray("\"felt\":null");
        QTest::newRow("felt integer") << QByteArray("felt") << QByteArray("12") << "12" << 12
                                      << QByteArray("\"felt\":12");
        QTest::newRow("felt as a string") << QByteArray("felt") << QByteArray("\"12\"") << "" << 0
                                          << QByteArray("\"felt\":\"12\"");
        QTest::newRow("cdi decimal") << QByteArray("cdi") << QByteArray("7.9") << "7.9" << 7
                                     << QByteArray("\"cdi\":7.9");
        QTest::newRow("mmi decimal") << QByteArray("mmi") << QByteArray("8.806") << "8.806" << 8
                                     << QByteArray("\"mmi\":8.806");
        QTest::newRow("mmi with a zero after") << QByteArray("mmi") << QByteArray("4.50") << "4.50"
                                               << 4 << QByteArray("\"mmi\":4.50");
        QTest::newRow("sig integer") << QByteArray("sig") << QByteArray("1013") << "1013" << -1
                                     << QByteArray("\"sig\":1013");
        QTest::newRow("sig null") << QByteArray("sig") << QByteArray("null") << "" << -1
                                  << QByteArray("\"sig\":null");
        // A text longer than a record keeps: the shortest text of its value where that is
        // short enough, else the value in full; the feed's own object keeps it as written.
        QTest::newRow("sig written long")
            << QByteArray("sig") << QByteArray("1013.000000000000000") << "1013" << -1
            << QByteArray("\"sig\":1013.000000000000000");
        QTest::newRow("mmi written long")
            << QByteArray("mmi") << QByteArray("8.8060000000000000001") << "8.806" << 8
            << QByteArray("\"mmi\":8.8060000000000000001");
        QTest::newRow("cdi with too many digits")
            << QByteArray("cdi") << QByteArray("7.12345678901234567") << "7.1234567890123452" << 7
            << QByteArray("\"cdi\":7.12345678901234567");
    }
    void feedNumbersKeepWhatTheFeedWrote()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, value);
        QFETCH(QString, cell);
        QFETCH(int, reading);
        QFETCH(QByteArray, json);
        const QByteArray member = value.isEmpty() ? QByteArray() : ",\"" + key + "\":" + value;
        const QByteArray feed = "{\"type\":\"FeatureCollection\",\"features\":[{\"type\":"
                                "\"Feature\",\"id\":\"a\",\"properties\":{\"mag\":3,\"time\":1" +
                                member +
                                "},\"geometry\":{\"type\":\"Point\",\"coordinates\":[1,2,3]}}]}";
        const RecordList records = parse(feed, std::nullopt);
        QCOMPARE(records.size(), size_t(1));
        const TremlaDetails& record = *records[0];
        const QString column = key == "sig" ? QStringLiteral("significance") : QString(key);
        QCOMPARE(listRowTexts(record).at(listColumnNames().indexOf(column)), cell);
        const QStringList tsv = QString::fromUtf8(listDocument(records, ListFormat::Tsv))
                                    .section('\n', 1, 1)
                                    .split('\t');
        QCOMPARE(tsv.at(listColumnNames().indexOf(column)), cell);
        // The record's value is the number the feed wrote, however long its text.
        const QString field =
            key == "sig" ? QStringLiteral("significance")
                         : QStringLiteral("feed") + QChar(QLatin1Char(key[0])).toUpper() +
                               QString::fromLatin1(key.mid(1));
        bool isNumber = false;
        const double written = QString::fromLatin1(value).toDouble(&isNumber);
        const QVariant read = record.valueForKey(field);
        QCOMPARE(read.isValid(), isNumber);
        if (isNumber) {
            QCOMPARE(read.toDouble(), written);
        }
        if (key == "felt") {
            QCOMPARE(record.felt(), reading);
        } else if (key == "cdi") {
            QCOMPARE(record.cdi(), reading);
        } else if (key == "mmi") {
            QCOMPARE(record.mmi(), reading);
        }
        const QByteArray document = listDocument(records, ListFormat::GeoJson);
        if (json.isEmpty()) {
            QVERIFY(!document.contains("\"" + key + "\":"));
        } else {
            QVERIFY2(document.contains("{\"mag\":3,\"time\":1," + json + ","), document.constData());
        }
        // And the document reads back into the same values.
        compareLists(records, parse(document, std::nullopt));
    }

    // The "updated" column: the feed's time of the last update, empty when it gives none.
    void updatedColumnIsEmptyWithoutAnUpdate_data()
    {
        QTest::addColumn<QByteArray>("member");
        QTest::addColumn<QString>("cell");
        QTest::newRow("a number") << QByteArray(",\"updated\":1761767506040")
                                  << "2025-10-29T19:51:46.040Z";
        QTest::newRow("null") << QByteArray(",\"updated\":null") << "";
        QTest::newRow("missing") << QByteArray() << "";
        QTest::newRow("text") << QByteArray(",\"updated\":\"soon\"") << "";
    }
    void updatedColumnIsEmptyWithoutAnUpdate()
    {
        QFETCH(QByteArray, member);
        QFETCH(QString, cell);
        const QByteArray feed = "{\"type\":\"FeatureCollection\",\"features\":[{\"type\":"
                                "\"Feature\",\"properties\":{\"mag\":3,\"time\":1" +
                                member +
                                "},\"geometry\":{\"type\":\"Point\",\"coordinates\":[1,2,3]}}]}";
        const RecordList records = parse(feed, std::nullopt);
        QCOMPARE(records.size(), size_t(1));
        const int column = static_cast<int>(listColumnNames().indexOf(QLatin1String("updated")));
        QCOMPARE(listRowTexts(*records[0]).at(column), cell);
        QCOMPARE(QString::fromUtf8(listDocument(records, ListFormat::Tsv))
                     .section('\n', 1, 1)
                     .split('\t')
                     .at(column),
                 cell);
    }

    // The feed's short texts: a string is kept, anything else is no value.
    void feedTextsAreStringsOrNothing_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("cell");
        QTest::newRow("magType") << QByteArray("magType") << "magnitudeType" << QByteArray("\"mww\"")
                                 << "mww";
        QTest::newRow("magType null") << QByteArray("magType") << "magnitudeType"
                                      << QByteArray("null") << "";
        QTest::newRow("magType missing") << QByteArray("magType") << "magnitudeType"
                                         << QByteArray() << "";
        QTest::newRow("status") << QByteArray("status") << "status" << QByteArray("\"reviewed\"")
                                << "reviewed";
        QTest::newRow("type, escaped") << QByteArray("type") << "eventType"
                                       << QByteArray("\"quarry\\u0020blast\"") << "quarry blast";
        QTest::newRow("type a number") << QByteArray("type") << "eventType" << QByteArray("5") << "";
        QTest::newRow("net") << QByteArray("net") << "network" << QByteArray("\"us\"") << "us";
    }
    void feedTextsAreStringsOrNothing()
    {
        QFETCH(QByteArray, key);
        QFETCH(QString, column);
        QFETCH(QByteArray, value);
        QFETCH(QString, cell);
        const QByteArray member = value.isEmpty() ? QByteArray() : ",\"" + key + "\":" + value;
        // Two features with the same text: both get it.
        const QByteArray one = "{\"type\":\"Feature\",\"properties\":{\"mag\":3,\"time\":1" +
                               member +
                               "},\"geometry\":{\"type\":\"Point\",\"coordinates\":[1,2,3]}}";
        const RecordList records =
            parse("{\"type\":\"FeatureCollection\",\"features\":[" + one + "," + one + "]}",
                  std::nullopt);
        QCOMPARE(records.size(), size_t(2));
        for (const RecordPtr& record : records) {
            QCOMPARE(listRowTexts(*record).at(listColumnNames().indexOf(column)), cell);
            QCOMPARE(record->valueForKey(column).toString(), cell);
            QCOMPARE(record->valueForKey(column).isValid(), !cell.isEmpty());
        }
        compareLists(records, parse(listDocument(records, ListFormat::GeoJson), std::nullopt));
    }

    void geoJsonKeepsAwkwardValues()
    {
        // Texts JSON must escape, fractional milliseconds, numbers where strings usually
        // stand, missing keys and nulls: each must come back as it went out.
        const QByteArray feed =
            "{\"type\":\"FeatureCollection\",\"features\":[\n"
            "{\"type\":\"Feature\",\"id\":\"q\\\"uo\\\\te\",\"properties\":{\"mag\":2.7,\"place\":"
            "\"a\\\"b\\\\c\\nd\\te\\u0001 México 😀\",\n"
            " \"time\":1000.5,\"updated\":null,\"tz\":-480,\"felt\":3,\"cdi\":3.8,\"mmi\":null,"
            "\"alert\":null,\n"
            " \"tsunami\":\"1\",\"url\":\"u\"},\"geometry\":{\"type\":\"Point\",\"coordinates\":[-"
            "0.5,5.5,-1.25]}},\n"
            "{\"type\":\"Feature\",\"properties\":{\"mag\":1e-45,\"place\":null,\"time\":"
            "1078625331860,\"tsunami\":1,\n"
            " \"alert\":7},\"geometry\":{\"type\":\"Point\",\"coordinates\":[179.999,-89.999,700.1]"
            "}},\n"
            "{\"type\":\"Feature\",\"id\":\"n\",\"properties\":{\"mag\":-1.23456789,\"time\":-5},\n"
            " \"geometry\":{\"type\":\"Point\",\"coordinates\":[0,0,0]}}\n"
            "]}";
        const RecordList original = parse(feed, std::nullopt);
        QCOMPARE(original.size(), size_t(3));
        const QByteArray document = listDocument(original, ListFormat::GeoJson);
        QJsonParseError error;
        QJsonDocument::fromJson(document, &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        compareLists(original, parse(document, std::nullopt));
    }

    void geoJsonCarriesTheColumnsOfTheList()
    {
        const RecordList records = parse(
            testsupport::fixture(QStringLiteral("jbalonso__storm-hackathon__all_hour.geojson")),
            platform::Location(35.0, 139.0));
        QCOMPARE(records.size(), size_t(1));
        const QJsonObject feature =
            QJsonDocument::fromJson(listDocument(records, ListFormat::GeoJson))
                .object()
                .value(QLatin1String("features"))
                .toArray()
                .at(0)
                .toObject();
        const QJsonObject properties = feature.value(QLatin1String("properties")).toObject();
        const QStringList row = listRowTexts(*records[0]);
        QCOMPARE(feature.value(QLatin1String("id")).toString(), row[0]);
        QCOMPARE(properties.value(QLatin1String("id")).toString(), row[0]);
        QCOMPARE(properties.value(QLatin1String("isoTime")).toString(), row[1]);
        QCOMPARE(properties.value(QLatin1String("magnitude")).toDouble(), row[2].toDouble());
        QCOMPARE(properties.value(QLatin1String("place")).toString(), row[3]);
        QCOMPARE(properties.value(QLatin1String("coordinates")).toString(), row[4]);
        QCOMPARE(properties.value(QLatin1String("latitude")).toDouble(), row[5].toDouble());
        QCOMPARE(properties.value(QLatin1String("longitude")).toDouble(), row[6].toDouble());
        QCOMPARE(properties.value(QLatin1String("depth")).toDouble(), row[7].toDouble());
        QCOMPARE(properties.value(QLatin1String("distance")).toDouble(), row[8].toDouble());
        QVERIFY(!row[8].isEmpty());
        QCOMPARE(properties.value(QLatin1String("tsunamiFlag")).toInt(), row[9].toInt());
        QCOMPARE(properties.value(QLatin1String("url")).toString(), row[11]);
        // A 2013 document: its "tz" is kept, and with it the fixed offset.
        QCOMPARE(properties.value(QLatin1String("tz")).toInt(), records[0]->timeZoneOffset());
        QCOMPARE(properties.value(QLatin1String("localTime")).toString(), row[12]);
        QCOMPARE(properties.value(QLatin1String("timeZone")).toString(), row[13]);
        QCOMPARE(row[12], QStringLiteral("2013-07-20T08:04:55.000-08:00"));
        QCOMPARE(row[13], QStringLiteral("UTC-08:00"));
        const QJsonObject geometry = feature.value(QLatin1String("geometry")).toObject();
        QCOMPARE(geometry.value(QLatin1String("type")).toString(), QStringLiteral("Point"));
        const QJsonArray point = geometry.value(QLatin1String("coordinates")).toArray();
        QCOMPARE(point.size(), 3);
        QCOMPARE(static_cast<float>(point[0].toDouble()),
                 static_cast<float>(records[0]->longitude()));
        QCOMPARE(static_cast<float>(point[1].toDouble()),
                 static_cast<float>(records[0]->latitude()));
        QCOMPARE(static_cast<float>(point[2].toDouble()), records[0]->depth());
    }
};

QTEST_GUILESS_MAIN(TestListExport)
#include "tst_ListExport.moc"
