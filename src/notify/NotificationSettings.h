#pragma once

#include "feed/TremlaDetails.h"
#include "settings/WatchedPlaces.h"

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
// The lowest PAGER alert level that makes an earthquake worth a notification: "none" (no
// such rule), "green", "yellow", "orange" or "red".
inline const QString TremlaNotifyAlertLevel = QStringLiteral("TremlaNotifyAlertLevel");
} // namespace keys

namespace notifications {
// Posted synchronously after one of the notification settings was written; the user info
// holds the key written and its new value (a boolean, or the alert level's name).
inline const QString TremlaNotificationSettingsChanged =
    QStringLiteral("TremlaNotificationSettingsChanged");
} // namespace notifications

namespace notify {

// The PAGER alert levels in rising order; 0 is none (no level, or one the feed does not
// define).
int alertRank(const QString& level);
// "none", "green", "yellow", "orange", "red".
QString alertLevelName(int rank);
constexpr int highestAlertRank = 4;
// The rank the feed gives an earthquake (its "alert").
int alertRankOf(const TremlaDetails& record);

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
    // An alert level of at least this rank (0: none counts); yellow unless the user chose.
    int alertLevel = 2;
    // The places the distance rule measures from ("My position" alone unless the user added).
    WatchedPlaceList places = WatchedPlaces::defaultList();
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
    // The alert level's rank (see alertRank); a stored name that is none of the levels reads
    // as the default, yellow.
    static int alertLevelRule();
    static void setAlertLevelRule(int rank);

    // The stored choices together with the stored warning thresholds.
    static NotificationRules rules();

private:
    static bool read(const QString& key);
    static void write(const QString& key, bool on);
};

} // namespace notify
