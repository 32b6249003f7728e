#include "app/EarthquakeTableModel.h"
#include "app/TremlaAppDelegate.h"
#include "app/TremlaTextField.h"
#include "detail/TremlaInfoController.h"
#include "feed/TremlaFetcher.h"
#include "map/TremlaMapController.h"
#include "preferences/PreferencesController.h"

#include "AppFixture.h"
#include "NotificationCounter.h"
#include "RecordingPlatform.h"
#include "TestEnvironment.h"
#include "TestHttpServer.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QTableView>
#include <QtTest>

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

    std::unique_ptr<testsupport::AppFixture> m_fixture;
    testsupport::RecordingAlerts* m_alerts = nullptr;
    testsupport::RecordingWorkspace* m_workspace = nullptr;

    TremlaAppDelegate* app() const { return m_fixture->app(); }
    // Launches on a feed of earthquakes at these places and waits for the list.
    void launch(const QStringList& places)
    {
        m_fixture->setAnswer(HttpResponse::ok(feed(places)));
        m_fixture->launchWithoutWaiting();
        m_fixture->waitForFinished(1);
    }
    QLabel* noMatch() const
    {
        return app()->tableView()->viewport()->findChild<QLabel*>(QStringLiteral("noMatchLabel"));
    }
    QAction* action(const char* name) const
    {
        return app()->window()->findChild<QAction*>(QLatin1String(name));
    }

private slots:
    void initTestCase() { initResources(); }

    void init()
    {
        m_fixture = std::make_unique<testsupport::AppFixture>();
        QVERIFY(m_fixture->isListening());
        m_alerts = &m_fixture->alerts();
        m_workspace = &testsupport::RecordingWorkspace::install();
    }
    void cleanup() { m_fixture.reset(); }

    void escapeClearsTheSearch()
    {
        launch({"Oaxaca, México", "Alaska"});
        QLineEdit* field = app()->searchField();
        field->setText(QStringLiteral("mexico"));
        QCOMPARE(app()->tableModel()->rowCount(), 1);
        QTest::keyClick(field, Qt::Key_Escape);
        QCOMPARE(field->text(), QString());
        QCOMPARE(app()->tableModel()->rowCount(), 2);
        QCOMPARE(app()->filteredEarthquakes(), app()->earthquakes());
        // With nothing to clear, Escape changes nothing.
        QTest::keyClick(field, Qt::Key_Escape);
        QCOMPARE(app()->tableModel()->rowCount(), 2);
    }

    void searchWithoutMatchesSaysSo()
    {
        launch({"Oaxaca, México", "Alaska"});
        QLabel* label = noMatch();
        QVERIFY(label);
        QVERIFY(label->isHidden());
        app()->searchField()->setText(QStringLiteral("zzz"));
        QCOMPARE(app()->tableModel()->rowCount(), 0);
        QVERIFY(!label->isHidden());
        QCOMPARE(label->text(), QStringLiteral("No earthquakes match"));
        app()->searchField()->setText(QStringLiteral("alas"));
        QVERIFY(label->isHidden());
        app()->searchField()->setText(QStringLiteral("zzz"));
        app()->searchField()->clear();
        QVERIFY(label->isHidden());
    }

    void searchOfAnEmptyListSaysNothingOnceTheSearchIsCleared()
    {
        launch({});
        app()->searchField()->setText(QStringLiteral("a"));
        QVERIFY(!noMatch()->isHidden());
        // A failed download clears the search without a user edit; the notice goes with it.
        app()->fetcher()->setBaseUrl(QStringLiteral("ftp://nowhere"));
        testsupport::NotificationCounter failed(notifications::ZKVfetchError);
        app()->reload();
        QTRY_COMPARE_WITH_TIMEOUT(failed.count, 1, 10000);
        QCOMPARE(app()->searchField()->text(), QString());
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
        app()->window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(app()->window()));
        app()->tableView()->selectRow(0);
        QWidget* other = nullptr;
        if (window == QLatin1String("detail")) {
            app()->showInfoPanel();
            other = app()->infoController()->window();
        } else {
            app()->showMap();
            other = app()->tremlaMapController()->window();
        }
        other->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(other));
        QSignalSpy triggered(this->action(action.toLatin1().constData()), &QAction::triggered);
        QTest::keyClick(other, static_cast<Qt::Key>(key), Qt::ControlModifier);
        QCOMPARE(triggered.size(), 1);
        if (action == QLatin1String("actionFind")) {
            QTRY_VERIFY(app()->searchField()->hasFocus());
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
        app()->tableView()->selectRow(0);
        auto open = [&] {
            if (link == QLatin1String("feedback")) {
                app()->emailDeveloperAction();
            } else if (link == QLatin1String("store")) {
                app()->openMASAction();
            } else if (link == QLatin1String("event")) {
                app()->showInfoPanel();
                app()->infoController()->showInBrowser();
            } else {
                app()->showAboutPanel();
                TremlaTextField* label = app()->usgsURLLabel();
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
