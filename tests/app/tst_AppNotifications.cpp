// Desktop notifications of new earthquakes, through the running controller: feed documents
// from a local server, a private session bus, and a notification service of the test's own.
#include "app/TremlaAppDelegate.h"
#include "detail/TremlaInfoController.h"
#include "notify/NotificationSettings.h"
#include "notify/NotificationsGroup.h"
#include "platform/Date.h"
#include "platform/UserDefaults.h"
#include "preferences/PreferencesController.h"

#include "AppFixture.h"
#include "FeedDocument.h"
#include "FakePositionSource.h"
#include "NotificationCounter.h"
#include "RecordingPlatform.h"
#include "TestEnvironment.h"
#include "TestHttpServer.h"
#include "TestNotificationServer.h"
#include "TestSessionBus.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QSlider>
#include <QtTest>

using testsupport::HttpResponse;
using testsupport::TestNotificationServer;

namespace {
// 2026-03-01 12:00:00 UTC.
constexpr double nowSince1970 = 1772366400.0;

using Quake = testsupport::FeedQuake;

QByteArray feedDocument(const QList<Quake>& quakes)
{
    return testsupport::feedDocument(quakes, nowSince1970);
}

// The run starts with these two: a strong one, so that the first download has one to keep
// quiet about.
const QList<Quake> known{{"known1", 6.1, "Kermadec Islands"}, {"known2", 3.0, "Nevada"}};

// Lines of the log's notification category.
QStringList notifyLog;
QtMessageHandler previousHandler = nullptr;
void recordLog(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (context.category && QByteArray(context.category) == "tremla.notify") {
        notifyLog << message;
    }
    previousHandler(type, context, message);
}
} // namespace

Q_DECLARE_METATYPE(Quake)

class TestAppNotifications final : public QObject
{
    Q_OBJECT

    testsupport::TestSessionBus m_bus;
    std::unique_ptr<TestNotificationServer> m_notifications;
    std::unique_ptr<testsupport::AppFixture> m_fixture;
    QByteArray m_document;
    int m_status = 200;
    testsupport::RecordingAlerts* m_alerts = nullptr;
    testsupport::FakePositionSource* m_source = nullptr;

    TremlaAppDelegate* app() const { return m_fixture->app(); }

    void startNotificationService()
    {
        m_notifications = std::make_unique<TestNotificationServer>();
        QVERIFY(m_notifications->start(m_bus.address()));
    }

    // Two downloads of the known earthquakes: the start, and the reload that the first
    // position brings, at (0, 0).
    void launch()
    {
        m_document = feedDocument(known);
        m_source = &m_fixture->useFakePositionSource();
        m_fixture->launchWithoutWaiting();
        m_fixture->waitForFinished(1, 5000);
        m_source->emitPosition(0.0, 0.0);
        QTRY_COMPARE(m_fixture->finished(), 2);
    }

    // The next download lists these besides the known ones.
    void download(const QList<Quake>& quakes)
    {
        m_document = feedDocument(known + quakes);
        const int before = m_fixture->finished();
        app()->reload();
        QTRY_COMPARE(m_fixture->finished(), before + 1);
    }

    // Waits until what the service and the bus have sent so far has been handled: the bus
    // forwards in order, so after a round trip on the service's connection and then one on
    // ours, their messages are in this process's event queue.
    void settle()
    {
        if (m_notifications) {
            QVERIFY(m_notifications->roundTrip());
        }
        QVERIFY(QDBusConnection::sessionBus()
                    .interface()
                    ->isServiceRegistered(QStringLiteral("org.freedesktop.DBus"))
                    .value());
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents();
    }

    QAction* notificationsSwitch() const
    {
        return app()->window()->findChild<QAction*>(QStringLiteral("actionNotifications"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_bus.start(), qPrintable(m_bus.error()));
        previousHandler = qInstallMessageHandler(recordLog);
    }

    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }

    void init()
    {
        m_fixture = std::make_unique<testsupport::AppFixture>();
        QVERIFY(m_fixture->isListening());
        m_alerts = &m_fixture->alerts();
        m_fixture->setNow(nowSince1970 - platform::Date::referenceDateOffset);
        m_fixture->setAnswer([this](const testsupport::HttpRequest&) {
            HttpResponse response = HttpResponse::ok(m_document);
            response.status = m_status;
            return response;
        });
        m_status = 200;
        notifyLog.clear();
    }

