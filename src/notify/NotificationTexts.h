#pragma once

#include "feed/TremlaDetails.h"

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

    friend bool operator==(const DesktopNotification&, const DesktopNotification&) = default;
};

// More earthquakes than this at once make one summary notification instead of one each.
constexpr size_t maximumSingleNotifications = 3;

// The notifications for the earthquakes of one download to announce (oldest first): one for
// each, or one summary when there are more than maximumSingleNotifications.
std::vector<DesktopNotification>
desktopNotificationsFor(const std::vector<TremlaDetailsPtr>& announced, float magnitudeWarning);

// "M6.1": a magnitude as the notifications write it (printf's "%.1f").
QString magnitudeText(float magnitude);

// "M6.1 · 84 km SSE of Sand Point, Alaska", or "M6.1" for an earthquake without a place.
QString magnitudeAndPlace(const TremlaDetails& record);

} // namespace notify
