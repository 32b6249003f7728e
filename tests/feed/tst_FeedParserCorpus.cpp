// The fuzzer's hand-made seeds and every input it ever broke the parser with, read in the
// normal test run (and so under the sanitizer build too): each must give records or a refusal
// with a reason that the fuzz target's two other readers agree with, and the ones below exactly
// what is written there.
#include "FeedOracles.h"
#include "feed/FeedParser.h"
#include "feed/TremlaDetails.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <cmath>
#include <limits>
#include <optional>

namespace {

// TREMLA_FUZZ_DIR has to be a string literal set by the build, since it is joined to "/" at
// compile time. The test then finds its files whatever directory it is started from.
QString fuzzDir(const QString& sub)
{
    return QStringLiteral(TREMLA_FUZZ_DIR "/") + sub;
}

// qFatal ends the process, so an unreadable file stops the whole run. Returning an empty array
// instead would let it pass for an empty document, which is itself one of the cases tested.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("cannot read %s", qPrintable(path));
    }
    return file.readAll();
}

// What the fuzz target demands of every result.
void verifyResult(const ParseResult& parsed, bool filterOn, float filterValue, bool withPosition)
{
    // By default a failed QVERIFY records the failure and returns from this function alone, so the
    // caller still goes on to its own next check.
    QVERIFY(parsed.result == ParseResult::read || parsed.result == ParseResult::notJson);
    if (parsed.result == ParseResult::notJson) {
        // A refusal must not hand over the records gathered before the fault: a document cut off
        // in its second feature gives none, not one.
        QVERIFY(parsed.records.empty());
        QVERIFY(!parsed.errorDescription.isEmpty());
        return;
    }
    QVERIFY(parsed.errorDescription.isEmpty());
    for (const auto& record : parsed.records) {
        QVERIFY(record);
        // Written as a negated "greater than" so that a NaN magnitude passes, because comparisons
        // with NaN are false. With a filter of 2.5, a magnitude of 2.4 fails here while 2.5 and
        // NaN do not.
        QVERIFY(!(filterOn && filterValue > record->magnitude()));
        // A time need only be present, not be showable: huge-numbers.json has to pass here
        // although its value for "time" is invalid.
        QVERIFY(record->time().has_value());
        QVERIFY(!record->gpsPosition().isEmpty());
        // The distance is known exactly when a position was given to the parser, so the flag has
        // to be the opposite of withPosition.
        QCOMPARE(record->isUnknownDistance(), !withPosition);
        // The values are thrown away; asking for each property runs its conversion on whatever odd
        // data the record holds, so that a crash or a sanitizer report surfaces here.
        for (const QString& key : TremlaDetails::propertyNames()) {
            (void)record->valueForKey(key);
        }
    }
}

} // namespace

