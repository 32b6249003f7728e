#pragma once

#include "feed/TremlaDetails.h"
#include "notify/NotificationSettings.h"
#include "settings/WatchedPlaces.h"

#include <QString>

#include <optional>

namespace notify {

// A watched place whose radius holds an earthquake, and how far the epicentre is from it.
struct WatchedPlaceHit
{
    WatchedPlace place;
    double kilometres = 0.0;
};

// The nearest of the watched places that are on whose radius holds the epicentre (the edge
// included); none when none does. The user's own position counts only while it is known, and
// is compared as the detail window compares for its distance warning.
std::optional<WatchedPlaceHit> nearestWatchedPlace(const TremlaDetails& record,
                                                   const NotificationRules& rules);

// The title of a notification for an earthquake near a watched place other than the user's
// own position: "M5.2 · 40 km from Izmir (Family) · 12 km W of Karaburun, Turkey".
QString watchedPlaceSummary(const TremlaDetails& record, const WatchedPlaceHit& hit);

} // namespace notify
