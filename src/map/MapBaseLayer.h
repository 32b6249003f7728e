#pragma once

#include <QPainterPath>
#include <QRectF>

#include <vector>

// The offline world map: Natural Earth country outlines, projected once into normalized
// Mercator units so that drawing only needs a transform. Shared by every map view.
class MapBaseLayer final
{
public:
    struct Country
    {
        QPainterPath land;    // filled, odd-even so that enclaves stay holes
        QPainterPath borders; // outlines without the cuts along the antimeridian
        QRectF bounds;
    };

    // Parsed from the resource on first use.
    static const MapBaseLayer& shared();

    // Reads a GeoJSON FeatureCollection of Polygon and MultiPolygon features; anything else
    // in the document is skipped.
    static MapBaseLayer fromGeoJson(const QByteArray& document);

    const std::vector<Country>& countries() const { return m_countries; }
    // Every country in one path, for views that show most of the world.
    const QPainterPath& allLand() const { return m_allLand; }
    const QPainterPath& allBorders() const { return m_allBorders; }

private:
    std::vector<Country> m_countries;
    QPainterPath m_allLand;
    QPainterPath m_allBorders;
};
