#include "platform/Location.h"

#include <GeographicLib/Geodesic.hpp>

namespace platform {

double Location::distanceFromLocation(const Location& other) const
{
    static const GeographicLib::Geodesic& geodesic = GeographicLib::Geodesic::WGS84();
    double metres = 0.0;
    geodesic.Inverse(m_coordinate.latitude, m_coordinate.longitude, other.m_coordinate.latitude,
                     other.m_coordinate.longitude, metres);
    return metres;
}

} // namespace platform
