/*
 * Answers event queries over HTTP from features held in memory. The HTTP server hands each request
 * to answer(), which first offers it to the override, then has select() check the parameters and
 * filter, sort and page the features, and finally writes the result as a count, GeoJSON or text.
 * Problems with parameters travel back through one shared error string, and answer() turns a
 * non-empty one into a 400. Features come from the constructor or addFeature(); select() works on
 * copies, so a query leaves them as they were.
 */
#include "TestFdsnService.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace testsupport {

namespace {
// url() hands this out, and answer() and requests() cut it off again. The closing slash belongs to
// it, so what remains of a path is the bare method name.
const QString prefix = QStringLiteral("/fdsnws/event/1/");

// No value means either absent or unusable, and only the error text tells the two apart, so the
// caller has to look at it before treating no value as no filter.
std::optional<double> numberParameter(const QUrlQuery& q, const QString& name, QString* error)
{
    if (!q.hasQueryItem(name)) {
        return std::nullopt;
    }
    bool ok = false;
    const double value = q.queryItemValue(name).toDouble(&ok);
    if (!ok || !std::isfinite(value)) {
        *error = QStringLiteral("Bad %1 value \"%2\"").arg(name, q.queryItemValue(name));
        return std::nullopt;
    }
    return value;
}

std::optional<qint64> timeParameter(const QUrlQuery& q, const QString& name, QString* error)
{
    if (!q.hasQueryItem(name)) {
        return std::nullopt;
    }
    QDateTime t = QDateTime::fromString(q.queryItemValue(name), Qt::ISODateWithMs);
    if (!t.isValid()) {
        *error = QStringLiteral("Bad %1 value \"%2\"").arg(name, q.queryItemValue(name));
        return std::nullopt;
    }
    // A time without a zone is parsed as local time. Setting the zone keeps the clock reading and
    // moves the instant, so "2024-01-01T00:00:00" is midnight UTC wherever the tests run. Times
    // with a Z or an offset skip this.
    if (t.timeSpec() == Qt::LocalTime) {
        t.setTimeZone(QTimeZone::utc());
    }
    return t.toMSecsSinceEpoch();
}

// The angle between two points by the spherical law of cosines, degrees in and out. From (0, 0) to
// (0, 90) c is 0 + 1 * 1 * cos 90 = 0, and acos(0) gives 90.
double degreesBetween(double lat1, double lon1, double lat2, double lon2)
{
    const double r = std::numbers::pi / 180.0;
    const double c = std::sin(lat1 * r) * std::sin(lat2 * r) +
                     std::cos(lat1 * r) * std::cos(lat2 * r) * std::cos((lon2 - lon1) * r);
    // For equal or opposite points rounding can push c just past 1 or -1, where acos() returns
    // NaN; NaN > radius is false, so the circle test in select() would let such an event in.
    return std::acos(std::clamp(c, -1.0, 1.0)) / r;
}

// GeoJSON order: longitude, latitude, depth. A feature without a geometry gives an empty array,
// whose elements then read as 0.
QJsonArray coordinates(const QJsonObject& f)
{
    return f.value(QLatin1String("geometry"))
        .toObject()
        .value(QLatin1String("coordinates"))
        .toArray();
}

QJsonObject properties(const QJsonObject& f)
{
    return f.value(QLatin1String("properties")).toObject();
}

// select() refuses names that are not in this list, compared with case, so a new parameter needs
// an entry here as well as its handling there.
const QStringList knownParameters{
    QStringLiteral("starttime"),    QStringLiteral("endtime"),     QStringLiteral("minmagnitude"),
    QStringLiteral("maxmagnitude"), QStringLiteral("mindepth"),    QStringLiteral("maxdepth"),
    QStringLiteral("minlatitude"),  QStringLiteral("maxlatitude"), QStringLiteral("minlongitude"),
    QStringLiteral("maxlongitude"), QStringLiteral("latitude"),    QStringLiteral("longitude"),
    QStringLiteral("maxradius"),    QStringLiteral("eventtype"),   QStringLiteral("orderby"),
    QStringLiteral("limit"),        QStringLiteral("offset"),      QStringLiteral("format")};
} // namespace

