// Keep watching without a tray on the desktop (the offscreen platform has none): the settings
// of the preferences' group and their effects, the alerts a hidden window holds back, and the
// tray's text for the list.
#include "app/StatusModel.h"
#include "app/TrayController.h"
#include "app/TremlaAppDelegate.h"
#include "feed/TremlaDetails.h"
#include "platform/UserDefaults.h"
#include "preferences/KeepWatchingGroup.h"
#include "preferences/LoginAutostart.h"
#include "preferences/PreferencesController.h"
#include "settings/SettingsKeys.h"

#include "AppFixture.h"
#include "RecordingPlatform.h"
#include "TestEnvironment.h"
#include "TestHttpServer.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using testsupport::HttpResponse;

Q_DECLARE_METATYPE(std::vector<TremlaDetailsPtr>)

namespace {
TremlaDetailsPtr quake(float magnitude, const QString& place, double secondsAgo, double now)
{
    auto record = std::make_shared<TremlaDetails>();
    record->setMagnitude(magnitude);
    record->setPlaceDescription(place);
    record->setTime(platform::Date{now - secondsAgo});
    return record;
}
} // namespace

class TestKeepWatching final : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_config;
    std::unique_ptr<testsupport::AppFixture> m_fixture;

    TremlaAppDelegate* app() const { return m_fixture->app(); }
    KeepWatchingGroup* group()
    {
        app()->showPreferencePanel();
        return app()->preferencesController()->keepWatchingGroup();
    }