// Qt Test calls each slot ending in _data first, then runs the slot of the same name once for each
// row it added. The column names there must match the names in QFETCH.
class TestFeedParserCorpus final : public QObject
{
    Q_OBJECT

private slots:
    void everyInputGivesRecordsOrAReason_data()
    {
        QTest::addColumn<QString>("path");
        // Files are found by listing the directories, so a new input is tested without a change
        // here. The directory in the row name keeps equal file names in the two apart.
        for (const QString& sub : {QStringLiteral("seeds"), QStringLiteral("regressions")}) {
            const QDir dir(fuzzDir(sub));
            for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
                if (!name.endsWith(QLatin1String(".md"))) {
                    QTest::addRow("%s/%s", qPrintable(sub), qPrintable(name)) << dir.filePath(name);
                }
            }
        }
    }

    void everyInputGivesRecordsOrAReason()
    {
        QFETCH(QString, path);
        const QByteArray bytes = readFile(path);
        const ParseResult plain = parseFeed(bytes, false, 0.0f, std::nullopt);
        verifyResult(plain, false, 0.0f, false);
        // The same bytes again, in a separate allocation with at least 256 spare bytes behind
        // them. Reserving first makes append copy into that storage, where a plain assignment
        // would share the storage of bytes.
        QByteArray roomy;
        roomy.reserve(bytes.size() + 256);
        roomy.append(bytes);
        const ParseResult filtered =
            parseFeed(roomy, true, 2.5f, platform::Location(37.7749, -122.4194));
        verifyResult(filtered, true, 2.5f, true);
        // Filter and position may change which records come back and what they hold, but not
        // whether the document is accepted.
        QCOMPARE(filtered.result, plain.result);
        // The pairs hold pointers because an initializer list copies its elements, and the results
        // should not be copied with their records.
        for (const auto& [parsed, filterOn] :
             {std::pair(&plain, false), std::pair(&filtered, true)}) {
            const auto disagreement = oracle::disagreement(bytes, *parsed, filterOn, 2.5f);
            // value_or keeps the message expression valid when the optional is empty, which is the
            // passing case.
            QVERIFY2(!disagreement, disagreement.value_or(""));
        }
    }

    void handMadeSeeds_data()
    {
        QTest::addColumn<QString>("name");
        // Compared directly with parsed.result: 0 for a document that was read, 1 for a refusal.
        // Valid JSON of the wrong shape, such as a top-level array, also counts as 1; only the
        // description tells it from broken JSON.
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("records");
        QTest::addColumn<QString>("description"); // what a refusal says
        const auto read = [](const char* name, int records) {
            QTest::newRow(name) << QString::fromLatin1(name) << 0 << records << QString();
        };
        const auto refused = [](const char* name, const char* description) {
            QTest::newRow(name) << QString::fromLatin1(name) << 1 << 0
                                << QString::fromUtf8(description);
        };
        const auto deep = [](const char* name, int column) {
            QTest::newRow(name) << QString::fromLatin1(name) << 1 << 0
                                << QStringLiteral("not JSON: objects and arrays nested more than "
                                                  "1024 deep at line 1, column %1 (byte offset %2)")
                                       .arg(column)
                                       .arg(column - 1);
        };
        read("good-two-features.json", 2);
        refused("empty.json", "not JSON: the data is empty");
        // Whitespace alone is read as a document with no records, while zero bytes are refused.
        // Trimming the input before the test for emptiness would break this row.
        read("whitespace.json", 0);
        refused("truncated-in-properties.json",
                "not JSON: the data ends early at line 1, column 151 (byte offset 150)");
        refused("truncated-before-last-brace.json",
                "not JSON: the data ends early at line 1, column 692 (byte offset 691)");
        refused("truncated-after-colon.json",
                "not JSON: the data ends early at line 1, column 35 (byte offset 34)");
        refused("truncated-in-string.json",
                "not JSON: the data ends early at line 1, column 50 (byte offset 49)");
        // A leading byte-order mark is skipped; with nothing after it the data is empty.
        read("byte-order-mark.json", 2);
        refused("only-byte-order-mark.json", "not JSON: the data is empty");
        // Nesting is limited as in Qt's own reader, read or not.
        deep("deep-arrays-unclosed.json", 1036);
        deep("deep-arrays-in-features.json", 1036);
        deep("deep-arrays-in-mag.json", 1055);
        deep("deep-objects-in-geometry.json", 15373);
        deep("deep-arrays-in-coordinates.json", 1093);
        read("long-number.json", 1);
        read("huge-numbers.json", 1);
        read("huge-negative-numbers.json", 1);
        read("edge-numbers.json", 1);
        // JSON has no literals for NaN or infinity, so these are refused, whereas a number written
        // in digits but too large is read.
        refused("nan-literal.json",
                "not JSON: unexpected character at line 1, column 44 (byte offset 43)");
        refused("infinity-literal.json",
                "not JSON: unexpected character at line 1, column 44 (byte offset 43)");
        // A wrong type does not refuse the document. Strings in place of numbers cost the feature
        // its record; in the next two files a wrong type in place of a string does not.
        read("strings-where-numbers-belong.json", 0);
        read("numbers-where-strings-belong.json", 1);
        read("objects-where-strings-belong.json", 1);
        // Its "bytes" are written as backslash escapes, which JSON does not have.
        refused("invalid-utf8-in-place.json",
                "not JSON: invalid escape sequence at line 1, column 67 (byte offset 66)");
        refused("invalid-utf8-in-key.json",
                "not JSON: invalid UTF-8 at line 1, column 31 (byte offset 30)");
        // Half a surrogate pair is JSON (it reads as U+FFFD); four letters that are no hex
        // digits are not.
        refused("bad-escapes-in-place.json",
                "not JSON: invalid escape sequence at line 1, column 98 (byte offset 97)");
        read("lone-surrogate-in-place.json", 1);
        read("lone-surrogates-in-id-and-keys.json", 1);
        read("escapes-in-place.json", 1);
        read("escaped-keys.json", 1);
        // The data ends at the array's size, not at the first NUL, so a NUL after the closing
        // brace is surplus data.
        refused("trailing-nul.json", "not JSON: more data after the end of the document at line "
                                     "1, column 84 (byte offset 83)");
        refused("nul-inside.json",
                "not JSON: expected a key in double quotes at line 1, column 37 (byte offset 36)");
        // A repeated key counts at its last occurrence, as in a dictionary made from the object.
        refused("repeated-features-key.json",
                "not a GeoJSON feature collection: \"features\" is a number, not an array");
        read("features-that-are-not-features.json", 0);
        refused("features-an-object.json",
                "not a GeoJSON feature collection: \"features\" is an object, not an array");
        refused("top-level-array.json",
                "not a GeoJSON feature collection: the top level is an array, not an object");
        refused("html-error-page.json",
                "not JSON: unexpected character at line 1, column 1 (byte offset 0)");
        // Broken tokens in keys that are not read.
        refused("bad-literal-in-metadata.json",
                "not JSON: unexpected character at line 1, column 75 (byte offset 74)");
        // Values that no record uses are still checked as JSON, and one bad token there refuses
        // the whole document.
        refused("bad-number-in-unread-property.json",
                "not JSON: invalid number at line 1, column 253 (byte offset 252)");
        refused("bad-escape-in-unread-property.json",
                "not JSON: invalid escape sequence at line 1, column 228 (byte offset 227)");
        refused("unquoted-feature-type.json",
                "not JSON: unexpected character at line 1, column 49 (byte offset 48)");
        refused("trailing-comma-in-bbox.json",
                "not JSON: unexpected character at line 1, column 377 (byte offset 376)");
        refused("missing-colon-in-metadata.json",
                "not JSON: expected ':' after the key at line 1, column 49 (byte offset 48)");
        // The later "properties" of each feature counts: null after an object drops the second.
        read("repeated-feature-keys.json", 1);
        read("feature-without-properties.json", 1);
    }

    void handMadeSeeds()
    {
        QFETCH(QString, name);
        QFETCH(int, result);
        QFETCH(int, records);
        QFETCH(QString, description);
        const ParseResult parsed = parseFeed(readFile(fuzzDir(QStringLiteral("seeds/") + name)),
                                             false, 0.0f, std::nullopt);
        QCOMPARE(parsed.result, result);
        // QCOMPARE wants both sides of the same type, hence the cast from the container's size
        // type.
        QCOMPARE(static_cast<int>(parsed.records.size()), records);
        QCOMPARE(parsed.errorDescription, description);
    }

    void hugeAndInfiniteNumbersStayInfinite()
    {
        const ParseResult parsed =
            parseFeed(readFile(fuzzDir(QStringLiteral("seeds/huge-numbers.json"))), false, 0.0f,
                      std::nullopt);
        // This must come before front(), which is undefined on an empty container; a failed
        // QCOMPARE leaves the test here.
        QCOMPARE(parsed.records.size(), std::size_t(1));
        const TremlaDetails& record = *parsed.records.front();
        // isinf is true for both infinities, so the sign is checked separately.
        QVERIFY(std::isinf(record.magnitude()) && record.magnitude() > 0);
        QVERIFY(std::isinf(record.latitude()) && record.latitude() < 0);
        // Whole numbers stop at the ends of the qint32 range, -2147483648 and 2147483647. A bare
        // cast from a floating-point value outside that range is undefined behaviour in C++.
        QCOMPARE(record.felt(), std::numeric_limits<qint32>::min());
        QCOMPARE(record.timeZoneOffset(), std::numeric_limits<qint32>::max());
        // An infinite moment is no moment: the table shows nothing rather than a made-up date.
        QVERIFY(!record.valueForKey(QStringLiteral("time")).isValid());
        QVERIFY(!record.valueForKey(QStringLiteral("timeUpdated")).isValid());
    }

    void aHundredThousandTinyFeatures()
    {
        // The fuzz build makes the same document for its seeds.
        const QByteArray one =
            R"({"properties":{"mag":3,"time":1},"geometry":{"coordinates":[1,2,3]}})";
        QByteArray bytes = R"({"features":[)";
        for (int i = 0; i < 100000; ++i) {
            // The comma goes before each feature but the first, since a trailing comma is not
            // JSON. The finished document is about 6.9 million bytes: 100000 features of 68 bytes,
            // 99999 commas and 15 bytes around them.
            bytes += (i == 0 ? QByteArray() : QByteArray(",")) + one;
        }
        bytes += "]}";
        const ParseResult parsed = parseFeed(bytes, true, 2.5f, std::nullopt);
        QCOMPARE(parsed.result, 0);
        // Magnitude 3 lies above the filter of 2.5, so filtering must drop none of them.
        QCOMPARE(parsed.records.size(), std::size_t(100000));
        QCOMPARE(countLineText(static_cast<qint64>(parsed.records.size())),
                 QStringLiteral("100000 earthquakes found"));
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_GUILESS_MAIN(TestFeedParserCorpus)
#include "tst_FeedParserCorpus.moc"
