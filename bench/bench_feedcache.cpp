// The saved copy of a month-size document (20,000 features, about the largest feed there is):
// writing it beside the old one and renaming it over, as every changed download does while the
// last list is kept, and reading it back with its check, as a launch does before the list shows.
// The folder is a temporary one, on whatever disk holds the system's temporary files.

#include "MonthDocument.h"

#include "feed/FeedCache.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <QUrl>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int monthFeatures = 20000;
const QUrl monthFeed(QStringLiteral("https://earthquake.usgs.gov/earthquakes/feed/v1.0/summary/"
                                    "all_month.geojson"));

const QByteArray& document()
{
    static const QByteArray bytes = monthdocument::build(monthFeatures).bytes;
    return bytes;
}

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        std::exit(1);
    }
    return dir;
}

void BM_SaveMonthCopy(benchmark::State& state)
{
    const FeedCache cache(folder().path());
    const QByteArray& body = document();
    for (auto _ : state) {
        const bool saved = cache.save(monthFeed, "\"a\"", "Sun, 03 Jan 2027 07:00:00 GMT", body,
                                      platform::Date::fromSecondsSince1970(1.8e9));
        benchmark::DoNotOptimize(saved);
    }
    state.SetBytesProcessed(state.iterations() * body.size());
    state.counters["document_bytes"] = static_cast<double>(body.size());
}

void BM_LoadMonthCopy(benchmark::State& state)
{
    const FeedCache cache(folder().path());
    const QByteArray& body = document();
    if (!cache.save(monthFeed, "\"a\"", {}, body, platform::Date::fromSecondsSince1970(1.8e9))) {
        state.SkipWithError("cannot save");
        return;
    }
    for (auto _ : state) {
        auto entry = cache.load(monthFeed);
        if (!entry || entry->body.size() != body.size()) {
            state.SkipWithError("copy did not read");
            return;
        }
        benchmark::DoNotOptimize(entry);
    }
    state.SetBytesProcessed(state.iterations() * body.size());
}

} // namespace

BENCHMARK(BM_SaveMonthCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadMonthCopy)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
