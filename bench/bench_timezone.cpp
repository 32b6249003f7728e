// The zone of an epicentre: one lookup in the embedded boundary data, and what the listing's two
// zone columns cost a row, beside the UTC time column as the baseline of the same run.
#include "feed/FeedParser.h"
#include "list/ListExport.h"
#include "timezone/EpicentreZone.h"
#include "timezone/TimeZoneMap.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

namespace {

// Every epicentre of the real feed documents here, as the parser keeps them, with the feeds'
// own "tz" dropped so that the epicentre's zone is used.
const RecordList& records()
{
    static const RecordList list = [] {
        RecordList out;
        for (const char* name :
             {"/tgomez__Quakes__all_week.geojson", "/chadspratt__earthquakes__all_week.geojson",
              "/all_day.geojson"}) {
            QFile file(QStringLiteral(TREMLA_BENCH_DATA) + QLatin1String(name));
            if (!file.open(QIODevice::ReadOnly)) {
                std::abort();
            }
            for (const auto& r : parseFeed(file.readAll(), false, 0.0f, std::nullopt).records) {
                r->setHasTimeZoneOffset(false);
                out.push_back(r);
            }
        }
        return out;
    }();
    return list;
}

void BM_ZoneLookupAtEpicentres(benchmark::State& state)
{
    const RecordList& list = records();
    const TimeZoneMap& map = TimeZoneMap::embedded();
    std::size_t i = 0;
    for (auto _ : state) {
        const TremlaDetails& r = *list[i];
        benchmark::DoNotOptimize(map.zoneAt(r.latitude(), r.longitude()));
        i = i + 1 == list.size() ? 0 : i + 1;
    }
    state.counters["points"] = static_cast<double>(list.size());
}
BENCHMARK(BM_ZoneLookupAtEpicentres);

// Points evenly by area over the Earth, or only those of one kind.
const std::vector<std::pair<double, double>>& pointsOfKind(int kind)
{
    static std::vector<std::pair<double, double>> byKind[4];
    std::vector<std::pair<double, double>>& points = byKind[kind];
    if (points.empty()) {
        std::mt19937 random(18);
        std::uniform_real_distribution<double> unit(-1.0, 1.0);
        const TimeZoneMap& map = TimeZoneMap::embedded();
        while (points.size() < 20000) {
            const std::pair<double, double> p{std::asin(unit(random)) * 180.0 / M_PI,
                                              180.0 * unit(random)};
            if (kind == 3 || static_cast<int>(map.zoneKindAt(p.first, p.second).kind) == kind) {
                points.push_back(p);
            }
        }
    }
    return points;
}

void lookups(benchmark::State& state, int kind)
{
    const std::vector<std::pair<double, double>>& points = pointsOfKind(kind);
    const TimeZoneMap& map = TimeZoneMap::embedded();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(map.zoneAt(points[i].first, points[i].second));
        i = i + 1 == points.size() ? 0 : i + 1;
    }
}

void BM_ZoneLookupAnywhere(benchmark::State& state)
{
    lookups(state, 3);
}
BENCHMARK(BM_ZoneLookupAnywhere);

void BM_ZoneLookupOnLand(benchmark::State& state)
{
    lookups(state, static_cast<int>(TimeZoneMap::Kind::Land));
}
BENCHMARK(BM_ZoneLookupOnLand);

// At sea within 300 km of land: the nearest of the cell's coast points.
void BM_ZoneLookupAtSeaNearLand(benchmark::State& state)
{
    lookups(state, static_cast<int>(TimeZoneMap::Kind::NearLand));
}
BENCHMARK(BM_ZoneLookupAtSeaNearLand);

void BM_ZoneLookupFarOutAtSea(benchmark::State& state)
{
    lookups(state, static_cast<int>(TimeZoneMap::Kind::Nautical));
}
BENCHMARK(BM_ZoneLookupFarOutAtSea);

// What the detail window's tooltip adds at sea near land: the distance on the ellipsoid.
void BM_NearestLandWithDistance(benchmark::State& state)
{
    const std::vector<std::pair<double, double>>& points =
        pointsOfKind(static_cast<int>(TimeZoneMap::Kind::NearLand));
    const TimeZoneMap& map = TimeZoneMap::embedded();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(map.nearestLand(points[i].first, points[i].second));
        i = i + 1 == points.size() ? 0 : i + 1;
    }
}
BENCHMARK(BM_NearestLandWithDistance);

// The two zone columns of one row: lookup, ICU offset at the quake's time, texts.
void BM_ZoneColumnsOfARow(benchmark::State& state)
{
    const RecordList& list = records();
    std::size_t i = 0;
    for (auto _ : state) {
        const TremlaDetails& r = *list[i];
        const std::optional<EpicentreZone> zone = EpicentreZone::of(r);
        benchmark::DoNotOptimize(localIsoTimeText(r.time(), *zone));
        benchmark::DoNotOptimize(zone->name());
        i = i + 1 == list.size() ? 0 : i + 1;
    }
}
BENCHMARK(BM_ZoneColumnsOfARow);

// The same with the offset a feed's "tz" gives, as documents before 2020 do.
void BM_FixedOffsetColumnsOfARow(benchmark::State& state)
{
    const RecordList& list = records();
    std::size_t i = 0;
    for (auto _ : state) {
        const TremlaDetails& r = *list[i];
        const EpicentreZone zone = EpicentreZone::fixedOffset(r.timeZoneOffset());
        benchmark::DoNotOptimize(localIsoTimeText(r.time(), zone));
        benchmark::DoNotOptimize(zone.name());
        i = i + 1 == list.size() ? 0 : i + 1;
    }
}
BENCHMARK(BM_FixedOffsetColumnsOfARow);

// Baseline: the UTC time column of the same rows.
void BM_UtcTimeColumnOfARow(benchmark::State& state)
{
    const RecordList& list = records();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(isoTimeText(list[i]->time()));
        i = i + 1 == list.size() ? 0 : i + 1;
    }
}
BENCHMARK(BM_UtcTimeColumnOfARow);

} // namespace

BENCHMARK_MAIN();
