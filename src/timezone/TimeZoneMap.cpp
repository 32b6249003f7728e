#include "timezone/TimeZoneMap.h"

#include <QResource>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

// The data lives in this static library; nothing would pull it in otherwise. (The resource
// initialiser must be declared outside any namespace.)
static void initTimezoneResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(timezone);
        return true;
    }();
    (void)done;
}

namespace {

// Must match scripts/generate-timezone-data.
constexpr double unitsPerDegree = 1e4;
constexpr double worldNorth = 89.9999;
constexpr double worldEast = 179.9999;
constexpr std::uint32_t tagMask = 0xc0000000u;
constexpr std::uint32_t tagInner = 0x00000000u;
constexpr std::uint32_t tagZone = 0x40000000u;
constexpr std::uint32_t tagLeaf = 0x80000000u;
constexpr int maxLocalZones = 31;

std::uint32_t readU32(const unsigned char* at)
{
    return qFromLittleEndian<std::uint32_t>(at);
}

// Reads the leaf bytes with every step bounded: a damaged file gives a wrong zone, never a read
// outside the data.
class LeafReader
{
public:
    LeafReader(const unsigned char* at, const unsigned char* end) : m_at(at), m_end(end) {}
    bool ok() const { return m_ok; }
    std::uint64_t varint()
    {
        std::uint64_t value = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            if (m_at == m_end) {
                m_ok = false;
                return 0;
            }
            const unsigned char byte = *m_at++;
            value |= std::uint64_t(byte & 0x7f) << shift;
            if ((byte & 0x80) == 0) {
                return value;
            }
        }
        m_ok = false;
        return 0;
    }
    std::int64_t zigzag()
    {
        const std::uint64_t v = varint();
        return (v & 1) ? -static_cast<std::int64_t>(v >> 1) - 1 : static_cast<std::int64_t>(v >> 1);
    }
    unsigned char byte()
    {
        if (m_at == m_end) {
            m_ok = false;
            return 0;
        }
        return *m_at++;
    }

private:
    const unsigned char* m_at;
    const unsigned char* m_end;
    bool m_ok = true;
};

constexpr std::array<const char*, 25> nauticalNames{
    "Etc/GMT+12", "Etc/GMT+11", "Etc/GMT+10", "Etc/GMT+9", "Etc/GMT+8", "Etc/GMT+7", "Etc/GMT+6",
    "Etc/GMT+5",  "Etc/GMT+4",  "Etc/GMT+3",  "Etc/GMT+2", "Etc/GMT+1", "Etc/GMT",   "Etc/GMT-1",
    "Etc/GMT-2",  "Etc/GMT-3",  "Etc/GMT-4",  "Etc/GMT-5", "Etc/GMT-6", "Etc/GMT-7", "Etc/GMT-8",
    "Etc/GMT-9",  "Etc/GMT-10", "Etc/GMT-11", "Etc/GMT-12"};

} // namespace

std::optional<TimeZoneMap> TimeZoneMap::fromData(QByteArrayView data)
{
    const auto* begin = reinterpret_cast<const unsigned char*>(data.data());
    const std::size_t size = static_cast<std::size_t>(data.size());
    if (size < 12 || std::memcmp(begin, "TZQ1", 4) != 0) {
        return std::nullopt;
    }
    TimeZoneMap map;
    const std::uint32_t zoneCount = readU32(begin + 4);
    std::size_t at = 8;
    for (std::uint32_t i = 0; i < zoneCount; ++i) {
        const void* nul = std::memchr(begin + at, 0, size - at);
        if (nul == nullptr) {
            return std::nullopt;
        }
        const std::size_t length = static_cast<const unsigned char*>(nul) - (begin + at);
        map.m_names.emplace_back(reinterpret_cast<const char*>(begin + at), length);
        at += length + 1;
    }
    at = (at + 3) & ~std::size_t(3);
    if (at + 4 > size) {
        return std::nullopt;
    }
    map.m_nodeCount = readU32(begin + at);
    at += 4;
    if (map.m_nodeCount < 4 || (size - at) / 4 < map.m_nodeCount) {
        return std::nullopt;
    }
    map.m_nodes = begin + at;
    at += std::size_t(map.m_nodeCount) * 4;
    map.m_leaves = begin + at;
    map.m_leafBytes = size - at;
    return map;
}

const TimeZoneMap& TimeZoneMap::embedded()
{
    static const TimeZoneMap map = [] {
        initTimezoneResources();
        // Stored uncompressed, so the bytes are read in place from the program's image.
        static const QResource resource(QStringLiteral(":/timezone/zones.tzq"));
        static QByteArray inflated;
        QByteArrayView bytes;
        if (resource.isValid()) {
            if (resource.compressionAlgorithm() == QResource::NoCompression) {
                bytes = QByteArrayView(reinterpret_cast<const char*>(resource.data()),
                                       static_cast<qsizetype>(resource.size()));
            } else {
                inflated = resource.uncompressedData();
                bytes = inflated;
            }
        }
        return fromData(bytes).value_or(TimeZoneMap());
    }();
    return map;
}

