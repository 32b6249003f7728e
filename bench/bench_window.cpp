// The window after a month-size download: from the moment the document has arrived (the
// controller's fetchComplete on the bytes) to a filled, sorted table with the count line,
// painted once. Beside it, the pieces that make it up, measured alone in the same run, to show
// where the time goes.
//
// Runs offscreen unless QT_QPA_PLATFORM says otherwise, on settings of its own in a temporary
// folder, with a fixed position (so that distances are worked out, as with a position known).

#include "MedianTimes.h"
#include "MonthDocument.h"

#include "app/EarthquakeTableModel.h"
#include "app/TremlaAppDelegate.h"
#include "feed/FeedParser.h"
#include "feed/TremlaFetcher.h"
#include "list/EarthquakeList.h"
#include "platform/Alerts.h"
#include "platform/Clock.h"
#include "platform/Formatters.h"
#include "platform/LocationManager.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "preferences/PreferencesController.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QNetworkAccessManager>
#include <QTableView>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <optional>

namespace {

constexpr int monthFeatures = 20000;

// The alerts of a failed download would wait for a click; here they end the run.
class FailingAlerts final : public platform::Alerts
{
protected:
    void show(const platform::Alert& alert) override
    {
        std::fprintf(stderr, "alert: %s %s\n", qPrintable(alert.message), qPrintable(alert.detail));
        std::exit(1);
    }
};

struct Window
{
    QTemporaryDir folder;
    QNetworkAccessManager network;
    std::unique_ptr<TremlaAppDelegate> app;
    QByteArray month;

    Window()
    {
        platform::UserDefaults::setStandardFile(folder.filePath(QStringLiteral("settings.conf")));
        TremlaAppDelegate::initialize();
        // Every earthquake of the month, as an all-magnitudes feed lists them.
        PreferencesController::setPreferenceMagnitudeFilter(false);
        PreferencesController::setPreferenceHistoricalData(3);
        month = monthdocument::build(monthFeatures).bytes;
        // Now is when the document was made, as for a feed just downloaded: the notifications'
        // tracker keeps its earthquakes' ids from one download to the next, as it does in use,
        // instead of forgetting them all as too old.
        platform::Clock::setSource([] {
            return platform::Date::fromSecondsSince1970(
                       static_cast<double>(monthdocument::generatedMilliseconds) / 1000.0)
                .timeIntervalSinceReferenceDate();
        });
        // The launch downloads the feed: a small document for it, so that launching costs
        // nothing here.
        QFile feed(folder.filePath(QStringLiteral("all_month.geojson")));
        if (!feed.open(QIODevice::WriteOnly)) {
            std::abort();
        }
        feed.write("{\"type\":\"FeatureCollection\",\"features\":[]}");
        feed.close();

        app = std::make_unique<TremlaAppDelegate>(network);
        app->setFeedBaseUrl(QUrl::fromLocalFile(folder.path()).toString());
        platform::PositionSource here;
        here.kind = platform::PositionSource::Kind::Fixed;
        here.fixed = {37.7749, -122.4194};
        app->setPositionSource(here);
        app->setPositionSourceOverridden(true);
        app->applicationDidFinishLaunching();
        app->window()->resize(1200, 800);
        app->window()->show();
        // The launch's download and the first position.
        QElapsedTimer waited;
        waited.start();
        while ((app->fetcher()->reloadInProgress() || !app->locationManager() ||
                !app->locationManager()->location()) &&
               waited.elapsed() < 10000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        QCoreApplication::processEvents();
    }

    // What the fetcher's announcement of the month carries.
    platform::Notification arrival() const
    {
        return {notifications::ZKVfetchFinished,
                app->fetcher(),
                {{QStringLiteral("shakeData"), month}, {QStringLiteral("httpStatus"), 200}}};
    }
};

// Made in main, once the application object is there, and gone before it is.
std::unique_ptr<Window> theWindow;

Window& window()
{
    return *theWindow;
}

// Stops the clock once the window has painted: it paints the table along with the rest when
// it handles its update request, so the time is taken as that request has been handled.
class PaintClock final : public QObject
{
public:
    explicit PaintClock(Window& w)
        : m_window(w.app->window()), m_viewport(w.app->tableView()->viewport())
    {
        m_window->installEventFilter(this);
        m_viewport->installEventFilter(this);
    }
    ~PaintClock() override
    {
        m_window->removeEventFilter(this);
        m_viewport->removeEventFilter(this);
    }

