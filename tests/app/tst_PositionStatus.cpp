// Why no position is known, and where the window says so: the status line, the Distance
// header, the notification rules. Positions come from the location layer's test double; the
// location service's presence from a bus of the test's own.
#include "app/EarthquakeTableModel.h"
#include "app/PositionStatus.h"
#include "app/StatusModel.h"
#include "app/TremlaAppDelegate.h"
#include "notify/NotificationsGroup.h"
#include "platform/Formatters.h"
#include "platform/LocationManager.h"
#include "preferences/PreferencesController.h"

#include "AppFixture.h"
#include "FakePositionSource.h"
#include "TestEnvironment.h"
#include "TestHttpServer.h"
#include "TestSessionBus.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDBusConnection>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using testsupport::FakePositionSource;
using testsupport::HttpResponse;

namespace {
const QString noFixYet = QStringLiteral("No position fix has come yet.");
const QString refused = QStringLiteral("Access to your location was refused.");
const QString noService = QStringLiteral("There is no location service on this desktop.");
const QString stopped = QStringLiteral("The location service stopped after an error.");
const QString off = QStringLiteral("The position source is off.");

class NoDelegate final : public platform::LocationManagerDelegate
{
public:
    void locationManagerDidUpdateLocations(platform::LocationManager&,
                                           const std::vector<platform::Location>&) override
    {
    }
    void locationManagerDidFailWithError(platform::LocationManager& manager, qint32 code) override
    {
        // As the controller does: only an unknown location keeps the updates running.
        if (code != static_cast<qint32>(platform::LocationErrorCode::LocationUnknown)) {
            manager.stopUpdatingLocation();
        }
    }
    void locationManagerDidChangeAuthorizationStatus(platform::LocationManager&, qint32) override {}
};
} // namespace

class TestPositionStatus final : public QObject
{
    Q_OBJECT

    testsupport::TestSessionBus m_bus;
    std::unique_ptr<testsupport::AppFixture> m_fixture;

    TremlaAppDelegate* app() const { return m_fixture->app(); }
    QString status() const { return app()->elapsedTimeLabel()->text(); }
    QString distanceHeaderTip() const
    {
        return app()->tableModel()->headerData(3, Qt::Horizontal, Qt::ToolTipRole).toString();
    }
    notify::NotificationsGroup* group() const
    {
        return app()->preferencesController()->window()->findChild<notify::NotificationsGroup*>();
    }

private slots:
    void initTestCase() { QVERIFY2(m_bus.start(), qPrintable(m_bus.error())); }

    void init()
    {
        m_fixture = std::make_unique<testsupport::AppFixture>();
        QVERIFY(m_fixture->isListening());
        PreferencesController::setPreferenceAutoReload(false);
        platform::setFormattingLocale(QStringLiteral("en_GB"));
        m_fixture->setAnswer(
            HttpResponse::ok(testsupport::feedDocument({{"a", "Alaska"}}, 1710424920000)));
        m_fixture->setNow(732117720.0); // 2024-03-14 14:02 UTC
    }
    void cleanup() { m_fixture.reset(); }

    // What the location layer has seen, through its test double, and the reason it gives.
    // Events: "fix", "access" (the service refuses), "timeout" (no fix in time: it keeps
    // trying), "failure" (an error that stops the updates).
    void reasons_data()
    {
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<bool>("serviceMissing");
        QTest::addColumn<QString>("reason");
        QTest::newRow("started, nothing yet") << QStringList{} << false << noFixYet;
        QTest::newRow("a fix") << QStringList{"fix"} << false << QString();
        QTest::newRow("no fix in time: still trying")
            << QStringList{"timeout"} << false << noFixYet;
        QTest::newRow("refused") << QStringList{"access"} << false << refused;
        QTest::newRow("refused after a fix: the last one still holds")
            << QStringList{"fix", "access"} << false << QString();
        QTest::newRow("stopped by an error") << QStringList{"failure"} << false << stopped;
        QTest::newRow("no location service on the desktop") << QStringList{} << true << noService;
        QTest::newRow("a fix all the same") << QStringList{"fix"} << true << QString();
    }
    void reasons()
    {
        QFETCH(QStringList, events);
        QFETCH(bool, serviceMissing);
        auto owned = std::make_unique<FakePositionSource>();
        FakePositionSource& source = *owned;
        platform::LocationManager manager(std::move(owned));
        NoDelegate delegate;
        manager.setDelegate(&delegate);
        manager.startUpdatingLocation();
        for (const QString& event : events) {
            if (event == QLatin1String("fix")) {
                source.emitPosition(61.2, -149.9);
            } else if (event == QLatin1String("access")) {
                source.emitError(QGeoPositionInfoSource::AccessError);
            } else if (event == QLatin1String("timeout")) {
                source.emitError(QGeoPositionInfoSource::UpdateTimeoutError);
            } else {
                source.emitError(QGeoPositionInfoSource::UnknownSourceError);
            }
            QCoreApplication::sendPostedEvents(); // the manager tells from the event loop
        }
        const PositionStatus status = positionStatus({}, &manager, serviceMissing);
        QTEST(status.reason, "reason");
        QVERIFY(!status.chosen);
    }