    void cleanup()
    {
        m_fixture.reset();
        m_notifications.reset();
    }

    void aNewEarthquakeOverAThresholdIsNotifiedOnce_data()
    {
        QTest::addColumn<Quake>("quake");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("body");
        QTest::addColumn<uchar>("urgency");

        // 1° north of the user's position on the meridian: 110.57 km on the WGS84 ellipsoid.
        QTest::newRow("strong") << Quake{"new1", 6.2, "84 km SSE of Sand Point, Alaska",
                                         600.0,  1.0, 0.0}
                                << QStringLiteral("M6.2 · 84 km SSE of Sand Point, Alaska")
                                << QStringLiteral("2026-03-01 11:50:00 UTC\n110.57 km from here")
                                << uchar(1);
        QTest::newRow("near") << Quake{"new1", 2.7, "5 km N of Null Island", 60.0, 1.0, 0.0}
                              << QStringLiteral("M2.7 · 5 km N of Null Island")
                              << QStringLiteral("2026-03-01 11:59:00 UTC\n110.57 km from here")
                              << uchar(1);
        QTest::newRow("tsunami flag")
            << Quake{"new1", 4.0, "Banda Sea", 3600.0, 1.0, 0.0, true}
            << QStringLiteral("M4.0 · Banda Sea")
            << QStringLiteral("2026-03-01 11:00:00 UTC\n110.57 km from here\nTsunami flag")
            << uchar(2);
    }
    void aNewEarthquakeOverAThresholdIsNotifiedOnce()
    {
        QFETCH(Quake, quake);
        QFETCH(QString, summary);
        QFETCH(QString, body);
        QFETCH(uchar, urgency);
        startNotificationService();
        launch();

        // Besides it, a strong one older than the feed's day, and a weak far one.
        const Quake old{"old1", 6.5, "Tonga", 26 * 3600.0};
        const Quake weak{"weak1", 2.6, "Utah"};
        download({quake, old, weak});
        QTRY_COMPARE(m_notifications->shown.size(), 1);
        const TestNotificationServer::Shown& shown = m_notifications->shown.first();
        QCOMPARE(shown.appName, QStringLiteral("Tremla"));
        QCOMPARE(shown.appIcon, QStringLiteral("org.tremla.Tremla"));
        QCOMPARE(shown.summary, summary);
        QCOMPARE(shown.body, body);
        QCOMPARE(shown.actions, (QStringList{"default", "Show"}));
        QCOMPARE(shown.hints.value("desktop-entry").toString(),
                 QStringLiteral("org.tremla.Tremla"));
        QCOMPARE(shown.hints.value("urgency").value<uchar>(), urgency);
        QCOMPARE(shown.expireTimeout, -1);
        QCOMPARE(shown.replacesId, 0u);

        // Gone from the feed and back again, it is no news; the next new one is.
        download({});
        const Quake later{"new2", 5.5, "Crete", 30.0};
        download({quake, old, weak, later});
        QTRY_COMPARE(m_notifications->shown.size(), 2);
        QCOMPARE(m_notifications->shown.last().summary, QStringLiteral("M5.5 · Crete"));
        QCOMPARE(m_alerts->alerts.size(), 0);
    }

