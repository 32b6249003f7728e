#pragma once

#include "map/MapView.h"
#include "settings/WatchedPlaces.h"

#include <vector>

// The watched places that are on, as the map draws them; the user's own position at the
// warning distance unless it has a radius of its own.
std::vector<MapWatchedPlace> mapWatchedPlaces(const WatchedPlaceList& places,
                                              qint64 warningKilometres);

// Shows the stored watched places on the map now and whenever they or the warning distance
// change, for as long as the map lives.
void followWatchedPlaces(MapView* map);
