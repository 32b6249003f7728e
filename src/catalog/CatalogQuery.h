#pragma once

#include <QDateTime>
#include <QString>
#include <QUrl>
#include <QtGlobal>

#include <optional>

namespace catalog {

// The settings key of the service address, read in place of the build's default when set.
inline constexpr const char* catalogUrlKey = "TremlaCatalogURL";

// The mean radius of the WGS84 ellipsoid, in kilometres, on which a radius in kilometres is
// turned into the degrees of arc the service takes.
inline constexpr double meanEarthRadiusKm = 6371.0088;
double kilometresToDegrees(double kilometres);

// The most events the USGS service gives in one answer; larger ranges are asked in pieces.
inline constexpr qint64 largestAnswer = 20000;

// The form the service answers in: the feed's own document (geojson) or one event a line.
enum class CatalogFormat
{
    GeoJson,
    Text
};

enum class CatalogOrder
{
    Unset, // the service's own (newest first)
    Time,
    TimeAscending,
    Magnitude,
    MagnitudeAscending
};

// "time", "time-asc", "magnitude", "magnitude-asc"; nothing for any other name (Unset has none).
std::optional<CatalogOrder> catalogOrderFromName(const QString& name);
QString catalogOrderName(CatalogOrder order);

struct CatalogCircle
{
    double latitude = 0.0;
    double longitude = 0.0;
    double radiusKm = 0.0;
};

// Edges in degrees; a box whose west edge is east of its east edge crosses the antimeridian.
struct CatalogBox
{
    double south = -90.0;
    double north = 90.0;
    double west = -180.0;
    double east = 180.0;
};

// What one search asks for. Only what is set goes into the request.
struct CatalogQuery
{
    std::optional<QDateTime> start; // UTC
    std::optional<QDateTime> end;   // UTC
    std::optional<double> minMagnitude;
    std::optional<double> maxMagnitude;
    std::optional<double> minDepth; // km
    std::optional<double> maxDepth; // km
    std::optional<CatalogCircle> circle;
    std::optional<CatalogBox> box;
    QString eventType; // empty: every type
    CatalogOrder order = CatalogOrder::Unset;
    std::optional<qint64> limit;
    std::optional<qint64> offset; // the first event is 1
};

enum class CatalogRequest
{
    Query,
    Count
};

// The build's address of the service, or the settings' TremlaCatalogURL where one is stored.
QString defaultCatalogUrl();
// The format an address answers best: geojson from the USGS service, text from any other.
CatalogFormat defaultCatalogFormat(const QUrl& serviceUrl);

// The address of a request: the service address (with or without its trailing slash), the
// method's name, then the parameters in force. A count asks for no format: it is a number.
QUrl catalogRequestUrl(const QUrl& serviceUrl, const CatalogQuery& query, CatalogRequest request,
                       CatalogFormat format);

// "2011-03-11T05:46:24" (UTC; milliseconds only where the moment has them).
QString catalogTimeText(const QDateTime& moment);

} // namespace catalog
