// The watched places on the map: each the area within its radius, as a geodesic circle drawn
// in the map's projection, and its name.
#include "map/MapProjection.h"
#include "map/MapView.h"
#include "platform/GeodesicCircle.h"

#include <QPainter>

#include <cmath>

namespace {
constexpr int outlinePoints = 180;

QColor watchedPlaceColor()
{
    return QColor(0x7b, 0x3f, 0xb5); // a violet that no magnitude colour uses
}

// The place's mark at its centre, and its name beside it.
void drawName(QPainter& painter, const QPointF& at, const QString& name, const QFont& font,
              const QColor& colour)
{
    painter.setPen(QPen(Qt::white, 1.0));
    painter.setBrush(colour);
    painter.drawEllipse(at, 3.5, 3.5);
    if (name.isEmpty()) {
        return;
    }
    QPainterPath text;
    text.addText(at + QPointF(6.0, -6.0), font, name);
    painter.strokePath(text, QPen(QColor(255, 255, 255, 220), 3.0));
    painter.fillPath(text, colour.darker(130));
}
} // namespace

void MapView::setWatchedPlaces(std::vector<MapWatchedPlace> places)
{
    m_watchedPlaces = std::move(places);
    update();
}

std::optional<platform::Coordinate2D>
MapView::watchedPlaceCentre(const MapWatchedPlace& place) const
{
    if (place.centre) {
        return place.centre;
    }
    if (m_showsUserLocation && m_userLocation) {
        return m_userLocation;
    }
    return std::nullopt;
}

QPainterPath MapView::watchedPlaceOutline(size_t index) const
{
    return watchedPlaceOutline(currentView(), index);
}

QPainterPath MapView::watchedPlaceOutline(const View& view, size_t index) const
{
    if (index >= m_watchedPlaces.size()) {
        return {};
    }
    const MapWatchedPlace& place = m_watchedPlaces[index];
    const std::optional<platform::Coordinate2D> centre = watchedPlaceCentre(place);
    if (!centre || !(place.radiusMetres > 0.0)) {
        return {};
    }
    // The copy of the world nearest the view's centre holds the centre; the outline follows
    // it across the antimeridian instead of jumping to the other side of the world.
    double centreX = MapProjection::xForLongitude(centre->longitude);
    centreX = view.centerX + (centreX - view.centerX - std::round(centreX - view.centerX));
    double previous = centreX;
    QPolygonF outline;
    for (const platform::Coordinate2D& point :
         platform::geodesicCircle(*centre, place.radiusMetres, outlinePoints)) {
        double x = MapProjection::xForLongitude(point.longitude);
        x -= std::round(x - previous);
        previous = x;
        outline << QPointF(x, MapProjection::yForLatitude(point.latitude));
    }
    if (outline.isEmpty()) {
        return {};
    }
    // A circle round a pole never comes back to where it began: it runs once round the
    // world. It is drawn over the copies of the world on either side as well, and closed
    // along the edge of the map on that pole's side.
    const double winding = outline.last().x() - outline.first().x();
    if (std::abs(winding) > 0.5) {
        const double step = winding > 0.0 ? 1.0 : -1.0;
        QPolygonF round;
        for (const double copy : {-step, 0.0, step}) {
            round << outline.translated(copy, 0.0);
        }
        const double edge = centre->latitude >= 0.0 ? 0.0 : 1.0;
        round << QPointF(round.last().x(), edge) << QPointF(round.first().x(), edge);
        outline = round;
    }
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    const QPointF origin(view.size.width() / 2.0, view.size.height() / 2.0);
    for (int i = 0; i < outline.size(); ++i) {
        const QPointF p = origin + (outline[i] - QPointF(view.centerX, view.centerY)) * view.scale;
        if (i == 0) {
            path.moveTo(p);
        } else {
            path.lineTo(p);
        }
    }
    path.closeSubpath();
    return path;
}

void MapView::drawWatchedPlaces(QPainter& painter, const View& view, bool names) const
{
    const QColor colour = watchedPlaceColor();
    QColor fill = colour;
    fill.setAlpha(36);
    painter.save();
    QFont font = painter.font();
    font.setBold(true);
    const QRectF viewRect(QPointF(0, 0), view.size);
    for (size_t i = 0; i < m_watchedPlaces.size(); ++i) {
        const QPainterPath outline = watchedPlaceOutline(view, i);
        if (outline.isEmpty()) {
            continue;
        }
        const platform::Coordinate2D centre = *watchedPlaceCentre(m_watchedPlaces[i]);
        const QPointF centrePoint =
            nearestScreenPoint(view, MapProjection::xForLongitude(centre.longitude),
                               MapProjection::yForLatitude(centre.latitude));
        // A view wider than the world shows the neighbouring copies too (an outline round a
        // pole already covers them).
        const bool roundAPole = outline.boundingRect().width() > view.scale * 1.5;
        for (const double copy : {-1.0, 0.0, 1.0}) {
            if (roundAPole && copy != 0.0) {
                const QPointF at = centrePoint + QPointF(copy * view.scale, 0.0);
                if (names && viewRect.contains(at)) {
                    drawName(painter, at, m_watchedPlaces[i].name, font, colour);
                }
                continue;
            }
            const QPointF shift(copy * view.scale, 0.0);
            const QPainterPath shifted = outline.translated(shift);
            if (!shifted.boundingRect().intersects(viewRect)) {
                continue;
            }
            const QPointF at = centrePoint + shift;
            if (!names) {
                painter.setPen(QPen(colour, 1.6));
                painter.setBrush(fill);
                painter.drawPath(shifted);
                continue;
            }
            drawName(painter, at, m_watchedPlaces[i].name, font, colour);
        }
    }
    painter.restore();
}
