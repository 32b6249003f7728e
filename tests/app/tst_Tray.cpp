// The tray with real parts: the window on an X server of the test's own (xvfb-run), a private
// session bus with a status-notifier watcher and host of the test's own, which Qt's tray icon
// registers with, and a notification service. The host reads the icon's tooltip, image and
// menu (com.canonical.dbusmenu) and clicks as the user would.
#include "app/TrayController.h"
#include "app/TremlaAppDelegate.h"
#include "notify/NotificationSettings.h"
#include "platform/Date.h"
#include "platform/UserDefaults.h"
#include "settings/SettingsKeys.h"

#include "AppFixture.h"
#include "RecordingPlatform.h"
#include "TestEnvironment.h"
#include "TestHttpServer.h"
#include "TestNotificationServer.h"
#include "TestSessionBus.h"
#include "TestStatusNotifierWatcher.h"

#include <QAction>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMainWindow>
#include <QSystemTrayIcon>
#include <QtTest>

using testsupport::HttpResponse;
using testsupport::TestStatusNotifierWatcher;

namespace {
struct Quake
{
    QString id;
    double magnitude;
    QString place;
    double minutesAgo;
};

QByteArray feed(const QList<Quake>& quakes)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    QJsonArray features;
    for (const Quake& q : quakes) {
        const double time = double(now) - q.minutesAgo * 60000.0;
        features.append(QJsonObject{
            {"type", "Feature"},
            {"id", q.id},
            {"properties", QJsonObject{{"mag", q.magnitude},
                                       {"place", q.place},
                                       {"time", time},
                                       {"updated", time},
                                       {"url", "https://earthquake.usgs.gov/" + q.id},
                                       {"tsunami", 0},
                                       {"type", "earthquake"}}},
            {"geometry",
             QJsonObject{{"type", "Point"}, {"coordinates", QJsonArray{-160.0, 54.0, 10.0}}}},
        });
    }
    return QJsonDocument(QJsonObject{{"type", "FeatureCollection"}, {"features", features}})
        .toJson(QJsonDocument::Compact);
}

const QList<Quake> firstList{{"ak1", 3.1, "10 km N of Anchorage, Alaska", 30},
                             {"ak2", 6.1, "84 km SSE of Sand Point, Alaska", 125},
                             {"ci1", 2.2, "5 km W of Ridgecrest, CA", 5}};
} // namespace

class TestTray final : public QObject
{
    Q_OBJECT

    testsupport::TestSessionBus m_bus;
    std::unique_ptr<TestStatusNotifierWatcher> m_watcher;
    std::unique_ptr<testsupport::TestNotificationServer> m_notifications;
    std::unique_ptr<testsupport::AppFixture> m_fixture;
    std::unique_ptr<TrayController> m_tray;

    TremlaAppDelegate* app() const { return m_fixture->app(); }
    QMainWindow* window() const { return app()->window(); }

