#include "feed/CoordinateText.h"
#include "feed/FeedParser.h"
#include "feed/MappedDocument.h"

#include "TestEnvironment.h"
#include "platform/TextMatch.h"

#include <GeographicLib/Geodesic.hpp>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <cmath>
#include <limits>
#include <optional>

Q_DECLARE_METATYPE(FeedValue)
Q_DECLARE_METATYPE(std::optional<double>)

// QCOMPARE is fuzzy for floating point; these fields must be bit-exact.
#define COMPARE_EXACT(actual, expected)                                                            \
    do {                                                                                           \
        const double a_ = (actual);                                                                \
        const double e_ = (expected);                                                              \
        QVERIFY2(a_ == e_ || (std::isnan(a_) && std::isnan(e_)),                                   \
                 qPrintable(QStringLiteral("%1 is %2, expected %3")                                \
                                .arg(#actual)                                                      \
                                .arg(a_, 0, 'g', 17)                                               \
                                .arg(e_, 0, 'g', 17)));                                            \
    } while (false)

namespace {

const QByteArray sanFrancisco = "[-122.4194,37.7749,10]";

QByteArray feature(const QByteArray& properties, const QByteArray& coordinates = sanFrancisco,
                   const QByteArray& id = "\"us1\"")
{
    return "{\"type\":\"Feature\",\"properties\":{" + properties +
           "},\"geometry\":{\"type\":\"Point\",\"coordinates\":" + coordinates + "},\"id\":" + id +
           "}";
}

QByteArray collection(const QByteArray& features)
{
    return "{\"type\":\"FeatureCollection\",\"metadata\":{\"count\":1},\"features\":[" + features +
           "],\"bbox\":[-180,-90,0,180,90,700]}";
}

QByteArray oneFeature(const QByteArray& properties, const QByteArray& coordinates = sanFrancisco,
                      const QByteArray& id = "\"us1\"")
{
    return collection(feature(properties, coordinates, id));
}

ParseResult parse(const QByteArray& bytes, bool filterOn = false, float filterValue = 0.0f,
                  const std::optional<platform::Location>& here = std::nullopt)
{
    return parseFeed(bytes, filterOn, filterValue, here);
}

// The only record of a one-feature document.
std::shared_ptr<TremlaDetails> onlyRecord(const QByteArray& bytes)
{
    ParseResult result = parse(bytes);
    if (result.result != 0 || result.records.size() != 1) {
        return nullptr;
    }
    return result.records.front();
}

// The ids of the records kept from three features: the tested one between two that are always
// kept (the first only while the filter lets magnitude 1 through).
QStringList keptAround(const QByteArray& tested, bool filterOn, float filterValue,
                       ParseResult* result = nullptr)
{
    const QByteArray bytes =
        collection(feature("\"mag\":1,\"time\":1", sanFrancisco, "\"before\"") + "," + tested +
                   "," + feature("\"mag\":9,\"time\":1", sanFrancisco, "\"after\""));
    ParseResult parsed = parse(bytes, filterOn, filterValue);
    QStringList ids;
    for (const auto& record : parsed.records) {
        ids << record->eventID();
    }
    if (result) {
        *result = std::move(parsed);
    }
    return ids;
}

QStringList expectedAround(bool filterOn, float filterValue, bool kept)
{
    QStringList ids;
    if (!filterOn || !(filterValue > 1.0f)) {
        ids << "before";
    }
    if (kept) {
        ids << "tested";
    }
    return ids << "after";
}

// The description of a syntax error at offset in a text that is ASCII up to there.
QString notJsonAt(const QByteArray& bytes, qsizetype offset, const QString& what)
{
    const QByteArray before = bytes.left(offset);
    const qsizetype lineStart = before.lastIndexOf('\n') + 1;
    return QStringLiteral("not JSON: %1 at line %2, column %3 (byte offset %4)")
        .arg(what)
        .arg(before.count('\n') + 1)
        .arg(offset - lineStart + 1)
        .arg(offset);
}

float metresBetween(double lat1, double lon1, double lat2, double lon2)
{
    double metres = 0.0;
    GeographicLib::Geodesic::WGS84().Inverse(lat1, lon1, lat2, lon2, metres);
    return static_cast<float>(metres);
}

// What a record of a fixture feature must hold, worked out from Qt's own JSON reader.
struct Expected
{
    QString id;
    float magnitude = 0;
    std::optional<QString> place;
    double time = 0;
    std::optional<double> updated;
    qint32 tz = 0, felt = 0, cdi = 0, mmi = 0;
    FeedValue alert, tsunami;
    QString url;
    float latitude = 0, longitude = 0, depth = 0;
};

FeedValue referenceFeedValue(const QJsonValue& value)
{
    if (value.isNull()) {
        return FeedValue::null();
    }
    if (value.isString()) {
        return FeedValue::string(value.toString());
    }
    if (value.isDouble()) {
        return FeedValue::number(value.toDouble());
    }
    return {};
}

std::vector<Expected> referenceRecords(const QByteArray& bytes, bool filterOn, float filterValue)
{
    std::vector<Expected> records;
    const QJsonArray features = QJsonDocument::fromJson(bytes).object().value("features").toArray();
    for (const QJsonValue& item : features) {
        const QJsonObject f = item.toObject();
        const QJsonObject p = f.value("properties").toObject();
        if (p.value("mag").isNull() || p.value("time").isNull()) {
            continue;
        }
        Expected e;
        e.magnitude = static_cast<float>(p.value("mag").toDouble());
        if (filterOn && filterValue > e.magnitude) {
            continue;
        }
        e.id = f.value("id").toString();
        if (p.value("place").isString()) {
            e.place = p.value("place").toString();
        }
        e.time = p.value("time").toDouble() / 1000.0;
        if (!p.value("updated").isNull()) {
            e.updated = p.value("updated").toDouble() / 1000.0;
        }
        const auto cut = [&](const char* key) {
            return static_cast<qint32>(std::trunc(p.value(key).toDouble()));
        };
        e.tz = cut("tz");
        e.felt = cut("felt");
        e.cdi = cut("cdi");
        e.mmi = cut("mmi");
        e.alert = referenceFeedValue(p.value("alert"));
        e.tsunami = referenceFeedValue(p.value("tsunami"));
        e.url = p.value("url").toString();
        const QJsonArray c = f.value("geometry").toObject().value("coordinates").toArray();
        e.longitude = static_cast<float>(c.at(0).toDouble());
        e.latitude = static_cast<float>(c.at(1).toDouble());
        e.depth = static_cast<float>(c.at(2).toDouble());
        records.push_back(e);
    }
    return records;
}

} // namespace

class TestFeedParser final : public QObject
{
    Q_OBJECT

private slots:
    void fixturesMatchAnotherJsonReader_data();
    void fixturesMatchAnotherJsonReader();
    void fixtureDistancesAreGeodesic();
    void nullMagnitudeFeatureIsDropped();
    void nonAsciiPlacesSurvive();
    void spareCapacityOrNotGivesTheSameRecords();
    void releasingReadingGivesTheSameResult_data();
    void releasingReadingGivesTheSameResult();

    void magnitudeAndTimeDecideWhatIsKept_data();
    void magnitudeAndTimeDecideWhatIsKept();
    void featuresWithoutAPropertiesObject_data();
    void featuresWithoutAPropertiesObject();
    void dates_data();
    void dates();
    void integerFields_data();
    void integerFields();
    void onlyANumberTzFixesTheOffset_data();
    void onlyANumberTzFixesTheOffset();
    void stringFields_data();
    void stringFields();
    void shortTextsOfManyFeatures_data();
    void shortTextsOfManyFeatures();
    void feedValues_data();
    void feedValues();
    void everyOtherPropertyIsKept_data();
    void everyOtherPropertyIsKept();
    void coordinates_data();
    void coordinates();
    void malformedFeaturesAreSkipped();
    void escapedKeysAreStillKeys();

    void distanceWithoutPositionIsUnknown();
    void distanceFromAKnownPosition();

    void noFeaturesIsAnEmptyResult_data();
    void noFeaturesIsAnEmptyResult();
    void notJsonIsRefusedWithNothingKept_data();
    void notJsonIsRefusedWithNothingKept();
    void errorAfterGoodFeaturesDiscardsThem();

    void countLine_data();
    void countLine();
    void countLineOfFixtures_data();
    void countLineOfFixtures();
};

// ---- real documents
// ------------------------------------------------------------------------------

void TestFeedParser::fixturesMatchAnotherJsonReader_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("filterOn");
    QTest::addColumn<float>("filterValue");
    for (const char* file : {"gildation__gildation.github.io__all_day.geojson",
                             "chadspratt__earthquakes__all_week.geojson",
                             "sgoggins__usgs-earthquake-analytics__2.5_month.geojson",
                             "jbalonso__storm-hackathon__all_hour.geojson"}) {
        QTest::addRow("%s, no filter", file) << QString(file) << false << 0.0f;
        QTest::addRow("%s, 2.5 and up", file) << QString(file) << true << 2.5f;
    }
}