    void aNewChoiceOfFeedAnnouncesNothing_data()
    {
        QTest::addColumn<bool>("period");
        QTest::newRow("the past week instead of the day") << true;
        QTest::newRow("a lower minimum magnitude, same feed address") << false;
    }
    void aNewChoiceOfFeedAnnouncesNothing()
    {
        QFETCH(bool, period);
        PreferencesController::setPreferenceMagnitudeFilterValue(3.0f);
        startNotificationService();
        launch();
        app()->showPreferencePanel();
        PreferencesController& prefs = *app()->preferencesController();

        // Strong and three days old, or near and below the old minimum: not news either way.
        m_document = feedDocument(known + QList<Quake>{{"w1", 6.5, "Tonga", 3 * 86400.0},
                                                       {"m1", 2.7, "Gabon", 60.0, 1.0, 0.0}});
        const int before = m_fixture->finished();
        if (period) {
            prefs.historicalData()->button(2)->click();
        } else {
            prefs.magnitudeTextField()->setText(QStringLiteral("2.5"));
            prefs.magnitudeFilterValueChanged(prefs.magnitudeTextField());
        }
        QTRY_COMPARE(m_fixture->finished(), before + 1);
        QCOMPARE(app()->earthquakes()->size(), size_t(period ? 3 : 4));

        download({{"w1", 6.5, "Tonga", 3 * 86400.0},
                  {"m1", 2.7, "Gabon", 60.0, 1.0, 0.0},
                  {"n1", 5.9, "Samoa", 30.0}});
        QTRY_COMPARE(m_notifications->shown.size(), 1);
        QCOMPARE(m_notifications->shown.first().summary, QStringLiteral("M5.9 · Samoa"));
    }

    void aServerErrorIsNoDownloadToTellFrom()
    {
        startNotificationService();
        launch();
        // A feed in the body of an error answer is listed, but not trusted with news.
        m_status = 503;
        download({{"e1", 6.0, "Fiji"}});
        m_status = 200;
        download({{"e2", 6.1, "Tonga"}});
        QTRY_COMPARE(m_notifications->shown.size(), 1);
        QCOMPARE(m_notifications->shown.first().summary, QStringLiteral("M6.1 · Tonga"));
    }

    void moreThanThreeAtOnceMakeOneSummary_data()
    {
        QTest::addColumn<bool>("markup");
        QTest::addColumn<QString>("body");
        QTest::newRow("service without markup")
            << false
            << QStringLiteral("M6.4 · Tonga & Fiji <region>\nM5.8 · Peru\nM5.6 · Chile\n"
                              "and 1 more");
        QTest::newRow("service that reads markup")
            << true
            << QStringLiteral("M6.4 · Tonga &amp; Fiji &lt;region&gt;\nM5.8 · Peru\n"
                              "M5.6 · Chile\nand 1 more");
    }
    void moreThanThreeAtOnceMakeOneSummary()
    {
        QFETCH(bool, markup);
        QFETCH(QString, body);
        startNotificationService();
        if (markup) {
            m_notifications->capabilities << QStringLiteral("body-markup");
        }
        launch();
        download({{"s1", 5.6, "Chile"},
                  {"s2", 6.4, "Tonga & Fiji <region>"},
                  {"s3", 5.0, "Japan"},
                  {"s4", 5.8, "Peru"},
                  {"s5", 5.2, "Greece", 300.0, 50.0, 50.0, true}});
        // The one with a tsunami flag is no line of the summary: it has its own, critical, and
        // the summary covers the rest.
        QTRY_COMPARE(m_notifications->shown.size(), 2);
        const TestNotificationServer::Shown& flagged = m_notifications->shown.first();
        QCOMPARE(flagged.summary, QStringLiteral("M5.2 · Greece"));
        QVERIFY2(flagged.body.endsWith(QStringLiteral("from here\nTsunami flag")),
                 qPrintable(flagged.body));
        QCOMPARE(flagged.hints.value("urgency").value<uchar>(), uchar(2));
        const TestNotificationServer::Shown& shown = m_notifications->shown.last();
        QCOMPARE(shown.summary, QStringLiteral("4 more new earthquakes above M5.0, the strongest "
                                               "M6.4 · Tonga & Fiji <region>"));
        QCOMPARE(shown.body, body);
        QCOMPARE(shown.hints.value("urgency").value<uchar>(), uchar(1));

        // A summary's action brings up the list.
        QVERIFY(!app()->window()->isVisible());
        m_notifications->invokeAction(shown.id, QStringLiteral("default"));
        QTRY_VERIFY(app()->window()->isVisible());
        QVERIFY(!app()->infoController());
    }

