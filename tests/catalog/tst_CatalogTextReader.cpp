/*
 * Feeds catalog answers in the text form, fields separated by '|', to readCatalogText and checks
 * the records or the error that come back. The table tests flatten each record to one string, so
 * that a row can state its outcome as plain text. Another test writes the events of a saved feed
 * document out as text and requires the same records from readCatalogText as from parseFeed. The
 * last one passes a position and checks the distance worked out from it.
 */
#include "catalog/CatalogTextReader.h"

#include "TestEnvironment.h"
#include "TestFdsnService.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

using namespace catalog;

// Qt Test runs a slot whose name ends in _data first and then calls its partner once for each row,
// so a new case needs only a new row.
class tst_CatalogTextReader : public QObject
{
    Q_OBJECT
private slots:
    void cases_data();
    void cases();
    void unreadable_data();
    void unreadable();
    void sameRecordsAsTheFeedParser();
    void distanceFromPosition();
};

namespace {
// Fourteen columns, with the magnitude eleventh and the place thirteenth; count the bars when
// adding a row. The line end is part of the constant, so rows can be appended directly.
const QByteArray header = "#EventID|Time|Latitude|Longitude|Depth/km|Author|Catalog|Contributor|"
                          "ContributorID|MagType|Magnitude|MagAuthor|EventLocationName|EventType\n";
} // namespace

// Each row: the answer, then what the records hold, one line each:
// id|time in ms since 1970|latitude|longitude|depth|magnitude|place ("<none>" for none).
void tst_CatalogTextReader::cases_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("expected");

    const QByteArray line =
        "us7000abcd|2011-03-11T05:46:24.120|38.297|142.373|29.0|us|us|us|c0001xgp|mww|9.1|us|"
        "near the east coast of Honshu, Japan|earthquake\n";
    // What the line above must become: the UTC time as milliseconds, and 29.0 as 29 because
    // cases() prints numbers without trailing zeros.
    const QString record =
        "us7000abcd|1299822384120|38.297|142.373|29|9.1|near the east coast of Honshu, Japan";

    QTest::newRow("one event") << header + line << QStringList{record};
    // The first line does not start with '#', so it must be read as an event and not be swallowed
    // as column names.
    QTest::newRow("no header: the standard's order") << line << QStringList{record};
    QTest::newRow("header in another case") << header.toUpper() + line << QStringList{record};
    // The line is there twice and must give two records: equal events are not merged.
    QTest::newRow("CRLF line ends")
        << QByteArray(header + line + line).replace("\n", "\r\n") << QStringList{record, record};
    // With the place as last column, a carriage return left on the line would show up as part of
    // "Ende" or of the column's name. There is no depth column here, and the depth then reads as
    // 0.
    QTest::newRow("CRLF line ends, the place last")
        << QByteArray("#EventID|Time|Latitude|Longitude|Magnitude|EventLocationName\r\n"
                      "e1|2020-01-02T03:04:05|1|2|3|Ende\r\n\r\n")
        << QStringList{"e1|1577934245000|1|2|0|3|Ende"};
    // The first comment comes before the header and must not be taken for it. A line of spaces
    // counts as blank.
    QTest::newRow("comments and blank lines")
        << "# answered by a test\n" + header + "# another comment\n\n" + line + "   \n#end\n"
        << QStringList{record};
    QTest::newRow("last line without line end") << header + line.chopped(1) << QStringList{record};
    // An empty depth becomes 0, but an empty place becomes no value at all. The spaces around 4.5
    // must not stop it from being read as a number.
    QTest::newRow("empty fields: no place, no depth")
        << header + "ev1|2020-01-02T03:04:05|10|20||||||| 4.5 |||\n"
        << QStringList{"ev1|1577934245000|10|20|0|4.5|<none>"};
    // An event without magnitude or time is left out without failing the answer: ev1 has no
    // magnitude, ev2 no time, and ev3 after them is still read.
    QTest::newRow("no magnitude or no time: dropped")
        << header + "ev1|2020-01-02T03:04:05|10|20|5|||||||||\n"
                    "ev2||10|20|5||||||4||x|\n"
                    "ev3|2020-01-02T03:04:05Z|-10.5|-20.25|5||||||4||x|earthquake\n"
        << QStringList{"ev3|1577934245000|-10.5|-20.25|5|4|x"};
    // A fraction of one digit counts tenths of a second: 05.5 ends in 500 milliseconds, not 5.
    QTest::newRow("non-ASCII location names")
        << header + "ev1|2020-01-02T03:04:05.5|19.4|-99.1|10||||||5.2||México, Ciudad de México|\n"
                    "ev2|2020-01-02T03:04:06|36|140|10||||||5.0||茨城県沖|earthquake\n"
        << QStringList{"ev1|1577934245500|19.4|-99.1|10|5.2|México, Ciudad de México",
                       "ev2|1577934246000|36|140|10|5|茨城県沖"};
    // Digits beyond milliseconds are lost (.123456 gives 123), a space may stand for the T, and an
    // offset is taken off: 04:04:05+01:00 is 03:04:05 UTC. A time just before 1970 is negative,
    // and -1 is a valid time, not a sign of failure.
    QTest::newRow("times in other forms")
        << header + "a|2020-01-02T03:04:05.123456|1|2|3||||||4|||\n"
                    "b|2020-01-02 03:04:05.7Z|1|2|3||||||4|||\n"
                    "c|2020-01-02T04:04:05+01:00|1|2|3||||||4|||\n"
                    "d|1969-12-31T23:59:59.999|1|2|3||||||4|||\n"
                    "e|2024-02-29T00:00:00|1|2|3||||||4|||\n"
        << QStringList{"a|1577934245123|1|2|3|4|<none>", "b|1577934245700|1|2|3|4|<none>",
                       "c|1577934245000|1|2|3|4|<none>", "d|-1|1|2|3|4|<none>",
                       "e|1709164800000|1|2|3|4|<none>"};
    // Columns are found by their names. Longitude comes before latitude here, so reading by
    // position would swap 7.5 and 45.
    QTest::newRow("columns in another order")
        << QByteArray("#Magnitude|EventLocationName|EventID|Time|Longitude|Latitude|Depth/km\n"
                      "3.5|Somewhere|e9|1999-12-31T23:59:59|7.5|45|12.5\n")
        << QStringList{"e9|946684799000|45|7.5|12.5|3.5|Somewhere"};
    // No events is a good answer: this row and the next expect the result "read" with an empty
    // list, not an error.
    QTest::newRow("only the header") << header << QStringList{};
    QTest::newRow("nothing") << QByteArray() << QStringList{};
}