void TestFeedParser::fixturesMatchAnotherJsonReader()
{
    QFETCH(QString, file);
    QFETCH(bool, filterOn);
    QFETCH(float, filterValue);
    const QByteArray bytes = testsupport::fixture(file);
    const ParseResult result = parse(bytes, filterOn, filterValue);
    QCOMPARE(result.result, 0);
    QVERIFY(result.errorDescription.isEmpty());

    const std::vector<Expected> expected = referenceRecords(bytes, filterOn, filterValue);
    QVERIFY(!expected.empty() || filterOn);
    QCOMPARE(result.records.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const TremlaDetails& r = *result.records[i];
        const Expected& e = expected[i];
        QCOMPARE(r.eventID(), e.id);
        COMPARE_EXACT(r.magnitude(), e.magnitude);
        QCOMPARE(r.placeDescription(), e.place);
        QVERIFY(r.time().has_value());
        COMPARE_EXACT(r.time()->secondsSince1970, e.time);
        QCOMPARE(r.timeUpdated().has_value(), e.updated.has_value());
        if (e.updated) {
            COMPARE_EXACT(r.timeUpdated()->secondsSince1970, *e.updated);
        }
        QCOMPARE(r.timeZoneOffset(), e.tz);
        QCOMPARE(r.felt(), e.felt);
        QCOMPARE(r.cdi(), e.cdi);
        QCOMPARE(r.mmi(), e.mmi);
        QVERIFY(r.alertColor() == e.alert);
        QVERIFY(r.tsunamiAlert() == e.tsunami);
        QCOMPARE(r.quakeInfoURL(), e.url);
        COMPARE_EXACT(r.latitude(), e.latitude);
        COMPARE_EXACT(r.longitude(), e.longitude);
        COMPARE_EXACT(r.depth(), e.depth);
        QCOMPARE(r.gpsPosition(), coordinateText(e.latitude, e.longitude));
        QCOMPARE(r.foldedPlace(), e.place ? platform::foldForSearch(*e.place) : QString());
        QVERIFY(r.isUnknownDistance());
    }
}

void TestFeedParser::fixtureDistancesAreGeodesic()
{
    const double hereLat = 37.7749, hereLon = -122.4194;
    const ParseResult result =
        parse(testsupport::fixture("chadspratt__earthquakes__all_week.geojson"), false, 0.0f,
              platform::Location(hereLat, hereLon));
    QCOMPARE(result.records.size(), std::size_t(1718));
    for (const auto& record : result.records) {
        COMPARE_EXACT(record->distanceFromHere(),
                      metresBetween(hereLat, hereLon, record->latitude(), record->longitude()));
        QVERIFY(!record->isUnknownDistance());
    }
}

void TestFeedParser::nullMagnitudeFeatureIsDropped()
{
    const QByteArray bytes =
        testsupport::fixture("gildation__gildation.github.io__all_day.geojson");
    QVERIFY(bytes.contains("\"mag\":null"));
    const ParseResult result = parse(bytes);
    QCOMPARE(result.records.size(), std::size_t(327));
    for (const auto& record : result.records) {
        QVERIFY(record->eventID() != "ok2020vfoa");
    }
}

void TestFeedParser::nonAsciiPlacesSurvive()
{
    const ParseResult result =
        parse(testsupport::fixture("sgoggins__usgs-earthquake-analytics__2.5_month.geojson"));
    int nonAscii = 0;
    int tsunamis = 0;
    bool sawHofn = false;
    for (const auto& record : result.records) {
        const QString& place = record->placeDescription().value_or(QString());
        if (std::any_of(place.begin(), place.end(), [](QChar c) { return c.unicode() > 127; })) {
            ++nonAscii;
        }
        sawHofn = sawHofn || place == QString::fromUtf8("105 km WNW of H\xc3\xb6"
                                                        "fn, Iceland");
        tsunamis += record->hasTsunamiAlert() ? 1 : 0;
    }
    QCOMPARE(nonAscii, 144);
    QCOMPARE(tsunamis, 11);
    QVERIFY(sawHofn);
}

void TestFeedParser::spareCapacityOrNotGivesTheSameRecords()
{
    const QByteArray original = testsupport::fixture("chadspratt__earthquakes__all_week.geojson");
    // No spare capacity at all: the parser must copy.
    const QByteArray raw = QByteArray::fromRawData(original.constData(), original.size());
    QByteArray roomy;
    roomy.reserve(original.size() + 4096);
    roomy.append(original);
    QByteArray tight(original.constData(), original.size());
    tight.squeeze();

    const ParseResult expected = parse(roomy);
    QCOMPARE(expected.records.size(), std::size_t(1718));
    for (const QByteArray* bytes :
         std::initializer_list<const QByteArray*>{&raw, &tight, &original}) {
        const ParseResult other = parse(*bytes);
        QCOMPARE(other.records.size(), expected.records.size());
        for (std::size_t i = 0; i < other.records.size(); ++i) {
            QCOMPARE(other.records[i]->eventID(), expected.records[i]->eventID());
            QCOMPARE(other.records[i]->gpsPosition(), expected.records[i]->gpsPosition());
        }
    }
    // A document that ends right at the end of its buffer, with a number last.
    const QByteArray endsInNumber = oneFeature("\"mag\":1,\"time\":1000");
    const QByteArray exact = QByteArray::fromRawData(endsInNumber.constData(), endsInNumber.size());
    QCOMPARE(parse(exact).records.size(), std::size_t(1));
}

void TestFeedParser::releasingReadingGivesTheSameResult_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<bool>("refused");
    // Some megabytes, so that the memory of what was read is given back several times over.
    const auto many = [](const QByteArray& separator) {
        QByteArray features;
        for (int i = 0; i < 12000; ++i) {
            if (i > 0) {
                features += separator;
            }
            features +=
                feature("\"mag\":" + QByteArray::number(i % 70 / 10.0) + ",\"place\":\"" +
                            QStringLiteral("%1 km N of Ciudad Hidalgo, México").arg(i).toUtf8() +
                            "\",\"time\":" + QByteArray::number(1528967979000 + i),
                        "[" + QByteArray::number(-122.4 + i / 1000.0) + ",37.7,10]",
                        "\"us" + QByteArray::number(i) + "\"");
        }
        return features;
    };
    QTest::newRow("features on lines of their own, places beyond ASCII")
        << collection(many(",\r\n")) << false;
    QTest::newRow("an error lines after the first megabytes")
        << collection(many(",\n") + ",\n\n  {\"type\": Feature}") << true;
    QTest::newRow("an error far along one long line")
        << collection(many(",") + ",{\"type\":\"Feature\",\"id\":\"ü\" \"x\"}") << true;
    QTest::newRow("a byte that is no UTF-8 far in")
        << collection(many(",") + ",{\"id\":\"\xff\"}") << true;
}