private slots:
    void init()
    {
        // The desktop's autostart folder is the test's own.
        m_config = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", m_config->path().toLocal8Bit());
        m_fixture = std::make_unique<testsupport::AppFixture>();
        QVERIFY(m_fixture->isListening());
        m_fixture->setAnswer(HttpResponse::ok(testsupport::feedDocument(
            {{"ak1", "10 km N of Anchorage, Alaska"}}, QDateTime::currentMSecsSinceEpoch())));
    }
    void cleanup()
    {
        m_fixture.reset();
        m_config.reset();
    }

    // Each box of the group stores its own key at once, announced with the key; the two that
    // the desktop sees act on it: the autostart entry, and closing the main window.
    void eachBoxStoresItsSettingAndActs_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("key");
        QTest::newRow("run in background") << "runInBackground" << keys::TremlaRunInBackground;
        QTest::newRow("start at login") << "startAtLogin" << keys::TremlaStartAtLogin;
        QTest::newRow("keep last list") << "keepLastList" << keys::TremlaKeepLastList;
        QTest::newRow("keep selection") << "keepSelection" << keys::TremlaKeepSelection;
    }
    void eachBoxStoresItsSettingAndActs()
    {
        QFETCH(QString, box);
        QFETCH(QString, key);
        m_fixture->launch();
        TrayController tray(*app());
        auto* check = group()->findChild<QCheckBox*>(box);
        QVERIFY(check);
        // Every setting is off on a first run, and nothing is on the desktop.
        QVERIFY(!check->isChecked());
        QVERIFY(!QFile::exists(LoginAutostart::entryPath()));
        QList<QVariantMap> announced;
        platform::NotificationCenter::defaultCenter().addObserver(
            this, notifications::TremlaKeepWatchingChanged,
            [&](const platform::Notification& n) { announced << n.userInfo; });

        check->setEnabled(true); // the tray's absence disables one of them; the store must not care
        check->click();
        QVERIFY(platform::UserDefaults::standard().boolForKey(key));
        QCOMPARE(announced, (QList<QVariantMap>{{{key, true}}}));
        QCOMPARE(QFile::exists(LoginAutostart::entryPath()), key == keys::TremlaStartAtLogin);
        // Without a tray, closing the main window still ends the program.
        app()->window()->show();
        QVERIFY(app()->window()->close());
        QVERIFY(!app()->window()->isVisible());
        QVERIFY(QApplication::quitOnLastWindowClosed());

        check->click();
        QVERIFY(!platform::UserDefaults::standard().boolForKey(key));
        QVERIFY(!QFile::exists(LoginAutostart::entryPath()));
        QCOMPARE(announced.size(), 2);
        platform::NotificationCenter::defaultCenter().removeObserver(this);
    }

    // The entry the desktop reads at login: a well-formed desktop entry that starts the program
    // in the background.
    void theAutostartEntryStartsTremlaInTheBackground()
    {
        m_fixture->launch();
        group()->startAtLoginBox()->click();
        const QString path = m_config->filePath("autostart/org.tremla.Tremla.desktop");
        QCOMPARE(LoginAutostart::entryPath(), path);
        QSettings entry(path, QSettings::IniFormat);
        entry.beginGroup(QStringLiteral("Desktop Entry"));
        QCOMPARE(entry.value("Type").toString(), QStringLiteral("Application"));
        QCOMPARE(entry.value("Exec").toString(), QStringLiteral("tremla --background"));
        QCOMPARE(entry.value("Name").toString(), QStringLiteral("Tremla"));
    }

    // An entry that cannot be written leaves the box as the desktop will act: off, and says why.
    void anAutostartEntryThatCannotBeWrittenLeavesTheBoxOff()
    {
        QFile blocker(m_config->filePath("autostart")); // a file where the folder would be
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        m_fixture->launch();
        KeepWatchingGroup* keep = group();
        keep->startAtLoginBox()->click();
        QVERIFY(!keep->startAtLoginBox()->isChecked());
        QVERIFY(!platform::UserDefaults::standard().boolForKey(keys::TremlaStartAtLogin));
        QVERIFY(!keep->problemLabel()->isHidden());
        QVERIFY2(keep->problemLabel()->text().contains(LoginAutostart::entryPath()),
                 qPrintable(keep->problemLabel()->text()));
    }

    // Without a tray the background setting is shown disabled, and says why.
    void withoutATrayRunningInTheBackgroundIsDisabled()
    {
        QVERIFY(!TrayController::trayAvailable());
        platform::UserDefaults::standard().setBool(true, keys::TremlaRunInBackground);
        m_fixture->launch();
        TrayController tray(*app());
        QVERIFY(!tray.closeHides());
        QVERIFY(!tray.startHidden()); // --background shows the window here
        QCheckBox* box = group()->runInBackgroundBox();
        QVERIFY(box->isChecked());
        QVERIFY(!box->isEnabled());
        QCOMPARE(box->toolTip(),
                 QStringLiteral("No tray on this desktop: closing the main window quits"));
    }

    // While the window waits hidden, the failure of a download the user did not ask for opens
    // no alert: the status line says it failed, and the alert comes once the window is shown.
    // One the user asked for (Reload) alerts at once; a good download in between drops it.
    void aHiddenWindowHoldsTheAlertsOfAutomaticDownloads_data()
    {
        QTest::addColumn<bool>("manual");
        QTest::addColumn<bool>("goodOneAfter");
        QTest::addColumn<int>("alertsWhileHidden");
        QTest::addColumn<int>("alertsOnceShown");
        QTest::newRow("automatic") << false << false << 0 << 1;
        QTest::newRow("automatic, then a good one") << false << true << 0 << 0;
        QTest::newRow("reload") << true << false << 1 << 1;
    }
    void aHiddenWindowHoldsTheAlertsOfAutomaticDownloads()
    {
        QFETCH(bool, manual);
        QFETCH(bool, goodOneAfter);
        QFETCH(int, alertsWhileHidden);
        QFETCH(int, alertsOnceShown);
        m_fixture->launch();
        app()->setAlertsHeld(true);
        m_fixture->setAnswer(HttpResponse::error(500, "down"));
        QSignalSpy held(app(), &TremlaAppDelegate::heldAlertChanged);
        if (manual) {
            app()->reload();
        } else {
            app()->updateElapsedTime();
            app()->doReload(); // as a tick or a new position starts one
        }
        m_fixture->waitForDownloads(2);
        QCOMPARE(m_fixture->alerts().alerts.size(), alertsWhileHidden);
        QCOMPARE(app()->hasHeldAlert(), !manual);
        QCOMPARE(held.size(), manual ? 0 : 1);
        QVERIFY2(app()->statusModel()->statusText().startsWith("Download failed at"),
                 qPrintable(app()->statusModel()->statusText()));
        if (goodOneAfter) {
            m_fixture->setAnswer(HttpResponse::ok(testsupport::feedDocument(
                {{"ak2", "Alaska"}}, QDateTime::currentMSecsSinceEpoch())));
            app()->doReload();
            m_fixture->waitForDownloads(3);
            QVERIFY(!app()->hasHeldAlert());
        }
        app()->setAlertsHeld(false);
        QTRY_COMPARE(m_fixture->alerts().alerts.size(), alertsOnceShown);
        QVERIFY(!app()->hasHeldAlert());
        if (alertsOnceShown > 0) {
            QCOMPARE(m_fixture->alerts().alerts.last().message,
                     m_fixture->alerts().alerts.first().message);
        }
    }

    // The tray's text: the status line, then the strongest earthquake of the list (of equal ones
    // the newest) and how long ago it was.
    void theTrayTextNamesTheStrongestEarthquake_data()
    {
        const double now = 1772366400.0;
        QTest::addColumn<std::vector<TremlaDetailsPtr>>("records");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << std::vector<TremlaDetailsPtr>{} << "Updated at 14:02";
        QTest::newRow("strongest in the middle")
            << std::vector<TremlaDetailsPtr>{quake(2.5f, "Nevada", 60, now),
                                             quake(6.1f, "84 km SSE of Sand Point, Alaska",
                                                   2 * 3600 + 15 * 60, now),
                                             quake(4.0f, "Chile", 30, now)}
            << "Updated at 14:02\nM6.1 · 84 km SSE of Sand Point, Alaska · 2 h ago";
        QTest::newRow("equal: the newest")
            << std::vector<TremlaDetailsPtr>{quake(5.0f, "older", 3 * 86400 + 7200, now),
                                             quake(5.0f, "newer", 12 * 60, now),
                                             quake(5.0f, "oldest", 4 * 86400, now)}
            << "Updated at 14:02\nM5.0 · newer · 12 min ago";
        QTest::newRow("days") << std::vector<TremlaDetailsPtr>{quake(3.2f, "Japan",
                                                                     3 * 86400 + 7200, now)}
                              << "Updated at 14:02\nM3.2 · Japan · 3 d ago";
    }
    void theTrayTextNamesTheStrongestEarthquake()
    {
        QFETCH(std::vector<TremlaDetailsPtr>, records);
        QFETCH(QString, expected);
        QCOMPARE(trayToolTipText(QStringLiteral("Updated at 14:02"), records,
                                 platform::Date{1772366400.0}),
                 expected);
    }
};

QTEST_MAIN(TestKeepWatching)
#include "tst_KeepWatching.moc"
