#pragma once

#include "notify/NotificationTexts.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class QDBusError;

namespace notify {

class NotificationsInterface;

// A client of the desktop's notification service (org.freedesktop.Notifications on the
// session bus). Every call is asynchronous, so a slow or absent service never holds up the
// window; without a service nothing is shown and one line goes to the log. It follows the
// service's name on the bus from the start, and tells NotificationConditions whether there is
// one.
class DesktopNotifications final : public QObject
{
    Q_OBJECT
public:
    static const QString serviceName;
    static const QString objectPath;
    // The application's name, and the name of its desktop entry and icon.
    static const QString applicationName;
    static const QString desktopEntry;

    explicit DesktopNotifications(QObject* parent = nullptr);
    ~DesktopNotifications() override;

    void show(const std::vector<DesktopNotification>& notifications);

signals:
    // The user chose the default action of one of our notifications; eventId is that of its
    // earthquake, or empty for a summary.
    void activated(const QString& eventId);

private:
    void send(const std::vector<DesktopNotification>& notifications, bool bodyMarkup);
    void sent(const QString& eventId, uint id);
    void unavailable(const QDBusError& error);
    void actionInvoked(uint id, const QString& actionKey);
    void notificationClosed(uint id, uint reason);
    void watchService();
    void tellAvailability();

    std::unique_ptr<NotificationsInterface> m_interface;
    // Our notifications that the service still shows, by its id, with their earthquakes.
    QHash<uint, QString> m_shown;
    // The absence of the service has been logged; cleared once it answers again.
    bool m_reportedUnavailable = false;
    // The service's name has an owner on the bus, or the bus can start one that takes it.
    bool m_serviceOwned = false;
    bool m_serviceActivatable = false;
    int m_answersAwaited = 0;
};

} // namespace notify
