#pragma once

#include "platform/Location.h"

#include <QList>
#include <QString>

#include <optional>

namespace keys {
// The watched places: a JSON array, "My position" first (see WatchedPlaces).
inline const QString TremlaWatchedPlaces = QStringLiteral("TremlaWatchedPlaces");
// The place the list and the detail window measure distances from: a watched place's id;
// empty or unknown for the user's own position.
inline const QString TremlaDistanceSource = QStringLiteral("TremlaDistanceSource");
} // namespace keys

namespace notifications {
// Posted synchronously, without user info, after the watched places or the distance source
// were stored.
inline const QString TremlaWatchedPlacesChanged = QStringLiteral("TremlaWatchedPlacesChanged");
} // namespace notifications

// A place whose earthquakes the user wants to hear of. The first one is always the user's own
// position, which has no coordinate of its own and, until the user gives it a radius, uses the
// warning distance.
struct WatchedPlace
{
    // Stable across renames; empty for the user's own position.
    QString id;
    QString name;
    bool myPosition = false;
    platform::Coordinate2D coordinate;
    // Kilometres; none: the warning distance (only the user's own position goes without).
    std::optional<double> radiusKilometres;
    bool on = true;

    // The name as shown: "My position" for the user's own.
    QString displayName() const;

    friend bool operator==(const WatchedPlace& a, const WatchedPlace& b)
    {
        return a.id == b.id && a.name == b.name && a.myPosition == b.myPosition &&
               a.coordinate.latitude == b.coordinate.latitude &&
               a.coordinate.longitude == b.coordinate.longitude &&
               a.radiusKilometres == b.radiusKilometres && a.on == b.on;
    }
};
using WatchedPlaceList = QList<WatchedPlace>;

class WatchedPlaces final
{
public:
    // "My position", on, at the warning distance.
    static WatchedPlace myPosition();
    static WatchedPlaceList defaultList();

    // The list as JSON, and back. A text that is not such a list (not JSON, an entry that is
    // not a place, a coordinate off the globe, a radius that is not a positive length, no
    // "My position" first, one id twice) gives nothing.
    static QString toJson(const WatchedPlaceList& places);
    static std::optional<WatchedPlaceList> fromJson(const QString& text);

    // The stored list; the default one when nothing is stored or the value cannot be read.
    static WatchedPlaceList stored();
    // Stores the list and announces it.
    static void store(const WatchedPlaceList& places);
    // A new id for a place.
    static QString newId();

    // The place the distances of the list are measured from; none for the user's own
    // position (also when the chosen place is gone).
    static std::optional<WatchedPlace> distanceSource();
    static void setDistanceSource(const QString& id);

    // Metres from the place to a point; none from the user's own position.
    static std::optional<double> metresFrom(const WatchedPlace& place, double latitude,
                                            double longitude);
    // The radius in kilometres, with the warning distance for the user's own position until
    // it has one.
    static double radiusKilometres(const WatchedPlace& place, qint64 warningKilometres);

    // Every distance and radius these places show is written here, in the distance unit the
    // user chose: "40 km", "25 mi"; the radius fields take their unit from distanceUnitSuffix.
    static QString distanceText(double kilometres);
    static QString distanceUnitSuffix();
};
