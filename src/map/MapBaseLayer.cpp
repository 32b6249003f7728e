#include "map/MapBaseLayer.h"

#include "map/MapProjection.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

static void initMapResources()
{
    // The resource lives in a static library: its registration must be pulled in by hand.
    Q_INIT_RESOURCE(map);
}

namespace {

// Outline points that sit on the antimeridian or at the southern edge are where the data set
// cut a shape to fit the flat map; a line there would show as a seam, not as a coast.
bool isCut(const QJsonArray& a, const QJsonArray& b)
{
    const double lonA = a.at(0).toDouble();
    const double lonB = b.at(0).toDouble();
    const double latA = a.at(1).toDouble();
    const double latB = b.at(1).toDouble();
    const bool onMeridian =
        std::abs(lonA) >= 179.999 && std::abs(lonB) >= 179.999 && (lonA > 0) == (lonB > 0);
    const bool atSouthEdge =
        latA <= -MapProjection::maxLatitude && latB <= -MapProjection::maxLatitude;
    return onMeridian || atSouthEdge;
}

void addRing(const QJsonArray& ring, QPainterPath& land, QPainterPath& borders)
{
    if (ring.size() < 3) {
        return;
    }
    bool penDown = false;
    for (qsizetype i = 0; i < ring.size(); ++i) {
        const QJsonArray point = ring.at(i).toArray();
        if (point.size() < 2) {
            continue;
        }
        const QPointF p = MapProjection::project(point.at(1).toDouble(), point.at(0).toDouble());
        if (i == 0) {
            land.moveTo(p);
        } else {
            land.lineTo(p);
        }
        const bool cut = i > 0 && isCut(ring.at(i - 1).toArray(), point);
        if (!penDown || cut) {
            borders.moveTo(p);
            penDown = true;
        } else {
            borders.lineTo(p);
        }
    }
    land.closeSubpath();
}

void addPolygon(const QJsonArray& rings, QPainterPath& land, QPainterPath& borders)
{
    for (const QJsonValue& ring : rings) {
        addRing(ring.toArray(), land, borders);
    }
}

} // namespace

const MapBaseLayer& MapBaseLayer::shared()
{
    static const MapBaseLayer layer = [] {
        initMapResources();
        QFile file(QStringLiteral(":/map/world-110m-countries.geojson"));
        return file.open(QIODevice::ReadOnly) ? fromGeoJson(file.readAll()) : MapBaseLayer{};
    }();
    return layer;
}

MapBaseLayer MapBaseLayer::fromGeoJson(const QByteArray& document)
{
    MapBaseLayer layer;
    layer.m_allLand.setFillRule(Qt::OddEvenFill);
    const QJsonArray features =
        QJsonDocument::fromJson(document).object().value("features").toArray();
    for (const QJsonValue& feature : features) {
        const QJsonObject geometry = feature.toObject().value("geometry").toObject();
        const QString type = geometry.value("type").toString();
        const QJsonArray coordinates = geometry.value("coordinates").toArray();
        Country country;
        country.land.setFillRule(Qt::OddEvenFill);
        if (type == QLatin1String("Polygon")) {
            addPolygon(coordinates, country.land, country.borders);
        } else if (type == QLatin1String("MultiPolygon")) {
            for (const QJsonValue& polygon : coordinates) {
                addPolygon(polygon.toArray(), country.land, country.borders);
            }
        }
        if (country.land.isEmpty()) {
            continue;
        }
        country.bounds = country.land.boundingRect();
        layer.m_allLand.addPath(country.land);
        layer.m_allBorders.addPath(country.borders);
        layer.m_countries.push_back(std::move(country));
    }
    return layer;
}
