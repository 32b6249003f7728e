#include "app/EarthquakeTableModel.h"
#include "app/TremlaAppDelegate.h"
#include "app/TremlaTextField.h"
#include "detail/TremlaInfoController.h"
#include "feed/TremlaFetcher.h"
#include "map/TremlaMapController.h"
#include "preferences/PreferencesController.h"

#include "NotificationCounter.h"
#include "RecordingPlatform.h"
#include "TestEnvironment.h"
#include "TestHttpServer.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QNetworkAccessManager>
#include <QTableView>
#include <QtTest>

using testsupport::HttpRequest;
using testsupport::HttpResponse;

namespace {

QByteArray feed(const QStringList& places)
{
    QList<QPair<QString, QString>> events;
    for (const QString& place : places) {
        events.append({"id-" + place, place});
    }
    return testsupport::feedDocument(events, 1710424920000);
}

} // namespace

// The resources live in the application's static library; outside any namespace, as Qt asks.
static void initResources()
{
    Q_INIT_RESOURCE(tremla);
}

class TestListConveniences final : public QObject
{
    Q_OBJECT

    std::unique_ptr<testsupport::TestHttpServer> m_server;
    std::unique_ptr<QNetworkAccessManager> m_network;
    std::unique_ptr<TremlaAppDelegate> m_app;
    testsupport::RecordingAlerts* m_alerts = nullptr;
    testsupport::RecordingWorkspace* m_workspace = nullptr;

    // Launches on a feed of earthquakes at these places and waits for the list.
    void launch(const QStringList& places)
    {
        m_server->setHandler(
            [body = feed(places)](const HttpRequest&) { return HttpResponse::ok(body); });
        m_app = std::make_unique<TremlaAppDelegate>(*m_network);
        m_app->setFeedBaseUrl(m_server->url().toString());
        m_app->setPositionSource({platform::PositionSource::Kind::Off, {}, {}});
        testsupport::NotificationCounter finished(notifications::ZKVfetchFinished);
        m_app->applicationDidFinishLaunching();
        QTRY_COMPARE_WITH_TIMEOUT(finished.count, 1, 10000);
    }
    QLabel* noMatch() const
    {
        return m_app->tableView()->viewport()->findChild<QLabel*>(QStringLiteral("noMatchLabel"));
    }
    QAction* action(const char* name) const
    {
        return m_app->window()->findChild<QAction*>(QLatin1String(name));
    }

private slots:
    void initTestCase() { initResources(); }

    void init()
    {
        testsupport::useTemporarySettings();
        PreferencesController::registerDefaults();
        m_alerts = &testsupport::RecordingAlerts::install();
        m_workspace = &testsupport::RecordingWorkspace::install();
        m_server = std::make_unique<testsupport::TestHttpServer>();
        QVERIFY(m_server->listen());
        m_network = std::make_unique<QNetworkAccessManager>();
    }
    void cleanup()
    {
        m_app.reset();
        m_network.reset();
        m_server.reset();
    }

    void escapeClearsTheSearch()
    {
        launch({"Oaxaca, México", "Alaska"});
        QLineEdit* field = m_app->searchField();
        field->setText(QStringLiteral("mexico"));
        QCOMPARE(m_app->tableModel()->rowCount(), 1);
        QTest::keyClick(field, Qt::Key_Escape);
        QCOMPARE(field->text(), QString());
        QCOMPARE(m_app->tableModel()->rowCount(), 2);
        QCOMPARE(m_app->filteredEarthquakes(), m_app->earthquakes());
        // With nothing to clear, Escape changes nothing.
        QTest::keyClick(field, Qt::Key_Escape);
        QCOMPARE(m_app->tableModel()->rowCount(), 2);
    }

    void searchWithoutMatchesSaysSo()
    {
        launch({"Oaxaca, México", "Alaska"});
        QLabel* label = noMatch();
        QVERIFY(label);
        QVERIFY(label->isHidden());
        m_app->searchField()->setText(QStringLiteral("zzz"));
        QCOMPARE(m_app->tableModel()->rowCount(), 0);
        QVERIFY(!label->isHidden());
        QCOMPARE(label->text(), QStringLiteral("No earthquakes match"));
        m_app->searchField()->setText(QStringLiteral("alas"));
        QVERIFY(label->isHidden());
        m_app->searchField()->setText(QStringLiteral("zzz"));
        m_app->searchField()->clear();
        QVERIFY(label->isHidden());
    }

