// A catalogue answer of 20,000 events (the most one USGS answer holds) from its last byte to a
// painted results window: read by the feed parser, listed newest first, the table painted.
#include "MonthDocument.h"

#include "app/CatalogResultsWindow.h"
#include "feed/FeedParser.h"
#include "platform/Formatters.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTableView>
#include <QTemporaryDir>
#include <QWindow>

#include <benchmark/benchmark.h>

namespace {
constexpr int answerEvents = 20000;

// Counts the paints of the table's rows.
class PaintCounter final : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

const QByteArray& answer()
{
    static const QByteArray bytes = monthdocument::build(answerEvents).bytes;
    return bytes;
}

void BM_AnswerToPaintedResults(benchmark::State& state)
{
    const QByteArray& bytes = answer();
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        ParseResult parsed = parseFeed(bytes, false, 0.0f, platform::Location(37.77, -122.42));
        auto* window = new CatalogResultsWindow(
            std::move(parsed.records), QStringLiteral("M2.5+ · 20,000 earthquakes"), nullptr);
        PaintCounter counter;
        window->tableView()->viewport()->installEventFilter(&counter);
        window->show();
        // Painted once the window system has the window on screen: wait for that, then paint.
        while (!window->windowHandle() || !window->windowHandle()->isExposed()) {
            QCoreApplication::processEvents();
        }
        window->repaint();
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        if (counter.paints == 0) {
            state.SkipWithError("the table was not painted");
        }
        if (window->tableView()->model()->rowCount() != answerEvents) {
            state.SkipWithError("not every event was listed");
        }
        delete window;
    }
}
BENCHMARK(BM_AnswerToPaintedResults)->UseManualTime()->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    QApplication application(argc, argv);
    platform::setFormattingLocale(QStringLiteral("en_US"));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    std::printf("input: %d events, %.1f MB (target: at most 40 ms)\n", answerEvents,
                double(answer().size()) / 1e6);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
