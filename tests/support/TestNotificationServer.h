#pragma once

#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace testsupport {

// A notification service (org.freedesktop.Notifications) for tests, on its own connection to
// a bus: it records every notification and plays the user's choice of an action.
class TestNotificationServer final : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Shown
    {
        uint id = 0;
        QString appName;
        uint replacesId = 0;
        QString appIcon;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
        int expireTimeout = 0;
    };

    explicit TestNotificationServer(QObject* parent = nullptr);
    ~TestNotificationServer() override;

    // Connects to the bus at the address and takes the service's name.
    bool start(const QString& busAddress);
    void stop();

    QList<Shown> shown;
    // What GetCapabilities answers.
    QStringList capabilities{QStringLiteral("actions"), QStringLiteral("body")};

    // The user chose an action of a shown notification: the service tells every client, then
    // closes it.
    void invokeAction(uint id, const QString& actionKey);
    // A call to the bus and its answer on this service's connection: what the service sent
    // before has reached the bus by then.
    bool roundTrip();

public slots:
    QStringList GetCapabilities();
    uint Notify(const QString& appName, uint replacesId, const QString& appIcon,
                const QString& summary, const QString& body, const QStringList& actions,
                const QVariantMap& hints, int expireTimeout);
    void CloseNotification(uint id);
    QString GetServerInformation(QString& vendor, QString& version, QString& specVersion);

signals:
    void ActionInvoked(uint id, const QString& actionKey);
    void NotificationClosed(uint id, uint reason);

private:
    QString m_connectionName;
    uint m_nextId = 1;
};

} // namespace testsupport
