/*
 * Turns a CatalogQuery into the address of an event request and supplies the helpers around it:
 * order names both ways, the default service address and the format that goes with it. They meet
 * in catalogRequestUrl(), which extends the service path by the method and then adds parameters
 * for the fields that are set, turning numbers, times and radii into text on the way. The
 * functions keep no state; defaultCatalogUrl() alone looks beyond its arguments, at the stored
 * settings.
 */
#include "catalog/CatalogQuery.h"

#include "platform/UserDefaults.h"

#include <QUrlQuery>

#include <cmath>
#include <numbers>

namespace catalog {

namespace {
// Twelve significant digits: finer than any catalogue's coordinates or magnitudes.
QString numberText(double value)
{
    // The 'g' form drops trailing zeros and hides binary rounding: 5.0 becomes "5", and 0.1 + 0.2
    // becomes "0.3".
    return QString::number(value, 'g', 12);
}
} // namespace

double kilometresToDegrees(double kilometres)
{
    // Arc length over radius gives radians, which are then turned into degrees: 111.195 km is
    // about 1 degree.
    return kilometres / meanEarthRadiusKm * 180.0 / std::numbers::pi;
}

std::optional<CatalogOrder> catalogOrderFromName(const QString& name)
{
    if (name == QLatin1String("time")) {
        return CatalogOrder::Time;
    }
    if (name == QLatin1String("time-asc")) {
        return CatalogOrder::TimeAscending;
    }
    if (name == QLatin1String("magnitude")) {
        return CatalogOrder::Magnitude;
    }
    if (name == QLatin1String("magnitude-asc")) {
        return CatalogOrder::MagnitudeAscending;
    }
    return std::nullopt;
}

QString catalogOrderName(CatalogOrder order)
{
    switch (order) {
    case CatalogOrder::Unset:
        break;
    case CatalogOrder::Time:
        return QStringLiteral("time");
    case CatalogOrder::TimeAscending:
        return QStringLiteral("time-asc");
    case CatalogOrder::Magnitude:
        return QStringLiteral("magnitude");
    case CatalogOrder::MagnitudeAscending:
        return QStringLiteral("magnitude-asc");
    }
    // Reached by Unset. catalogRequestUrl() tests for it first, so an empty orderby is not sent.
    return {};
}

QString defaultCatalogUrl()
{
    const QVariant stored =
        platform::UserDefaults::standard().valueForKey(QString::fromLatin1(catalogUrlKey));
    // A stored value of another type, or one of blanks alone, counts as not set.
    if (stored.typeId() == QMetaType::QString && !stored.toString().trimmed().isEmpty()) {
        return stored.toString().trimmed();
    }
    return QStringLiteral(TREMLA_DEFAULT_CATALOG_URL);
}

CatalogFormat defaultCatalogFormat(const QUrl& serviceUrl)
{
    // Only the host decides; scheme, port and path play no part.
    return serviceUrl.host().compare(QLatin1String("earthquake.usgs.gov"), Qt::CaseInsensitive) == 0
               ? CatalogFormat::GeoJson
               : CatalogFormat::Text;
}

QString catalogTimeText(const QDateTime& moment)
{
    const QDateTime utc = moment.toUTC();
    return utc.toString(utc.time().msec() != 0 ? QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")
                                               : QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

QUrl catalogRequestUrl(const QUrl& serviceUrl, const CatalogQuery& query, CatalogRequest request,
                       CatalogFormat format)
{
    QUrl url = serviceUrl;
    QString path = url.path();
    // The slash is added only where it is missing, so ".../1" and ".../1/" both lead to
    // ".../1/query".
    if (!path.endsWith(QLatin1Char('/'))) {
        path += QLatin1Char('/');
    }
    path += request == CatalogRequest::Count ? QStringLiteral("count") : QStringLiteral("query");
    url.setPath(path);

    QUrlQuery items;
    const auto add = [&items](const char* name, const QString& value) {
        items.addQueryItem(QString::fromLatin1(name), value);
    };
    if (query.start) {
        add("starttime", catalogTimeText(*query.start));
    }
    if (query.end) {
        add("endtime", catalogTimeText(*query.end));
    }
    if (query.minMagnitude) {
        add("minmagnitude", numberText(*query.minMagnitude));
    }
    if (query.maxMagnitude) {
        add("maxmagnitude", numberText(*query.maxMagnitude));
    }
    if (query.minDepth) {
        add("mindepth", numberText(*query.minDepth));
    }
    if (query.maxDepth) {
        add("maxdepth", numberText(*query.maxDepth));
    }
    if (query.box) {
        const CatalogBox& box = *query.box;
        add("minlatitude", numberText(box.south));
        add("maxlatitude", numberText(box.north));
        // A box from west 170 to east -170 goes out as 170 to 190.
        add("minlongitude", numberText(box.west));
        // Across the antimeridian the east edge is given past 180 degrees, so that the range
        // runs eastwards from the west edge.
        add("maxlongitude", numberText(box.west > box.east ? box.east + 360.0 : box.east));
    }
    if (query.circle) {
        add("latitude", numberText(query.circle->latitude));
        add("longitude", numberText(query.circle->longitude));
        add("maxradius", numberText(kilometresToDegrees(query.circle->radiusKm)));
    }
    if (!query.eventType.isEmpty()) {
        add("eventtype", query.eventType);
    }
    if (query.order != CatalogOrder::Unset) {
        add("orderby", catalogOrderName(query.order));
    }
    // A count leaves out limit and offset, so it covers the whole range whatever page the query
    // asks for.
    if (request == CatalogRequest::Query) {
        if (query.limit) {
            add("limit", QString::number(*query.limit));
        }
        if (query.offset) {
            add("offset", QString::number(*query.offset));
        }
        add("format",
            format == CatalogFormat::GeoJson ? QStringLiteral("geojson") : QStringLiteral("text"));
    }
    // This replaces any query part the service address came with.
    url.setQuery(items);
    return url;
}

} // namespace catalog
