#pragma once

#include <QString>

// One marker on the map: where, how strong, and the text of its callout.
struct MapPin
{
    double latitude = 0.0;
    double longitude = 0.0;
    float magnitude = 0.0f;
    QString title;
    QString subtitle; // lines separated by \n
    bool tsunami = false;
};
