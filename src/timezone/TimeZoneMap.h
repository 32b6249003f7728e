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
class TimeZoneMap final
{
public:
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

    // The nautical zone of a longitude, as the data's source names it: 15-degree bands centred
    // on multiples of 15 degrees, the band's eastern edge belonging to it.
    static std::string_view nauticalZone(double longitude);

private:
    TimeZoneMap() = default;
    std::string_view leafZone(std::uint32_t offset, double south, double west, double north,
                              double east, double latitude, double longitude,
                              double originalLongitude) const;

    std::vector<std::string_view> m_names;
    const unsigned char* m_nodes = nullptr;
    std::uint32_t m_nodeCount = 0;
    const unsigned char* m_leaves = nullptr;
    std::size_t m_leafBytes = 0;
};