// The lambda is only stored here. It first runs for a request after listen(), when the members
// declared after m_server exist too. Bytes that are not a JSON object with a features array leave
// the service empty rather than failing.
TestFdsnService::TestFdsnService(const QByteArray& featureCollection)
    : m_server([this](const HttpRequest& request) { return answer(request); })
{
    const QJsonArray features = QJsonDocument::fromJson(featureCollection)
                                    .object()
                                    .value(QLatin1String("features"))
                                    .toArray();
    for (const QJsonValue& feature : features) {
        m_features.append(feature.toObject());
    }
}

bool TestFdsnService::listen()
{
    return m_server.listen();
}

QUrl TestFdsnService::url() const
{
    return m_server.url(prefix);
}

// Rebuilds a full URL from each recorded path so that QUrl can part the query from it:
// "/fdsnws/event/1/query?limit=5" becomes "query" with limit=5.
QList<QPair<QString, QUrlQuery>> TestFdsnService::requests() const
{
    QList<QPair<QString, QUrlQuery>> result;
    for (const HttpRequest& request : m_server.requests()) {
        const QUrl url(QStringLiteral("http://127.0.0.1") + request.path);
        result.append({url.path().mid(prefix.size()), QUrlQuery(url)});
    }
    return result;
}

QByteArray TestFdsnService::textAnswer(const QList<QJsonObject>& features)
{
    QByteArray text = "#EventID|Time|Latitude|Longitude|Depth/km|Author|Catalog|Contributor|"
                      "ContributorID|MagType|Magnitude|MagAuthor|EventLocationName|EventType\n";
    for (const QJsonObject& f : features) {
        const QJsonObject p = properties(f);
        const QJsonArray c = coordinates(f);
        // The feed's time is in milliseconds since 1970, so 1000 becomes 1970-01-01T00:00:01.000,
        // in UTC and without a zone suffix.
        const QString time =
            QDateTime::fromMSecsSinceEpoch(qint64(p.value(QLatin1String("time")).toDouble()),
                                           QTimeZone::utc())
                .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
        // The order has to match the 14 names of the header line. Latitude is index 1 and
        // longitude index 0, the reverse of the GeoJSON order. Ten significant digits keep
        // -117.1234567 whole, where the default of six would give -117.123. A null magnitude
        // becomes an empty field, not 0.
        const QStringList fields{
            f.value(QLatin1String("id")).toString(),
            time,
            QString::number(c.at(1).toDouble(), 'g', 10),
            QString::number(c.at(0).toDouble(), 'g', 10),
            QString::number(c.at(2).toDouble(), 'g', 10),
            QStringLiteral("us"),
            QStringLiteral("us"),
            QStringLiteral("us"),
            f.value(QLatin1String("id")).toString(),
            p.value(QLatin1String("magType")).toString(),
            p.value(QLatin1String("mag")).isNull()
                ? QString()
                : QString::number(p.value(QLatin1String("mag")).toDouble(), 'g', 10),
            QStringLiteral("us"),
            p.value(QLatin1String("place")).toString(),
            p.value(QLatin1String("type")).toString()};
        text += fields.join(QLatin1Char('|')).toUtf8() + '\n';
    }
    return text;
}