void tst_CatalogTextReader::cases()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, expected);
    const ParseResult result = readCatalogText(text, std::nullopt);
    QCOMPARE(result.result, ParseResult::read);
    QStringList got;
    for (const auto& r : result.records) {
        // The cast prints the time as a whole number with all its digits. Six significant digits
        // are enough for the other numbers: 142.373 has just six.
        got << QStringList{r->eventID(),
                           QString::number(qint64(r->time()->millisecondsSince1970())),
                           QString::number(r->latitude(), 'g', 6),
                           QString::number(r->longitude(), 'g', 6),
                           QString::number(r->depth(), 'g', 6),
                           QString::number(r->magnitude(), 'g', 6),
                           r->placeDescription().value_or(QStringLiteral("<none>"))}
                   .join(QLatin1Char('|'));
        // No position was passed in, so the distance must say that it is unknown, while the text
        // of the event's own position must be there.
        QVERIFY(r->isUnknownDistance());
        QVERIFY(!r->gpsPosition().isEmpty());
    }
    QCOMPARE(got, expected);
}

void tst_CatalogTextReader::unreadable_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("HTML page") << QByteArray("<html><body>Oops</body></html>\n")
                               << "not an event list: no fields separated by '|' at line 1";
    QTest::newRow("a time that is none")
        << header + "ev1|yesterday|10|20|5||||||4||x|\n"
        << "not an event list: a time that cannot be read at line 2";
    // 2021 is no leap year. The date has the right form, so the calendar must be checked too;
    // 2024-02-29 is accepted in cases_data().
    QTest::newRow("a day that is none")
        << header + "ev1|2021-02-29T03:04:05|10|20|5||||||4||x|\n"
        << "not an event list: a time that cannot be read at line 2";
    QTest::newRow("a magnitude that is none")
        << header + "ev1|2020-01-02T03:04:05|10|20|5||||||big||x|\n"
        << "not an event list: a number field that holds no number at line 2";
    QTest::newRow("a latitude that is none")
        << "# c\r\n" + header + "ev1|2020-01-02T03:04:05|nan|20|5||||||4||x|\n"
        << "not an event list: a number field that holds no number at line 3";
}

