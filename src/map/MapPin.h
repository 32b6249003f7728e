#pragma once

#include <QString>

#include <cmath>

// One marker on the map: where, how strong, and the text of its callout.
struct MapPin
{
    double latitude = 0.0;
    double longitude = 0.0;
    float magnitude = 0.0f;
    QString title;
    QString subtitle; // lines separated by \n
    bool tsunami = false;
    // Kilometres from the user's position; NaN while unknown. Read by screen readers.
    double distanceKm = std::nan("");
};
