#include "timezone/TimeZoneMap.h"

#include "platform/Location.h"

#include <QResource>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <bit>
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
constexpr int seaRows = 180; // one-degree cells
constexpr int seaColumns = 360;
constexpr std::uint32_t noSeaList = 0xffffffffu;
constexpr std::uint16_t joinedToPrevious = 0x8000u;
// The sphere the generator chose the nearest points on; the distances that decide are
// measured on the ellipsoid wherever the sphere's could be on the other side of the limit.
constexpr double earthKilometres = 6371.0088;
constexpr double sphereMarginKilometres = 3.0;
constexpr double degree = M_PI / 180.0;

struct Vector
{
    double x, y, z;
};

double dot(const Vector& a, const Vector& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Kilometres between two unit vectors along the sphere, well-conditioned at short range.
double arcKilometres(const Vector& a, const Vector& b)
{
    const double cx = a.y * b.z - a.z * b.y, cy = a.z * b.x - a.x * b.z, cz = a.x * b.y - a.y * b.x;
    return earthKilometres * std::atan2(std::sqrt(cx * cx + cy * cy + cz * cz), dot(a, b));
}

float readFloat(const unsigned char* at)
{
    return std::bit_cast<float>(qFromLittleEndian<std::uint32_t>(at));
}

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
        // No step along a boundary is longer than the Earth is wide: a larger one is damage,
        // and the sums of such steps could leave the range of the coordinates' type.
        if ((v >> 1) > (std::uint64_t(1) << 31)) {
            m_ok = false;
            return 0;
        }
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
    if (size < 12 || std::memcmp(begin, "TZQ2", 4) != 0) {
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
    // Each section's size is checked against what is left before it is taken.
    const auto take = [&](std::size_t bytes) -> const unsigned char* {
        if (at > size || size - at < bytes) {
            return nullptr;
        }
        const unsigned char* section = begin + at;
        at += bytes;
        return section;
    };
    const auto takeU32 = [&](std::uint32_t& value) {
        const unsigned char* field = take(4);
        if (field != nullptr) {
            value = readU32(field);
        }
        return field != nullptr;
    };
    at = (at + 3) & ~std::size_t(3);
    std::uint32_t leafBytes = 0, seaListBytes = 0;
    if (!takeU32(map.m_nodeCount) || map.m_nodeCount < 4 ||
        (map.m_nodes = take(std::size_t(map.m_nodeCount) * 4)) == nullptr || !takeU32(leafBytes) ||
        (map.m_leaves = take(leafBytes)) == nullptr) {
        return std::nullopt;
    }
    map.m_leafBytes = leafBytes;
    at = (at + 3) & ~std::size_t(3);
    if (!takeU32(map.m_coastCount) ||
        (map.m_coastVectors = take(std::size_t(map.m_coastCount) * 12)) == nullptr ||
        (map.m_coastZones = take((std::size_t(map.m_coastCount) * 2 + 3) & ~std::size_t(3))) ==
            nullptr ||
        (map.m_seaCells = take(std::size_t(seaRows) * seaColumns * 4)) == nullptr ||
        !takeU32(seaListBytes) || (map.m_seaLists = take(seaListBytes)) == nullptr) {
        return std::nullopt;
    }
    map.m_seaListBytes = seaListBytes;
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

bool TimeZoneMap::isNauticalZone(std::string_view name)
{
    return std::find(nauticalNames.begin(), nauticalNames.end(), name) != nauticalNames.end();
}

std::string_view TimeZoneMap::zoneAt(double latitude, double longitude) const
{
    return zoneKindAt(latitude, longitude).name;
}

TimeZoneMap::Zone TimeZoneMap::zoneKindAt(double latitude, double longitude) const
{
    if (!(latitude >= -90.0 && latitude <= 90.0 && longitude >= -180.0 && longitude <= 180.0)) {
        return {};
    }
    // The cells' bounds and the choice of quadrant are exactly those of the data's source.
    const double lat = std::clamp(latitude, -worldNorth, worldNorth);
    const double lon = std::clamp(longitude, -worldEast, worldEast);
    if (const std::string_view land = landZone(lat, lon); !land.empty()) {
        return {land, Kind::Land};
    }
    if (const SeaAnswer sea = atSea(lat, lon); sea.nearLand) {
        if (const std::string_view land = coastZone(sea.coastPoint); !land.empty()) {
            return {land, Kind::NearLand};
        }
    }
    return {nauticalZone(longitude), Kind::Nautical};
}

std::optional<TimeZoneMap::NearestLand> TimeZoneMap::nearestLand(double latitude,
                                                                 double longitude) const
{
    if (!(latitude >= -90.0 && latitude <= 90.0 && longitude >= -180.0 && longitude <= 180.0)) {
        return std::nullopt;
    }
    // As zoneKindAt finds it.
    const double lat = std::clamp(latitude, -worldNorth, worldNorth);
    const double lon = std::clamp(longitude, -worldEast, worldEast);
    if (!landZone(lat, lon).empty()) {
        return std::nullopt;
    }
    const SeaAnswer sea = atSea(lat, lon);
    NearestLand land;
    land.zone = coastZone(sea.coastPoint);
    if (!sea.nearLand || land.zone.empty()) {
        return std::nullopt;
    }
    land.latitude = std::asin(std::clamp(sea.z, -1.0, 1.0)) / degree;
    land.longitude = std::atan2(sea.y, sea.x) / degree;
    land.metres = platform::Location(latitude, longitude)
                      .distanceFromLocation(platform::Location(land.latitude, land.longitude));
    return land;
}

std::string_view TimeZoneMap::coastZone(std::uint32_t point) const
{
    const std::uint32_t zone =
        qFromLittleEndian<std::uint16_t>(m_coastZones + 2 * std::size_t(point)) & ~joinedToPrevious;
    return zone < m_names.size() ? m_names[zone] : std::string_view();
}

TimeZoneMap::SeaAnswer TimeZoneMap::atSea(double latitude, double longitude) const
{
    SeaAnswer answer;
    if (m_seaCells == nullptr) {
        return answer;
    }
    const int row = std::clamp(static_cast<int>(std::floor(latitude + 90.0)), 0, seaRows - 1);
    const int column =
        std::clamp(static_cast<int>(std::floor(longitude + 180.0)), 0, seaColumns - 1);
    const std::uint32_t offset = readU32(m_seaCells + 4 * std::size_t(row * seaColumns + column));
    if (offset == noSeaList || offset >= m_seaListBytes) {
        return answer;
    }
    const double phi = latitude * degree, lambda = longitude * degree;
    const Vector q{std::cos(phi) * std::cos(lambda), std::cos(phi) * std::sin(lambda),
                   std::sin(phi)};
    const auto vectorOf = [this](std::uint32_t point) {
        const unsigned char* at = m_coastVectors + 12 * std::size_t(point);
        return Vector{readFloat(at), readFloat(at + 4), readFloat(at + 8)};
    };

    // The nearest of the cell's coast points: the largest dot product.
    LeafReader in(m_seaLists + offset, m_seaLists + m_seaListBytes);
    const std::uint64_t count = in.varint();
    std::uint64_t point = 0;
    double best = -2.0;
    std::uint32_t bestPoint = 0;
    for (std::uint64_t i = 0; i < count && in.ok(); ++i) {
        point += in.varint();
        if (point >= m_coastCount) {
            return answer;
        }
        const double d = dot(q, vectorOf(static_cast<std::uint32_t>(point)));
        if (d > best) {
            best = d;
            bestPoint = static_cast<std::uint32_t>(point);
        }
    }
    if (!in.ok() || best < -1.0) {
        return answer;
    }

    // The edge runs on either side of that point: the nearest point of those two pieces (as
    // chords, taken back to the sphere: metres from the arcs for pieces a few kilometres long).
    Vector nearest = vectorOf(bestPoint);
    double kilometres = arcKilometres(q, nearest);
    const auto joined = [this](std::uint32_t later) {
        return (qFromLittleEndian<std::uint16_t>(m_coastZones + 2 * std::size_t(later)) &
                joinedToPrevious) != 0;
    };
    for (const std::uint32_t first : {bestPoint - 1, bestPoint}) {
        if (bestPoint == 0 && first != bestPoint) {
            continue;
        }
        if (first + 1 >= m_coastCount || !joined(first + 1)) {
            continue;
        }
        const Vector a = vectorOf(first), b = vectorOf(first + 1);
        const Vector e{b.x - a.x, b.y - a.y, b.z - a.z};
        const double e2 = dot(e, e);
        const double t = e2 > 0 ? std::clamp((dot(q, e) - dot(a, e)) / e2, 0.0, 1.0) : 0.0;
        Vector f{a.x + t * e.x, a.y + t * e.y, a.z + t * e.z};
        const double length = std::sqrt(dot(f, f));
        f = {f.x / length, f.y / length, f.z / length};
        const double km = arcKilometres(q, f);
        if (km < kilometres) {
            kilometres = km;
            nearest = f;
        }
    }
    answer.coastPoint = bestPoint;
    answer.x = nearest.x;
    answer.y = nearest.y;
    answer.z = nearest.z;
    const double limit = nearLandMetres / 1000.0;
    if (std::abs(kilometres - limit) > sphereMarginKilometres) {
        answer.nearLand = kilometres < limit;
    } else {
        const platform::Location coast(std::asin(std::clamp(nearest.z, -1.0, 1.0)) / degree,
                                       std::atan2(nearest.y, nearest.x) / degree);
        answer.nearLand =
            platform::Location(latitude, longitude).distanceFromLocation(coast) <= nearLandMetres;
    }
    return answer;
}

std::string_view TimeZoneMap::landZone(double lat, double lon) const
{
    double north = worldNorth, south = -worldNorth, east = worldEast, west = -worldEast;
    std::uint32_t first = 0;
    if (m_nodes == nullptr) {
        return {};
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
            return value < m_names.size() ? m_names[value] : std::string_view();
        case tagLeaf:
            return leafZone(value, south, west, north, east, lat, lon);
        default:
            return {};
        }
    }
    return {};
}

std::string_view TimeZoneMap::leafZone(std::uint32_t offset, double south, double west,
                                       double north, double east, double latitude,
                                       double longitude) const
{
    if (offset >= m_leafBytes) {
        return {};
    }
    LeafReader in(m_leaves + offset, m_leaves + m_leafBytes);
    const int zoneCount = in.byte();
    if (zoneCount > maxLocalZones) {
        return {};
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
        return {};
    }
    for (int i = 0; i < zoneCount; ++i) {
        if (mask & (std::uint64_t(1) << i)) {
            const std::uint32_t zone = zones[static_cast<std::size_t>(i)];
            return zone < m_names.size() ? m_names[zone] : std::string_view();
        }
    }
    return {};
}