    void choosingANotificationShowsItsEarthquake()
    {
        startNotificationService();
        launch();
        const QString id = QStringLiteral("us7000abcd");
        download({{"a1", 3.1, "Oregon"},
                  {id, 6.2, "84 km SSE of Sand Point, Alaska"},
                  {"a3", 3.2, "Idaho"}});
        QTRY_COMPARE(m_notifications->shown.size(), 1);
        // A search that hides it, and no detail window yet.
        app()->searchField()->setText(QStringLiteral("Idaho"));
        QCOMPARE(app()->filteredEarthquakes()->size(), size_t(1));
        QVERIFY(!app()->infoController());

        m_notifications->invokeAction(m_notifications->shown.first().id, QStringLiteral("default"));
        QTRY_VERIFY(app()->infoController() && app()->infoController()->window()->isVisible());
        QCOMPARE(app()->infoController()->shake()->eventID(), id);
        QCOMPARE(app()->infoController()->eventID()->text(), id);
        QVERIFY(app()->selectedRecord());
        QCOMPARE(app()->selectedRecord()->eventID(), id);
        QCOMPARE(app()->searchField()->text(), QString());
        QVERIFY(app()->window()->isVisible());
    }

    void aChoiceMadeDuringAnAlertWaitsForIt()
    {
        startNotificationService();
        launch();
        download({{"c1", 6.2, "Crete"}});
        QTRY_COMPARE(m_notifications->shown.size(), 1);
        QVERIFY(!app()->window()->isVisible());

        // The next document is no JSON; while its alert is open the user picks the notification.
        bool shownDuringAlert = true;
        m_alerts->whileOpen = [&](const platform::Alert&) {
            m_notifications->invokeAction(m_notifications->shown.first().id,
                                          QStringLiteral("default"));
            settle();
            shownDuringAlert = app()->window()->isVisible();
        };
        m_document = "{\"features\": [";
        app()->reload();
        QTRY_COMPARE(m_alerts->alerts.size(), 1);
        QVERIFY(!shownDuringAlert);
        // Afterwards the window comes up; the list the alert left is empty, so no detail window.
        QTRY_VERIFY(app()->window()->isVisible());
        QVERIFY(!app()->infoController());
    }

    void noNotificationServiceIsSilent()
    {
        launch(); // and no service on the bus
        download({{"n1", 6.3, "Sumatra"}});
        QTRY_COMPARE(notifyLog.size(), 1);
        QVERIFY2(notifyLog.first().contains("No desktop notification service"),
                 qPrintable(notifyLog.first()));

        download({{"n1", 6.3, "Sumatra"}, {"n2", 6.4, "Java"}});
        settle(); // the second attempt has had its answer
        QCOMPARE(notifyLog.size(), 1);
        QCOMPARE(m_alerts->alerts.size(), 0);
        QCOMPARE(app()->earthquakes()->size(), size_t(4));
    }

    // Without a service the switch is off limits and says why; a service that takes its name on
    // the bus later, or gives it up, is noticed without a restart.
    void theSwitchFollowsTheServiceOnTheBus()
    {
        launch(); // no service on the bus yet
        QAction* toggle = notificationsSwitch();
        app()->showPreferencePanel();
        auto* group =
            app()->preferencesController()->window()->findChild<notify::NotificationsGroup*>();
        QVERIFY(group);
        const QString noService = QStringLiteral("No notification service on this desktop");
        QTRY_VERIFY(!toggle->isEnabled());
        QCOMPARE(toggle->toolTip(), noService);
        QVERIFY(toggle->isChecked()); // the setting stays as the user left it
        QVERIFY(!group->serviceNote()->isHidden());
        QCOMPARE(group->serviceNote()->text(), noService);
        // The toolbar's bell and the View menu's item are this one action.
        const QList<QObject*> shownIn = toggle->associatedObjects();
        QVERIFY(shownIn.size() >= 2);

        startNotificationService();
        QTRY_VERIFY(toggle->isEnabled());
        QCOMPARE(toggle->toolTip(), QStringLiteral("Turn off notifications of new earthquakes"));
        QVERIFY(group->serviceNote()->isHidden());
        download({{"late1", 6.2, "Vanuatu"}});
        QTRY_COMPARE(m_notifications->shown.size(), 1);
        QCOMPARE(m_notifications->shown.first().summary, QStringLiteral("M6.2 · Vanuatu"));

        m_notifications->stop();
        QTRY_VERIFY(!toggle->isEnabled());
        QCOMPARE(toggle->toolTip(), noService);
        QVERIFY(!group->serviceNote()->isHidden());
    }

