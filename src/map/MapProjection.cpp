/*
 * Converts between degrees and the unit square of Web Mercator in both directions and folds x back
 * into one world, all in functions without shared state.
 */
#include "map/MapProjection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace MapProjection {

double xForLongitude(double longitude)
{
    return (longitude + 180.0) / 360.0;
}

double yForLatitude(double latitude)
{
    const double lat = std::clamp(latitude, -maxLatitude, maxLatitude) * std::numbers::pi / 180.0;
    const double y =
        0.5 - std::log(std::tan(std::numbers::pi / 4.0 + lat / 2.0)) / (2.0 * std::numbers::pi);
    return std::clamp(y, 0.0, 1.0); // rounding at the limits must not leave the world
}

double longitudeForX(double x)
{
    return x * 360.0 - 180.0;
}

double latitudeForY(double y)
{
    const double n = std::numbers::pi * (1.0 - 2.0 * y);
    return std::atan(std::sinh(n)) * 180.0 / std::numbers::pi;
}

double wrapX(double x)
{
    // For a tiny negative x such as -1e-20 this difference rounds to exactly 1.0, outside [0, 1),
    // hence the check below.
    const double w = x - std::floor(x);
    return w >= 1.0 ? 0.0 : w;
}

} // namespace MapProjection
