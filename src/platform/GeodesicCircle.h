#pragma once

#include "platform/Location.h"

#include <vector>

namespace platform {

// The points at the given distance in metres from the centre along the WGS84 ellipsoid, at
// evenly spaced azimuths clockwise from north: the outline of the area within that distance.
std::vector<Coordinate2D> geodesicCircle(const Coordinate2D& centre, double radiusMetres,
                                         int points = 180);

} // namespace platform