void TestFeedParser::releasingReadingGivesTheSameResult()
{
    QFETCH(QByteArray, document);
    QFETCH(bool, refused);
    const platform::Location here(35.6895, 139.6917);
    const ParseResult expected = parseFeed(document, false, 0.0f, here);
    QCOMPARE(expected.result, refused ? ParseResult::notJson : ParseResult::read);

    // Records of a reading that gives the document up keep no feed text; asked to keep it,
    // the reading keeps the document, and the texts are those of the plain reading.
    const auto sameAsExpected = [&](const ParseResult& released, bool keepsText = false) {
        QCOMPARE(released.result, expected.result);
        QCOMPARE(released.errorDescription, expected.errorDescription);
        QCOMPARE(released.records.size(), expected.records.size());
        for (std::size_t i = 0; i < released.records.size(); ++i) {
            const TremlaDetails& r = *released.records[i];
            const TremlaDetails& e = *expected.records[i];
            QCOMPARE(r.eventID(), e.eventID());
            QCOMPARE(r.placeDescription(), e.placeDescription());
            QCOMPARE(r.magnitude(), e.magnitude());
            QCOMPARE(r.time()->secondsSince1970, e.time()->secondsSince1970);
            QCOMPARE(r.gpsPosition(), e.gpsPosition());
            QCOMPARE(r.distanceFromHere(), e.distanceFromHere());
            QVERIFY(!e.feedPropertiesText().isEmpty());
            if (keepsText) {
                QVERIFY(r.feedPropertiesText() == e.feedPropertiesText());
                QVERIFY(r.feedGeometryText() == e.feedGeometryText());
            } else {
                QVERIFY(r.feedPropertiesText().isEmpty());
            }
        }
    };
    sameAsExpected(
        parseFeedReleasing(QByteArray(document.constData(), document.size()), false, 0.0f, here));
    if (QTest::currentTestFailed()) {
        return;
    }
    sameAsExpected(parseFeedReleasing(QByteArray(document.constData(), document.size()), false,
                                      0.0f, here, true),
                   true);
    if (QTest::currentTestFailed()) {
        return;
    }

    // The same from a mapped file, given back as it is read, or not while it is held elsewhere.
    QTemporaryFile file;
    QVERIFY(file.open());
    QCOMPARE(file.write(document), document.size());
    QVERIFY(file.flush());
    std::shared_ptr<const MappedDocument> mapped = MappedDocument::open(file.fileName(), 1 << 30);
    QVERIFY(mapped);
    const std::shared_ptr<const MappedDocument> held =
        MappedDocument::open(file.fileName(), 1 << 30);
    QVERIFY(held);
    sameAsExpected(parseFeedReleasing(std::move(mapped), false, 0.0f, here));
    if (QTest::currentTestFailed()) {
        return;
    }
    sameAsExpected(parseFeedReleasing(held, false, 0.0f, here));
    QVERIFY(held->text() == std::string_view(document.constData(), document.size()));
    {
        std::shared_ptr<const MappedDocument> again =
            MappedDocument::open(file.fileName(), 1 << 30);
        QVERIFY(again);
        sameAsExpected(parseFeedReleasing(std::move(again), false, 0.0f, here, true), true);
        if (QTest::currentTestFailed()) {
            return;
        }
    }

    // Bytes that the caller still holds are read as they are, and left so.
    const QByteArray kept(document.constData(), document.size());
    const ParseResult shared = parseFeedReleasing(kept, false, 0.0f, here);
    QCOMPARE(shared.records.size(), expected.records.size());
    QCOMPARE(shared.errorDescription, expected.errorDescription);
    QVERIFY(kept == document);
}

// ---- the key table
// ---------------------------------------------------------------------------------

void TestFeedParser::magnitudeAndTimeDecideWhatIsKept_data()
{
    QTest::addColumn<QByteArray>("properties");
    QTest::addColumn<bool>("filterOn");
    QTest::addColumn<float>("filterValue");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<float>("magnitude");
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();

    QTest::newRow("equal to the filter passes")
        << QByteArray("\"mag\":2.5,\"time\":1") << true << 2.5f << true << 2.5f;
    QTest::newRow("just below the filter is dropped")
        << QByteArray("\"mag\":2.49,\"time\":1") << true << 2.5f << false << 0.0f;
    QTest::newRow("rounds to the filter value as a float")
        << QByteArray("\"mag\":2.49999999,\"time\":1") << true << 2.5f << true << 2.5f;
    QTest::newRow("filter off keeps small ones")
        << QByteArray("\"mag\":-0.8,\"time\":1") << false << 2.5f << true << -0.8f;
    QTest::newRow("no mag reads 0") << QByteArray("\"time\":1") << false << 0.0f << true << 0.0f;
    QTest::newRow("no mag is dropped by a positive filter")
        << QByteArray("\"time\":1") << true << 0.1f << false << 0.0f;
    QTest::newRow("no mag passes a zero filter")
        << QByteArray("\"time\":1") << true << 0.0f << true << 0.0f;
    QTest::newRow("null mag is dropped with the filter off")
        << QByteArray("\"mag\":null,\"time\":1") << false << 0.0f << false << 0.0f;
    QTest::newRow("null mag is dropped even below the filter")
        << QByteArray("\"mag\":null,\"time\":1") << true << -10.0f << false << 0.0f;
    QTest::newRow("null time is dropped with the filter off")
        << QByteArray("\"mag\":5,\"time\":null") << false << 0.0f << false << 0.0f;
    QTest::newRow("no time is kept") << QByteArray("\"mag\":5") << false << 0.0f << true << 5.0f;
    QTest::newRow("NaN filter value lets everything through")
        << QByteArray("\"mag\":1,\"time\":1") << true << nan << true << 1.0f;
    QTest::newRow("beyond the float range is infinite")
        << QByteArray("\"mag\":1e39,\"time\":1") << true << 9.0f << true << inf;
    QTest::newRow("beyond the double range is infinite")
        << QByteArray("\"mag\":-1e400,\"time\":1") << false << 0.0f << true << -inf;
    QTest::newRow("just above the largest float rounds to it")
        << QByteArray("\"mag\":3.4028235e38,\"time\":1") << false << 0.0f << true
        << std::numeric_limits<float>::max();
    QTest::newRow("a repeated key: the last one counts")
        << QByteArray("\"mag\":3,\"time\":1,\"mag\":null") << false << 0.0f << false << 0.0f;
    QTest::newRow("a repeated key: the last one counts, null first")
        << QByteArray("\"mag\":null,\"time\":1,\"mag\":3") << false << 0.0f << true << 3.0f;
    QTest::newRow("a string mag reads 0")
        << QByteArray("\"mag\":\"4.5\",\"time\":1") << false << 0.0f << true << 0.0f;
    QTest::newRow("an integer beyond 64 bits")
        << QByteArray("\"mag\":123456789012345678901234567890,\"time\":1") << false << 0.0f << true
        << 1.2345679e29f;
}

