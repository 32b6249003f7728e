#include "notify/DesktopNotifications.h"

#include "notify/NotificationConditions.h"
#include "platform/NotificationCenter.h"

#include <QCoreApplication>
#include <QDBusAbstractInterface>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QLoggingCategory>
#include <QStringList>
#include <QVariantMap>

namespace notify {

Q_LOGGING_CATEGORY(lcNotify, "tremla.notify")

// The service's object. The Qt signals of this proxy receive the service's D-Bus signals of
// the same names.
class NotificationsInterface final : public QDBusAbstractInterface
{
    Q_OBJECT
public:
    explicit NotificationsInterface(const QDBusConnection& bus)
        : QDBusAbstractInterface(DesktopNotifications::serviceName,
                                 DesktopNotifications::objectPath, "org.freedesktop.Notifications",
                                 bus, nullptr)
    {
    }

signals:
    void ActionInvoked(uint id, const QString& actionKey);
    void NotificationClosed(uint id, uint reason);
};

const QString DesktopNotifications::serviceName = QStringLiteral("org.freedesktop.Notifications");
const QString DesktopNotifications::objectPath = QStringLiteral("/org/freedesktop/Notifications");
const QString DesktopNotifications::applicationName = QStringLiteral("Tremla");
const QString DesktopNotifications::desktopEntry = QStringLiteral(TREMLA_APP_ID);

namespace {
constexpr uchar urgencyNormal = 1;
constexpr uchar urgencyCritical = 2;
// The service's own default time on screen.
constexpr qint32 serverExpiry = -1;
// The user's choice reaches the window through the event loop, and not while a modal alert
// is open (the bus delivers its signals in an alert's event loop too).
const QString chosen = QStringLiteral("TremlaDesktopNotificationChosen");
const QString chosenEventId = QStringLiteral("eventId");

QString bodyText(const QStringList& lines, bool markup)
{
    if (!markup) {
        return lines.join(QLatin1Char('\n'));
    }
    QStringList escaped;
    for (const QString& line : lines) {
        escaped << line.toHtmlEscaped();
    }
    return escaped.join(QLatin1Char('\n'));
}
} // namespace

DesktopNotifications::DesktopNotifications(QObject* parent) : QObject(parent)
{
    platform::NotificationCenter::defaultCenter().addObserver(
        this, chosen, [this](const platform::Notification& notification) {
            if (notification.object == this) {
                emit activated(notification.userInfo.value(chosenEventId).toString());
            }
        });
    watchService();
}

void DesktopNotifications::watchService()
{
    // Known to be there until the bus says otherwise, so that the switch does not flicker.
    NotificationConditions::shared().setServiceAvailable(true);
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        tellAvailability();
        return;
    }
    // A service that starts (or ends) later is noticed without a restart.
    auto* watcher =
        new QDBusServiceWatcher(serviceName, bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& newOwner) {
                m_serviceOwned = !newOwner.isEmpty();
                tellAvailability();
            });
    const auto ask = [this, &bus](const QString& method, const QVariantList& arguments,
                                  auto answered) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), method);
        call.setArguments(arguments);
        auto* pending = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
        connect(pending, &QDBusPendingCallWatcher::finished, this,
                [answered](QDBusPendingCallWatcher* finished) {
                    finished->deleteLater();
                    answered(*finished);
                });
    };
    // Told once both have answered: the first answer alone may be the wrong one.
    m_answersAwaited = 2;
    ask(QStringLiteral("NameHasOwner"), {serviceName}, [this](const QDBusPendingCall& call) {
        const QDBusPendingReply<bool> reply = call;
        m_serviceOwned = m_serviceOwned || (!reply.isError() && reply.value());
        if (--m_answersAwaited == 0) {
            tellAvailability();
        }
    });
    ask(QStringLiteral("ListActivatableNames"), {}, [this](const QDBusPendingCall& call) {
        const QDBusPendingReply<QStringList> reply = call;
        m_serviceActivatable = !reply.isError() && reply.value().contains(serviceName);
        if (--m_answersAwaited == 0) {
            tellAvailability();
        }
    });
}

