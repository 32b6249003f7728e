#pragma once

#include "notify/NotificationTexts.h"

#include <QString>

namespace keys {
// Notifications carry a sound (off unless the user turns it on).
inline const QString TremlaNotificationSound = QStringLiteral("TremlaNotificationSound");
} // namespace keys

namespace notify {

// The sound of a notification, named from the freedesktop sound theme; the notification
// service plays it.
class NotificationSound final
{
public:
    static bool enabled();
    // Stores and announces the choice (TremlaNotificationSettingsChanged).
    static void setEnabled(bool on);

    // "dialog-warning" for a tsunami flag, "message-new-instant" for the rest.
    static QString soundNameFor(const DesktopNotification& notification);
    // Gives each notification its sound while the setting is on.
    static void apply(std::vector<DesktopNotification>& notifications);
};

} // namespace notify