void TestFeedParser::magnitudeAndTimeDecideWhatIsKept()
{
    QFETCH(QByteArray, properties);
    QFETCH(bool, filterOn);
    QFETCH(float, filterValue);
    QFETCH(bool, kept);
    QFETCH(float, magnitude);
    ParseResult result;
    QCOMPARE(
        keptAround(feature(properties, sanFrancisco, "\"tested\""), filterOn, filterValue, &result),
        expectedAround(filterOn, filterValue, kept));
    QCOMPARE(result.result, 0);
    if (kept) {
        const auto tested = std::find_if(result.records.begin(), result.records.end(),
                                         [](const auto& r) { return r->eventID() == "tested"; });
        COMPARE_EXACT((*tested)->magnitude(), magnitude);
    }
}

void TestFeedParser::featuresWithoutAPropertiesObject_data()
{
    QTest::addColumn<QByteArray>("member"); // the feature's "properties" member, if any
    QTest::addColumn<bool>("filterOn");
    QTest::addColumn<float>("filterValue");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<float>("magnitude");
    QTest::addColumn<double>("time");
    QTest::newRow("no properties: magnitude 0 with the filter off")
        << QByteArray() << false << 0.0f << true << 0.0f << 0.0;
    QTest::newRow("no properties: dropped by a positive filter")
        << QByteArray() << true << 0.1f << false << 0.0f << 0.0;
    QTest::newRow("properties null: dropped")
        << QByteArray("\"properties\":null,") << false << 0.0f << false << 0.0f << 0.0;
    QTest::newRow("properties an array: dropped")
        << QByteArray("\"properties\":[{\"mag\":2,\"time\":1}],") << false << 0.0f << false << 0.0f
        << 0.0;
    QTest::newRow("properties null, then an object: the object counts")
        << QByteArray("\"properties\":null,\"properties\":{\"mag\":2,\"time\":1},") << false << 0.0f
        << true << 2.0f << 0.001;
    QTest::newRow("properties an object, then null: dropped")
        << QByteArray("\"properties\":{\"mag\":2,\"time\":1},\"properties\":null,") << false << 0.0f
        << false << 0.0f << 0.0;
    QTest::newRow("a later properties object replaces all of an earlier one")
        << QByteArray("\"properties\":{\"mag\":null,\"place\":\"x\"},\"properties\":{\"time\":2},")
        << false << 0.0f << true << 0.0f << 0.002;
}

void TestFeedParser::featuresWithoutAPropertiesObject()
{
    QFETCH(QByteArray, member);
    QFETCH(bool, filterOn);
    QFETCH(float, filterValue);
    QFETCH(bool, kept);
    QFETCH(float, magnitude);
    QFETCH(double, time);
    const QByteArray tested =
        "{\"type\":\"Feature\"," + member +
        "\"geometry\":{\"type\":\"Point\",\"coordinates\":[1,2,3]},\"id\":\"tested\"}";
    ParseResult result;
    QCOMPARE(keptAround(tested, filterOn, filterValue, &result),
             expectedAround(filterOn, filterValue, kept));
    QCOMPARE(result.result, 0);
    if (kept) {
        const TremlaDetails& record = *result.records[1];
        COMPARE_EXACT(record.magnitude(), magnitude);
        QVERIFY(record.time().has_value());
        COMPARE_EXACT(record.time()->secondsSince1970, time);
        QCOMPARE(record.placeDescription(), std::nullopt);
    }
}

void TestFeedParser::dates_data()
{
    QTest::addColumn<QByteArray>("properties");
    QTest::addColumn<std::optional<double>>("time");
    QTest::addColumn<std::optional<double>>("updated");
    using D = std::optional<double>;
    QTest::newRow("1000 ms is one second")
        << QByteArray("\"time\":1000,\"updated\":1000") << D(1.0) << D(1.0);
    QTest::newRow("fractions of a second remain")
        << QByteArray("\"time\":1376622471100,\"updated\":1500") << D(1376622471.1) << D(1.5);
    QTest::newRow("missing is the 1970 epoch") << QByteArray("\"mag\":1") << D(0.0) << D(0.0);
    QTest::newRow("null updated stays empty")
        << QByteArray("\"time\":1000,\"updated\":null") << D(1.0) << D();
    QTest::newRow("before 1970") << QByteArray("\"time\":-86400000") << D(-86400.0) << D(0.0);
    QTest::newRow("fractional milliseconds")
        << QByteArray("\"time\":1.5,\"updated\":2e3") << D(0.0015) << D(2.0);
    // Beyond 15 digits the digits are no exact double: a division would round twice.
    QTest::newRow("17 digits, rounded once")
        << QByteArray("\"time\":1.0000000000000003") << D(1.0000000000000003 / 1000.0) << D(0.0);
    QTest::newRow("an integer beyond 64 bits")
        << QByteArray("\"time\":123456789012345678901234567890")
        << D(123456789012345678901234567890.0 / 1000.0) << D(0.0);
}

void TestFeedParser::dates()
{
    QFETCH(QByteArray, properties);
    QFETCH(std::optional<double>, time);
    QFETCH(std::optional<double>, updated);
    const auto record = onlyRecord(oneFeature(properties));
    QVERIFY(record);
    QCOMPARE(record->time().has_value(), time.has_value());
    if (time) {
        COMPARE_EXACT(record->time()->secondsSince1970, *time);
    }
    QCOMPARE(record->timeUpdated().has_value(), updated.has_value());
    if (updated) {
        COMPARE_EXACT(record->timeUpdated()->secondsSince1970, *updated);
    } else {
        QVERIFY(!record->valueForKey("timeUpdated").isValid());
    }
}

void TestFeedParser::integerFields_data()
{
    QTest::addColumn<QByteArray>("properties");
    QTest::addColumn<QString>("field");
    QTest::addColumn<qint32>("value");
    const qint32 max = std::numeric_limits<qint32>::max();
    const qint32 min = std::numeric_limits<qint32>::min();
    QTest::newRow("tz -480") << QByteArray("\"tz\":-480") << "timeZoneOffset" << -480;
    QTest::newRow("tz null") << QByteArray("\"tz\":null") << "timeZoneOffset" << 0;
    QTest::newRow("tz missing") << QByteArray("\"mag\":1") << "timeZoneOffset" << 0;
    QTest::newRow("cdi 3.8 is cut") << QByteArray("\"cdi\":3.8") << "cdi" << 3;
    QTest::newRow("cdi -3.8 is cut toward zero") << QByteArray("\"cdi\":-3.8") << "cdi" << -3;
    QTest::newRow("cdi null") << QByteArray("\"cdi\":null") << "cdi" << 0;
    QTest::newRow("mmi 2.018") << QByteArray("\"mmi\":2.018") << "mmi" << 2;
    QTest::newRow("mmi 9.99") << QByteArray("\"mmi\":9.99") << "mmi" << 9;
    QTest::newRow("felt 12") << QByteArray("\"felt\":12") << "felt" << 12;
    QTest::newRow("felt null") << QByteArray("\"felt\":null") << "felt" << 0;
    QTest::newRow("felt as 1.2e3") << QByteArray("\"felt\":1.2e3") << "felt" << 1200;
    QTest::newRow("largest int") << QByteArray("\"felt\":2147483647") << "felt" << max;
    QTest::newRow("above the range") << QByteArray("\"felt\":2147483648") << "felt" << max;
    QTest::newRow("far above") << QByteArray("\"felt\":1e300") << "felt" << max;
    QTest::newRow("beyond 64 bits")
        << QByteArray("\"felt\":123456789012345678901234567890") << "felt" << max;
    QTest::newRow("beyond doubles") << QByteArray("\"felt\":1e400") << "felt" << max;
    QTest::newRow("smallest int") << QByteArray("\"felt\":-2147483648") << "felt" << min;
    QTest::newRow("just inside below") << QByteArray("\"felt\":-2147483648.9") << "felt" << min;
    QTest::newRow("far below") << QByteArray("\"felt\":-1e300") << "felt" << min;
    QTest::newRow("a string reads 0") << QByteArray("\"felt\":\"5\"") << "felt" << 0;
    QTest::newRow("true reads 1") << QByteArray("\"felt\":true") << "felt" << 1;
    QTest::newRow("an object reads 0") << QByteArray("\"felt\":{\"a\":[1]}") << "felt" << 0;
}