    void start()
    {
        m_paintedAt.reset();
        m_tablePainted = false;
        m_clock.start();
    }
    // Nanoseconds from start to the end of the first paint that drew the table, once there was
    // one.
    std::optional<qint64> paintedAt() const { return m_paintedAt; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_viewport && event->type() == QEvent::Paint) {
            m_tablePainted = true;
        } else if (watched == m_window && event->type() == QEvent::UpdateRequest && !m_inside &&
                   !m_paintedAt) {
            m_inside = true;
            static_cast<QObject*>(m_window)->event(event);
            m_inside = false;
            if (m_tablePainted) {
                m_paintedAt = m_clock.nsecsElapsed();
            }
            return true;
        }
        return false;
    }

private:
    QWidget* m_window;
    QWidget* m_viewport;
    QElapsedTimer m_clock;
    std::optional<qint64> m_paintedAt;
    bool m_tablePainted = false;
    bool m_inside = false;
};

// The whole step as the application goes through it: records replaced, parsed, sorted,
// filtered, the model reset, the count line written, then the events that posted, in the order
// the event loop hands them out, up to the paint that shows the table. What those events leave
// for later (the old records taken apart, the notifications) runs after the clock stops.
void BM_MonthArrivedToPaintedTable(benchmark::State& state)
{
    Window& w = window();
    const platform::Notification arrival = w.arrival();
    PaintClock clock(w);
    for (auto _ : state) {
        clock.start();
        w.app->fetchComplete(arrival);
        QElapsedTimer waited;
        waited.start();
        while (!clock.paintedAt() && waited.elapsed() < 10000) {
            QCoreApplication::processEvents();
        }
        if (!clock.paintedAt()) {
            state.SkipWithError("the table was not painted");
            break;
        }
        state.SetIterationTime(static_cast<double>(*clock.paintedAt()) / 1e9);
        QCoreApplication::processEvents();
    }
    state.counters["rows"] = static_cast<double>(w.app->tableModel()->rowCount());
    state.SetLabel(w.app->numberOfEarthquakesLabel()->text().toStdString());
}

// ---- the pieces ----------------------------------------------------------------------------

void BM_ParseOnly(benchmark::State& state)
{
    Window& w = window();
    const std::optional<platform::Location> here = w.app->locationManager()->location();
    for (auto _ : state) {
        ParseResult parsed = parseFeed(w.month, false, 0.0f, here);
        benchmark::DoNotOptimize(parsed.records.data());
        state.PauseTiming();
        parsed = ParseResult();
        state.ResumeTiming();
    }
}

void BM_SortOnly(benchmark::State& state)
{
    Window& w = window();
    const ParseResult parsed =
        parseFeed(w.month, false, 0.0f, w.app->locationManager()->location());
    RecordList records(parsed.records.begin(), parsed.records.end());
    for (auto _ : state) {
        state.PauseTiming();
        RecordList copy = records;
        state.ResumeTiming();
        sortRecords(copy, w.app->sortDescriptors());
        benchmark::DoNotOptimize(copy.data());
    }
}

// Dropping the last download's records, which the step starts with.
void BM_DropRecordsOnly(benchmark::State& state)
{
    Window& w = window();
    for (auto _ : state) {
        state.PauseTiming();
        ParseResult parsed = parseFeed(w.month, false, 0.0f, std::nullopt);
        state.ResumeTiming();
        parsed.records.clear();
        benchmark::ClobberMemory();
    }
}

// One paint of the filled window, nothing changed.
void BM_PaintOnly(benchmark::State& state)
{
    Window& w = window();
    w.app->fetchComplete(w.arrival());
    QCoreApplication::processEvents();
    for (auto _ : state) {
        w.app->window()->update();
        w.app->tableView()->viewport()->update();
        w.app->window()->repaint();
    }
}

BENCHMARK(BM_MonthArrivedToPaintedTable)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DropRecordsOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintOnly)->Unit(benchmark::kMillisecond);

void printTarget(const MedianTimesReporter& reporter)
{
    const double step = reporter.time("BM_MonthArrivedToPaintedTable");
    if (step > 0) {
        std::printf("\nmonth arrived to painted table: %.2f ms (target <= 30)\n", step);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QTemporaryDir home;
    // Caches and the session bus stay this run's own: no desktop notification leaves it.
    qputenv("XDG_CACHE_HOME", home.filePath(QStringLiteral("cache")).toLocal8Bit());
    qputenv("DBUS_SESSION_BUS_ADDRESS",
            "unix:path=" + home.filePath(QStringLiteral("no-session-bus")).toLocal8Bit());
    QApplication application(argc, argv);
    Q_INIT_RESOURCE(tremla);
    platform::setFormattingLocale(QStringLiteral("en_US"));
    platform::Alerts::setShared(std::make_unique<FailingAlerts>());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    theWindow = std::make_unique<Window>();
    std::printf("input: %d features, %.1f MB\n", monthFeatures,
                static_cast<double>(window().month.size()) / 1e6);
    MedianTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printTarget(reporter);
    benchmark::Shutdown();
    theWindow.reset();
    return 0;
}