// The error string must be empty on entry, because its being empty is what lets the selection go
// ahead. An empty list alone is no failure: it can also mean that nothing matched.
QList<QJsonObject> TestFdsnService::select(const QUrlQuery& q, QString* error) const
{
    for (const auto& [name, value] : q.queryItems()) {
        if (!knownParameters.contains(name)) {
            *error = QStringLiteral("Unknown parameter \"%1\"").arg(name);
            return {};
        }
    }
    const auto start = timeParameter(q, QStringLiteral("starttime"), error);
    const auto end = timeParameter(q, QStringLiteral("endtime"), error);
    const auto minMag = numberParameter(q, QStringLiteral("minmagnitude"), error);
    const auto maxMag = numberParameter(q, QStringLiteral("maxmagnitude"), error);
    const auto minDepth = numberParameter(q, QStringLiteral("mindepth"), error);
    const auto maxDepth = numberParameter(q, QStringLiteral("maxdepth"), error);
    const auto minLat = numberParameter(q, QStringLiteral("minlatitude"), error);
    const auto maxLat = numberParameter(q, QStringLiteral("maxlatitude"), error);
    const auto minLon = numberParameter(q, QStringLiteral("minlongitude"), error);
    const auto maxLon = numberParameter(q, QStringLiteral("maxlongitude"), error);
    const auto lat = numberParameter(q, QStringLiteral("latitude"), error);
    const auto lon = numberParameter(q, QStringLiteral("longitude"), error);
    const auto radius = numberParameter(q, QStringLiteral("maxradius"), error);
    const auto limit = numberParameter(q, QStringLiteral("limit"), error);
    const auto offset = numberParameter(q, QStringLiteral("offset"), error);
    // One check serves all the parsers above. Each bad value overwrites the text before it, so
    // with a bad starttime and a bad limit the message names limit.
    if (!error->isEmpty()) {
        return {};
    }
    // All three or none: a latitude and longitude without maxradius pass the first comparison and
    // fail the second. The circle test below relies on this when it looks at lat alone.
    if (bool(lat) != bool(lon) || bool(lat) != bool(radius)) {
        *error = QStringLiteral("latitude, longitude and maxradius go together");
        return {};
    }
    if (minLon && maxLon && (*maxLon > 360.0 || *minLon < -360.0 || *maxLon < *minLon)) {
        *error = QStringLiteral("Bad longitude range");
        return {};
    }
    const QString order = q.queryItemValue(QStringLiteral("orderby"));
    if (!order.isEmpty() && order != QLatin1String("time") && order != QLatin1String("time-asc") &&
        order != QLatin1String("magnitude") && order != QLatin1String("magnitude-asc")) {
        *error = QStringLiteral("Bad orderby value \"%1\"").arg(order);
        return {};
    }
    const QString format = q.queryItemValue(QStringLiteral("format"));
    if (!format.isEmpty() && format != QLatin1String("geojson") &&
        format != QLatin1String("text")) {
        *error = QStringLiteral("Bad format value \"%1\"").arg(format);
        return {};
    }
    const QString type = q.queryItemValue(QStringLiteral("eventtype"));

    QList<QJsonObject> selected;
    for (const QJsonObject& f : m_features) {
        const QJsonObject p = properties(f);
        const QJsonArray c = coordinates(f);
        const double t = p.value(QLatin1String("time")).toDouble();
        // A null magnitude becomes NaN, which fails both comparisons in their negated form below.
        // Such an event is dropped as soon as either magnitude bound is given and kept otherwise.
        const double m = p.value(QLatin1String("mag")).toDouble(NAN);
        const double x = c.at(0).toDouble();
        const double y = c.at(1).toDouble();
        const double d = c.at(2).toDouble();
        if ((start && t < double(*start)) || (end && t > double(*end))) {
            continue;
        }
        if ((minMag && !(m >= *minMag)) || (maxMag && !(m <= *maxMag))) {
            continue;
        }
        if ((minDepth && d < *minDepth) || (maxDepth && d > *maxDepth)) {
            continue;
        }
        if ((minLat && y < *minLat) || (maxLat && y > *maxLat)) {
            continue;
        }
        if (minLon || maxLon) {
            const double lo = minLon.value_or(-180.0);
            const double hi = maxLon.value_or(180.0);
            // Tries the longitude as stored and one turn higher. For a box from 170 to 190 an
            // event at -175 fails as it is, but -175 + 360 = 185 lies inside.
            const bool inside = (x >= lo && x <= hi) || (x + 360.0 >= lo && x + 360.0 <= hi);
            if (!inside) {
                continue;
            }
        }
        if (lat && degreesBetween(*lat, *lon, y, x) > *radius) {
            continue;
        }
        if (!type.isEmpty() && p.value(QLatin1String("type")).toString() != type) {
            continue;
        }
        selected.append(f);
    }
    const auto time = [](const QJsonObject& f) {
        return properties(f).value(QLatin1String("time")).toDouble();
    };
    const auto mag = [](const QJsonObject& f) {
        // Unlike the filter, this reads a null magnitude as 0, since NaN would break the strict
        // ordering that the sort needs.
        return properties(f).value(QLatin1String("mag")).toDouble();
    };
    // Newest first is the default. The sorts are stable, so events with equal keys stay in the
    // order of m_features. The last branch can only be magnitude-asc, as other values were refused
    // above.
    if (order.isEmpty() || order == QLatin1String("time")) {
        std::stable_sort(selected.begin(), selected.end(),
                         [&](const auto& a, const auto& b) { return time(a) > time(b); });
    } else if (order == QLatin1String("time-asc")) {
        std::stable_sort(selected.begin(), selected.end(),
                         [&](const auto& a, const auto& b) { return time(a) < time(b); });
    } else if (order == QLatin1String("magnitude")) {
        std::stable_sort(selected.begin(), selected.end(),
                         [&](const auto& a, const auto& b) { return mag(a) > mag(b); });
    } else {
        std::stable_sort(selected.begin(), selected.end(),
                         [&](const auto& a, const auto& b) { return mag(a) < mag(b); });
    }
    // offset counts from 1 and applies before limit: offset 3 with limit 2 skips two events and
    // returns the third and fourth. An offset of 0 is raised to the start, and one past the end
    // leaves nothing.
    const qsizetype first = offset ? qsizetype(*offset) - 1 : 0;
    selected = selected.mid(std::max<qsizetype>(0, first));
    if (limit) {
        selected = selected.mid(0, qsizetype(*limit));
    }
    return selected;
}