void TestFeedParser::integerFields()
{
    QFETCH(QByteArray, properties);
    QFETCH(QString, field);
    QFETCH(qint32, value);
    const auto record = onlyRecord(oneFeature("\"mag\":1,\"time\":1," + properties));
    QVERIFY(record);
    const QVariant read = record->valueForKey(field);
    QCOMPARE(read.metaType(), QMetaType::fromType<qint32>());
    QCOMPARE(read.value<qint32>(), value);
}

void TestFeedParser::onlyANumberTzFixesTheOffset_data()
{
    QTest::addColumn<QByteArray>("properties");
    QTest::addColumn<bool>("given");
    QTest::newRow("tz -480") << QByteArray(",\"tz\":-480") << true;
    QTest::newRow("tz 0") << QByteArray(",\"tz\":0") << true;
    QTest::newRow("tz null, as in current feeds") << QByteArray(",\"tz\":null") << false;
    QTest::newRow("tz missing") << QByteArray() << false;
    QTest::newRow("tz a string") << QByteArray(",\"tz\":\"-480\"") << false;
    QTest::newRow("tz true") << QByteArray(",\"tz\":true") << false;
}

void TestFeedParser::onlyANumberTzFixesTheOffset()
{
    QFETCH(QByteArray, properties);
    QFETCH(bool, given);
    const auto record = onlyRecord(oneFeature("\"mag\":1,\"time\":1" + properties));
    QVERIFY(record);
    QCOMPARE(record->hasTimeZoneOffset(), given);
}

void TestFeedParser::stringFields_data()
{
    QTest::addColumn<QByteArray>("properties");
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("value");
    const QVariant none;
    QTest::newRow("place") << QByteArray("\"place\":\"6km W of Cobb, California\"")
                           << QByteArray("\"nc1\"") << "placeDescription"
                           << QVariant(QString("6km W of Cobb, California"));
    QTest::newRow("place null") << QByteArray("\"place\":null") << QByteArray("\"nc1\"")
                                << "placeDescription" << none;
    QTest::newRow("place missing")
        << QByteArray("\"mag\":1") << QByteArray("\"nc1\"") << "placeDescription" << none;
    QTest::newRow("place empty") << QByteArray("\"place\":\"\"") << QByteArray("\"nc1\"")
                                 << "placeDescription" << QVariant(QString(""));
    QTest::newRow("place a number")
        << QByteArray("\"place\":5") << QByteArray("\"nc1\"") << "placeDescription" << none;
    QTest::newRow("place with escapes")
        << QByteArray(R"("place":"Caf\u00e9 \"Le Nord\"\\ \ud83c\udf0b")") << QByteArray("\"nc1\"")
        << "placeDescription"
        << QVariant(QString::fromUtf8("Caf\xc3\xa9 \"Le Nord\"\\ \xf0\x9f\x8c\x8b"));
    // Half a surrogate pair stands for no character: U+FFFD; a whole pair is its character.
    QTest::newRow("place with a lone surrogate")
        << QByteArray(R"("place":"a\ud800b \udc00")") << QByteArray("\"nc1\"") << "placeDescription"
        << QVariant(QString::fromUtf8("a\xef\xbf\xbd"
                                      "b \xef\xbf\xbd"));
    QTest::newRow("place with the last pair of the range")
        << QByteArray(R"("place":"\udbff\udfff")") << QByteArray("\"nc1\"") << "placeDescription"
        << QVariant(QString::fromUcs4(U"\U0010FFFF"));
    QTest::newRow("id with a lone surrogate")
        << QByteArray("\"mag\":1") << QByteArray(R"("us\udfff")") << "eventID"
        << QVariant(QString::fromUtf8("us\xef\xbf\xbd"));
    QTest::newRow("a lone surrogate in a key that is not read")
        << QByteArray(R"("\ud800":1,"place":"kept")") << QByteArray("\"nc1\"") << "placeDescription"
        << QVariant(QString("kept"));
    QTest::newRow("place in UTF-8")
        << QByteArray("\"place\":\"Gu\xc3\xa1nica\"") << QByteArray("\"nc1\"") << "placeDescription"
        << QVariant(QString::fromUtf8("Gu\xc3\xa1nica"));
    QTest::newRow("id") << QByteArray("\"mag\":1") << QByteArray("\"ak10782050\"") << "eventID"
                        << QVariant(QString("ak10782050"));
    QTest::newRow("id null is empty")
        << QByteArray("\"mag\":1") << QByteArray("null") << "eventID" << QVariant(QString(""));
    QTest::newRow("id a number is empty")
        << QByteArray("\"mag\":1") << QByteArray("42") << "eventID" << QVariant(QString(""));
    QTest::newRow("url") << QByteArray("\"url\":\"https://earthquake.usgs.gov/x\"")
                         << QByteArray("\"nc1\"") << "quakeInfoURL"
                         << QVariant(QString("https://earthquake.usgs.gov/x"));
    QTest::newRow("url null is empty") << QByteArray("\"url\":null") << QByteArray("\"nc1\"")
                                       << "quakeInfoURL" << QVariant(QString(""));
    QTest::newRow("url missing") << QByteArray("\"mag\":1") << QByteArray("\"nc1\"")
                                 << "quakeInfoURL" << none;
}

void TestFeedParser::stringFields()
{
    QFETCH(QByteArray, properties);
    QFETCH(QByteArray, id);
    QFETCH(QString, field);
    QFETCH(QVariant, value);
    const auto record = onlyRecord(oneFeature("\"time\":1," + properties, sanFrancisco, id));
    QVERIFY(record);
    const QVariant read = record->valueForKey(field);
    QCOMPARE(read.isValid(), value.isValid());
    if (value.isValid()) {
        QCOMPARE(read.metaType(), QMetaType::fromType<QString>());
        QCOMPARE(read.toString(), value.toString());
    }
}

// The short texts of the feed are made once per document: each record still has its own
// feature's text, however its neighbours' differ, and an escaped text is the same text.
void TestFeedParser::shortTextsOfManyFeatures_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QByteArrayList>("values"); // as the JSON text has them
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("neighbours differ")
        << QByteArray("net") << "network"
        << QByteArrayList{"\"us\"", "\"ci\"", "\"us\"", "\"nc\"", "\"ci\"", "\"us\""}
        << QStringList{"us", "ci", "us", "nc", "ci", "us"};
    QTest::newRow("escaped and plain")
        << QByteArray("magType") << "magnitudeType"
        << QByteArrayList{"\"mww\"", R"("m\u0077w")", "\"ml\"", "\"mww\""}
        << QStringList{"mww", "mww", "ml", "mww"};
    QTest::newRow("longer than eight bytes, differing after them")
        << QByteArray("type") << "eventType"
        << QByteArrayList{"\"earthquake\"", "\"earthquakes\"", "\"earthquake\"", "\"earthquakez\""}
        << QStringList{"earthquake", "earthquakes", "earthquake", "earthquakez"};
    QTest::newRow("longer than fifteen bytes")
        << QByteArray("type") << "eventType"
        << QByteArrayList{"\"chemical explosion\"", "\"chemical explosioN\"",
                          "\"chemical explosion\""}
        << QStringList{"chemical explosion", "chemical explosioN", "chemical explosion"};
    QTest::newRow("differing in length only")
        << QByteArray("status") << "status"
        << QByteArrayList{"\"ab\"", R"("ab\u0000")", "\"ab\"", R"("ab\u0000\u0000")"}
        << QStringList{"ab", QString::fromUtf8("ab\0", 3), "ab", QString::fromUtf8("ab\0\0", 4)};
    QTest::newRow("empty and absent")
        << QByteArray("net") << "network" << QByteArrayList{"\"\"", "null", "\"us\"", "\"\"", "5"}
        << QStringList{"", QString(), "us", "", QString()};
    // More different texts than a reading remembers, then the same again the other way round.
    QByteArrayList many;
    QStringList manyTexts;
    for (int i = 0; i < 80; ++i) {
        const QString text = QStringLiteral("n%1").arg(i < 40 ? i : 79 - i);
        many << "\"" + text.toUtf8() + "\"";
        manyTexts << text;
    }
    QTest::newRow("many different ones") << QByteArray("net") << "network" << many << manyTexts;
}

