// Map view costs with a month-sized set of pins at 1280x800: replacing all pins, and a full
// repaint into an offscreen image (base layer, tiles from memory, plate boundaries, pins).
// Target: a repaint of the whole world with plates on within 16 ms; the ...NoPlates runs give
// the same repaint without them, in the same run, for comparison.
#include "list/EarthquakeList.h"
#include "map/MapView.h"
#include "map/TremlaMapController.h"
#include "platform/UserDefaults.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QNetworkAccessManager>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <cmath>
#include <memory>
#include <random>

namespace {

constexpr int pinCount = 20'000;
const QSize viewSize(1280, 800);

std::vector<MapPin> makePins()
{
    // Positions spread over the whole world (every pin in view when zoomed out); magnitudes
    // after Gutenberg-Richter, ten times fewer per unit of magnitude, as in a real feed.
    std::mt19937 random(42);
    std::uniform_real_distribution<double> lat(-70.0, 75.0);
    std::uniform_real_distribution<double> lon(-180.0, 180.0);
    std::exponential_distribution<double> mag(std::log(10.0));
    std::vector<MapPin> pins(pinCount);
    for (int i = 0; i < pinCount; ++i) {
        MapPin& p = pins[i];
        p.latitude = lat(random);
        p.longitude = lon(random);
        p.magnitude = static_cast<float>(std::min(9.5, 0.5 + mag(random)));
        p.title = QStringLiteral("%1 km NNE of Somewhere, Region").arg(i % 97);
        p.subtitle = QStringLiteral("magnitude: %1\n2024-01-01 12:00:00 UTC\nus7000%2")
                         .arg(p.magnitude, 0, 'f', 1)
                         .arg(i);
        p.tsunami = i % 500 == 0;
    }
    return pins;
}

// Solid tiles as files, so the tile layer can be filled from memory without a network.
class Fixture
{
public:
    Fixture() : m_view(&m_network)
    {
        platform::UserDefaults::setStandardFile(m_dir.filePath(QStringLiteral("settings.conf")));
        QImage tile(256, 256, QImage::Format_RGB32);
        tile.fill(QColor(0xcc, 0xe0, 0xcc));
        for (int z = 0; z <= 4; ++z) {
            for (int x = 0; x < (1 << z); ++x) {
                QDir().mkpath(m_dir.filePath(QStringLiteral("tiles/%1/%2").arg(z).arg(x)));
                for (int y = 0; y < (1 << z); ++y) {
                    tile.save(
                        m_dir.filePath(QStringLiteral("tiles/%1/%2/%3.png").arg(z).arg(x).arg(y)));
                }
            }
        }
        const QString url = QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("tiles"))).toString();
        platform::UserDefaults::standard().setValue(url + QStringLiteral("/{z}/{x}/{y}.png"),
                                                    MapView::tileUrlTemplateKey);
        m_view.resize(viewSize);
        m_pins = makePins();
        m_view.setPins(m_pins);
    }

    MapView& view() { return m_view; }
    const std::vector<MapPin>& pins() const { return m_pins; }

    // Draws until every tile in view has been loaded into memory.
    void loadTiles()
    {
        QImage image(viewSize, QImage::Format_ARGB32_Premultiplied);
        QElapsedTimer timer;
        timer.start();
        do {
            QPainter painter(&image);
            m_view.render(painter, viewSize);
            painter.end();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        } while (
            (m_view.tileLoader().runningCount() > 0 || m_view.tileLoader().waitingCount() > 0) &&
            timer.elapsed() < 10'000);
    }

private:
    QTemporaryDir m_dir;
    QNetworkAccessManager m_network;
    MapView m_view;
    std::vector<MapPin> m_pins;
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

void BM_SetPins(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        f.view().setPins(f.pins()); // includes copying the vector, as a caller building it would
    }
}
BENCHMARK(BM_SetPins)->Unit(benchmark::kMillisecond);

// The map window's whole hand-over of a filtered list: a pin with its UTC time and subtitle
// made for every record, then the pins replaced. Target: at most 20 ms for 20,000 records.
std::vector<TremlaDetailsPtr> makeRecords()
{
    std::vector<TremlaDetailsPtr> records;
    records.reserve(pinCount);
    for (const MapPin& pin : fixture().pins()) {
        auto r = std::make_shared<TremlaDetails>();
        const int i = static_cast<int>(records.size());
        r->setLatitude(pin.latitude);
        r->setLongitude(pin.longitude);
        r->setMagnitude(pin.magnitude);
        r->setPlaceDescription(pin.title);
        r->setTime(platform::Date::fromSecondsSince1970(1709996645.0 + i * 97.123));
        r->setEventID(QStringLiteral("us7000%1").arg(i, 4, 36, QLatin1Char('0')));
        r->setTsunamiAlert(FeedValue::number(pin.tsunami ? 1 : 0));
        records.push_back(std::move(r));
    }
    return records;
}

void BM_SetEarthquakes(benchmark::State& state)
{
    static const std::vector<TremlaDetailsPtr> records = makeRecords();
    TremlaMapController map;
    map.window()->resize(viewSize);
    for (auto _ : state) {
        map.setEarthquakes(records);
        map.update();
    }
}
BENCHMARK(BM_SetEarthquakes)->Unit(benchmark::kMillisecond);

