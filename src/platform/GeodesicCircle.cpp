/*
 * Walks the same distance from the centre in evenly spaced directions and collects the end points.
 */
#include "platform/GeodesicCircle.h"

#include <GeographicLib/Geodesic.hpp>

#include <algorithm>

namespace platform {

std::vector<Coordinate2D> geodesicCircle(const Coordinate2D& centre, double radiusMetres,
                                         int points)
{
    const GeographicLib::Geodesic& geodesic = GeographicLib::Geodesic::WGS84();
    std::vector<Coordinate2D> outline;
    // A negative count would turn into a huge size_t; it gives an empty outline instead.
    outline.reserve(static_cast<size_t>(std::max(points, 0)));
    for (int i = 0; i < points; ++i) {
        // 180 points lie 2 degrees apart, the last at 358: the first is not repeated to close the
        // outline.
        const double azimuth = 360.0 * i / points;
        Coordinate2D point;
        geodesic.Direct(centre.latitude, centre.longitude, azimuth, radiusMetres, point.latitude,
                        point.longitude);
        outline.push_back(point);
    }
    return outline;
}

} // namespace platform
