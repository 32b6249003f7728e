#include "notify/NotificationSound.h"

#include "notify/NotificationSettings.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"

namespace notify {

bool NotificationSound::enabled()
{
    return platform::UserDefaults::standard().valueForKey(keys::TremlaNotificationSound).toBool();
}

void NotificationSound::setEnabled(bool on)
{
    platform::UserDefaults::standard().setBool(on, keys::TremlaNotificationSound);
    platform::NotificationCenter::defaultCenter().post(
        notifications::TremlaNotificationSettingsChanged, nullptr,
        {{keys::TremlaNotificationSound, on}});
}

QString NotificationSound::soundNameFor(const DesktopNotification& notification)
{
    // Only a tsunami flag makes a notification critical.
    return notification.critical ? QStringLiteral("dialog-warning")
                                 : QStringLiteral("message-new-instant");
}

void NotificationSound::apply(std::vector<DesktopNotification>& notifications)
{
    if (!enabled()) {
        return;
    }
    for (DesktopNotification& notification : notifications) {
        notification.soundName = soundNameFor(notification);
    }
}

} // namespace notify