// "List only what the map shows": the shown list cut from 20,000 records to the map's view, a
// few times a second while the map moves. Target: at most 2 ms.
void regionFilter(benchmark::State& state, const MapRegion& region)
{
    static const std::vector<TremlaDetailsPtr> records = makeRecords();
    Fixture& f = fixture();
    f.view().setRegion(region);
    const MapView::Bounds b = f.view().visibleBounds();
    const GeoBounds bounds{b.south, b.north, b.west, b.east, b.allLongitudes};
    size_t kept = 0;
    for (auto _ : state) {
        const RecordList inside = filterRecordsInBounds(records, bounds);
        kept = inside.size();
        benchmark::DoNotOptimize(inside.data());
    }
    state.counters["kept"] = static_cast<double>(kept);
}

void BM_RegionFilter90(benchmark::State& state)
{
    regionFilter(state, MapRegion{{35.0, 140.0}, 90.0, 90.0});
}
BENCHMARK(BM_RegionFilter90)->Unit(benchmark::kMillisecond);

void BM_RegionFilterAcrossTheAntimeridian(benchmark::State& state)
{
    regionFilter(state, MapRegion{{-19.0, 180.0}, 40.0, 40.0});
}
BENCHMARK(BM_RegionFilterAcrossTheAntimeridian)->Unit(benchmark::kMillisecond);

void BM_RegionFilterWholeWorld(benchmark::State& state)
{
    regionFilter(state, MapRegion{{0.0, 0.0}, 180.0, 360.0});
}
BENCHMARK(BM_RegionFilterWholeWorld)->Unit(benchmark::kMillisecond);

void repaint(benchmark::State& state, bool tiles, const MapRegion* region, bool plates = true)
{
    Fixture& f = fixture();
    platform::UserDefaults::standard().setBool(tiles, MapView::tilesEnabledKey);
    platform::UserDefaults::standard().setBool(plates, MapView::platesShownKey);
    if (region) {
        f.view().setRegion(*region);
    } else {
        f.view().showWholeWorld();
    }
    f.view().selectPin(0);
    if (tiles) {
        f.loadTiles();
    }
    QImage image(viewSize, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        f.view().render(painter, viewSize);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_RepaintWorldWithTiles(benchmark::State& state)
{
    repaint(state, true, nullptr);
}
BENCHMARK(BM_RepaintWorldWithTiles)->Unit(benchmark::kMillisecond);

void BM_RepaintWorldBaseLayerOnly(benchmark::State& state)
{
    repaint(state, false, nullptr);
}
BENCHMARK(BM_RepaintWorldBaseLayerOnly)->Unit(benchmark::kMillisecond);

void BM_RepaintWorldWithTilesNoPlates(benchmark::State& state)
{
    repaint(state, true, nullptr, false);
}
BENCHMARK(BM_RepaintWorldWithTilesNoPlates)->Unit(benchmark::kMillisecond);

void BM_RepaintWorldBaseLayerOnlyNoPlates(benchmark::State& state)
{
    repaint(state, false, nullptr, false);
}
BENCHMARK(BM_RepaintWorldBaseLayerOnlyNoPlates)->Unit(benchmark::kMillisecond);

// Zoomed in, where each boundary is tested against the view and subduction teeth are many.
void BM_RepaintRegion10PlatesNoTiles(benchmark::State& state)
{
    const MapRegion region{{36.0, 138.0}, 10.0, 10.0};
    repaint(state, false, &region);
}
BENCHMARK(BM_RepaintRegion10PlatesNoTiles)->Unit(benchmark::kMillisecond);

void BM_RepaintRegion90WithTiles(benchmark::State& state)
{
    const MapRegion region{{35.0, 140.0}, 90.0, 90.0};
    repaint(state, true, &region);
}
BENCHMARK(BM_RepaintRegion90WithTiles)->Unit(benchmark::kMillisecond);

void BM_RepaintRegion10WithTiles(benchmark::State& state)
{
    const MapRegion region{{36.0, 138.0}, 10.0, 10.0};
    repaint(state, true, &region);
}
BENCHMARK(BM_RepaintRegion10WithTiles)->Unit(benchmark::kMillisecond);

// Not part of the targets, for the feel of interaction: every frame moves the map, so tiles
// are resampled to new sizes (zooming) or the view changes under the pins (panning).
void interact(benchmark::State& state, bool zoom)
{
    Fixture& f = fixture();
    platform::UserDefaults::standard().setBool(true, MapView::tilesEnabledKey);
    platform::UserDefaults::standard().setBool(true, MapView::platesShownKey);
    f.view().setRegion(MapRegion{{35.0, 140.0}, 90.0, 90.0});
    f.loadTiles();
    QImage image(viewSize, QImage::Format_ARGB32_Premultiplied);
    int frame = 0;
    for (auto _ : state) {
        if (zoom) {
            // Never the same scale twice in a row of 200 frames: no resampled tile is reused.
            f.view().zoomBy(frame % 400 < 200 ? 1.002 : 1.0 / 1.002);
        } else {
            f.view().panBy(QPointF(frame % 20 < 10 ? 7.0 : -7.0, 3.0 * (frame % 2 == 0 ? 1 : -1)));
        }
        ++frame;
        QPainter painter(&image);
        f.view().render(painter, viewSize);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_RepaintWhilePanning(benchmark::State& state)
{
    interact(state, false);
}
BENCHMARK(BM_RepaintWhilePanning)->Unit(benchmark::kMillisecond);

void BM_RepaintWhileZooming(benchmark::State& state)
{
    interact(state, true);
}
BENCHMARK(BM_RepaintWhileZooming)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QStandardPaths::setTestModeEnabled(true); // the disk cache goes to a test folder
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
