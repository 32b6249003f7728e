// The list at month size: one search keystroke, a sort by each column, one distance cell, and
// both measured from a watched place.
#include "app/EarthquakeTableModel.h"
#include "feed/FeedParser.h"
#include "list/EarthquakeList.h"
#include "platform/Formatters.h"

#include "MonthRecords.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

// Filter, model update and count line: what one keystroke in the search field costs.
void BM_SearchKeystroke(benchmark::State& state)
{
    auto all = std::make_shared<RecordList>(monthRecords());
    EarthquakeTableModel model;
    const QStringList texts{"C", "Ca", "Cal", "Cali", "Calif", "Califo"};
    int i = 0;
    for (auto _ : state) {
        auto shown = std::make_shared<RecordList>(filterRecords(*all, texts[i++ % texts.size()]));
        model.setRecords(shown);
        QString line = countLineText(static_cast<qint64>(shown->size()));
        benchmark::DoNotOptimize(line);
    }
}
BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMillisecond);

void BM_SortByColumn(benchmark::State& state)
{
    const QString key =
        EarthquakeTableModel::columnIdentifiers().at(static_cast<int>(state.range(0)));
    state.SetLabel(key.toStdString());
    RecordList list = monthRecords();
    bool ascending = true;
    for (auto _ : state) {
        sortRecords(list, sortDescriptorsAfterClick(defaultSortDescriptors(), key, ascending));
        ascending = !ascending;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SortByColumn)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_DistanceCell(benchmark::State& state)
{
    auto all = std::make_shared<RecordList>(monthRecords());
    EarthquakeTableModel model;
    model.setRecords(all);
    const int column =
        static_cast<int>(EarthquakeTableModel::columnIdentifiers().indexOf("distanceFromHere"));
    int row = 0;
    for (auto _ : state) {
        QVariant v = model.data(model.index(row, column));
        benchmark::DoNotOptimize(v);
        row = (row + 1) % 20000;
    }
}
BENCHMARK(BM_DistanceCell)->Unit(benchmark::kNanosecond);

// The Distance column measured from a watched place: a geodesic for every cell drawn.
WatchedPlace izmir()
{
    WatchedPlace place;
    place.id = QStringLiteral("izmir");
    place.name = QStringLiteral("Izmir");
    place.coordinate = {38.42, 27.14};
    place.radiusKilometres = 100.0;
    return place;
}

void BM_DistanceCellFromPlace(benchmark::State& state)
{
    auto all = std::make_shared<RecordList>(monthRecords());
    EarthquakeTableModel model;
    model.setRecords(all);
    model.setDistanceSource(izmir());
    const int column =
        static_cast<int>(EarthquakeTableModel::columnIdentifiers().indexOf("distanceFromHere"));
    int row = 0;
    for (auto _ : state) {
        QVariant v = model.data(model.index(row, column));
        benchmark::DoNotOptimize(v);
        row = (row + 1) % 20000;
    }
}
BENCHMARK(BM_DistanceCellFromPlace)->Unit(benchmark::kNanosecond);

// A click on the Distance header while it measures from a watched place.
void BM_SortByDistanceFromPlace(benchmark::State& state)
{
    RecordList list = monthRecords();
    const std::optional<platform::Coordinate2D> origin = izmir().coordinate;
    bool ascending = true;
    for (auto _ : state) {
        sortRecords(list,
                    sortDescriptorsAfterClick(defaultSortDescriptors(),
                                              QStringLiteral("distanceFromHere"), ascending),
                    origin);
        ascending = !ascending;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SortByDistanceFromPlace)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    platform::setFormattingLocale(QStringLiteral("en_US"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
