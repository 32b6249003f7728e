#pragma once

#include <QString>
#include <QtGlobal>

// The notification choices are settings of our own, kept beside the eight of the settings
// store and announced apart from them.
namespace keys {
// Desktop notifications of new earthquakes are on (the main switch).
inline const QString TremlaNotifyNewEarthquakes = QStringLiteral("TremlaNotifyNewEarthquakes");
// Which thresholds make a new earthquake worth a notification.
inline const QString TremlaNotifyMagnitude = QStringLiteral("TremlaNotifyMagnitude");
inline const QString TremlaNotifyDistance = QStringLiteral("TremlaNotifyDistance");
inline const QString TremlaNotifyTsunami = QStringLiteral("TremlaNotifyTsunami");
} // namespace keys

namespace notifications {
// Posted synchronously after one of the notification settings was written; the user info
// holds the key written and its new boolean.
inline const QString TremlaNotificationSettingsChanged =
    QStringLiteral("TremlaNotificationSettingsChanged");
} // namespace notifications

namespace notify {

// What makes a new earthquake worth a notification: the user's choices, and the warning
// magnitude and distance of the detail window as thresholds.
struct NotificationRules
{
    bool enabled = true;
    bool magnitude = true;
    bool distance = true;
    bool tsunami = true;
    float magnitudeWarning = 5.0f;
    qint64 distanceWarningKilometres = 1000;
};

// Reads and writes of the notification settings. Nothing is cached: every read asks the
// user defaults, and every write is announced after it is stored.
class NotificationSettings final
{
public:
    static bool enabled();
    static void setEnabled(bool on);
    static bool magnitudeRule();
    static void setMagnitudeRule(bool on);
    static bool distanceRule();
    static void setDistanceRule(bool on);
    static bool tsunamiRule();
    static void setTsunamiRule(bool on);

    // The stored choices together with the stored warning thresholds.
    static NotificationRules rules();

private:
    static bool read(const QString& key);
    static void write(const QString& key, bool on);
};

} // namespace notify
