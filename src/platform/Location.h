#pragma once

namespace platform {

struct Coordinate2D
{
    double latitude = 0.0;
    double longitude = 0.0;
};

// A position of the user or of an earthquake. Distances are measured along the WGS84
// ellipsoid (geodesic), ignore altitude and are the same in both directions.
class Location final
{
public:
    Location() = default;
    Location(double latitude, double longitude) : m_coordinate{latitude, longitude} {}

    Coordinate2D coordinate() const { return m_coordinate; }
    double latitude() const { return m_coordinate.latitude; }
    double longitude() const { return m_coordinate.longitude; }

    // Metres to the other position.
    double distanceFromLocation(const Location& other) const;

private:
    Coordinate2D m_coordinate;
};

} // namespace platform
