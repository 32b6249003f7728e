// The feed parser on a month-size document, against baselines measured in the same run:
// simdjson's DOM parser, which checks the whole document as the feed parser does, with a new
// parser per document as a one-off parse needs and with one kept across documents; a bare
// simdjson On-Demand walk that touches only each feature's "mag" and "coordinates" and checks
// little else; and Qt's own JSON reader with the same walk. The feed parser's grammar check runs
// alone too, to show its share of the parser.
//
// The input is built in memory from the two week documents in bench/data: their features,
// without repeated ids, are repeated (each repeat gets "-r<n>" added to its id) until there are
// 15,000 of them, about the size of an all-magnitudes month feed.

#include "MedianTimes.h"
#include "MonthDocument.h"

#include "feed/FeedParser.h"
#include "feed/JsonScanner.h"
#include "platform/Location.h"

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QString>

#include <malloc.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int monthFeatures = 15000;

struct Input
{
    QByteArray roomy; // spare capacity, as a grown download buffer has (simdjson reads it in place)
    QByteArray tight; // no spare capacity
    int uniqueFeatures = 0;
};

Input buildInput()
{
    const monthdocument::Document document = monthdocument::build(monthFeatures);
    Input input;
    input.uniqueFeatures = document.uniqueFeatures;
    input.roomy.reserve(document.bytes.size() + 4096);
    input.roomy.append(document.bytes);
    input.tight = QByteArray(document.bytes.constData(), document.bytes.size());
    input.tight.squeeze();
    return input;
}

const Input& input()
{
    static const Input built = buildInput();
    return built;
}

const platform::Location sanFrancisco(37.7749, -122.4194);

// ---- the parser --------------------------------------------------------------------------------

void parseBenchmark(benchmark::State& state, const QByteArray& bytes,
                    const std::optional<platform::Location>& here)
{
    std::size_t records = 0;
    for (auto _ : state) {
        ParseResult result = parseFeed(bytes, false, 0.0f, here);
        records = result.records.size();
        if (here) {
            // Distances are worked out on first read; a listing reads them all.
            float sum = 0;
            for (const auto& record : result.records) {
                sum += record->distanceFromHere();
            }
            benchmark::DoNotOptimize(sum);
        }
        benchmark::DoNotOptimize(result.records.data());
        // Dropping the records is the next download's business, not this one's.
        state.PauseTiming();
        result = ParseResult();
        state.ResumeTiming();
    }
    state.counters["records"] = static_cast<double>(records);
    state.counters["per_record"] = benchmark::Counter(
        static_cast<double>(records),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes.size());
}

void BM_Parser(benchmark::State& state)
{
    parseBenchmark(state, input().roomy, std::nullopt);
}

void BM_ParserWithPosition(benchmark::State& state)
{
    parseBenchmark(state, input().roomy, sanFrancisco);
}

void BM_ParserTightBuffer(benchmark::State& state)
{
    parseBenchmark(state, input().tight, std::nullopt);
}

