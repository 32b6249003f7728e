// The fuzzer's hand-made seeds and every input it ever broke the parser with, read in the
// normal test run (and so under the sanitizer build too): each must give records or a refusal
// with a reason, and the ones below exactly what is written there.
#include "feed/FeedParser.h"
#include "feed/TremlaDetails.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <cmath>
#include <limits>
#include <optional>

namespace {

QString fuzzDir(const QString& sub)
{
    return QStringLiteral(TREMLA_FUZZ_DIR "/") + sub;
}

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
    QVERIFY(parsed.result == ParseResult::read || parsed.result == ParseResult::notJson);
    if (parsed.result == ParseResult::notJson) {
        QVERIFY(parsed.records.empty());
        QVERIFY(!parsed.errorDescription.isEmpty());
        return;
    }
    QVERIFY(parsed.errorDescription.isEmpty());
    for (const auto& record : parsed.records) {
        QVERIFY(record);
        QVERIFY(!(filterOn && filterValue > record->magnitude()));
        QVERIFY(record->time().has_value());
        QVERIFY(!record->gpsPosition().isEmpty());
        QCOMPARE(record->isUnknownDistance(), !withPosition);
        for (const QString& key : TremlaDetails::propertyNames()) {
            (void)record->valueForKey(key);
        }
    }
}

} // namespace

class TestFeedParserCorpus final : public QObject
{
    Q_OBJECT

private slots:
    void everyInputGivesRecordsOrAReason_data()
    {
        QTest::addColumn<QString>("path");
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
        QByteArray roomy;
        roomy.reserve(bytes.size() + 256);
        roomy.append(bytes);
        const ParseResult filtered =
            parseFeed(roomy, true, 2.5f, platform::Location(37.7749, -122.4194));
        verifyResult(filtered, true, 2.5f, true);
        QCOMPARE(filtered.result, plain.result);
    }

    void handMadeSeeds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("records");
        const auto row = [](const char* name, int result, int records) {
            QTest::newRow(name) << QString::fromLatin1(name) << result << records;
        };
        row("good-two-features.json", 0, 2);
        row("empty.json", 1, 0);
        row("whitespace.json", 0, 0);
        row("truncated-in-properties.json", 1, 0);
        row("truncated-before-last-brace.json", 1, 0);
        row("truncated-after-colon.json", 1, 0);
        row("truncated-in-string.json", 1, 0);
        // A BOM is no JSON to this reader: refused with a reason, not misread.
        row("byte-order-mark.json", 1, 0);
        row("only-byte-order-mark.json", 1, 0);
        row("deep-arrays-unclosed.json", 1, 0);
        row("deep-arrays-in-features.json", 0, 0);
        row("deep-arrays-in-mag.json", 0, 1);
        row("deep-objects-in-geometry.json", 0, 0);
        row("deep-arrays-in-coordinates.json", 0, 0);
        row("long-number.json", 0, 1);
        row("huge-numbers.json", 0, 1);
        row("huge-negative-numbers.json", 0, 1);
        row("edge-numbers.json", 0, 1);
        row("nan-literal.json", 1, 0);
        row("infinity-literal.json", 1, 0);
        row("strings-where-numbers-belong.json", 0, 0);
        row("numbers-where-strings-belong.json", 0, 1);
        row("objects-where-strings-belong.json", 0, 1);
        row("invalid-utf8-in-place.json", 1, 0);
        row("invalid-utf8-in-key.json", 1, 0);
        row("bad-escapes-in-place.json", 1, 0);
        row("lone-surrogate-in-place.json", 1, 0);
        row("escapes-in-place.json", 0, 1);
        row("escaped-keys.json", 0, 1);
        row("trailing-nul.json", 1, 0);
        row("nul-inside.json", 1, 0);
        // A repeated key is read once, at its first occurrence, as for the feature's own keys.
        row("repeated-features-key.json", 0, 1);
        row("features-that-are-not-features.json", 0, 0);
        row("features-an-object.json", 1, 0);
        row("top-level-array.json", 1, 0);
        row("html-error-page.json", 1, 0);
    }

    void handMadeSeeds()
    {
        QFETCH(QString, name);
        QFETCH(int, result);
        QFETCH(int, records);
        const ParseResult parsed = parseFeed(readFile(fuzzDir(QStringLiteral("seeds/") + name)),
                                             false, 0.0f, std::nullopt);
        QCOMPARE(parsed.result, result);
        QCOMPARE(static_cast<int>(parsed.records.size()), records);
    }

    void hugeAndInfiniteNumbersStayInfinite()
    {
        const ParseResult parsed =
            parseFeed(readFile(fuzzDir(QStringLiteral("seeds/huge-numbers.json"))), false, 0.0f,
                      std::nullopt);
        QCOMPARE(parsed.records.size(), std::size_t(1));
        const TremlaDetails& record = *parsed.records.front();
        QVERIFY(std::isinf(record.magnitude()) && record.magnitude() > 0);
        QVERIFY(std::isinf(record.latitude()) && record.latitude() < 0);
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
            bytes += (i == 0 ? QByteArray() : QByteArray(",")) + one;
        }
        bytes += "]}";
        const ParseResult parsed = parseFeed(bytes, true, 2.5f, std::nullopt);
        QCOMPARE(parsed.result, 0);
        QCOMPARE(parsed.records.size(), std::size_t(100000));
        QCOMPARE(countLineText(static_cast<qint64>(parsed.records.size())),
                 QStringLiteral("100000 earthquakes found"));
    }
};

QTEST_GUILESS_MAIN(TestFeedParserCorpus)
#include "tst_FeedParserCorpus.moc"
