// The catalogue's answers: a 20,000-event answer (the most one USGS answer holds) read into
// records, in both of the service's forms, from its last byte on.
#include "MonthDocument.h"

#include "catalog/CatalogTextReader.h"
#include "feed/FeedParser.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

#include <benchmark/benchmark.h>

namespace {
constexpr int answerEvents = 20000;

const QByteArray& geojsonAnswer()
{
    static const QByteArray bytes = monthdocument::build(answerEvents).bytes;
    return bytes;
}

// The same events in the standard's text form.
const QByteArray& textAnswer()
{
    static const QByteArray bytes = [] {
        QByteArray text = "#EventID|Time|Latitude|Longitude|Depth/km|Author|Catalog|Contributor|"
                          "ContributorID|MagType|Magnitude|MagAuthor|EventLocationName|EventType\n";
        const QJsonArray features =
            QJsonDocument::fromJson(geojsonAnswer()).object().value("features").toArray();
        for (const QJsonValue& value : features) {
            const QJsonObject f = value.toObject();
            const QJsonObject p = f.value("properties").toObject();
            const QJsonArray c = f.value("geometry").toObject().value("coordinates").toArray();
            const QString time =
                QDateTime::fromMSecsSinceEpoch(qint64(p.value("time").toDouble()), QTimeZone::utc())
                    .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
            text += QStringList{f.value("id").toString(),
                                time,
                                QString::number(c.at(1).toDouble(), 'g', 10),
                                QString::number(c.at(0).toDouble(), 'g', 10),
                                QString::number(c.at(2).toDouble(), 'g', 10),
                                "us",
                                "us",
                                "us",
                                f.value("id").toString(),
                                p.value("magType").toString(),
                                p.value("mag").isNull()
                                    ? QString()
                                    : QString::number(p.value("mag").toDouble(), 'g', 10),
                                "us",
                                p.value("place").toString(),
                                p.value("type").toString()}
                        .join('|')
                        .toUtf8() +
                    '\n';
        }
        return text;
    }();
    return bytes;
}

void BM_GeoJsonAnswer(benchmark::State& state)
{
    const QByteArray& bytes = geojsonAnswer();
    for (auto _ : state) {
        ParseResult result = parseFeed(bytes, false, 0.0f, platform::Location(37.77, -122.42));
        benchmark::DoNotOptimize(result.records.data());
    }
    state.SetBytesProcessed(qint64(state.iterations()) * bytes.size());
    state.counters["events"] = double(parseFeed(bytes, false, 0.0f, std::nullopt).records.size());
}
BENCHMARK(BM_GeoJsonAnswer)->Unit(benchmark::kMillisecond);

void BM_TextAnswer(benchmark::State& state)
{
    const QByteArray& bytes = textAnswer();
    for (auto _ : state) {
        ParseResult result = catalog::readCatalogText(bytes, platform::Location(37.77, -122.42));
        benchmark::DoNotOptimize(result.records.data());
    }
    state.SetBytesProcessed(qint64(state.iterations()) * bytes.size());
    state.counters["events"] = double(catalog::readCatalogText(bytes, std::nullopt).records.size());
}
BENCHMARK(BM_TextAnswer)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