    // A service there from the start leaves the switch as it ever was.
    void aServiceFromTheStartIsNoNews()
    {
        startNotificationService();
        launch();
        app()->showPreferencePanel();
        auto* group =
            app()->preferencesController()->window()->findChild<notify::NotificationsGroup*>();
        settle();
        QVERIFY(notificationsSwitch()->isEnabled());
        QVERIFY(group->serviceNote()->isHidden());
    }

    // An earthquake the feed revises is told again when the revision makes it cross a
    // threshold it had not crossed, saying what changed, once.
    void aRevisionThatMakesNewsIsTold()
    {
        startNotificationService();
        launch();
        const QString place = QStringLiteral("84 km SSE of Sand Point");
        download({{"r1", 4.8, place}});
        download({{"r1", 6.2, place}});
        QTRY_COMPARE(m_notifications->shown.size(), 1);
        const TestNotificationServer::Shown& revised = m_notifications->shown.first();
        QCOMPARE(revised.summary, "Revised: M6.2, was M4.8 · " + place);
        QVERIFY2(revised.body.startsWith(QStringLiteral("2026-03-01 11:50:00 UTC\n")) &&
                     revised.body.endsWith(QStringLiteral(" km from here")),
                 qPrintable(revised.body));
        QCOMPARE(revised.hints.value("urgency").value<uchar>(), uchar(1));
        // Revised again, no threshold newly crossed: nothing; the alert level reaches the
        // default threshold, yellow: told.
        download({{"r1", 6.3, place}});
        download({{"r1", 6.3, place, 600.0, 50.0, 50.0, false, "yellow"}});
        QTRY_COMPARE(m_notifications->shown.size(), 2);
        QCOMPARE(m_notifications->shown.last().summary, "Revised: alert level yellow · " + place);
        QVERIFY2(
            m_notifications->shown.last().body.endsWith(QStringLiteral("\nAlert level yellow")),
            qPrintable(m_notifications->shown.last().body));
        settle();
        QCOMPARE(m_notifications->shown.size(), 2);
        // Its choice opens that earthquake, as for a new one.
        m_notifications->invokeAction(m_notifications->shown.last().id, QStringLiteral("default"));
        QTRY_VERIFY(app()->infoController() && app()->infoController()->window()->isVisible());
        QCOMPARE(app()->infoController()->shake()->eventID(), QStringLiteral("r1"));
    }

    // The alert level threshold: stored under a key of ours, "none" turns the rule off.
    void theAlertLevelThresholdApplies_data()
    {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("told");
        QTest::newRow("none") << 0 << "none" << QStringList{};
        QTest::newRow("green") << 1 << "green"
                               << QStringList{"M4.1 · Guam", "M4.2 · Palau", "M4.3 · Yap"};
        QTest::newRow("orange") << 3 << "orange" << QStringList{"M4.3 · Yap"};
    }
    void theAlertLevelThresholdApplies()
    {
        QFETCH(int, chosen);
        QFETCH(QString, stored);
        QFETCH(QStringList, told);
        startNotificationService();
        launch();
        app()->showPreferencePanel();
        auto* group =
            app()->preferencesController()->window()->findChild<notify::NotificationsGroup*>();
        QVERIFY(group);
        QComboBox* levels = group->alertLevelComboBox();
        QCOMPARE(levels->count(), 5);
        QCOMPARE(levels->currentText(), QStringLiteral("yellow")); // the first run's choice
        QVERIFY(!platform::UserDefaults::standard().hasStoredValue(keys::TremlaNotifyAlertLevel));
        levels->setCurrentIndex(chosen);
        emit levels->activated(chosen);
        QCOMPARE(
            platform::UserDefaults::standard().valueForKey(keys::TremlaNotifyAlertLevel).toString(),
            stored);
        QCOMPARE(notify::NotificationSettings::alertLevelRule(), chosen);

        // Weak and far: only their alert levels can make them news.
        download({{"g1", 4.1, "Guam", 600.0, 50.0, 50.0, false, "green"},
                  {"y1", 4.2, "Palau", 500.0, 50.0, 50.0, false, "yellow"},
                  {"o1", 4.3, "Yap", 400.0, 50.0, 50.0, false, "orange"}});
        // A new earthquake after them always tells, so the test knows when all has been said.
        download({{"g1", 4.1, "Guam", 600.0, 50.0, 50.0, false, "green"},
                  {"y1", 4.2, "Palau", 500.0, 50.0, 50.0, false, "yellow"},
                  {"o1", 4.3, "Yap", 400.0, 50.0, 50.0, false, "orange"},
                  {"last", 6.6, "Tonga"}});
        QTRY_VERIFY(!m_notifications->shown.isEmpty() &&
                    m_notifications->shown.last().summary == QStringLiteral("M6.6 · Tonga"));
        QStringList shown;
        for (const TestNotificationServer::Shown& n : m_notifications->shown) {
            shown << n.summary;
        }
        shown.removeLast();
        QCOMPARE(shown, told);
    }

