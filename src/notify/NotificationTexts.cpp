#include "notify/NotificationTexts.h"

#include "notify/WatchedPlaceAlerts.h"

#include "platform/Formatters.h"
#include "settings/DisplaySettings.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <iterator>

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

// The level as the window shows it, in the user's language.
QString shownAlertLevel(int rank)
{
    return QCoreApplication::translate("AlertLevel", alertLevelName(rank).toUtf8().constData());
}

DesktopNotification single(const TremlaDetails& record, const NotificationRules& rules)
{
    const int alertLevel = rules.alertLevel;
    static const platform::DateFormatter utc(QStringLiteral("yyyy-MM-dd HH:mm:ss 'UTC'"),
                                             QStringLiteral("en_US_POSIX"));
    DesktopNotification notification;
    notification.summary = magnitudeAndPlace(record);
    // Near a place of the user's other than here: the title names it.
    if (const std::optional<WatchedPlaceHit> hit = nearestWatchedPlace(record, rules);
        hit && !hit->place.myPosition) {
        notification.summary = watchedPlaceSummary(record, *hit);
    }
    notification.bodyLines << utc.format(*record.time());
    if (!record.isUnknownDistance()) {
        notification.bodyLines << QCoreApplication::translate("NotificationTexts", "%1 from here")
                                      .arg(display::distanceText(
                                          static_cast<double>(record.distanceFromHere()) / 1000.0));
    }
    // The alert level where it is one of the reasons to tell.
    if (const int rank = alertRankOf(record); alertLevel > 0 && rank >= alertLevel) {
        notification.bodyLines << QCoreApplication::translate("NotificationTexts", "Alert level %1")
                                      .arg(shownAlertLevel(rank));
    }
    if (record.hasTsunamiAlert()) {
        notification.bodyLines << QCoreApplication::translate("NotificationTexts", "Tsunami flag");
    }
    notification.critical = record.hasTsunamiAlert();
    notification.eventId = record.eventID();
    return notification;
}

// One notification for several; following others (those that stand alone) it says it covers
// the rest: "4 more new earthquakes above M5.0, the strongest M5.6 · Chile".
DesktopNotification summary(const std::vector<TremlaDetailsPtr>& announced, float magnitudeWarning,
                            bool following)
{
    // The strongest first; of equal ones the newest.
    std::vector<TremlaDetailsPtr> strongest = announced;
    std::stable_sort(strongest.begin(), strongest.end(),
                     [](const TremlaDetailsPtr& a, const TremlaDetailsPtr& b) {
                         if (a->magnitude() != b->magnitude()) {
                             return a->magnitude() > b->magnitude();
                         }
                         return *a->time() > *b->time();
                     });
    DesktopNotification notification;
    if (following) {
        notification.summary =
            QCoreApplication::translate("NotificationTexts",
                                        "%n more new earthquakes above M%1, the strongest %2",
                                        nullptr, int(announced.size()))
                .arg(summaryMagnitude(announced, magnitudeWarning),
                     magnitudeAndPlace(*strongest.front()));
    } else {
        notification.summary =
            QCoreApplication::translate("NotificationTexts", "%n new earthquakes above M%1",
                                        nullptr, int(announced.size()))
                .arg(summaryMagnitude(announced, magnitudeWarning));
    }
    const size_t lines = std::min(strongest.size(), maximumSingleNotifications);
    for (size_t i = 0; i < lines; ++i) {
        notification.bodyLines << magnitudeAndPlace(*strongest[i]);
    }
    if (strongest.size() > lines) {
        notification.bodyLines << QCoreApplication::translate(
            "NotificationTexts", "and %n more", nullptr, int(strongest.size() - lines));
    }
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

DesktopNotification revisionNotification(const RevisedEarthquake& revised,
                                         const NotificationRules& rules)
{
    const TremlaDetails& record = *revised.record;
    DesktopNotification notification = single(record, rules);
    QStringList changes;
    if (revised.magnitudeCrossed) {
        changes << QCoreApplication::translate("NotificationTexts", "%1, was %2")
                       .arg(magnitudeText(record.magnitude()),
                            magnitudeText(revised.previousMagnitude));
    }
    if (revised.alertRaised) {
        QString change = QCoreApplication::translate("NotificationTexts", "alert level %1")
                             .arg(shownAlertLevel(alertRankOf(record)));
        if (revised.previousAlertRank > 0) {
            change += QCoreApplication::translate("NotificationTexts", ", was %1")
                          .arg(shownAlertLevel(revised.previousAlertRank));
        }
        changes << change;
    }
    if (revised.tsunamiSet) {
        changes << QCoreApplication::translate("NotificationTexts", "tsunami flag set");
    }
    notification.summary = QCoreApplication::translate("NotificationTexts", "Revised: %1")
                               .arg(changes.join(QStringLiteral(", ")));
    const std::optional<QString>& place = record.placeDescription();
    if (place && !place->trimmed().isEmpty()) {
        notification.summary += QStringLiteral(" · ") + place->trimmed();
    }
    return notification;
}

bool standsAlone(const TremlaDetails& record, const NotificationRules& rules)
{
    // Within the radius of a watched place, the user's own position among them.
    return record.hasTsunamiAlert() || nearestWatchedPlace(record, rules).has_value();
}

std::vector<DesktopNotification>
desktopNotificationsFor(const std::vector<TremlaDetailsPtr>& announced,
                        const NotificationRules& rules)
{
    std::vector<DesktopNotification> notifications;
    // Too many for one each; but a tsunami flag or a quake nearby must not be one line among
    // many, and a summary of one would be no summary.
    std::vector<TremlaDetailsPtr> rest;
    if (announced.size() > maximumSingleNotifications) {
        std::copy_if(
            announced.begin(), announced.end(), std::back_inserter(rest),
            [&rules](const TremlaDetailsPtr& record) { return !standsAlone(*record, rules); });
    }
    if (rest.size() <= 1) {
        for (const TremlaDetailsPtr& record : announced) {
            notifications.push_back(single(*record, rules));
        }
        return notifications;
    }
    for (const TremlaDetailsPtr& record : announced) {
        if (standsAlone(*record, rules)) {
            notifications.push_back(single(*record, rules));
        }
    }
    notifications.push_back(summary(rest, rules.magnitudeWarning, !notifications.empty()));
    return notifications;
}

} // namespace notify
