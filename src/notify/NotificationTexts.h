#pragma once

#include "feed/TremlaDetails.h"
#include "notify/NewEarthquakeTracker.h"
#include "notify/NotificationSettings.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace notify {

// One desktop notification, before it goes to the notification service.
struct DesktopNotification
{
    QString summary;
    // Plain text, one line each; the service client escapes them where the service reads
    // markup.
    QStringList bodyLines;
    bool critical = false;
    // The earthquake whose detail window the default action opens; empty for a summary of
    // several.
    QString eventId;
    // A sound of the freedesktop theme to play with it; none when empty.
    QString soundName;

    friend bool operator==(const DesktopNotification&, const DesktopNotification&) = default;
};

// More earthquakes than this at once make one summary notification instead of one each.
constexpr size_t maximumSingleNotifications = 3;

// The notifications for the earthquakes of one download to announce (oldest first): one for
// each, or, when there are more than maximumSingleNotifications, one for each that stands alone
// and one summary of the rest (a single one when only one is left).
std::vector<DesktopNotification>
desktopNotificationsFor(const std::vector<TremlaDetailsPtr>& announced,
                        const NotificationRules& rules);

// An earthquake no summary may hide: one with a tsunami flag, or one within the radius of a
// watched place that is on (the warning distance of the known position, unless the user chose).
bool standsAlone(const TremlaDetails& record, const NotificationRules& rules);

// What a revision changed: "Revised: M6.2, was M4.8 · 84 km SSE of Sand Point", with the
// body of a single notification.
DesktopNotification revisionNotification(const RevisedEarthquake& revised,
                                         const NotificationRules& rules);

// "M6.1": a magnitude as the notifications write it (printf's "%.1f").
QString magnitudeText(float magnitude);

// "M6.1 · 84 km SSE of Sand Point, Alaska", or "M6.1" for an earthquake without a place.
QString magnitudeAndPlace(const TremlaDetails& record);

} // namespace notify