void TestFeedParser::shortTextsOfManyFeatures()
{
    QFETCH(QByteArray, key);
    QFETCH(QString, field);
    QFETCH(QByteArrayList, values);
    QFETCH(QStringList, texts);
    QByteArrayList features;
    for (const QByteArray& value : values) {
        features << feature("\"mag\":1,\"time\":1,\"" + key + "\":" + value);
    }
    const ParseResult result = parse(collection(features.join(',')));
    QCOMPARE(result.records.size(), std::size_t(texts.size()));
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const QVariant read = result.records[std::size_t(i)]->valueForKey(field);
        QCOMPARE(read.isValid(), !texts[i].isNull());
        QCOMPARE(read.toString(), texts[i]);
    }
}

void TestFeedParser::feedValues_data()
{
    QTest::addColumn<QByteArray>("properties");
    QTest::addColumn<FeedValue>("alert");
    QTest::addColumn<FeedValue>("tsunami");
    QTest::addColumn<bool>("tsunamiAlert");
    QTest::newRow("null is kept as null") << QByteArray("\"alert\":null,\"tsunami\":null")
                                          << FeedValue::null() << FeedValue::null() << false;
    QTest::newRow("missing is absent")
        << QByteArray("\"mag\":1") << FeedValue() << FeedValue() << false;
    QTest::newRow("a level and a flag")
        << QByteArray("\"alert\":\"green\",\"tsunami\":1") << FeedValue::string("green")
        << FeedValue::number(1) << true;
    QTest::newRow("flag 0") << QByteArray("\"alert\":\"red\",\"tsunami\":0")
                            << FeedValue::string("red") << FeedValue::number(0) << false;
    QTest::newRow("flag as the string 1")
        << QByteArray("\"tsunami\":\"1\"") << FeedValue() << FeedValue::string("1") << false;
    QTest::newRow("flag 1.0") << QByteArray("\"tsunami\":1.0") << FeedValue()
                              << FeedValue::number(1) << true;
    QTest::newRow("flag 2") << QByteArray("\"tsunami\":2") << FeedValue() << FeedValue::number(2)
                            << false;
}

void TestFeedParser::feedValues()
{
    QFETCH(QByteArray, properties);
    QFETCH(FeedValue, alert);
    QFETCH(FeedValue, tsunami);
    QFETCH(bool, tsunamiAlert);
    const auto record = onlyRecord(oneFeature("\"time\":1," + properties));
    QVERIFY(record);
    QVERIFY(record->alertColor() == alert);
    QVERIFY(record->tsunamiAlert() == tsunami);
    QCOMPARE(record->hasTsunamiAlert(), tsunamiAlert);
    QCOMPARE(record->valueForKey("alertColor").isValid(), !alert.isAbsent());
}


// The keys the parser does not read are kept all the same, read from the feed's own text.
void TestFeedParser::everyOtherPropertyIsKept_data()
{
    QTest::addColumn<QByteArray>("members");
    QTest::addColumn<QString>("key");
    QTest::addColumn<FeedValue>("expected");
    const QByteArray usual =
        "\"code\":\"7000abcd\",\"ids\":\",us7000abcd,at0001,\",\"sources\":\",us,at,\","
        "\"nst\":null,\"dmin\":1.237,\"rms\":0.8,\"gap\":23,"
        "\"title\":\"M 6.1 - 84 km SSE of Sand Point, Alaska\","
        "\"detail\":\"https://earthquake.usgs.gov/x.geojson\"";
    QTest::newRow("code") << usual << "code" << FeedValue::string("7000abcd");
    QTest::newRow("ids") << usual << "ids" << FeedValue::string(",us7000abcd,at0001,");
    QTest::newRow("sources") << usual << "sources" << FeedValue::string(",us,at,");
    QTest::newRow("nst null") << usual << "nst" << FeedValue::null();
    QTest::newRow("dmin decimal") << usual << "dmin" << FeedValue::number(1.237);
    QTest::newRow("rms") << usual << "rms" << FeedValue::number(0.8);
    QTest::newRow("gap integer") << usual << "gap" << FeedValue::number(23);
    QTest::newRow("title") << usual << "title"
                           << FeedValue::string("M 6.1 - 84 km SSE of Sand Point, Alaska");
    QTest::newRow("detail") << usual << "detail"
                            << FeedValue::string("https://earthquake.usgs.gov/x.geojson");
    QTest::newRow("missing") << usual << "types" << FeedValue();
    QTest::newRow("a read key too") << usual << "mag" << FeedValue::number(6.1);
    QTest::newRow("escaped key and text") << QByteArray("\"t\\u0069tle\":\"a\\\"b\"") << "title"
                                          << FeedValue::string("a\"b");
    QTest::newRow("twice: the last") << QByteArray("\"gap\":1,\"gap\":2") << "gap"
                                     << FeedValue::number(2);
    QTest::newRow("an object is no value") << QByteArray("\"products\":{\"gap\":5}") << "products"
                                           << FeedValue();
    QTest::newRow("nested keys are not the object's")
        << QByteArray("\"products\":{\"gap\":5}") << "gap" << FeedValue();
    QTest::newRow("true") << QByteArray("\"reviewed\":true") << "reviewed" << FeedValue::number(1);
}

void TestFeedParser::everyOtherPropertyIsKept()
{
    QFETCH(QByteArray, members);
    QFETCH(QString, key);
    QFETCH(FeedValue, expected);
    const auto record = onlyRecord(oneFeature("\"mag\":6.1,\"time\":1," + members));
    QVERIFY(record);
    const FeedValue value = record->feedProperty(key);
    QVERIFY2(value == expected, qPrintable(value.toVariant().toString()));
}