std::string_view TimeZoneMap::nauticalZone(double longitude)
{
    const double band = std::floor(longitude / 15.0 + 0.5);
    const int index = static_cast<int>(std::clamp(band, -12.0, 12.0)) + 12;
    return nauticalNames[static_cast<std::size_t>(index)];
}

std::string_view TimeZoneMap::zoneAt(double latitude, double longitude) const
{
    if (!(latitude >= -90.0 && latitude <= 90.0 && longitude >= -180.0 && longitude <= 180.0)) {
        return {};
    }
    const double originalLongitude = longitude;
    // The cells' bounds and the choice of quadrant are exactly those of the data's source.
    const double lat = std::clamp(latitude, -worldNorth, worldNorth);
    const double lon = std::clamp(longitude, -worldEast, worldEast);
    double north = worldNorth, south = -worldNorth, east = worldEast, west = -worldEast;
    std::uint32_t first = 0;
    if (m_nodes == nullptr) {
        return nauticalZone(originalLongitude);
    }
    for (int depth = 0; depth < 64; ++depth) {
        const double midLat = (north + south) / 2;
        const double midLon = (west + east) / 2;
        std::uint32_t quadrant;
        if (lat >= midLat && lon >= midLon) {
            quadrant = 0;
            south = midLat;
            west = midLon;
        } else if (lat >= midLat) {
            quadrant = 1;
            south = midLat;
            east = midLon;
        } else if (lon < midLon) {
            quadrant = 2;
            north = midLat;
            east = midLon;
        } else {
            quadrant = 3;
            north = midLat;
            west = midLon;
        }
        if (first > m_nodeCount - 4) {
            break;
        }
        const std::uint32_t node = readU32(m_nodes + 4 * std::size_t(first + quadrant));
        const std::uint32_t value = node & ~tagMask;
        switch (node & tagMask) {
        case tagInner:
            first = value;
            continue;
        case tagZone:
            if (value < m_names.size()) {
                return m_names[value];
            }
            return nauticalZone(originalLongitude);
        case tagLeaf:
            return leafZone(value, south, west, north, east, lat, lon, originalLongitude);
        default:
            return nauticalZone(originalLongitude);
        }
    }
    return nauticalZone(originalLongitude);
}

std::string_view TimeZoneMap::leafZone(std::uint32_t offset, double south, double west,
                                       double north, double east, double latitude, double longitude,
                                       double originalLongitude) const
{
    if (offset >= m_leafBytes) {
        return nauticalZone(originalLongitude);
    }
    LeafReader in(m_leaves + offset, m_leaves + m_leafBytes);
    const int zoneCount = in.byte();
    if (zoneCount > maxLocalZones) {
        return nauticalZone(originalLongitude);
    }
    std::array<std::uint32_t, maxLocalZones> zones{};
    for (int i = 0; i < zoneCount; ++i) {
        zones[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(in.varint());
    }
    std::uint64_t mask = in.varint();

    // The path from the point to the anchor: along the point's latitude to the anchor's
    // longitude, then along that longitude to the anchor. Each boundary it crosses toggles the
    // zones on either side of it.
    const double px = longitude * unitsPerDegree;
    const double py = latitude * unitsPerDegree;
    const double ax = ((west + east) / 2) * unitsPerDegree;
    const double ay = ((south + north) / 2) * unitsPerDegree;
    const double xlo = std::min(px, ax), xhi = std::max(px, ax);
    const double ylo = std::min(py, ay), yhi = std::max(py, ay);
    const auto originX = static_cast<std::int64_t>(std::floor(west * unitsPerDegree));
    const auto originY = static_cast<std::int64_t>(std::floor(south * unitsPerDegree));

    const std::uint64_t chains = in.varint();
    for (std::uint64_t c = 0; c < chains && in.ok(); ++c) {
        const std::uint64_t chainMask = in.varint();
        const std::uint64_t count = in.varint();
        std::int64_t x = originX + in.zigzag();
        std::int64_t y = originY + in.zigzag();
        for (std::uint64_t i = 1; i < count && in.ok(); ++i) {
            const std::int64_t nx = x + in.zigzag();
            const std::int64_t ny = y + in.zigzag();
            const auto ux = static_cast<double>(x), uy = static_cast<double>(y);
            const auto vx = static_cast<double>(nx), vy = static_cast<double>(ny);
            if ((uy > py) != (vy > py)) {
                const double cx = ux + (py - uy) * (vx - ux) / (vy - uy);
                if (cx > xlo && cx <= xhi) {
                    mask ^= chainMask;
                }
            }
            if ((ux > ax) != (vx > ax)) {
                const double cy = uy + (ax - ux) * (vy - uy) / (vx - ux);
                if (cy > ylo && cy <= yhi) {
                    mask ^= chainMask;
                }
            }
            x = nx;
            y = ny;
        }
    }
    if (!in.ok()) {
        return nauticalZone(originalLongitude);
    }
    for (int i = 0; i < zoneCount; ++i) {
        if (mask & (std::uint64_t(1) << i)) {
            const std::uint32_t zone = zones[static_cast<std::size_t>(i)];
            return zone < m_names.size() ? m_names[zone] : nauticalZone(originalLongitude);
        }
    }
    return nauticalZone(originalLongitude);
}