// The grammar check alone, without reading anything: how much of the parser the check is.
void BM_GrammarCheckOnly(benchmark::State& state)
{
    const QByteArray& bytes = input().roomy;
    const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    for (auto _ : state) {
        if (findJsonSyntaxError(text)) {
            state.SkipWithError("the document is no JSON");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes.size());
}

// ---- simdjson's DOM parser: the whole document checked and built into its tape -----------------

void domParse(benchmark::State& state, bool keepParser)
{
    const QByteArray& bytes = input().roomy;
    simdjson::padded_string_view view(bytes.constData(), static_cast<std::size_t>(bytes.size()),
                                      static_cast<std::size_t>(bytes.capacity()));
    simdjson::dom::parser kept;
    for (auto _ : state) {
        simdjson::dom::parser fresh;
        simdjson::dom::parser& parser = keepParser ? kept : fresh;
        simdjson::dom::element root;
        if (parser.parse(view).get(root) != simdjson::SUCCESS) {
            state.SkipWithError("simdjson refused the document");
            break;
        }
        benchmark::DoNotOptimize(root);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes.size());
}

// A new parser per document, as a one-off parse needs (the feed parser keeps no buffers either).
void BM_BareDomParse(benchmark::State& state)
{
    domParse(state, false);
}

// One parser kept across documents, its buffers allocated and touched once.
void BM_BareDomParseKeptParser(benchmark::State& state)
{
    domParse(state, true);
}

// ---- the floor: simdjson On-Demand touching mag and coordinates only ---------------------------

void bareWalk(benchmark::State& state, bool keepParser)
{
    const QByteArray& bytes = input().roomy;
    simdjson::padded_string_view view(bytes.constData(), static_cast<std::size_t>(bytes.size()),
                                      static_cast<std::size_t>(bytes.capacity()));
    double sum = 0;
    std::size_t features = 0;
    simdjson::ondemand::parser kept;
    for (auto _ : state) {
        simdjson::ondemand::parser fresh;
        simdjson::ondemand::parser& parser = keepParser ? kept : fresh;
        simdjson::ondemand::document document = parser.iterate(view);
        features = 0;
        for (auto feature : document["features"]) {
            sum += double(feature["properties"]["mag"]);
            for (auto coordinate : feature["geometry"]["coordinates"]) {
                sum += double(coordinate);
            }
            ++features;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["records"] = static_cast<double>(features);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes.size());
}

// A new parser per document, as the feed parser does.
void BM_BareOnDemandWalk(benchmark::State& state)
{
    bareWalk(state, false);
}

// One parser kept across documents: shows what allocating and first touching its buffers costs.
void BM_BareOnDemandWalkKeptParser(benchmark::State& state)
{
    bareWalk(state, true);
}

// ---- Qt's JSON reader with the same walk
// ---------------------------------------------------------

void BM_QJsonDocumentWalk(benchmark::State& state)
{
    const QByteArray& bytes = input().roomy;
    double sum = 0;
    std::size_t features = 0;
    for (auto _ : state) {
        const QJsonDocument document = QJsonDocument::fromJson(bytes);
        const QJsonArray array = document.object().value(QLatin1String("features")).toArray();
        features = 0;
        for (const QJsonValue& item : array) {
            const QJsonObject feature = item.toObject();
            sum += feature.value(QLatin1String("properties"))
                       .toObject()
                       .value(QLatin1String("mag"))
                       .toDouble();
            const QJsonArray coordinates = feature.value(QLatin1String("geometry"))
                                               .toObject()
                                               .value(QLatin1String("coordinates"))
                                               .toArray();
            for (const QJsonValue& coordinate : coordinates) {
                sum += coordinate.toDouble();
            }
            ++features;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["records"] = static_cast<double>(features);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes.size());
}

// ---- the geodesic distance alone
// -------------------------------------------------------------------

void BM_GeodesicDistanceOnly(benchmark::State& state)
{
    const ParseResult parsed = parseFeed(input().roomy, false, 0.0f, std::nullopt);
    std::vector<platform::Location> positions;
    for (const auto& record : parsed.records) {
        positions.emplace_back(record->latitude(), record->longitude());
    }
    for (auto _ : state) {
        float sum = 0;
        for (const platform::Location& position : positions) {
            sum += static_cast<float>(sanFrancisco.distanceFromLocation(position));
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["per_record"] = benchmark::Counter(
        static_cast<double>(positions.size()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_BareDomParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareDomParseKeptParser)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareOnDemandWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareOnDemandWalkKeptParser)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Parser)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParserWithPosition)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParserTightBuffer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrammarCheckOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QJsonDocumentWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GeodesicDistanceOnly)->Unit(benchmark::kMillisecond);

// ---- memory
// ------------------------------------------------------------------------------------------

// The resident memory now and its peak since the last reset, in kilobytes, from one reading of
// /proc/self/status, so that the peak is never below the other.
struct Residence
{
    long now = -1;
    long peak = -1;
};

Residence residence()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    Residence found;
    const auto field = [&](const char* name) -> std::optional<long> {
        const std::string prefix = std::string(name) + ":";
        if (line.rfind(prefix, 0) != 0) {
            return std::nullopt;
        }
        return std::stol(line.substr(prefix.size()));
    };
    while (std::getline(status, line)) {
        if (const auto rss = field("VmRSS")) {
            found.now = *rss;
        } else if (const auto hwm = field("VmHWM")) {
            found.peak = *hwm;
        }
    }
    return found;
}

double heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

// Peak resident memory while one parse runs, against the document and the records it leaves.
// The records count as the resident memory they hold once the parse is done: their heap figure
// also counts room that was never touched, or memory that was resident already and is used
// again, so measured against the peak it could give a negative factor. The factor is the peak
// above what the records hold, per byte of document.
void reportPeakMemory(const char* label, const QByteArray& bytes)
{
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5"; // resets VmHWM to the current RSS
    const long before = residence().now;
    const double heapBefore = heapInUse();
    ParseResult result = parseFeed(bytes, false, 0.0f, sanFrancisco);
    const Residence after = residence();
    const double heap = heapInUse() - heapBefore;
    const double document = static_cast<double>(bytes.size());
    const double records = static_cast<double>(after.now - before) * 1024.0;
    const double extra = static_cast<double>(after.peak - before) * 1024.0;
    std::printf("peak memory (%s): document %.1f MB, %zu records %.1f MB resident (%.1f MB of "
                "heap), peak above the start %.1f MB = %.2f x document + records (target < 3 x "
                "document + records)\n",
                label, document / 1e6, result.records.size(), records / 1e6, heap / 1e6,
                extra / 1e6, (extra - records) / document);
}

// ---- ratios
// ----------------------------------------------------------------------------------------

class RatioReporter final : public MedianTimesReporter
{
public:
    void printRatios() const
    {
        const double parser = time("BM_Parser");
        const double withPosition = time("BM_ParserWithPosition");
        const double floor = time("BM_BareOnDemandWalk");
        const double dom = time("BM_BareDomParse");
        const double domKept = time("BM_BareDomParseKeptParser");
        const double qt = time("BM_QJsonDocumentWalk");
        if (parser <= 0 || floor <= 0 || qt <= 0 || dom <= 0 || domKept <= 0) {
            return;
        }
        const double records = monthFeatures;
        std::printf("\nmedians (ms): DOM parse %.2f, DOM parse with a kept parser %.2f, bare walk "
                    "%.2f, parser %.2f, parser with position %.2f, QJsonDocument %.2f\n",
                    dom, domKept, floor, parser, withPosition, qt);
        std::printf("parser / DOM parse       = %.2f x\n", parser / dom);
        std::printf("parser / DOM, kept parser = %.2f x (target <= 1.3)\n", parser / domKept);
        std::printf("parser / bare walk       = %.2f x (target <= 2.5)\n", parser / floor);
        std::printf("QJsonDocument / parser   = %.2f x (target >= 8)\n", qt / parser);
        std::printf("distance per record      = %.3f us (target <= 1.2)\n",
                    (withPosition - parser) * 1000.0 / records);
    }
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    const Input& month = input();
    std::printf("input: %d features (%d unique from the two week documents, repeated with "
                "\"-r<n>\" ids), %.1f MB\n",
                monthFeatures, month.uniqueFeatures, static_cast<double>(month.roomy.size()) / 1e6);
    reportPeakMemory("buffer with spare capacity", month.roomy);
    reportPeakMemory("tight buffer", month.tight);

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
