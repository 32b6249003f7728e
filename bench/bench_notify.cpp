// What the notifications add to each download at month size: telling the new earthquakes from
// the known ones, against the sort that every finished download already does (the baseline,
// measured in the same run).
#include "app/EarthquakeList.h"
#include "feed/FeedParser.h"
#include "notify/NewEarthquakeTracker.h"

#include <QFile>

#include <benchmark/benchmark.h>

namespace {

// 20,000 records from a real week document, repeated with fresh ids, all within the month.
const RecordList& records()
{
    static const RecordList list = [] {
        QFile file(QStringLiteral(TREMLA_BENCH_DATA "/tgomez__Quakes__all_week.geojson"));
        if (!file.open(QIODevice::ReadOnly)) {
            std::abort();
        }
        const ParseResult parsed =
            parseFeed(file.readAll(), false, 0.0f, platform::Location(37.7749, -122.4194));
        RecordList out;
        for (int copy = 0; out.size() < 20000; ++copy) {
            for (const RecordPtr& r : parsed.records) {
                if (out.size() == 20000) {
                    break;
                }
                auto c = std::make_shared<TremlaDetails>(*r);
                c->setEventID(r->eventID() + QString::number(copy));
                out.push_back(std::move(c));
            }
        }
        return out;
    }();
    return list;
}

// Just after the newest earthquake of the document.
double now()
{
    double newest = 0.0;
    for (const RecordPtr& r : records()) {
        newest = std::max(newest, r->time()->timeIntervalSinceReferenceDate());
    }
    return newest + 60.0;
}

const QString feed = QStringLiteral("https://earthquake.usgs.gov/all_month.geojson");
constexpr qint64 month = 3;

// A reload of the month that brings nothing new: every id is looked up and kept.
void BM_TrackerKnownMonth(benchmark::State& state)
{
    notify::NewEarthquakeTracker tracker;
    const notify::NotificationRules rules;
    const double at = now();
    tracker.downloadFinished(records(), feed, month, at, rules);
    for (auto _ : state) {
        benchmark::DoNotOptimize(tracker.downloadFinished(records(), feed, month, at, rules));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(records().size()));
}
BENCHMARK(BM_TrackerKnownMonth)->Unit(benchmark::kMillisecond);

// The baseline: the sort of the same records by the list's default order, on a copy.
void BM_SortMonth(benchmark::State& state)
{
    const SortDescriptors order = defaultSortDescriptors();
    for (auto _ : state) {
        RecordList copy = records();
        sortRecords(copy, order);
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(records().size()));
}
BENCHMARK(BM_SortMonth)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
