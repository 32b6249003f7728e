// Soak run of the real controller: many reload cycles against a local server that takes turns
// between real documents, failed downloads and documents that are not JSON, while the search
// text, the sort order and the selection change. Resident memory must level off; run it in a
// sanitizer build and LeakSanitizer reports what was never freed.
//
//   soak_TremlaAppDelegate [--cycles N] [--max-growth-kb K] [--from-cycle M]
//
// Prints the resident size every 100 cycles and fails when it grew by more than K kB (2048
// unless told; a negative K checks nothing, as in a sanitizer build whose allocator keeps
// freed memory in quarantine) from cycle M (100 unless told) to the last cycle.
#include "app/EarthquakeTableModel.h"
#include "app/TremlaAppDelegate.h"
#include "feed/TremlaFetcher.h"
#include "list/EarthquakeList.h"
#include "preferences/PreferencesController.h"

#include "AppFixture.h"
#include "RecordingPlatform.h"
#include "TestEnvironment.h"
#include "TestHttpServer.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <cstdio>
#include <malloc.h>
#include <memory>
#include <unistd.h>

using testsupport::HttpRequest;
using testsupport::HttpResponse;

namespace {

qint64 residentKilobytes()
{
    // statm: total and resident size, in pages.
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toLongLong() * (sysconf(_SC_PAGESIZE) / 1024);
}

// Bytes the program holds on the heap, whatever the allocator keeps besides: tells growth of
// live objects apart from a heap that is merely fragmented.
qint64 heapInUseKilobytes()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<qint64>((info.uordblks + info.hblkhd) / 1024);
}

enum class Turn
{
    RealDocument,
    ResetMidBody,
    NotJson,
    OtherDocument,
    Refused,
    ErrorPage
};
constexpr int turnCount = 6;

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);

    QCommandLineParser options;
    options.addOption({QStringLiteral("cycles"), QStringLiteral("Reload cycles."),
                       QStringLiteral("n"), QStringLiteral("2000")});
    options.addOption({QStringLiteral("max-growth-kb"), QStringLiteral("Allowed growth."),
                       QStringLiteral("kB"), QStringLiteral("2048")});
    options.addOption({QStringLiteral("from-cycle"), QStringLiteral("Cycle of the first measure."),
                       QStringLiteral("m"), QStringLiteral("100")});
    options.process(application);
    const int cycles = options.value(QStringLiteral("cycles")).toInt();
    const qint64 maxGrowth = options.value(QStringLiteral("max-growth-kb")).toLongLong();
    const int fromCycle = std::min(options.value(QStringLiteral("from-cycle")).toInt(), cycles);

    auto fixture = std::make_unique<testsupport::AppFixture>();
    PreferencesController::setPreferenceAutoReload(false); // the soak reloads by hand
    testsupport::RecordingAlerts& alerts = fixture->alerts();

    const QByteArray day =
        testsupport::fixture(QStringLiteral("gildation__gildation.github.io__all_day.geojson"));
    const QByteArray month = testsupport::fixture(
        QStringLiteral("sgoggins__usgs-earthquake-analytics__2.5_month.geojson"));
    Turn turn = Turn::RealDocument;
    fixture->setAnswer([&](const HttpRequest&) {
        switch (turn) {
        case Turn::RealDocument:
            return HttpResponse::ok(day);
        case Turn::OtherDocument:
            return HttpResponse::ok(month);
        case Turn::ResetMidBody: {
            HttpResponse r = HttpResponse::ok(month);
            r.behaviour = HttpResponse::Behaviour::ResetMidBody;
            return r;
        }
        case Turn::NotJson:
            return HttpResponse::ok(day.left(day.size() / 3));
        case Turn::ErrorPage:
            return HttpResponse::error(503, "<html><body>Service Unavailable</body></html>");
        case Turn::Refused:
            break;
        }
        return HttpResponse::error(500, "unexpected");
    });
    if (!fixture->isListening()) {
        std::fprintf(stderr, "soak: cannot listen on 127.0.0.1\n");
        return 2;
    }
    testsupport::TestHttpServer& server = fixture->server();
    const QString serverBase = server.url().toString();
    const testsupport::RefusingPort refusing;
    const QString refusedBase = refusing.url().toString();

    const auto waitForDelivery = [&](int expected) {
        return QTest::qWaitFor([&] { return fixture->downloads() >= expected; }, 30000);
    };

    // The fixture's controller has no position source: the soak measures the reload cycle
    // alone.
    fixture->launchWithoutWaiting();
    TremlaAppDelegate* app = fixture->app();
    if (!waitForDelivery(1)) {
        std::fprintf(stderr, "soak: the first download never ended\n");
        return 2;
    }

    const QStringList searches{QString(), QStringLiteral("CA"), QStringLiteral("alaska"),
                               QStringLiteral("km"), QStringLiteral("no such place")};
    qint64 baseline = -1;
    qint64 last = -1;
    int failures = 0;
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        turn = static_cast<Turn>(cycle % turnCount);
        app->fetcher()->setBaseUrl(turn == Turn::Refused ? refusedBase : serverBase);
        app->reload();
        if (!waitForDelivery(cycle + 1)) {
            std::fprintf(stderr, "soak: cycle %d never ended\n", cycle);
            return 2;
        }
        if ((turn == Turn::RealDocument || turn == Turn::OtherDocument) !=
            alerts.alerts.isEmpty()) {
            ++failures; // a good document gave an alert, or a bad one none
        }
        alerts.alerts.clear();
        server.clearRequests(); // the server's own log must not count as the controller's

        app->searchField()->setText(searches.at(cycle % searches.size()));
        app->tableModel()->sort(cycle % 5, cycle % 2 ? Qt::AscendingOrder : Qt::DescendingOrder);
        const int rows = app->tableModel()->rowCount();
        if (rows > 0) {
            app->tableView()->selectRow((cycle * 7) % rows);
        } else {
            app->tableView()->clearSelection();
        }
        if (rows != static_cast<int>(app->filteredEarthquakes()->size())) {
            ++failures;
        }
        QCoreApplication::processEvents();

        if (cycle % 100 == 0 || cycle == fromCycle || cycle == cycles) {
            last = residentKilobytes();
            if (cycle == fromCycle) {
                baseline = last;
            }
            // A sanitizer's allocator does not answer mallinfo2: it says 0.
            const qint64 heap = heapInUseKilobytes();
            std::printf("cycle %5d: resident %lld kB", cycle, static_cast<long long>(last));
            if (heap > 0) {
                std::printf(", heap in use %lld kB", static_cast<long long>(heap));
            }
            std::printf("\n");
            std::fflush(stdout);
        }
    }

    fixture.reset();
    QCoreApplication::processEvents();

    const qint64 growth = last - baseline;
    const bool checked = maxGrowth >= 0;
    std::printf("soak: %d cycles, resident %lld kB at cycle %d and %lld kB at cycle %d: %+lld kB "
                "(%s %lld kB); %d inconsistent cycles\n",
                cycles, static_cast<long long>(baseline), fromCycle, static_cast<long long>(last),
                cycles, static_cast<long long>(growth), checked ? "allowed" : "not checked, limit",
                static_cast<long long>(maxGrowth), failures);
    std::fflush(stdout); // LeakSanitizer reports at exit and may abort before stdio is flushed
    return ((checked && growth > maxGrowth) || failures > 0) ? 1 : 0;
}