HttpResponse TestFdsnService::answer(const HttpRequest& request)
{
    // An override without a value falls through to the normal answer, so a test can replace some
    // requests and leave the others alone.
    if (m_override) {
        if (std::optional<HttpResponse> response = m_override(request)) {
            return *response;
        }
    }
    const QUrl url(QStringLiteral("http://127.0.0.1") + request.path);
    const QString method =
        url.path().startsWith(prefix) ? url.path().mid(prefix.size()) : QString();
    if (method != QLatin1String("query") && method != QLatin1String("count")) {
        return HttpResponse::error(404, "Not Found", "text/plain");
    }
    const QUrlQuery q(url);
    QString error;
    const QList<QJsonObject> selected = select(q, &error);
    if (!error.isEmpty()) {
        return HttpResponse::error(400, "Error 400: Bad Request\n\n" + error.toUtf8() + "\n",
                                   "text/plain");
    }
    // Comes before the size check, so a count is answered even where the same query would be
    // refused as too large. The number is taken after offset and limit.
    if (method == QLatin1String("count")) {
        return HttpResponse::ok(QByteArray::number(selected.size()), "text/plain");
    }
    // Exactly m_largest events still pass: with the default, 20000 are answered and 20001 refused.
    // Giving a limit, whatever its size, turns the check off.
    if (!q.hasQueryItem(QStringLiteral("limit")) && selected.size() > m_largest) {
        return HttpResponse::error(
            400,
            QStringLiteral("Error 400: Bad Request\n\n%1 matching events exceeds search limit of "
                           "%2. Modify the search to match fewer events.\n")
                .arg(selected.size())
                .arg(m_largest)
                .toUtf8(),
            "text/plain");
    }
    if (selected.isEmpty()) {
        return HttpResponse{204, {}, {}, HttpResponse::Behaviour::Normal, 0, true, 100};
    }
    if (q.queryItemValue(QStringLiteral("format")) == QLatin1String("text")) {
        return HttpResponse::ok(textAnswer(selected), "text/plain");
    }
    QJsonArray array;
    for (const QJsonObject& f : selected) {
        array.append(f);
    }
    QJsonObject document{{QStringLiteral("type"), QStringLiteral("FeatureCollection")},
                         {QStringLiteral("features"), array}};
    return HttpResponse::ok(QJsonDocument(document).toJson(QJsonDocument::Compact),
                            "application/json");
}

} // namespace testsupport
