#include "TestNotificationServer.h"

#include <QDBusConnectionInterface>

namespace testsupport {

namespace {
const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
constexpr uint closedByUser = 2;
constexpr uint closedByCall = 3;
} // namespace

TestNotificationServer::TestNotificationServer(QObject* parent) : QObject(parent) {}

TestNotificationServer::~TestNotificationServer()
{
    stop();
}

bool TestNotificationServer::start(const QString& busAddress)
{
    static int counter = 0;
    m_connectionName = QStringLiteral("tremla-test-notification-server-%1").arg(++counter);
    QDBusConnection bus = QDBusConnection::connectToBus(busAddress, m_connectionName);
    if (!bus.isConnected()) {
        return false;
    }
    return bus.registerObject(
               path, this, QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals) &&
           bus.registerService(service);
}

void TestNotificationServer::stop()
{
    if (m_connectionName.isEmpty()) {
        return;
    }
    QDBusConnection bus(m_connectionName);
    bus.unregisterService(service);
    bus.unregisterObject(path);
    QDBusConnection::disconnectFromBus(m_connectionName);
    m_connectionName.clear();
}

void TestNotificationServer::invokeAction(uint id, const QString& actionKey)
{
    emit ActionInvoked(id, actionKey);
    emit NotificationClosed(id, closedByUser);
}

bool TestNotificationServer::roundTrip()
{
    return QDBusConnection(m_connectionName)
        .interface()
        ->isServiceRegistered(QStringLiteral("org.freedesktop.DBus"))
        .value();
}

QStringList TestNotificationServer::GetCapabilities()
{
    return capabilities;
}

uint TestNotificationServer::Notify(const QString& appName, uint replacesId, const QString& appIcon,
                                    const QString& summary, const QString& body,
                                    const QStringList& actions, const QVariantMap& hints,
                                    int expireTimeout)
{
    const uint id = replacesId != 0 ? replacesId : m_nextId++;
    shown.append({id, appName, replacesId, appIcon, summary, body, actions, hints, expireTimeout});
    return id;
}

void TestNotificationServer::CloseNotification(uint id)
{
    emit NotificationClosed(id, closedByCall);
}

QString TestNotificationServer::GetServerInformation(QString& vendor, QString& version,
                                                     QString& specVersion)
{
    vendor = QStringLiteral("Tremla tests");
    version = QStringLiteral("1");
    specVersion = QStringLiteral("1.2");
    return QStringLiteral("test notification server");
}

} // namespace testsupport
