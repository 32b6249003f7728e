#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The time zone that contains a point of the Earth, from the boundary data that
// scripts/generate-timezone-data makes (time zone boundaries © timezone-boundary-builder
// contributors, ODbL). The data is a quadtree whose leaves are either one zone, the open sea, or
// a few boundary segments with an anchor point of known zones; most points need no segment.
// For the sea it adds the land zones' edges toward it, sampled every few kilometres, and for
// each one-degree cell the few of those points that can be the nearest to a point of the cell.
class TimeZoneMap final
{
public:
    // At sea up to this far from a land zone (its edge, which takes in its territorial
    // waters), the local time is that zone's: the people who felt the quake live there.
    static constexpr double nearLandMetres = 300000.0;

    enum class Kind
    {
        Land,
        NearLand,
        Nautical
    };
    struct Zone
    {
        // Empty for coordinates off the Earth.
        std::string_view name;
        Kind kind = Kind::Nautical;
    };
    struct NearestLand
    {
        std::string_view zone;
        // The nearest point of that zone's edge, and the distance to it on the WGS84 ellipsoid.
        double latitude = 0.0;
        double longitude = 0.0;
        double metres = 0.0;
    };

    // The map over data in that format, or nothing when the data is not in it. The bytes must
    // outlive the map.
    static std::optional<TimeZoneMap> fromData(QByteArrayView data);

    // The map built into the program, read on first use (so start-up does not pay for it).
    // Without usable data it knows only the nautical zones.
    static const TimeZoneMap& embedded();

    // The IANA name of the zone at the point: a land zone with its territorial waters, or at
    // sea the nautical zone of the longitude ("Etc/GMT+8"). Empty for coordinates outside
    // -90..90 and -180..180, or not finite.
    std::string_view zoneAt(double latitude, double longitude) const;
    // The same with what kind of zone it is: the land zone that contains the point, at sea
    // the nearest land zone up to nearLandMetres away, farther out the nautical zone.
    Zone zoneKindAt(double latitude, double longitude) const;
    // At sea within nearLandMetres of a land zone: that zone and how far its edge is; nothing
    // on land, farther out at sea, or off the Earth.
    std::optional<NearestLand> nearestLand(double latitude, double longitude) const;

    // The nautical zone of a longitude, as the data's source names it: 15-degree bands centred
    // on multiples of 15 degrees, the band's eastern edge belonging to it.
    static std::string_view nauticalZone(double longitude);
    // Whether the name is one of those nautical zones.
    static bool isNauticalZone(std::string_view name);

private:
    struct SeaAnswer
    {
        std::uint32_t coastPoint = 0;
        // The nearest point of the coast, a unit vector; the kilometres to it on the sphere.
        double x = 0.0, y = 0.0, z = 0.0;
        bool nearLand = false;
    };

    TimeZoneMap() = default;
    // Whether the point is in a land zone, and which; an empty name at sea.
    std::string_view landZone(double latitude, double longitude) const;
    std::string_view leafZone(std::uint32_t offset, double south, double west, double north,
                              double east, double latitude, double longitude) const;
    SeaAnswer atSea(double latitude, double longitude) const;
    std::string_view coastZone(std::uint32_t point) const;

    std::vector<std::string_view> m_names;
    const unsigned char* m_nodes = nullptr;
    std::uint32_t m_nodeCount = 0;
    const unsigned char* m_leaves = nullptr;
    std::size_t m_leafBytes = 0;
    // The coast points: unit vectors (three floats each) and their zones (u16, the top bit set
    // where the edge runs on from the point before).
    const unsigned char* m_coastVectors = nullptr;
    const unsigned char* m_coastZones = nullptr;
    std::uint32_t m_coastCount = 0;
    // The one-degree cells' offsets into the lists, row by row from the south-west.
    const unsigned char* m_seaCells = nullptr;
    const unsigned char* m_seaLists = nullptr;
    std::size_t m_seaListBytes = 0;
};
