#include "notify/NotificationsSwitch.h"

#include "notify/NotificationConditions.h"
#include "notify/NotificationSettings.h"
#include "platform/NotificationCenter.h"

#include <QAction>
#include <QIcon>

// The bell lives in this static library; nothing would pull it in otherwise. (The resource
// initialiser must be declared outside any namespace.)
static void initNotifyResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(notify);
        return true;
    }();
    (void)done;
}

namespace notify {

namespace {
void showState(QAction* action)
{
    const bool on = NotificationSettings::enabled();
    action->setChecked(on);
    // Without a service the switch would switch nothing; the setting waits for one.
    const bool service = NotificationConditions::shared().serviceAvailable();
    action->setEnabled(service);
    if (!service) {
        action->setToolTip(NotificationConditions::noServiceText());
        return;
    }
    action->setToolTip(on ? QObject::tr("Turn off notifications of new earthquakes")
                          : QObject::tr("Turn on notifications of new earthquakes"));
}

// The desktop theme's notification icon where it has one, else our own bell.
QIcon bellIcon()
{
    for (const char* name : {"preferences-desktop-notification-bell", "notification-active"}) {
        const QIcon themed = QIcon::fromTheme(QLatin1String(name));
        if (!themed.isNull()) {
            return themed;
        }
    }
    initNotifyResources();
    QIcon own;
    for (int size : {16, 24, 32, 48, 64}) {
        own.addFile(QStringLiteral(":/notify/bell-%1.png").arg(size), QSize(size, size));
    }
    return own;
}
} // namespace

void attachNotificationsSwitch(QAction* action)
{
    action->setCheckable(true);
    action->setIcon(bellIcon());
    showState(action);
    QObject::connect(action, &QAction::triggered, action, &NotificationSettings::setEnabled);
    platform::NotificationCenter::defaultCenter().addObserver(
        action, notifications::TremlaNotificationSettingsChanged,
        [action](const platform::Notification&) { showState(action); });
    QObject::connect(&NotificationConditions::shared(), &NotificationConditions::changed, action,
                     [action] { showState(action); });
}

} // namespace notify