    void theSwitchAndTheRulesApplyAtOnce()
    {
        startNotificationService();
        launch();
        app()->showPreferencePanel();
        auto* group =
            app()->preferencesController()->window()->findChild<notify::NotificationsGroup*>();
        QVERIFY(group);
        QAction* toggle = notificationsSwitch();
        QVERIFY(toggle);
        // A first run: everything on.
        QVERIFY(group->isCheckable());
        QVERIFY(group->isChecked());
        for (QCheckBox* box :
             {group->magnitudeCheckBox(), group->distanceCheckBox(), group->tsunamiCheckBox()}) {
            QVERIFY(box->isChecked());
            QVERIFY(box->isEnabled());
        }
        QCOMPARE(group->magnitudeCheckBox()->text(), QStringLiteral("Magnitude M5.0 or more"));
        QCOMPARE(group->distanceCheckBox()->text(),
                 QStringLiteral("Within 1,000 km of your position"));
        QVERIFY(toggle->isChecked());
        QCOMPARE(toggle->toolTip(), QStringLiteral("Turn off notifications of new earthquakes"));

        // Off from the main window: stored under a key of ours, never announced with the
        // eight settings, and the window's group follows.
        testsupport::NotificationCounter eightKeys(notifications::ZKVPreferenceChangedNotification);
        toggle->trigger();
        QVERIFY(!notify::NotificationSettings::enabled());
        QVERIFY(
            platform::UserDefaults::standard().hasStoredValue(keys::TremlaNotifyNewEarthquakes));
        QVERIFY(!group->isChecked());
        QVERIFY(!group->magnitudeCheckBox()->isEnabled());
        QCOMPARE(toggle->toolTip(), QStringLiteral("Turn on notifications of new earthquakes"));
        download({{"off1", 6.6, "Alaska"}});

        // On again from the group, without the magnitude rule.
        QTest::keyClick(group, Qt::Key_Space); // the group's own check box
        QVERIFY(toggle->isChecked());
        group->magnitudeCheckBox()->click();
        QVERIFY(!notify::NotificationSettings::magnitudeRule());
        download({{"off1", 6.6, "Alaska"}, {"strong1", 6.7, "Chile"}});
        download({{"off1", 6.6, "Alaska"},
                  {"strong1", 6.7, "Chile"},
                  {"flag1", 3.0, "Samoa", 60.0, 50.0, 50.0, true}});
        QCOMPARE(eightKeys.count, 0);
        // Only the last download had one to tell, and the downloads before it told nothing.
        QTRY_COMPARE(m_notifications->shown.size(), 1);
        QCOMPARE(m_notifications->shown.first().summary, QStringLiteral("M3.0 · Samoa"));

        // The rules name the warning thresholds as they change.
        app()->preferencesController()->magnitudeWarningSlider()->setValue(45);
        QCOMPARE(group->magnitudeCheckBox()->text(), QStringLiteral("Magnitude M4.5 or more"));
    }
};

QTEST_MAIN(TestAppNotifications)
#include "tst_AppNotifications.moc"