    // The controller launched on the first list, with the tray beside it, the window shown
    // (or kept in the tray, as --background does).
    void launch(bool runInBackground, bool startHidden = false)
    {
        platform::UserDefaults::standard().setBool(runInBackground, keys::TremlaRunInBackground);
        m_fixture->launch();
        m_tray = std::make_unique<TrayController>(*app());
        if (!startHidden || !m_tray->startHidden()) {
            window()->show();
        }
    }
    void waitForRegistration()
    {
        QTRY_COMPARE(m_watcher->RegisteredStatusNotifierItems().size(), 1);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_bus.start(), qPrintable(m_bus.error()));
        m_watcher = std::make_unique<TestStatusNotifierWatcher>();
        QVERIFY(m_watcher->start(m_bus.address()));
        m_notifications = std::make_unique<testsupport::TestNotificationServer>();
        QVERIFY(m_notifications->start(m_bus.address()));
        QVERIFY2(TrayController::trayAvailable(), "Qt sees no tray on the test's bus");
    }
    void init()
    {
        m_fixture = std::make_unique<testsupport::AppFixture>();
        QVERIFY(m_fixture->isListening());
        m_fixture->setAnswer(HttpResponse::ok(feed(firstList)));
        m_notifications->shown.clear();
    }
    void cleanup()
    {
        m_tray.reset();
        m_fixture.reset();
        // The icon has left the bus, and with it the tray.
        QTRY_VERIFY(m_watcher->RegisteredStatusNotifierItems().isEmpty());
    }

    // The icon is in the tray while running in the background is on, and while the window
    // waits there after a start with --background; with every setting at its default there is
    // none.
    void theIconIsInTheTrayWhileItIsNeeded_data()
    {
        QTest::addColumn<bool>("runInBackground");
        QTest::addColumn<bool>("startHidden");
        QTest::addColumn<bool>("inTray");
        QTest::newRow("defaults") << false << false << false;
        QTest::newRow("run in background") << true << false << true;
        QTest::newRow("--background") << false << true << true;
    }
    void theIconIsInTheTrayWhileItIsNeeded()
    {
        QFETCH(bool, runInBackground);
        QFETCH(bool, startHidden);
        QFETCH(bool, inTray);
        launch(runInBackground, startHidden);
        QCOMPARE(window()->isVisible(), !startHidden);
        QCOMPARE(m_tray->trayIcon()->isVisible(), inTray);
        if (inTray) {
            waitForRegistration();
        }
        QCOMPARE(m_watcher->RegisteredStatusNotifierItems().size(), inTray ? 1 : 0);
        // Turning the setting on brings the icon; a shown window with it off takes it away.
        platform::UserDefaults::standard().setBool(!runInBackground, keys::TremlaRunInBackground);
        platform::NotificationCenter::defaultCenter().post(
            notifications::TremlaKeepWatchingChanged, nullptr,
            {{keys::TremlaRunInBackground, !runInBackground}});
        QCOMPARE(m_tray->trayIcon()->isVisible(), !runInBackground || startHidden);
    }

    // The tooltip: the status line and the strongest earthquake of the list.
    void theTooltipTellsTheStatusAndTheStrongestEarthquake()
    {
        launch(true);
        waitForRegistration();
        QTRY_VERIFY2(m_watcher->toolTipTitle().contains(
                         "\nM6.1 · 84 km SSE of Sand Point, Alaska · 2 h ago"),
                     qPrintable(m_watcher->toolTipTitle()));
        QVERIFY2(m_watcher->toolTipTitle().startsWith("Updated at "),
                 qPrintable(m_watcher->toolTipTitle()));
    }

    // The menu, as the tray host gets it, and what its entries do.
    void theMenuShowsReloadsSwitchesNotificationsAndQuits()
    {
        launch(true, true);
        waitForRegistration();
        QList<TestStatusNotifierWatcher::MenuEntry> entries;
        QTRY_COMPARE((entries = m_watcher->menu()).size(), 5);
        QStringList labels;
        for (const auto& entry : entries) {
            labels << (entry.type == "separator" ? QStringLiteral("-") : entry.label);
        }
        QCOMPARE(labels, (QStringList{"Show Tremla", "Reload", "Notifications", "-", "Quit"}));
        QCOMPARE(entries[2].toggleType, QStringLiteral("checkmark"));
        QCOMPARE(entries[2].toggleState, 1);
        // Enabled once the notification service has been seen on the bus.
        QTRY_VERIFY(m_watcher->menu().value(2).enabled);

        // Notifications: the app's own switch.
        QVERIFY(m_watcher->clickMenuEntry("Notifications"));
        QTRY_VERIFY(!notify::NotificationSettings::enabled());
        QTRY_COMPARE(m_watcher->menu().value(2).toggleState, 0);
        // Reload downloads at once.
        QVERIFY(m_watcher->clickMenuEntry("Reload"));
        m_fixture->waitForDownloads(2);
        // Show Tremla brings the window up.
        QVERIFY(!window()->isVisible());
        QVERIFY(m_watcher->clickMenuEntry("Show Tremla"));
        QTRY_VERIFY(window()->isVisible());
        // Quit is the tray's own Quit (which ends the event loop; a test runs none).
        QSignalSpy quitting(m_tray->quitAction(), &QAction::triggered);
        QVERIFY(m_watcher->clickMenuEntry("Quit"));
        QTRY_COMPARE(quitting.size(), 1);
    }

    // Activating the icon shows a hidden window and hides a shown one.
    void activatingTheIconShowsOrHidesTheWindow()
    {
        launch(true, true);
        waitForRegistration();
        QVERIFY(m_watcher->activate());
        QTRY_VERIFY(window()->isVisible());
        QVERIFY(m_watcher->activate());
        QTRY_VERIFY(!window()->isVisible());
        QVERIFY(m_tray->trayIcon()->isVisible());
    }

    // Closing the main window: with running in the background on it goes to the tray (the
    // first time a notification says so), with it off the program ends as before.
    void closingTheWindowHidesOrQuits_data()
    {
        QTest::addColumn<bool>("runInBackground");
        QTest::newRow("run in background") << true;
        QTest::newRow("off") << false;
    }
    void closingTheWindowHidesOrQuits()
    {
        QFETCH(bool, runInBackground);
        launch(runInBackground);
        // Closed for good (and the last window closed quits) or only hidden.
        QCOMPARE(window()->close(), !runInBackground);
        QVERIFY(!window()->isVisible());
        QCOMPARE(QApplication::quitOnLastWindowClosed(), !runInBackground);
        QCOMPARE(m_tray->trayIcon()->isVisible(), runInBackground);
        if (!runInBackground) {
            QVERIFY(m_notifications->roundTrip());
            QCOMPARE(m_notifications->shown.size(), 0);
            return;
        }
        QTRY_COMPARE(m_notifications->shown.size(), 1);
        QCOMPARE(m_notifications->shown[0].summary, QStringLiteral("Tremla keeps running"));
        // Told once: the next close says nothing.
        m_tray->showWindow();
        window()->close();
        QVERIFY(!window()->isVisible());
        QVERIFY(m_notifications->roundTrip());
        QCOMPARE(m_notifications->shown.size(), 1);
    }

    // While the window is hidden, new earthquakes over the thresholds put a mark on the icon,
    // and so does a failed download (whose alert waits); showing the window takes it away.
    void theIconIsMarkedUntilTheWindowIsShown_data()
    {
        QTest::addColumn<bool>("failure");
        QTest::newRow("new earthquakes") << false;
        QTest::newRow("failed download") << true;
    }
    void theIconIsMarkedUntilTheWindowIsShown()
    {
        QFETCH(bool, failure);
        launch(true, true);
        waitForRegistration();
        QImage plain;
        QTRY_VERIFY(!(plain = m_watcher->iconImage()).isNull());
        if (failure) {
            m_fixture->setAnswer(HttpResponse::error(503, "down for maintenance"));
        } else {
            QList<Quake> more = firstList;
            more.prepend({"ak3", 6.4, "120 km S of Kodiak, Alaska", 2});
            m_fixture->setAnswer(HttpResponse::ok(feed(more)));
        }
        app()->doReload();
        m_fixture->waitForDownloads(2);
        QTRY_COMPARE(failure ? m_tray->failureMarked() : m_tray->newEarthquakesMarked(), true);
        QImage marked;
        QTRY_VERIFY((marked = m_watcher->iconImage()) != plain);
        // The mark is a dot in the upper right corner, red for earthquakes, amber for a failure.
        const QColor dot = marked.pixelColor(marked.width() * 3 / 4, marked.height() / 4);
        QVERIFY2(failure ? dot.green() > 120 && dot.red() > 200
                         : dot.red() > 180 && dot.green() < 80,
                 qPrintable(dot.name()));
        QVERIFY2(
            m_watcher->toolTipTitle().contains(
                failure ? "Download failed" : "New earthquakes over your notification thresholds"),
            qPrintable(m_watcher->toolTipTitle()));
        QCOMPARE(m_fixture->alerts().alerts.size(), 0);

        QVERIFY(m_watcher->activate());
        QTRY_VERIFY(window()->isVisible());
        QTRY_COMPARE(m_watcher->iconImage(), plain);
        // The failure's alert comes with the window.
        QTRY_COMPARE(m_fixture->alerts().alerts.size(), failure ? 1 : 0);
    }
};

QTEST_MAIN(TestTray)
#include "tst_Tray.moc"