void tst_CatalogTextReader::unreadable()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    const ParseResult result = readCatalogText(text, std::nullopt);
    // The result notJson also stands for text that cannot be read; the message tells what was
    // wrong.
    QCOMPARE(result.result, ParseResult::notJson);
    QCOMPARE(result.errorDescription, message);
    QVERIFY(result.records.empty());
}

// The same events as text and as the feed's document read into the same records.
void tst_CatalogTextReader::sameRecordsAsTheFeedParser()
{
    const QByteArray document = testsupport::fixture(
        QStringLiteral("sgoggins__usgs-earthquake-analytics__2.5_month.geojson"));
    testsupport::TestFdsnService service(document);
    QList<QJsonObject> kept;
    for (const QJsonObject& f : service.features()) {
        // The text reader drops events without magnitude, so they are left out before the text is
        // written. isNull() is true for a JSON null but not for a missing "mag", so a feature
        // lacking the key would be kept.
        if (!f.value(QLatin1String("properties")).toObject().value(QLatin1String("mag")).isNull()) {
            kept.append(f);
        }
    }
    // Makes sure that the fixture was found and is large, else the comparison below could pass on
    // next to nothing.
    QVERIFY(kept.size() > 1000);
    const ParseResult fromText = readCatalogText(service.textAnswer(kept), std::nullopt);
    const ParseResult fromFeed = parseFeed(document, false, 0.0f, std::nullopt);
    QCOMPARE(fromText.result, ParseResult::read);
    // Must come before the loop: a failed QCOMPARE leaves the function, so fromText is not indexed
    // past its end.
    QCOMPARE(fromText.records.size(), fromFeed.records.size());
    bool someNonAscii = false;
    for (size_t i = 0; i < fromFeed.records.size(); ++i) {
        const TremlaDetails& a = *fromText.records[i];
        const TremlaDetails& b = *fromFeed.records[i];
        QCOMPARE(a.eventID(), b.eventID());
        QCOMPARE(a.time()->millisecondsSince1970(), b.time()->millisecondsSince1970());
        QCOMPARE(a.magnitude(), b.magnitude());
        QCOMPARE(a.latitude(), b.latitude());
        QCOMPARE(a.longitude(), b.longitude());
        QCOMPARE(a.depth(), b.depth());
        QCOMPARE(a.placeDescription(), b.placeDescription());
        QCOMPARE(a.gpsPosition(), b.gpsPosition());
        // Remembers whether some place name went beyond ASCII. Without one in the fixture the
        // comparison would say nothing about the encoding, so the test then fails.
        someNonAscii = someNonAscii || b.placeDescription().value_or(QString()).contains(
                                           QRegularExpression(QStringLiteral("[^\\x00-\\x7f]")));
    }
    QVERIFY(someNonAscii);
}

void tst_CatalogTextReader::distanceFromPosition()
{
    const ParseResult result = readCatalogText(
        header + "ev1|2020-01-02T03:04:05|0|1|5||||||4||x|\n", platform::Location(0.0, 0.0));
    // The distance is in metres: 6378137 m times pi/180 is 111319.49. A sphere of the mean radius,
    // 6371 km, would give about 111195 and miss the tolerance of one metre.
    QCOMPARE(result.records.size(), size_t(1));
    // One degree of longitude at the equator on the WGS84 ellipsoid.
    QVERIFY(qAbs(result.records[0]->distanceFromHere() - 111319.49f) < 1.0f);
}

QTEST_GUILESS_MAIN(tst_CatalogTextReader)
#include "tst_CatalogTextReader.moc"