void DesktopNotifications::tellAvailability()
{
    NotificationConditions::shared().setServiceAvailable(m_serviceOwned || m_serviceActivatable);
}

DesktopNotifications::~DesktopNotifications()
{
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

void DesktopNotifications::show(const std::vector<DesktopNotification>& notifications)
{
    if (notifications.empty()) {
        return;
    }
    // The bus is first needed here, not at start: a run that announces nothing never uses it.
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        unavailable(bus.lastError());
        return;
    }
    if (!m_interface) {
        m_interface = std::make_unique<NotificationsInterface>(bus);
        connect(m_interface.get(), &NotificationsInterface::ActionInvoked, this,
                &DesktopNotifications::actionInvoked);
        connect(m_interface.get(), &NotificationsInterface::NotificationClosed, this,
                &DesktopNotifications::notificationClosed);
    }
    // Whether the body is read as markup decides how place names are written into it. Asking
    // also starts a service that the bus activates on demand.
    auto* watcher = new QDBusPendingCallWatcher(
        m_interface->asyncCall(QStringLiteral("GetCapabilities")), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, notifications](QDBusPendingCallWatcher* call) {
                call->deleteLater();
                const QDBusPendingReply<QStringList> reply = *call;
                if (reply.isError()) {
                    unavailable(reply.error());
                    return;
                }
                send(notifications, reply.value().contains(QStringLiteral("body-markup")));
            });
}

void DesktopNotifications::send(const std::vector<DesktopNotification>& notifications,
                                bool bodyMarkup)
{
    for (const DesktopNotification& notification : notifications) {
        QVariantMap hints{
            {QStringLiteral("desktop-entry"), desktopEntry},
            {QStringLiteral("urgency"),
             QVariant::fromValue(notification.critical ? urgencyCritical : urgencyNormal)},
        };
        if (!notification.soundName.isEmpty()) {
            hints.insert(QStringLiteral("sound-name"), notification.soundName);
        }
        const QStringList actions{QStringLiteral("default"),
                                  QCoreApplication::translate("DesktopNotifications", "Show")};
        auto* watcher = new QDBusPendingCallWatcher(
            m_interface->asyncCall(QStringLiteral("Notify"), applicationName, uint(0), desktopEntry,
                                   notification.summary,
                                   bodyText(notification.bodyLines, bodyMarkup), actions, hints,
                                   serverExpiry),
            this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this,
                [this, eventId = notification.eventId](QDBusPendingCallWatcher* call) {
                    call->deleteLater();
                    const QDBusPendingReply<uint> reply = *call;
                    if (reply.isError()) {
                        unavailable(reply.error());
                    } else {
                        sent(eventId, reply.value());
                    }
                });
    }
}

void DesktopNotifications::sent(const QString& eventId, uint id)
{
    m_reportedUnavailable = false;
    m_shown.insert(id, eventId);
    // Whatever the bus said before, a service has answered.
    m_serviceOwned = true;
    tellAvailability();
}

void DesktopNotifications::unavailable(const QDBusError& error)
{
    if (m_reportedUnavailable) {
        return;
    }
    m_reportedUnavailable = true;
    qCInfo(lcNotify).noquote() << "No desktop notification service on the session bus (" +
                                      error.message() + "); new earthquakes are not announced";
}

void DesktopNotifications::actionInvoked(uint id, const QString&)
{
    // The service tells every client of every notification; only ours count. The default
    // action is the only one we offer.
    const auto it = m_shown.constFind(id);
    if (it == m_shown.constEnd()) {
        return;
    }
    platform::NotificationCenter::defaultCenter().postQueued(chosen, this,
                                                             {{chosenEventId, it.value()}});
}

void DesktopNotifications::notificationClosed(uint id, uint)
{
    m_shown.remove(id);
}

} // namespace notify

#include "DesktopNotifications.moc"
