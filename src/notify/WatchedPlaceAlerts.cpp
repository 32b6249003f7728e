/*
 * Chooses the watched place a notification should name for one earthquake, and words the title for
 * it. The first function walks the rules' places and keeps the closest one whose radius holds the
 * epicentre. The hit it returns carries the place and the distance in kilometres, so the second
 * builds its text without measuring again.
 */
#include "notify/WatchedPlaceAlerts.h"

#include "notify/NotificationTexts.h"

#include <QCoreApplication>

namespace notify {

std::optional<WatchedPlaceHit> nearestWatchedPlace(const TremlaDetails& record,
                                                   const NotificationRules& rules)
{
    std::optional<WatchedPlaceHit> nearest;
    for (const WatchedPlace& place : rules.places) {
        if (!place.on) {
            continue;
        }
        const double radius =
            WatchedPlaces::radiusKilometres(place, rules.distanceWarningKilometres);
        double kilometres = 0.0;
        if (place.myPosition) {
            if (record.isUnknownDistance()) {
                continue;
            }
            // In 32 bits, as the detail window's warning compares.
            const float here = record.distanceFromHere() / 1000.0f;
            // The negated comparison also skips the place when the distance is not a number, and
            // an epicentre exactly on the radius still counts.
            if (!(static_cast<float>(radius) >= here)) {
                continue;
            }
            kilometres = static_cast<double>(here);
        } else {
            kilometres =
                *WatchedPlaces::metresFrom(place, record.latitude(), record.longitude()) / 1000.0;
            if (!(kilometres <= radius)) {
                continue;
            }
        }
        // Strictly nearer wins, so of two places both 40 km away the one earlier in the list is
        // named.
        if (!nearest || kilometres < nearest->kilometres) {
            nearest = WatchedPlaceHit{place, kilometres};
        }
    }
    return nearest;
}

QString watchedPlaceSummary(const TremlaDetails& record, const WatchedPlaceHit& hit)
{
    QString text = magnitudeText(record.magnitude()) + QStringLiteral(" · ") +
                   QCoreApplication::translate("WatchedPlaceAlerts", "%1 from %2")
                       .arg(WatchedPlaces::distanceText(hit.kilometres), hit.place.displayName());
    const std::optional<QString>& place = record.placeDescription();
    // A missing or blank description adds no separator, so the title never ends in a lone dot.
    if (place && !place->trimmed().isEmpty()) {
        text += QStringLiteral(" · ") + place->trimmed();
    }
    return text;
}

} // namespace notify