void TestFeedParser::coordinates_data()
{
    QTest::addColumn<QByteArray>("coordinates");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<float>("depth");
    QTest::addColumn<QString>("text");
    QTest::newRow("San Francisco, 32-bit precision")
        << sanFrancisco << true << 37.774898529052734 << double(-122.4194f) << 10.0f
        << "N 37° 46' 29.635\",   W 122° 25' 09.851\"";
    QTest::newRow("Sydney, negative depth")
        << QByteArray("[151.2093,-33.8688,-1.5]") << true << double(-33.8688f) << double(151.2093f)
        << -1.5f << "S 33° 52' 07.684\",   E 151° 12' 33.497\"";
    QTest::newRow("integers") << QByteArray("[0,0,0]") << true << 0.0 << 0.0 << 0.0f
                              << "S 00° 00' 00.000\",   W 000° 00' 00.000\"";
    QTest::newRow("a fourth entry is ignored")
        << QByteArray("[5.5,-0.5,3,99]") << true << -0.5 << 5.5 << 3.0f
        << "S 00° 30' 00.000\",   E 005° 30' 00.000\"";
    QTest::newRow("two entries") << QByteArray("[1,2]") << false << 0.0 << 0.0 << 0.0f << "";
    QTest::newRow("empty") << QByteArray("[]") << false << 0.0 << 0.0 << 0.0f << "";
    QTest::newRow("a string entry")
        << QByteArray("[1,\"2\",3]") << false << 0.0 << 0.0 << 0.0f << "";
    QTest::newRow("a null entry") << QByteArray("[1,2,null]") << false << 0.0 << 0.0 << 0.0f << "";
    QTest::newRow("not an array") << QByteArray("{\"0\":1}") << false << 0.0 << 0.0 << 0.0f << "";
    QTest::newRow("null") << QByteArray("null") << false << 0.0 << 0.0 << 0.0f << "";
    // Given twice, the last "coordinates" counts, whatever the first held.
    QTest::newRow("twice: the last counts")
        << QByteArray("[1,2,3],\"coordinates\":[5.5,-0.5,3]") << true << -0.5 << 5.5 << 3.0f
        << "S 00° 30' 00.000\",   E 005° 30' 00.000\"";
    QTest::newRow("twice: a short one first")
        << QByteArray("[1,2],\"coordinates\":[5.5,-0.5,3]") << true << -0.5 << 5.5 << 3.0f
        << "S 00° 30' 00.000\",   E 005° 30' 00.000\"";
    QTest::newRow("twice: a string entry first")
        << QByteArray("[1,\"2\",3],\"coordinates\":[5.5,-0.5,3]") << true << -0.5 << 5.5 << 3.0f
        << "S 00° 30' 00.000\",   E 005° 30' 00.000\"";
    QTest::newRow("twice: a longer one first")
        << QByteArray("[1,2,3,4],\"coordinates\":[5.5,-0.5,3]") << true << -0.5 << 5.5 << 3.0f
        << "S 00° 30' 00.000\",   E 005° 30' 00.000\"";
    QTest::newRow("twice: a short one last")
        << QByteArray("[1,2,3],\"coordinates\":[5.5,-0.5]") << false << 0.0 << 0.0 << 0.0f << "";
    QTest::newRow("twice: null last")
        << QByteArray("[1,2,3],\"coordinates\":null") << false << 0.0 << 0.0 << 0.0f << "";
    QTest::newRow("twice: an object last")
        << QByteArray("[1,2,3],\"coordinates\":{\"0\":1}") << false << 0.0 << 0.0 << 0.0f << "";
}

void TestFeedParser::coordinates()
{
    QFETCH(QByteArray, coordinates);
    QFETCH(bool, kept);
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(float, depth);
    QFETCH(QString, text);
    const ParseResult result = parse(oneFeature("\"mag\":1,\"time\":1", coordinates));
    QCOMPARE(result.result, 0);
    QCOMPARE(result.records.size(), std::size_t(kept ? 1 : 0));
    if (kept) {
        const TremlaDetails& record = *result.records.front();
        COMPARE_EXACT(record.latitude(), latitude);
        COMPARE_EXACT(record.longitude(), longitude);
        COMPARE_EXACT(record.depth(), depth);
        QCOMPARE(record.gpsPosition(), text);
    }
}

void TestFeedParser::malformedFeaturesAreSkipped()
{
    const QByteArray good = feature("\"mag\":1,\"time\":1", sanFrancisco, "\"a\"");
    const QByteArray bytes = collection(
        "5,null,\"x\",[]," + good + "," + "{\"id\":\"noGeometry\",\"properties\":{\"mag\":1}}," +
        "{\"id\":\"nullGeometry\",\"properties\":{\"mag\":1},\"geometry\":null}," +
        "{\"id\":\"noCoordinates\",\"properties\":{\"mag\":1},\"geometry\":{\"type\":\"Point\"}}," +
        "{}," + feature("\"mag\":2,\"time\":1", "[1,2,3]", "\"b\""));
    const ParseResult result = parse(bytes);
    QCOMPARE(result.result, 0);
    QStringList ids;
    for (const auto& record : result.records) {
        ids << record->eventID();
    }
    QCOMPARE(ids, QStringList({"a", "b"}));
}

void TestFeedParser::escapedKeysAreStillKeys()
{
    const auto record =
        onlyRecord("{\"fe\\u0061tures\":[{\"properties\":{\"m\\u0061g\":3.5,\"time\":1},"
                   "\"geometry\":{\"coordinates\":[1,2,3]},\"\\u0069d\":\"esc\"}]}");
    QVERIFY(record);
    COMPARE_EXACT(record->magnitude(), 3.5f);
    QCOMPARE(record->eventID(), QString("esc"));
}

// ---- distances
// -------------------------------------------------------------------------------------

void TestFeedParser::distanceWithoutPositionIsUnknown()
{
    const auto record = onlyRecord(oneFeature("\"mag\":1,\"time\":1"));
    QVERIFY(record);
    QVERIFY(record->distanceFromHere() == -1.0f);
    QVERIFY(record->isUnknownDistance());
}

void TestFeedParser::distanceFromAKnownPosition()
{
    const QByteArray bytes =
        collection(feature("\"mag\":1,\"time\":1", "[151.2093,-33.8688,5]", "\"sydney\"") + "," +
                   feature("\"mag\":1,\"time\":1", sanFrancisco, "\"here\""));
    const ParseResult result = parse(bytes, false, 0.0f, platform::Location(37.7749, -122.4194));
    QCOMPARE(result.records.size(), std::size_t(2));
    const float sydney = metresBetween(37.7749, -122.4194, double(-33.8688f), double(151.2093f));
    COMPARE_EXACT(result.records[0]->distanceFromHere(), sydney);
    QVERIFY(sydney > 11.9e6f && sydney < 12.0e6f);
    // Only the float precision of the feed separates the record from the exact position.
    QVERIFY(result.records[1]->distanceFromHere() < 1.0f);
    QVERIFY(!result.records[1]->isUnknownDistance());
}

// ---- whole documents
// ---------------------------------------------------------------------------------

void TestFeedParser::noFeaturesIsAnEmptyResult_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty object") << QByteArray("{}");
    QTest::newRow("no features key")
        << QByteArray("{\"type\":\"FeatureCollection\",\"metadata\":{\"count\":0}}");
    QTest::newRow("empty features") << collection("");
    QTest::newRow("only dropped features")
        << collection(feature("\"mag\":null,\"time\":1") + "," + feature("\"time\":null"));
    QTest::newRow("whitespace around") << QByteArray(" \n\t{ \"features\" : [ ] } \r\n");
    QTest::newRow("a later features array replaces an earlier one")
        << QByteArray("{\"features\":[" + feature("\"mag\":1,\"time\":1") + "],\"features\":[]}");
    QTest::newRow("nesting at the limit in a key that is not read") << QByteArray(
        "{\"metadata\":" + QByteArray(1023, '[') + QByteArray(1023, ']') + ",\"features\":[]}");
}

void TestFeedParser::noFeaturesIsAnEmptyResult()
{
    QFETCH(QByteArray, bytes);
    const ParseResult result = parse(bytes);
    QCOMPARE(result.result, 0);
    QVERIFY(result.records.empty());
    QVERIFY(result.errorDescription.isEmpty());
}

