/*
 * Converts the watched places that are switched on into the map's own form, and hands them to the
 * map again after each change notification.
 */
#include "map/WatchedPlacesOnMap.h"

#include "platform/NotificationCenter.h"
#include "settings/PreferencesStore.h"
#include "settings/SettingsKeys.h"

std::vector<MapWatchedPlace> mapWatchedPlaces(const WatchedPlaceList& places,
                                              qint64 warningKilometres)
{
    std::vector<MapWatchedPlace> shown;
    for (const WatchedPlace& place : places) {
        if (!place.on) {
            continue;
        }
        MapWatchedPlace mapPlace;
        // The user's own position gets no centre here, only a radius and a name.
        if (!place.myPosition) {
            mapPlace.centre = place.coordinate;
        }
        // Kilometres to metres: 250 becomes 250000.
        mapPlace.radiusMetres = WatchedPlaces::radiusKilometres(place, warningKilometres) * 1000.0;
        mapPlace.name = place.displayName();
        shown.push_back(mapPlace);
    }
    return shown;
}

void followWatchedPlaces(MapView* map)
{
    // The default argument lets one lambda serve both as observer and for the first, direct call.
    // It reads the settings afresh each time, so the notification's content is not needed.
    const auto show = [map](const platform::Notification& = {}) {
        map->setWatchedPlaces(mapWatchedPlaces(WatchedPlaces::stored(),
                                               PreferencesStore::preferenceDistanceWarning()));
    };
    platform::NotificationCenter& center = platform::NotificationCenter::defaultCenter();
    center.addObserver(map, notifications::TremlaWatchedPlacesChanged, show);
    center.addObserver(map, notifications::ZKVPreferenceChangedNotification, show);
    show();
}