    // No source to follow at all.
    void reasonsWithoutASource_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("chosen");
        QTest::newRow("the desktop's service, no plugin")
            << int(platform::PositionSource::Kind::System) << noService << false;
        QTest::newRow("off") << int(platform::PositionSource::Kind::Off) << off << true;
        QTest::newRow("a log that cannot be read")
            << int(platform::PositionSource::Kind::Nmea)
            << QStringLiteral("The position log /nowhere/track.nmea cannot be read.") << false;
    }
    void reasonsWithoutASource()
    {
        QFETCH(int, kind);
        platform::PositionSource source;
        source.kind = static_cast<platform::PositionSource::Kind>(kind);
        source.nmeaFile = QStringLiteral("/nowhere/track.nmea");
        platform::LocationManager manager(std::unique_ptr<QGeoPositionInfoSource>{});
        const PositionStatus status = positionStatus(source, &manager, false);
        QTEST(status.reason, "reason");
        QTEST(status.chosen, "chosen");
    }

    // The desktop's positioning plugin stays silent without a location service; the bus says
    // whether there is one.
    void theProbeAsksTheBus()
    {
        const QString probeBus = QStringLiteral("tremla-test-probe");
        QVERIFY(QDBusConnection::connectToBus(m_bus.address(), probeBus).isConnected());
        {
            LocationServiceProbe probe(probeBus);
            QSignalSpy answered(&probe, &LocationServiceProbe::answered);
            QVERIFY(answered.wait(5000));
            QCOMPARE(answered.size(), 1);
            QCOMPARE(answered.first().first().toBool(), false);
        }
        const QString serviceBus = QStringLiteral("tremla-test-geoclue");
        QDBusConnection service = QDBusConnection::connectToBus(m_bus.address(), serviceBus);
        QVERIFY(service.registerService(LocationServiceProbe::serviceName));
        {
            LocationServiceProbe probe(probeBus);
            QSignalSpy answered(&probe, &LocationServiceProbe::answered);
            QVERIFY(answered.wait(5000));
            QCOMPARE(answered.first().first().toBool(), true);
        }
        service.unregisterService(LocationServiceProbe::serviceName);
        QDBusConnection::disconnectFromBus(serviceBus);
        QDBusConnection::disconnectFromBus(probeBus);
    }

    // Through the running controller: while no position is known the status line, the Distance
    // header and the distance rule say why; a fix takes it all back.
    void theWindowSaysWhy_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no fix yet") << QString() << noFixYet;
        QTest::newRow("refused") << QStringLiteral("access") << refused;
    }
    void theWindowSaysWhy()
    {
        QFETCH(QString, event);
        QFETCH(QString, reason);
        FakePositionSource& source = m_fixture->useFakePositionSource();
        m_fixture->controller().statusModel()->setTimeZone(QTimeZone::utc());
        m_fixture->launch();
        if (!event.isEmpty()) {
            source.emitError(QGeoPositionInfoSource::AccessError);
            QTRY_COMPARE(app()->elapsedTimeLabel()->toolTip(), reason);
        }
        QCOMPARE(status(), QStringLiteral("Updated at 14:02 · Position unknown"));
        QCOMPARE(app()->elapsedTimeLabel()->toolTip(), reason);
        QCOMPARE(distanceHeaderTip(), "Position unknown: " + reason);

        app()->showPreferencePanel();
        notify::NotificationsGroup* rules = group();
        QVERIFY(rules);
        QVERIFY(!rules->positionNote()->isHidden());
        QCOMPARE(rules->positionNote()->text(),
                 "Inactive while your position is unknown. " + reason);
        QVERIFY(rules->distanceCheckBox()->isChecked()); // still chosen, for when one comes
        QVERIFY(!rules->positionSettingsButton()->isHidden());
        rules->positionSettingsButton()->click();
        QWidget* focused = app()->preferencesController()->window()->focusWidget();
        QVERIFY(focused);
        QCOMPARE(focused, app()->preferencesController()->positionSource()->checkedButton());

        // A position takes it all back; its download updates the list.
        if (!event.isEmpty()) {
            const int before = m_fixture->downloads();
            app()->reload(); // after a refusal the layer asks once more, quietly
            m_fixture->waitForDownloads(before + 1);
        }
        const int before = m_fixture->downloads();
        source.emitPosition(61.2, -149.9);
        m_fixture->waitForDownloads(before + 1);
        QTRY_COMPARE(status(), QStringLiteral("Updated at 14:02"));
        QCOMPARE(app()->elapsedTimeLabel()->toolTip(), QString());
        QCOMPARE(distanceHeaderTip(), QString());
        QVERIFY(rules->positionNote()->isHidden());
        QVERIFY(rules->positionSettingsButton()->isHidden());
    }

    // No position wanted is no problem to point out in the status line; the rule and the
    // header still say why they are idle.
    void noPositionWanted()
    {
        m_fixture->controller().statusModel()->setTimeZone(QTimeZone::utc());
        m_fixture->launch(); // the fixture's source is off
        QCOMPARE(status(), QStringLiteral("Updated at 14:02"));
        QCOMPARE(distanceHeaderTip(), "Position unknown: " + off);
        app()->showPreferencePanel();
        QCOMPARE(group()->positionNote()->text(),
                 "Inactive while your position is unknown. " + off);
    }
};

QTEST_MAIN(TestPositionStatus)
#include "tst_PositionStatus.moc"
