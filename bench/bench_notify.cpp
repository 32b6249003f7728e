// What the notifications add to each download at month size: telling the new earthquakes from
// the known ones, against the sort that every finished download already does (the baseline,
// measured in the same run).
#include "list/EarthquakeList.h"
#include "notify/NewEarthquakeTracker.h"

#include "MonthRecords.h"

#include <benchmark/benchmark.h>

namespace {

// Just after the newest earthquake of the document: all of them lie within the month.
double now()
{
    double newest = 0.0;
    for (const RecordPtr& r : monthRecords()) {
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
    tracker.downloadFinished(monthRecords(), feed, month, at, rules);
    for (auto _ : state) {
        benchmark::DoNotOptimize(tracker.downloadFinished(monthRecords(), feed, month, at, rules));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(monthRecords().size()));
}
BENCHMARK(BM_TrackerKnownMonth)->Unit(benchmark::kMillisecond);

// The baseline: the sort of the same records by the list's default order, on a copy.
void BM_SortMonth(benchmark::State& state)
{
    const SortDescriptors order = defaultSortDescriptors();
    for (auto _ : state) {
        RecordList copy = monthRecords();
        sortRecords(copy, order);
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(monthRecords().size()));
}
BENCHMARK(BM_SortMonth)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