    void searchOfAnEmptyListSaysNothingOnceTheSearchIsCleared()
    {
        launch({});
        m_app->searchField()->setText(QStringLiteral("a"));
        QVERIFY(!noMatch()->isHidden());
        // A failed download clears the search without a user edit; the notice goes with it.
        m_app->fetcher()->setBaseUrl(QStringLiteral("ftp://nowhere"));
        testsupport::NotificationCounter failed(notifications::ZKVfetchError);
        m_app->reload();
        QTRY_COMPARE_WITH_TIMEOUT(failed.count, 1, 10000);
        QCOMPARE(m_app->searchField()->text(), QString());
        QVERIFY(noMatch()->isHidden());
    }

    void shortcutsWorkFromEveryWindow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("key");
        for (const char* window : {"detail", "map"}) {
            QTest::addRow("Ctrl+R in the %s window", window)
                << window << "actionReload" << int(Qt::Key_R);
            QTest::addRow("Ctrl+M in the %s window", window)
                << window << "actionMap" << int(Qt::Key_M);
            QTest::addRow("Ctrl+F in the %s window", window)
                << window << "actionFind" << int(Qt::Key_F);
        }
    }
    void shortcutsWorkFromEveryWindow()
    {
        QFETCH(QString, window);
        QFETCH(QString, action);
        QFETCH(int, key);
        launch({"Alaska"});
        m_app->window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_app->window()));
        m_app->tableView()->selectRow(0);
        QWidget* other = nullptr;
        if (window == QLatin1String("detail")) {
            m_app->showInfoPanel();
            other = m_app->infoController()->window();
        } else {
            m_app->showMap();
            other = m_app->tremlaMapController()->window();
        }
        other->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(other));
        QSignalSpy triggered(this->action(action.toLatin1().constData()), &QAction::triggered);
        QTest::keyClick(other, static_cast<Qt::Key>(key), Qt::ControlModifier);
        QCOMPARE(triggered.size(), 1);
        if (action == QLatin1String("actionFind")) {
            QTRY_VERIFY(m_app->searchField()->hasFocus());
        }
    }

    void linksNoProgramCanOpenSaySo_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("message");
        QTest::newRow("feedback mail") << "feedback"
                                       << "No program on this desktop can open the feedback mail.";
        QTest::newRow("software centre")
            << "store"
            << "No program on this desktop can open Tremla's page in the software "
               "centre.";
        QTest::newRow("event page") << "event"
                                    << "No program on this desktop can open the event page.";
        QTest::newRow("credit link") << "credit"
                                     << "No program on this desktop can open this link.";
    }
    void linksNoProgramCanOpenSaySo()
    {
        QFETCH(QString, link);
        QFETCH(QString, message);
        launch({"Alaska"});
        m_app->tableView()->selectRow(0);
        auto open = [&] {
            if (link == QLatin1String("feedback")) {
                m_app->emailDeveloperAction();
            } else if (link == QLatin1String("store")) {
                m_app->openMASAction();
            } else if (link == QLatin1String("event")) {
                m_app->showInfoPanel();
                m_app->infoController()->showInBrowser();
            } else {
                m_app->showAboutPanel();
                TremlaTextField* label = m_app->usgsURLLabel();
                QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
            }
        };
        open();
        QCOMPARE(m_workspace->opened.size(), 1);
        QCOMPARE(m_alerts->alerts.size(), 0);

        m_workspace->handled = false;
        open();
        QCOMPARE(m_workspace->opened.size(), 2);
        QCOMPARE(m_alerts->alerts.size(), 1);
        QCOMPARE(m_alerts->alerts.first().message, message);
        QCOMPARE(m_alerts->alerts.first().detail, m_workspace->opened.last().toDisplayString());
    }
};

QTEST_MAIN(TestListConveniences)
#include "tst_ListConveniences.moc"