void TestFeedParser::notJsonIsRefusedWithNothingKept_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("description");
    const QByteArray good = feature("\"mag\":1,\"time\":1");
    const QByteArray fixture =
        testsupport::fixture("gildation__gildation.github.io__all_day.geojson");
    // A syntax error at the first occurrence of marker in bytes (plus shift bytes).
    const auto at = [](const char* name, const QByteArray& bytes, const QByteArray& marker,
                       const char* what, qsizetype shift = 0) {
        QVERIFY2(bytes.contains(marker), name);
        QTest::newRow(name) << bytes << notJsonAt(bytes, bytes.indexOf(marker) + shift, what);
    };
    const auto endsEarly = [](const char* name, const QByteArray& bytes) {
        QTest::newRow(name) << bytes << notJsonAt(bytes, bytes.size(), "the data ends early");
    };
    const QString empty = "not JSON: the data is empty";
    const QString notACollection = "not a GeoJSON feature collection: %1";

    QTest::newRow("nothing") << QByteArray() << empty;
    QTest::newRow("only whitespace") << QByteArray(" \n ") << empty;
    QTest::newRow("only a byte-order mark") << QByteArray("\xef\xbb\xbf") << empty;
    at("a word", "not json", "not", "unexpected character");
    at("an HTML error page", "<html><body>502 Bad Gateway</body></html>", "<",
       "unexpected character");
    endsEarly("cut short", fixture.left(fixture.size() / 2));
    endsEarly("last brace missing", fixture.chopped(2));
    endsEarly("an open brace", "{");
    at("two commas", collection(feature("\"mag\":1,,\"time\":1")), ",,",
       "expected a key in double quotes", 1);
    at("comma missing between features", collection(good + good), "}{", "expected ',' or ']'", 1);
    at("invalid UTF-8", oneFeature("\"place\":\"\xff\xfe\""), "\xff", "invalid UTF-8");
    at("overlong UTF-8", oneFeature("\"place\":\"\xc0\xaf\""), "\xc0", "invalid UTF-8");
    at("bad escape in a string read", oneFeature("\"place\":\"\\x41\""), "\\x",
       "invalid escape sequence");
    at("bad literal read", oneFeature("\"mag\":nul,\"time\":1"), "nul,", "unexpected character");
    at("bad number read", oneFeature("\"mag\":1.2.3,\"time\":1"), "1.2.3", "invalid number");
    at("a lone minus", oneFeature("\"mag\":-,\"time\":1"), "-,", "invalid number");
    at("leading zero", oneFeature("\"mag\":01,\"time\":1"), "01", "invalid number");
    at("garbage after the object", "{\"features\":[]} x", "x",
       "more data after the end of the document");
    at("two objects", "{}{}", "{}", "more data after the end of the document", 2);
    at("a closing brace too many", "{\"features\":[]}}", "}}",
       "more data after the end of the document", 1);
    // UTF-16 with its byte-order mark is no UTF-8 from its first byte on.
    QTest::newRow("UTF-16 with its byte-order mark") << [] {
        QByteArray bytes("\xff\xfe");
        for (const char c : QByteArray("{\"features\":[]}")) {
            bytes.append(c).append('\0');
        }
        return bytes;
    }() << "not JSON: invalid UTF-8 at line 1, column 1 (byte offset 0)";
    // The first mark is skipped and takes no column; the second is where the text goes wrong.
    QTest::newRow("two byte-order marks")
        << QByteArray("\xef\xbb\xbf\xef\xbb\xbf{\"features\":[]}")
        << "not JSON: unexpected character at line 1, column 1 (byte offset 3)";

    // Broken tokens where nothing is read: the document is no JSON all the same.
    at("a misspelt literal in metadata", "{\"features\":[],\"metadata\":{\"a\":nul}}", "nul",
       "unexpected character");
    at("letters after a number in a property not read", oneFeature("\"mag\":1,\"sig\":12abc"),
       "12abc", "invalid number");
    at("a bad escape in a property not read", oneFeature("\"mag\":1,\"status\":\"rev\\qiewed\""),
       "\\q", "invalid escape sequence");
    at("an unquoted string as a feature's type",
       collection("{\"type\":Feature,\"properties\":{\"mag\":1},\"geometry\":{\"coordinates\":[1,2,"
                  "3]}}"),
       "Feature,", "unexpected character");
    at("a trailing comma in bbox", "{\"features\":[],\"bbox\":[1,2,]}", ",]",
       "unexpected character", 1);
    at("a comma missing in bbox", "{\"features\":[],\"bbox\":[1 2]}", " 2", "expected ',' or ']'",
       1);
    at("a colon missing in metadata", "{\"metadata\":{\"b\" 1},\"features\":[]}", " 1",
       "expected ':' after the key", 1);
    at("nested too deeply in metadata",
       "{\"metadata\":" + QByteArray(1024, '[') + QByteArray(1024, ']') + ",\"features\":[]}",
       QByteArray(1024, '['), "objects and arrays nested more than 1024 deep", 1023);

    QTest::newRow("top level array")
        << QByteArray("[1,2]") << notACollection.arg("the top level is an array, not an object");
    QTest::newRow("top level string")
        << QByteArray("\"features\"")
        << notACollection.arg("the top level is a string, not an object");
    QTest::newRow("top level null")
        << QByteArray("null") << notACollection.arg("the top level is null, not an object");
    QTest::newRow("top level number")
        << QByteArray("42") << notACollection.arg("the top level is a number, not an object");
    QTest::newRow("features an object")
        << QByteArray("{\"features\":{\"a\":1}}")
        << notACollection.arg("\"features\" is an object, not an array");
    QTest::newRow("features null") << QByteArray("{\"features\":null}")
                                   << notACollection.arg("\"features\" is null, not an array");
    QTest::newRow("the last of two features keys is no array")
        << collection(good).replace("\"bbox\"", "\"features\":true,\"bbox\"")
        << notACollection.arg("\"features\" is a boolean, not an array");
}

void TestFeedParser::notJsonIsRefusedWithNothingKept()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, description);
    const ParseResult result = parse(bytes);
    QCOMPARE(result.result, 1);
    QVERIFY(result.records.empty());
    QCOMPARE(result.errorDescription, description);
}

void TestFeedParser::errorAfterGoodFeaturesDiscardsThem()
{
    const QByteArray good = feature("\"mag\":1,\"time\":1");
    const QByteArray bytes = collection(good + "," + good + "," + feature("\"mag\":tru"));
    const ParseResult result = parse(bytes);
    QCOMPARE(result.result, 1);
    QVERIFY(result.records.empty());
    QCOMPARE(result.errorDescription,
             notJsonAt(bytes, bytes.indexOf("tru"), "unexpected character"));
}

// ---- the count line
// --------------------------------------------------------------------------------

void TestFeedParser::countLine_data()
{
    QTest::addColumn<qint64>("n");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << qint64(0) << "0 earthquakes found";
    QTest::newRow("1") << qint64(1) << "1 earthquake found";
    QTest::newRow("2") << qint64(2) << "2 earthquakes found";
    QTest::newRow("12345") << qint64(12345) << "12345 earthquakes found";
}

void TestFeedParser::countLine()
{
    QFETCH(qint64, n);
    QFETCH(QString, text);
    QCOMPARE(countLineText(n), text);
}

void TestFeedParser::countLineOfFixtures_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    const QByteArray one = feature("\"mag\":1,\"time\":1");
    QTest::newRow("none kept") << collection(feature("\"mag\":null")) << "0 earthquakes found";
    QTest::newRow("one kept") << collection(one + "," + feature("\"mag\":null"))
                              << "1 earthquake found";
    QTest::newRow("two kept") << collection(one + "," + one) << "2 earthquakes found";
    QTest::newRow("a byte-order mark before the document")
        << "\xef\xbb\xbf" + collection(one + "," + one) << "2 earthquakes found";
    QTest::newRow("one-feature hour feed")
        << testsupport::fixture("jbalonso__storm-hackathon__all_hour.geojson")
        << "1 earthquake found";
}

void TestFeedParser::countLineOfFixtures()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    const ParseResult result = parse(bytes);
    QCOMPARE(result.result, 0);
    QCOMPARE(countLineText(qint64(result.records.size())), text);
}

QTEST_GUILESS_MAIN(TestFeedParser)
#include "tst_FeedParser.moc"
