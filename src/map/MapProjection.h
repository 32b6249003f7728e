#pragma once

#include <QPointF>

// Web Mercator in normalized units: the world is the unit square, x grows eastwards from
// longitude -180 and y grows southwards from the northern latitude limit. Tiles, the base
// layer and the pins all share these units, so one transform places them all.
namespace MapProjection {

// The latitude at which the square world ends (atan(sinh(pi))).
inline constexpr double maxLatitude = 85.05112877980659;

double xForLongitude(double longitude);
// Latitudes beyond the limits are clamped to them.
double yForLatitude(double latitude);
double longitudeForX(double x);
double latitudeForY(double y);

inline QPointF project(double latitude, double longitude)
{
    return {xForLongitude(longitude), yForLatitude(latitude)};
}

// x wrapped into [0, 1).
double wrapX(double x);

} // namespace MapProjection
