#include "notify/NotificationTexts.h"

#include "platform/Formatters.h"

#include <algorithm>
#include <cmath>

namespace notify {

namespace {

// The lowest magnitude every one of them reaches: the warning magnitude when all reach it,
// else the smallest magnitude rounded down to a tenth, so "above" stays true.
QString summaryMagnitude(const std::vector<TremlaDetailsPtr>& announced, float magnitudeWarning)
{
    double smallest = static_cast<double>(magnitudeWarning);
    for (const TremlaDetailsPtr& record : announced) {
        smallest = std::min(smallest, static_cast<double>(record->magnitude()));
    }
    if (smallest < static_cast<double>(magnitudeWarning)) {
        // A magnitude read as a 32-bit float lies a little below its decimal value.
        smallest = std::floor(smallest * 10.0 + 1e-3) / 10.0;
    }
    return platform::printfFixed(smallest, 1);
}

DesktopNotification single(const TremlaDetails& record)
{
    static const platform::DateFormatter utc(QStringLiteral("yyyy-MM-dd HH:mm:ss 'UTC'"),
                                             QStringLiteral("en_US_POSIX"));
    DesktopNotification notification;
    notification.summary = magnitudeAndPlace(record);
    notification.bodyLines << utc.format(*record.time());
    if (!record.isUnknownDistance()) {
        const platform::NumberFormatter distance(QStringLiteral("#,##0.## km"));
        notification.bodyLines << QStringLiteral("%1 from here")
                                      .arg(distance.format(
                                          static_cast<double>(record.distanceFromHere()) / 1000.0));
    }
    if (record.hasTsunamiAlert()) {
        notification.bodyLines << QStringLiteral("Tsunami flag");
    }
    notification.critical = record.hasTsunamiAlert();
    notification.eventId = record.eventID();
    return notification;
}

DesktopNotification summary(const std::vector<TremlaDetailsPtr>& announced, float magnitudeWarning)
{
    DesktopNotification notification;
    notification.summary = QStringLiteral("%1 new earthquakes above M%2")
                               .arg(announced.size())
                               .arg(summaryMagnitude(announced, magnitudeWarning));
    // The strongest first; of equal ones the newest.
    std::vector<TremlaDetailsPtr> strongest = announced;
    std::stable_sort(strongest.begin(), strongest.end(),
                     [](const TremlaDetailsPtr& a, const TremlaDetailsPtr& b) {
                         if (a->magnitude() != b->magnitude()) {
                             return a->magnitude() > b->magnitude();
                         }
                         return *a->time() > *b->time();
                     });
    for (size_t i = 0; i < maximumSingleNotifications; ++i) {
        notification.bodyLines << magnitudeAndPlace(*strongest[i]);
    }
    notification.bodyLines
        << QStringLiteral("and %1 more").arg(strongest.size() - maximumSingleNotifications);
    notification.critical =
        std::any_of(announced.begin(), announced.end(),
                    [](const TremlaDetailsPtr& record) { return record->hasTsunamiAlert(); });
    return notification;
}

} // namespace

QString magnitudeText(float magnitude)
{
    return QStringLiteral("M") + platform::magnitudeText(magnitude);
}

QString magnitudeAndPlace(const TremlaDetails& record)
{
    QString text = magnitudeText(record.magnitude());
    const std::optional<QString>& place = record.placeDescription();
    if (place && !place->trimmed().isEmpty()) {
        text += QStringLiteral(" · ") + place->trimmed();
    }
    return text;
}

std::vector<DesktopNotification>
desktopNotificationsFor(const std::vector<TremlaDetailsPtr>& announced, float magnitudeWarning)
{
    if (announced.size() > maximumSingleNotifications) {
        return {summary(announced, magnitudeWarning)};
    }
    std::vector<DesktopNotification> notifications;
    for (const TremlaDetailsPtr& record : announced) {
        notifications.push_back(single(*record));
    }
    return notifications;
}

} // namespace notify
