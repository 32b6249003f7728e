/*
 * Draws an interactive world map and turns mouse, wheel and keyboard input into changes of its
 * view. The view is a centre in normalized Mercator units plus m_scale, the logical pixels per
 * world width; zooming and panning pass through constrain() and then viewChanged(), which repaints
 * and announces the region. paintEvent() calls render(), which takes one View snapshot and paints
 * the layers from it, bottom to top. m_pins and m_markers share one index, m_drawOrder lists those
 * indexes by strength, and setPins() rebuilds the three together. Layout helpers serve both
 * painting and hit testing, so what is clicked matches what is seen.
 */
#include "map/MapView.h"

#include "map/MapAccessible.h"
#include "map/MapBaseLayer.h"
#include "map/MapProjection.h"
#include "platform/Formatters.h"
#include "platform/UserDefaults.h"
#include "widgets/MagnitudeScale.h"
#include "widgets/Workspace.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>

namespace {

constexpr double maxScale = 256.0 * (1 << 19); // tile zoom 19
constexpr int maxTileZoom = 19;
constexpr int magnitudeBuckets = 21; // 0.0, 0.5, ... 10.0
// Marks a pin without a usable position. It lies beyond the 42 marker images (21 steps, with and
// without the tsunami ring), so it must be ruled out before a bucket is used as an index.
constexpr quint8 hiddenPin = 255;
constexpr double calloutPadding = 8.0;
constexpr double calloutArrow = 8.0;
constexpr double calloutMaxWidth = 360.0;
constexpr double toothSpacing = 16.0; // logical pixels along a subduction zone
constexpr double toothHalfBase = 3.0;
constexpr double toothHeight = 5.0;
const QColor tsunamiRingColor(0x15, 0x65, 0xc0);
const QColor linkColor(0x1a, 0x73, 0xe8);
// Beyond this share of the world width in view, drawing every country at once is cheaper
// than testing each one against the view.
constexpr double wholeWorldShare = 0.25;
// Tiles resampled to their size on screen: a few screens' worth.
constexpr qsizetype scaledTileCacheBytes = 48 * 1024 * 1024;

// Shared by the map views of the process and checked before the stored preference, which it leaves
// untouched.
bool s_tilesDisabledForRun = false;

// Packs the half-magnitude step and the tsunami flag into one byte, with the flag in the lowest
// bit. A step of 6.5 with the flag gives lround(13.0) = 13, then 13 * 2 + 1 = 27;
// magnitudeOfBucket(27) drops the bit and returns 13 * 0.5 = 6.5.
quint8 bucketFor(float magnitude, bool tsunami)
{
    const int b = static_cast<int>(std::lround(platform::magnitudeStep(magnitude) * 2.0));
    return static_cast<quint8>(b * 2 + (tsunami ? 1 : 0));
}

double magnitudeOfBucket(quint8 bucket)
{
    return (bucket >> 1) * 0.5;
}

// Radius of the dot in logical pixels, without outline or ring: 2.5 at magnitude 0, 13.5 at 10,
// and 9.65 for bucket 27. Drawing, hit testing and callout placement all rely on it, so they
// change together.
double markerRadius(quint8 bucket)
{
    return 2.5 + magnitudeOfBucket(bucket) * 1.1;
}

// Rounds a logical coordinate to a whole device pixel: at a ratio of 2, 10.3 becomes round(20.6) /
// 2 = 10.5.
double snap(double v, qreal dpr)
{
    return std::round(v * dpr) / dpr;
}

} // namespace

const QString MapView::tileUrlTemplateKey = QStringLiteral("TremlaMapTileURLTemplate");
const QString MapView::tilesEnabledKey = QStringLiteral("TremlaMapTilesEnabled");
const QString MapView::defaultTileUrlTemplate =
    QStringLiteral("https://tile.openstreetmap.org/{z}/{x}/{y}.png");
const QString MapView::platesShownKey = QStringLiteral("TremlaMapPlates");

void MapView::setTilesDisabledForRun(bool disabled)
{
    s_tilesDisabledForRun = disabled;
}

bool MapView::tilesDisabledForRun()
{
    return s_tilesDisabledForRun;
}

QColor MapView::seaColor()
{
    return QColor(0xaa, 0xd3, 0xdf);
}

QColor MapView::landColor()
{
    return QColor(0xf2, 0xef, 0xe9);
}

QColor MapView::userLocationColor()
{
    return QColor(0x1a, 0x73, 0xe8);
}

QColor MapView::calloutColor()
{
    return QColor(0xff, 0xff, 0xff);
}

MapView::MapView(QNetworkAccessManager* network, QWidget* parent)
    : QWidget(parent), m_tiles(std::make_unique<MapTileLoader>(network)),
      m_scaledTiles(scaledTileCacheBytes)
{
    // Keyboard focus is what lets focusNextPrevChild() step through the pins and keyPressEvent()
    // move the map.
    setFocusPolicy(Qt::StrongFocus);
    MapAccessible::install();
    // Qt no longer clears the background before painting, so render() has to cover the whole
    // widget; its first fill does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, move events come only while a button is held, which is all that dragging
    // needs.
    setMouseTracking(false);
    setCursor(Qt::OpenHandCursor);
    // update() only schedules a repaint, so several tiles arriving together can share one.
    connect(m_tiles.get(), &MapTileLoader::tileLoaded, this, [this] { update(); });
    // Leaves a fit in m_fit, so the first resizeEvent() fits the world to the real size instead of
    // the provisional one the widget has here.
    showWholeWorld();
}

MapView::~MapView() = default;

QSize MapView::sizeHint() const
{
    return {800, 500};
}

void MapView::setNetworkAccessManager(QNetworkAccessManager* network)
{
    m_tiles->setNetworkAccessManager(network);
    update();
}

QNetworkAccessManager* MapView::networkAccessManager() const
{
    return m_tiles->networkAccessManager();
}

bool MapView::tilesEnabled() const
{
    // Without a manager nothing could be fetched, so render() treats that as tiles switched off.
    if (s_tilesDisabledForRun || !m_tiles->networkAccessManager()) {
        return false;
    }
    const platform::UserDefaults& defaults = platform::UserDefaults::standard();
    // A setting that was never stored counts as switched on.
    return !defaults.valueForKey(tilesEnabledKey).isValid() || defaults.boolForKey(tilesEnabledKey);
}

bool MapView::platesShown() const
{
    const platform::UserDefaults& defaults = platform::UserDefaults::standard();
    return !defaults.valueForKey(platesShownKey).isValid() || defaults.boolForKey(platesShownKey);
}

QColor MapView::plateColor(PlateBoundaries::Kind kind)
{
    switch (kind) {
    case PlateBoundaries::Kind::Subduction:
        return QColor(0x7b, 0x1f, 0xa2);
    case PlateBoundaries::Kind::Ridge:
        return QColor(0x00, 0x79, 0x6b);
    case PlateBoundaries::Kind::Transform:
        return QColor(0x37, 0x47, 0x4f);
    case PlateBoundaries::Kind::Other:
        // Other shares the final return, which also gives a colour to a value outside the
        // enumeration.
        break;
    }
    return QColor(0x8d, 0x5b, 0x3a);
}

QString MapView::creditText(Credit credit)
{
    switch (credit) {
    case Credit::NaturalEarth:
        return MapView::tr("Made with Natural Earth");
    case Credit::Plates:
        return MapView::tr("Plate boundaries: P. Bird (2003), PB2002; conversion H. Ahlenius, "
                           "Nordpil (ODC-By 1.0)");
    case Credit::OpenStreetMap:
        break;
    }
    return MapView::tr("© OpenStreetMap contributors");
}

// planTiles() reads this on every repaint, so a changed setting takes effect with the next one. A
// stored template of nothing but spaces counts as unset.
QString MapView::currentTileTemplate() const
{
    const QString stored =
        platform::UserDefaults::standard().valueForKey(tileUrlTemplateKey).toString().trimmed();
    return stored.isEmpty() ? defaultTileUrlTemplate : stored;
}

// --- the view: centre and scale ---------------------------------------------------------

MapView::View MapView::currentView() const
{
    return View{m_centerX, m_centerY, m_scale, QSizeF(size())};
}

double MapView::minimumScale() const
{
    // Zoomed out as far as the whole world fits; the rest of a wide view repeats it.
    const double side = std::min(width(), height());
    // A widget without a size gets 1.0, which keeps the divisions by m_scale defined. At 800 by
    // 500 the result is 500: the world is 500 pixels square and repeats across the other 300.
    return side > 0 ? side : 1.0;
}

// Brings the view back within its limits after a change. The scale is settled first because the
// allowed range of the centre depends on it: at height 500 and scale 1000 half the view is 0.25 of
// the world, so m_centerY may lie between 0.25 and 0.75. Horizontally there is no edge, so x only
// wraps.
void MapView::constrain()
{
    m_scale = std::clamp(m_scale, minimumScale(), maxScale);
    m_centerX = MapProjection::wrapX(m_centerX);
    const double halfHeight = height() / 2.0 / m_scale;
    // When the view is taller than the world, the lower bound of the clamp below would exceed the
    // upper one, which std::clamp does not permit. The world is centred on the equator instead.
    if (2.0 * halfHeight >= 1.0) {
        m_centerY = 0.5;
    } else {
        m_centerY = std::clamp(m_centerY, halfHeight, 1.0 - halfHeight);
    }
}

// Call after constrain(): listeners of regionChanged() may read region() straight away.
void MapView::viewChanged()
{
    update();
    emit regionChanged();
}

// Translates a region in degrees into a centre and extents that do not depend on the widget's
// size, so applyFit() can repeat the fit after each resize. Values that are not finite count as 0,
// and the sign of a delta is ignored.
MapView::Fit MapView::fitFor(const MapRegion& region)
{
    using namespace MapProjection;
    auto finiteOr = [](double v, double fallback) { return std::isfinite(v) ? v : fallback; };
    const double lat = std::clamp(finiteOr(region.center.latitude, 0.0), -maxLatitude, maxLatitude);
    const double lon = finiteOr(region.center.longitude, 0.0);
    const double latDelta = std::abs(finiteOr(region.latitudeDelta, 0.0));
    const double lonDelta = std::abs(finiteOr(region.longitudeDelta, 0.0));

    Fit fit;
    fit.centerX = xForLongitude(lon);
    fit.centerY = yForLatitude(lat);
    // Mercator stretches latitudes towards the poles, so both edges are projected on their own.
    // With a centre at 60 and a delta of 20, the edge at 70 lies about 0.067 from the centre and
    // the edge at 50 only 0.049; halfHeight becomes 0.067.
    const double top = yForLatitude(std::min(lat + latDelta / 2.0, maxLatitude));
    const double bottom = yForLatitude(std::max(lat - latDelta / 2.0, -maxLatitude));
    // The centre stays where it was asked for, so the taller side decides.
    fit.halfHeight = std::max(fit.centerY - top, bottom - fit.centerY);
    fit.width = std::min(lonDelta, 360.0) / 360.0;
    return fit;
}

// Chooses the largest scale at which both extents fit. For the whole world in 800 by 500, the
// width asks for 800 / 1.0 = 800 and the height for 500 / (2 * 0.5) = 500, so the scale is 500.
void MapView::applyFit(const Fit& fit)
{
    // An extent of zero makes no demand on the scale, which infinity expresses in the minimum
    // below. If both are zero, the scale stays as it was.
    constexpr double none = std::numeric_limits<double>::infinity();
    const double byWidth = fit.width > 0.0 ? width() / fit.width : none;
    const double byHeight = fit.halfHeight > 0.0 ? height() / (2.0 * fit.halfHeight) : none;
    const double scale = std::min(byWidth, byHeight);
    m_centerX = fit.centerX;
    m_centerY = fit.centerY;
    if (std::isfinite(scale)) {
        m_scale = scale;
    }
    constrain();
}

void MapView::setRegion(const MapRegion& region)
{
    // The fit is remembered until the user zooms or pans; up to then a resize shows the same
    // region again.
    m_fit = fitFor(region);
    applyFit(*m_fit);
    viewChanged();
}

void MapView::setRegion(double latitude, double longitude, double latitudeDelta,
                        double longitudeDelta)
{
    setRegion(MapRegion{{latitude, longitude}, latitudeDelta, longitudeDelta});
}

void MapView::showWholeWorld()
{
    setRegion(0.0, 0.0, 2.0 * MapProjection::maxLatitude, 360.0);
}

// Describes the part of the map in view: the grey bands beyond the latitude limits are left out,
// and a world that repeats still counts as 360 degrees. The centre is the middle of the screen,
// not of the latitudes, so away from the equator the delta does not spread evenly around it.
MapRegion MapView::region() const
{
    using namespace MapProjection;
    const View view = currentView();
    const double top = std::max(0.0, view.top());
    const double bottom = std::min(1.0, view.top() + view.size.height() / view.scale);
    MapRegion region;
    region.center = centerCoordinate();
    region.latitudeDelta = std::max(0.0, latitudeForY(top) - latitudeForY(bottom));
    region.longitudeDelta = std::min(360.0, view.size.width() / view.scale * 360.0);
    return region;
}

MapView::Bounds MapView::visibleBounds() const
{
    using namespace MapProjection;
    const View view = currentView();
    const double top = view.top();
    const double bottom = view.top() + view.size.height() / view.scale;
    const double width = view.size.width() / view.scale;
    Bounds bounds;
    // Beyond the map's latitude limits lies only the rest of the world up to the pole.
    bounds.north = top <= 0.0 ? 90.0 : latitudeForY(top);
    bounds.south = bottom >= 1.0 ? -90.0 : latitudeForY(bottom);
    // With a full world or more in view there is no west or east edge; neither is set then, so
    // test this flag before reading them.
    bounds.allLongitudes = width >= 1.0;
    if (!bounds.allLongitudes) {
        // Both edges wrap separately, so west is greater than east when the antimeridian is in
        // view. A left edge at 0.95 with a width of 0.1 gives west 162 and, from 1.05 wrapped to
        // 0.05, east -162.
        bounds.west = longitudeForX(wrapX(view.left()));
        bounds.east = longitudeForX(wrapX(view.left() + width));
    }
    return bounds;
}

void MapView::setCenterCoordinate(double latitude, double longitude)
{
    // A NaN would pass through wrapX() and std::clamp unchanged and stay in the centre, so such
    // input leaves the view alone.
    if (!std::isfinite(latitude) || !std::isfinite(longitude)) {
        return;
    }
    m_centerX = MapProjection::xForLongitude(longitude);
    m_centerY = MapProjection::yForLatitude(latitude);
    // Without a fit there is nothing to replace: resizeEvent() then keeps the scale by itself.
    if (m_fit) {
        // Keep the width in view at the new centre, so a later resize keeps this zoom.
        m_fit = Fit{m_centerX, m_centerY, 0.0, width() / m_scale};
    }
    constrain();
    viewChanged();
}

platform::Coordinate2D MapView::centerCoordinate() const
{
    return {MapProjection::latitudeForY(m_centerY), MapProjection::longitudeForX(m_centerX)};
}

// Zooms so that the place under the anchor stays under it. In a view 800 wide, centred on 0.5 at
// scale 1000, an anchor at x = 600 is 200 pixels right of the middle and marks world x 0.7. With
// factor 2 the scale becomes 2000 and the centre 0.7 - 200 / 2000 = 0.6. Near the top or bottom
// edge constrain() may still shift the centre.
void MapView::zoomBy(double factor, const QPointF& anchor)
{
    if (!std::isfinite(factor) || factor <= 0.0) {
        return;
    }
    const double ax = anchor.x() - width() / 2.0;
    const double ay = anchor.y() - height() / 2.0;
    const double worldX = m_centerX + ax / m_scale;
    const double worldY = m_centerY + ay / m_scale;
    // Clamped before the centre is worked out from it; if constrain() were the first to limit the
    // scale, the anchor would slip.
    m_scale = std::clamp(m_scale * factor, minimumScale(), maxScale);
    m_centerX = worldX - ax / m_scale;
    m_centerY = worldY - ay / m_scale;
    // Zooming by hand ends the remembered region, or the next resize would undo it.
    m_fit.reset();
    constrain();
    viewChanged();
}

void MapView::zoomBy(double factor)
{
    zoomBy(factor, QPointF(width() / 2.0, height() / 2.0));
}

// The delta is how far the map moves on screen, in logical pixels. Moving the map to the right
// brings places further west into the middle, hence the minus signs.
void MapView::panBy(const QPointF& delta)
{
    m_centerX -= delta.x() / m_scale;
    m_centerY -= delta.y() / m_scale;
    m_fit.reset();
    constrain();
    viewChanged();
}

// The world repeats sideways, so a place has many positions on screen; this picks the one nearest
// to the middle of the view. It can still lie outside the view.
QPointF MapView::nearestScreenPoint(const View& view, double x, double y) const
{
    double dx = x - view.centerX;
    // Takes off whole worlds, leaving dx between -0.5 and 0.5. With the centre at 0.95 and x at
    // 0.05, dx is -0.9, round gives -1, and 0.1 remains: just right of the middle, across the
    // antimeridian.
    dx -= std::round(dx);
    return {view.size.width() / 2.0 + dx * view.scale,
            view.size.height() / 2.0 + (y - view.centerY) * view.scale};
}

QPointF MapView::pointForCoordinate(double latitude, double longitude) const
{
    return nearestScreenPoint(currentView(), MapProjection::xForLongitude(longitude),
                              MapProjection::yForLatitude(latitude));
}

// A point in the grey bands yields the latitude limit, and one in a repeated world the ordinary
// longitude.
platform::Coordinate2D MapView::coordinateForPoint(const QPointF& point) const
{
    const View view = currentView();
    const double x = MapProjection::wrapX(view.left() + point.x() / view.scale);
    const double y = std::clamp(view.top() + point.y() / view.scale, 0.0, 1.0);
    return {MapProjection::latitudeForY(y), MapProjection::longitudeForX(x)};
}

// --- pins --------------------------------------------------------------------------------

void MapView::setPins(std::vector<MapPin> pins)
{
    // The markers and the draw order are rebuilt along with the pins, because the drawing code
    // uses one index on all of them without checking it.
    m_pins = std::move(pins);
    m_markers.resize(m_pins.size());
    for (size_t i = 0; i < m_pins.size(); ++i) {
        const MapPin& pin = m_pins[i];
        PinMarker& marker = m_markers[i];
        if (!std::isfinite(pin.latitude) || !std::isfinite(pin.longitude)) {
            // The pin keeps its slot although it is not shown, so the indexes sent in signals
            // still match the caller's list.
            marker = PinMarker{0.0f, 0.0f, hiddenPin};
            continue;
        }
        marker.x =
            static_cast<float>(MapProjection::wrapX(MapProjection::xForLongitude(pin.longitude)));
        marker.y = static_cast<float>(MapProjection::yForLatitude(pin.latitude));
        marker.bucket = bucketFor(pin.magnitude, pin.tsunami);
    }
    m_drawOrder.resize(m_pins.size());
    std::iota(m_drawOrder.begin(), m_drawOrder.end(), 0);
    // Weak pins come first and strong ones are painted over them. The shift drops the tsunami bit,
    // so the flag does not affect the order, and the stable sort keeps the caller's order among
    // equals. Hidden pins sort to the end, at 127.
    std::stable_sort(m_drawOrder.begin(), m_drawOrder.end(), [this](int a, int b) {
        return (m_markers[a].bucket >> 1) < (m_markers[b].bucket >> 1);
    });
    // The old index could now mean a different pin. The selection goes without a signal.
    m_selected = -1;
    // The interface hears of the new pins before the reorder event invites a screen reader to
    // query it.
    if (QAccessible::isActive()) {
        if (auto* map = dynamic_cast<MapAccessible*>(QAccessible::queryAccessibleInterface(this))) {
            map->pinsChanged();
        }
        QAccessibleEvent event(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&event);
    }
    update();
}

// Finds the pin at a point of the widget, or -1. The candidates are tried in the reverse of the
// painting order, so of several overlapping pins the visible one answers.
int MapView::pinIndexAt(const QPointF& point) const
{
    const View view = currentView();
    const double worldX = view.left() + point.x() / view.scale;
    const double worldY = view.top() + point.y() / view.scale;
    auto hits = [&](int index) {
        const PinMarker& m = m_markers[index];
        if (m.bucket == hiddenPin) {
            return false;
        }
        double dx = m.x - worldX;
        // Measures to the copy nearest to the given point rather than to the middle of the view,
        // so a pin that shows twice in a wide view responds in either place.
        dx -= std::round(dx);
        dx *= view.scale;
        const double dy = (m.y - worldY) * view.scale;
        const double r = markerRadius(m.bucket) + 3.0; // a little slack for the finger
        return dx * dx + dy * dy <= r * r;
    };
    // drawPins() paints the selected pin once more above the others, so it has the first claim.
    if (m_selected >= 0 && hits(m_selected)) {
        return m_selected;
    }
    for (auto it = m_drawOrder.rbegin(); it != m_drawOrder.rend(); ++it) {
        if (hits(*it)) {
            return *it;
        }
    }
    return -1;
}

// An index out of range clears the selection, which is how callers close the callout. No signal is
// sent; callers emit the one that fits the gesture.
void MapView::selectPin(int index)
{
    const int selected = index >= 0 && index < static_cast<int>(m_pins.size()) ? index : -1;
    if (selected != m_selected) {
        m_selected = selected;
        update();
        // A screen reader follows the pin as the keyboard steps onto it.
        if (selected >= 0 && hasFocus() && QAccessible::isActive()) {
            QAccessibleEvent event(this, QAccessible::Focus);
            // The child number of the event is the pin's index.
            event.setChild(selected);
            QAccessible::updateAccessibility(&event);
        }
    }
}

// Unlike selectPin(), this ignores an index out of range instead of clearing the selection. The
// pin is selected before the signal, so its listeners already find the callout open.
void MapView::activatePin(int index)
{
    if (index < 0 || index >= static_cast<int>(m_pins.size())) {
        return;
    }
    selectPin(index);
    emit pinActivated(index);
}

// The square around the dot in widget coordinates, at the copy nearest to the middle, without
// outline or ring. It is null for a hidden pin or a bad index and may lie outside the widget.
QRectF MapView::pinRect(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_markers.size()) ||
        m_markers[static_cast<size_t>(index)].bucket == hiddenPin) {
        return {};
    }
    const PinMarker& m = m_markers[static_cast<size_t>(index)];
    const QPointF c = nearestScreenPoint(currentView(), m.x, m.y);
    const double r = markerRadius(m.bucket);
    return {c.x() - r, c.y() - r, 2.0 * r, 2.0 * r};
}

QString MapView::pinAccessibleName(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_pins.size())) {
        return {};
    }
    const MapPin& pin = m_pins[static_cast<size_t>(index)];
    QStringList parts{QStringLiteral("M") + platform::magnitudeText(pin.magnitude)};
    if (!pin.title.isEmpty()) {
        parts << pin.title;
    }
    // The distance is NaN while it is unknown and is then left out rather than read aloud.
    if (std::isfinite(pin.distanceKm)) {
        parts << tr("%1 km").arg(QLocale().toString(pin.distanceKm, 'f', 0));
    }
    return parts.join(QStringLiteral(", "));
}

bool MapView::focusNextPrevChild(bool next)
{
    // From the pin with the callout open to the next one shown; past the last (or before the
    // first) the focus moves on out of the map.
    const int count = static_cast<int>(m_pins.size());
    int index = m_selected;
    // Steps until a visible pin or the end of the list is reached. With nothing selected, forward
    // starts at 0 and backward at count - 1. With three pins, a step on from 2 gives 3, equal to
    // count, which ends the walk. The range is tested before m_markers is read, so an empty list
    // is fine in both directions.
    do {
        index = next ? (index < 0 ? 0 : index + 1) : (index < 0 ? count - 1 : index - 1);
    } while (index >= 0 && index < count &&
             m_markers[static_cast<size_t>(index)].bucket == hiddenPin);
    if (!hasFocus() || index < 0 || index >= count) {
        // Leaving the map closes the callout, so on return the walk starts again from an end of
        // the list.
        selectPin(-1);
        return QWidget::focusNextPrevChild(next);
    }
    selectPin(index);
    // The pin must be seen: a pin outside the view brings the map to it.
    if (!rect().contains(pinRect(index).center().toPoint())) {
        const MapPin& pin = m_pins[static_cast<size_t>(index)];
        setCenterCoordinate(pin.latitude, pin.longitude);
    }
    return true;
}

// The title, if there is one, and then the lines of the subtitle. The first line is thus a title
// only when the pin has one, which callers check before using the bold font. A pin without either
// text gives an empty list and so gets no callout.
QStringList MapView::calloutLines() const
{
    QStringList lines;
    if (m_selected < 0) {
        return lines;
    }
    const MapPin& pin = m_pins[m_selected];
    if (!pin.title.isEmpty()) {
        lines.append(pin.title);
    }
    if (!pin.subtitle.isEmpty()) {
        lines.append(pin.subtitle.split(QLatin1Char('\n')));
    }
    return lines;
}

QRectF MapView::calloutRect() const
{
    return calloutRectIn(currentView());
}

// Measures and places the callout for a given view. drawCallout() paints with the same fonts,
// padding and order of lines, so a change to the text here has to be made there as well.
QRectF MapView::calloutRectIn(const View& view) const
{
    const QStringList lines = calloutLines();
    // The list is empty when nothing is selected, so testing it first keeps m_markers from being
    // read at -1.
    if (lines.isEmpty() || m_markers[m_selected].bucket == hiddenPin) {
        return {};
    }
    QFont titleFont = font();
    titleFont.setBold(true);
    const QFontMetricsF titleMetrics(titleFont);
    const QFontMetricsF metrics(font());
    const bool hasTitle = !m_pins[m_selected].title.isEmpty();
    double textWidth = 0.0;
    double textHeight = 0.0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QFontMetricsF& fm = (i == 0 && hasTitle) ? titleMetrics : metrics;
        textWidth = std::max(textWidth, fm.horizontalAdvance(lines[i]));
        textHeight += fm.lineSpacing();
    }
    // The "Details" link on a line of its own under the text.
    textWidth = std::max(textWidth, metrics.horizontalAdvance(calloutDetailsText()));
    textHeight += metrics.lineSpacing();
    // Longer lines do not widen the box beyond the maximum; drawCallout() elides them.
    const double w = std::min(textWidth, calloutMaxWidth) + 2.0 * calloutPadding;
    const double h = textHeight + 2.0 * calloutPadding;
    const PinMarker& marker = m_markers[m_selected];
    const QPointF anchor = nearestScreenPoint(view, marker.x, marker.y);
    const double r = markerRadius(marker.bucket);
    // Normally the box stands above the pin, with room for the arrow. With the pin at y = 60, a
    // radius of 8 and a box 70 high, top would be 60 - 8 - 8 - 70 = -26, so the box opens below at
    // 60 + 8 + 8 = 76.
    double top = anchor.y() - r - calloutArrow - h;
    if (top < 4.0) {
        top = anchor.y() + r + calloutArrow; // no room above: open below the pin
    }
    // Centred on the pin but kept 4 pixels from the sides. The inner maximum keeps the bounds in
    // order when the box is wider than the view; the box then starts at 4 and runs out on the
    // right.
    const double left =
        std::clamp(anchor.x() - w / 2.0, 4.0, std::max(4.0, view.size.width() - 4.0 - w));
    return {left, top, w, h};
}

QString MapView::calloutDetailsText()
{
    return MapView::tr("Details");
}

QRectF MapView::calloutDetailsRect() const
{
    return calloutDetailsRectIn(currentView());
}

// The link is the last line of the box, so its place is counted up from the bottom padding. This
// is the line that calloutRectIn() adds after the text.
QRectF MapView::calloutDetailsRectIn(const View& view) const
{
    const QRectF box = calloutRectIn(view);
    if (box.isEmpty()) {
        return {};
    }
    const QFontMetricsF metrics(font());
    const double top = box.bottom() - calloutPadding - metrics.lineSpacing();
    return {box.left() + calloutPadding, top, metrics.horizontalAdvance(calloutDetailsText()),
            metrics.height()};
}

void MapView::setUserLocation(std::optional<platform::Coordinate2D> location)
{
    // A position that is not finite counts as none, so drawUserLocation() only has to test for
    // presence.
    if (location && (!std::isfinite(location->latitude) || !std::isfinite(location->longitude))) {
        location.reset();
    }
    m_userLocation = location;
    update();
}

void MapView::setShowsUserLocation(bool shows)
{
    if (shows != m_showsUserLocation) {
        m_showsUserLocation = shows;
        update();
    }
}

// --- drawing -----------------------------------------------------------------------------

void MapView::render(QPainter& painter, const QSize& size) const
{
    // One snapshot serves all layers. Only the size is replaced: centre and scale remain the
    // widget's, so a larger target shows more of the map rather than an enlarged one.
    View view = currentView();
    view.size = QSizeF(size);
    painter.save();
    painter.setClipRect(QRect(QPoint(0, 0), size), Qt::IntersectClip);

    // Beyond the latitude limits there is no map: a neutral grey, then the sea in the world.
    painter.fillRect(QRectF(QPointF(0, 0), view.size), QColor(0xdd, 0xdd, 0xdd));
    // Where the top of the world falls on the target: with the view's top at -0.2 and a scale of
    // 500, the sea starts 100 pixels down.
    const double worldTop = -view.top() * view.scale;
    const QRectF world(0.0, worldTop, view.size.width(), view.scale);
    painter.fillRect(world.intersected(QRectF(QPointF(0, 0), view.size)), seaColor());

    painter.setRenderHint(QPainter::Antialiasing, true);
    const bool tiles = tilesEnabled();
    TilePlan plan;
    if (tiles) {
        // The plan comes before the outline map because coversView decides whether that has to be
        // drawn.
        plan = planTiles(view, painter.device() ? painter.device()->devicePixelRatioF() : 1.0);
    } else {
        // Switching tiles off has no handler here; the next repaint stops the downloads.
        m_tiles->cancelAll();
    }
    // Opaque tiles over the whole view hide the outline map; it is drawn wherever they do not.
    if (!plan.coversView) {
        drawBaseLayer(painter, view);
    }
    // The plan holds plain pointers into the loader's memory cache, so no tile may be inserted or
    // cleared between planTiles() and this call.
    drawTiles(painter, plan, painter.device() ? painter.device()->devicePixelRatioF() : 1.0);
    if (tiles) {
        // An empty list is passed on too: it clears waiting tiles that are no longer in view.
        m_tiles->request(plan.missing);
    }
    const bool plates = platesShown();
    if (plates) {
        drawPlates(painter, view);
    }
    // Called once before the pins and once after them; the flag tells the two passes apart.
    drawWatchedPlaces(painter, view, false);
    drawPins(painter, view);
    drawWatchedPlaces(painter, view, true);
    drawLegend(painter, view);
    drawUserLocation(painter, view);
    drawCallout(painter, view);
    // The tile credit depends on tiles that are actually drawn, not merely switched on.
    drawCredits(painter, view, plates, tiles && !plan.draws.empty());
    painter.restore();
}

void MapView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    render(painter, size());
    // The selection box is painted here and not in render(), so it appears on the widget but not
    // in a map rendered elsewhere. A drag may go in any direction, hence normalized().
    if (m_boxing && m_dragging) {
        const QRectF box = QRectF(m_pressPos, m_boxEnd).normalized();
        QColor fill = palette().color(QPalette::Highlight);
        fill.setAlpha(50);
        painter.fillRect(box, fill);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1.5, Qt::DashLine));
        painter.drawRect(box);
    }
}

void MapView::drawBaseLayer(QPainter& painter, const View& view) const
{
    const MapBaseLayer& base = MapBaseLayer::shared();
    const double viewWidth = view.size.width() / view.scale;
    const double viewHeight = view.size.height() / view.scale;
    // Each whole number stands for one repetition of the world. A left edge at -0.3 and a view 1.6
    // worlds wide give floor(-0.3) = -1 and floor(1.3) = 1, so the copies -1, 0 and 1 are drawn.
    const int firstCopy = static_cast<int>(std::floor(view.left()));
    const int lastCopy = static_cast<int>(std::floor(view.left() + viewWidth));
    const bool wholeWorld = viewWidth >= wholeWorldShare;

    QPen border(QColor(0x9e, 0x98, 0xa8), 0.8);
    // The outlines are stored in units of one world and enlarged by the transform; a cosmetic pen
    // keeps its width in pixels all the same.
    border.setCosmetic(true);
    const QTransform original = painter.transform();
    painter.save();
    for (int copy = firstCopy; copy <= lastCopy; ++copy) {
        // Takes world x to (x + copy - left) * scale, and y likewise without a copy. Combined with
        // the painter's earlier transform below, so an offset set by the caller survives.
        QTransform t(view.scale, 0, 0, view.scale, (copy - view.left()) * view.scale,
                     -view.top() * view.scale);
        painter.setTransform(t * original);
        // Filling without antialiasing is several times faster on these outlines; the
        // antialiased border drawn over the edge hides the steps.
        painter.setRenderHint(QPainter::Antialiasing, false);
        if (wholeWorld) {
            painter.fillPath(base.allLand(), landColor());
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.strokePath(base.allBorders(), border);
            continue;
        }
        // The view expressed in this copy's own coordinates, so the stored bounds can be compared
        // without moving them.
        const QRectF visible(view.left() - copy, view.top(), viewWidth, viewHeight);
        for (const MapBaseLayer::Country& country : base.countries()) {
            if (country.bounds.intersects(visible)) {
                painter.fillPath(country.land, landColor());
            }
        }
        painter.setRenderHint(QPainter::Antialiasing, true);
        // Borders get a second pass of their own, otherwise the fill of a neighbour drawn later
        // would cover half of them.
        for (const MapBaseLayer::Country& country : base.countries()) {
            if (country.bounds.intersects(visible)) {
                painter.strokePath(country.borders, border);
            }
        }
    }
    painter.restore();
}

std::vector<PlateBoundaries::Kind> MapView::plateKindsInView() const
{
    return plateKindsIn(currentView());
}

// Finds the kinds the legend has to explain: those with at least one run whose bounds touch the
// view. An empty list also results when plates are switched off.
std::vector<PlateBoundaries::Kind> MapView::plateKindsIn(const View& view) const
{
    std::vector<PlateBoundaries::Kind> kinds;
    if (!platesShown()) {
        return kinds;
    }
    const PlateBoundaries& plates = PlateBoundaries::shared();
    const double viewWidth = view.size.width() / view.scale;
    const double viewHeight = view.size.height() / view.scale;
    std::array<bool, PlateBoundaries::kindCount> seen{};
    // The same range of copies as in drawPlates(); if the two differed, the legend could miss a
    // kind that is drawn.
    const int firstCopy = static_cast<int>(std::floor(view.left())) - 1;
    const int lastCopy = static_cast<int>(std::floor(view.left() + viewWidth)) + 1;
    for (int copy = firstCopy; copy <= lastCopy; ++copy) {
        const QRectF visible(view.left() - copy, view.top(), viewWidth, viewHeight);
        for (const PlateBoundaries::Run& run : plates.runs()) {
            if (!seen[static_cast<int>(run.kind)] && run.bounds.intersects(visible)) {
                seen[static_cast<int>(run.kind)] = true;
            }
        }
    }
    // Collected in the order of the enumeration, not of discovery, so the legend's rows do not
    // change places while the map moves.
    for (int k = 0; k < PlateBoundaries::kindCount; ++k) {
        if (seen[k]) {
            kinds.push_back(static_cast<PlateBoundaries::Kind>(k));
        }
    }
    return kinds;
}

namespace {

// Lines one pixel wide: the raster engine strokes those several times faster than wider ones,
// which a whole world of boundaries needs to stay within a frame.
QPen platePen(PlateBoundaries::Kind kind)
{
    QPen pen(MapView::plateColor(kind), 1.0);
    // The lines are stroked under a transform that enlarges one world unit to view.scale pixels;
    // the pen width must not grow with it.
    pen.setCosmetic(true);
    pen.setCapStyle(Qt::FlatCap);
    if (kind == PlateBoundaries::Kind::Other) {
        // Dash lengths are multiples of the pen width, here one pixel: 4 drawn, 2.5 left free.
        pen.setDashPattern({4.0, 2.5});
    }
    return pen;
}

// Subduction zones and ridges stand out as a bolder line: drawn twice, the second time
// shifted by a little under a pixel on both axes, so lines of any direction thicken.
int plateStrokes(PlateBoundaries::Kind kind)
{
    return kind == PlateBoundaries::Kind::Subduction || kind == PlateBoundaries::Kind::Ridge ? 2
                                                                                             : 1;
}
constexpr double boldShift = 0.7;

// The part [t0, t1] of the segment a-b inside the rectangle (Liang-Barsky); false when none.
bool clipSegment(const QPointF& a, const QPointF& b, const QRectF& r, double& t0, double& t1)
{
    t0 = 0.0;
    t1 = 1.0;
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    // For the left, right, top and bottom edge, p tells how the segment moves towards that edge
    // and q how far its start lies inside it. They cross at t = q / p; a negative p means
    // entering, a positive one leaving. From (-10, 5) to (10, 5) with a left edge at 0, p is -20
    // and q is -10, so t0 becomes 0.5.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            // The segment runs parallel to this edge and lies outside it, so no part can be
            // visible.
            if (q[i] < 0.0) {
                return false;
            }
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        // It would leave before it has entered: the segment passes by a corner.
        if (t0 > t1) {
            return false;
        }
    }
    return true;
}

// Triangles along a subduction zone on the side of the upper plate, at even steps along the
// line, made only where the line is in view: deep zooms would otherwise need millions.
void addTeeth(QPainterPath& teeth, const PlateBoundaries::Run& run, double offsetX, double offsetY,
              double scale, const QRectF& clip)
{
    // Length walked from the start of the run, in pixels. Teeth sit at multiples of the spacing
    // along it, so they neither start afresh at each point nor slide along the line while the map
    // is panned.
    double along = 0.0;
    // The run must have at least one point.
    QPointF a((run.points[0].x() + offsetX) * scale, (run.points[0].y() + offsetY) * scale);
    for (size_t i = 1; i < run.points.size(); ++i) {
        const QPointF b((run.points[i].x() + offsetX) * scale,
                        (run.points[i].y() + offsetY) * scale);
        const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
        double t0 = 0.0;
        double t1 = 0.0;
        // The length is tested first, as two equal points in a row would lead to a division by
        // zero below.
        if (length > 0.0 && clipSegment(a, b, clip, t0, t1)) {
            // For a line running east d is (1, 0) and the normal (0, -1), which is up on the
            // screen; a negative upperSide turns it round.
            const QPointF d = (b - a) / length;
            // Left of the walking direction, with y growing downwards.
            const QPointF n = QPointF(d.y(), -d.x()) * static_cast<double>(run.upperSide);
            // The first multiple of the spacing in the visible part. With 40 pixels walked and the
            // view entered 5 pixels into the segment, ceil(45 / 16) * 16 = 48, so the tooth stands
            // 8 pixels after a.
            const double first = std::ceil((along + t0 * length) / toothSpacing) * toothSpacing;
            for (double at = first; at <= along + t1 * length; at += toothSpacing) {
                const QPointF base = a + d * (at - along);
                teeth.moveTo(base - d * toothHalfBase);
                teeth.lineTo(base + n * toothHeight);
                teeth.lineTo(base + d * toothHalfBase);
                teeth.closeSubpath();
            }
        }
        // Segments out of view count as well, or the teeth after them would shift.
        along += length;
        a = b;
    }
}

} // namespace

void MapView::drawPlates(QPainter& painter, const View& view) const
{
    using Kind = PlateBoundaries::Kind;
    const PlateBoundaries& plates = PlateBoundaries::shared();
    const double viewWidth = view.size.width() / view.scale;
    const double viewHeight = view.size.height() / view.scale;
    // Runs that cross the antimeridian reach beyond the unit square: one copy more each side.
    const int firstCopy = static_cast<int>(std::floor(view.left())) - 1;
    const int lastCopy = static_cast<int>(std::floor(view.left() + viewWidth)) + 1;
    const bool wholeWorld = viewWidth >= wholeWorldShare;
    // Subduction zones last, on top, as they carry the teeth.
    constexpr Kind order[] = {Kind::Other, Kind::Transform, Kind::Ridge, Kind::Subduction};
    // Wider than the view by the height of a tooth, so one whose base is just outside still shows
    // its tip.
    const QRectF toothClip = QRectF(QPointF(0, 0), view.size)
                                 .adjusted(-toothHeight, -toothHeight, toothHeight, toothHeight);
    // Gathers the teeth of all copies in the pixels of the view, to be filled in one go after the
    // lines.
    QPainterPath teeth;

    const QTransform original = painter.transform();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (int copy = firstCopy; copy <= lastCopy; ++copy) {
        const QRectF visible(view.left() - copy, view.top(), viewWidth, viewHeight);
        // The extra copies on either side often hold nothing in view and are skipped here.
        if (!plates.bounds().intersects(visible)) {
            continue;
        }
        for (const Kind kind : order) {
            const QPen pen = platePen(kind);
            for (int stroke = 0; stroke < plateStrokes(kind); ++stroke) {
                // Added to the translation, after the scaling, so the shift is in pixels at any
                // zoom.
                const double shift = stroke * boldShift;
                const QTransform t(view.scale, 0, 0, view.scale,
                                   (copy - view.left()) * view.scale + shift,
                                   -view.top() * view.scale + shift);
                painter.setTransform(t * original);
                if (wholeWorld) {
                    // With much of the world in view, one prepared path per kind replaces the test
                    // of each run.
                    painter.strokePath(plates.path(kind), pen);
                    continue;
                }
                painter.setPen(pen);
                for (const PlateBoundaries::Run& run : plates.runs()) {
                    if (run.kind == kind && run.bounds.intersects(visible)) {
                        painter.drawPolyline(run.points.data(),
                                             static_cast<int>(run.points.size()));
                    }
                }
            }
        }
        for (const PlateBoundaries::Run& run : plates.runs()) {
            // With an upperSide of 0 the normal would vanish and the teeth collapse onto the line,
            // so such runs go without.
            if (run.kind == Kind::Subduction && run.upperSide != 0 &&
                run.bounds.intersects(visible)) {
                addTeeth(teeth, run, copy - view.left(), -view.top(), view.scale, toothClip);
            }
        }
    }
    // The teeth are already in view pixels; the world transform would enlarge them a second time.
    painter.setTransform(original);
    painter.setPen(Qt::NoPen);
    painter.setBrush(plateColor(Kind::Subduction));
    painter.drawPath(teeth);
    painter.restore();
}

// Draws a legend sample with the same pen and tooth sizes as the map. The line must have a length
// above zero, as its direction is divided by it. Pen and brush are left changed, so the caller
// sets its own afterwards.
void MapView::drawPlateSample(QPainter& painter, PlateBoundaries::Kind kind, const QLineF& line)
{
    painter.setPen(platePen(kind));
    for (int stroke = 0; stroke < plateStrokes(kind); ++stroke) {
        // The bold lines thicken downwards only here: the sample's own pixel row keeps the
        // colour unblended.
        painter.drawLine(line.translated(0.0, stroke * boldShift));
    }
    if (kind != PlateBoundaries::Kind::Subduction) {
        return;
    }
    // Two teeth, on the upper side, as along the map's subduction zones.
    const QPointF d = (line.p2() - line.p1()) / line.length();
    // No side factor here: a sample drawn from left to right has its teeth pointing up.
    const QPointF n(d.y(), -d.x());
    QPainterPath teeth;
    for (const double share : {0.3, 0.7}) {
        const QPointF base = line.pointAt(share);
        teeth.moveTo(base - d * toothHalfBase);
        teeth.lineTo(base + n * toothHeight);
        teeth.lineTo(base + d * toothHalfBase);
        teeth.closeSubpath();
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(plateColor(kind));
    painter.drawPath(teeth);
}

// Works out which tiles the view needs, where they go and which have to be fetched. A missing tile
// is replaced for now by part of a coarser one if memory holds it. coversView stays true only
// while opaque images fill the view without a gap, since render() then leaves out the outline map.
MapView::TilePlan MapView::planTiles(const View& view, qreal dpr) const
{
    TilePlan plan;
    // Picks the zoom whose 256-pixel tiles come closest to their size on screen. At scale 1000 and
    // a ratio of 2, log2(2000 / 256) is about 2.97, so zoom 3: 8 tiles across, each 125 logical or
    // 250 device pixels.
    const int zoom = std::clamp(static_cast<int>(std::lround(std::log2(view.scale * dpr / 256.0))),
                                0, maxTileZoom);
    // Must come before the first tile() call: a changed template empties the cache and would leave
    // the plan with dangling pointers.
    m_tiles->setUrlTemplate(currentTileTemplate());

    const int n = 1 << zoom;
    const double tileSize = view.scale / n;
    const double left = view.left() * n;
    const double top = view.top() * n;
    // Columns may be negative or exceed n - 1, because the world repeats sideways; rows do not
    // repeat and are limited to the map.
    const int x0 = static_cast<int>(std::floor(left));
    const int x1 = static_cast<int>(std::floor(left + view.size.width() / tileSize));
    const int y0 = std::max(0, static_cast<int>(std::floor(top)));
    const int y1 =
        std::min(n - 1, static_cast<int>(std::floor(top + view.size.height() / tileSize)));
    // The world does not reach the top or bottom of the view: the outline map shows there.
    plan.coversView = top >= 0.0 && top + view.size.height() / tileSize <= n;

    std::vector<std::pair<double, MapTileKey>> missing;
    const double centerTileX = left + view.size.width() / 2.0 / tileSize;
    const double centerTileY = top + view.size.height() / 2.0 / tileSize;
    for (int ty = y0; ty <= y1; ++ty) {
        for (int tx = x0; tx <= x1; ++tx) {
            // Folds the column into 0 to n - 1. The remainder of a negative number is negative in
            // C++, hence the added n: with n = 8, column -1 gives -1 + 8 = 7.
            const int wx = ((tx % n) + n) % n;
            const MapTileKey key{zoom, wx, ty};
            // Snapped edges so that neighbouring tiles meet without seams.
            const double sx0 = snap((tx - left) * tileSize, dpr);
            const double sx1 = snap((tx + 1 - left) * tileSize, dpr);
            const double sy0 = snap((ty - top) * tileSize, dpr);
            const double sy1 = snap((ty + 1 - top) * tileSize, dpr);
            const QRectF target(sx0, sy0, sx1 - sx0, sy1 - sy0);
            if (const QImage* image = m_tiles->tile(key)) {
                plan.draws.push_back({target, image, QRectF(image->rect())});
                plan.coversView = plan.coversView && !image->hasAlphaChannel();
                continue;
            }
            const double dx = tx + 0.5 - centerTileX;
            const double dy = ty + 0.5 - centerTileY;
            // Put on the list even if a coarser tile stands in below, with the squared distance
            // from the middle of the view as its rank.
            missing.emplace_back(dx * dx + dy * dy, key);
            // Meanwhile a coarser tile from memory, enlarged, is better than nothing.
            bool found = false;
            for (int up = 1; up <= 4 && zoom - up >= 0 && !found; ++up) {
                // Each step up halves the column and row, and the bits shifted out tell which part
                // of the parent is needed. Column 13, row 6 at zoom 5 has the parent 3, 1 at zoom
                // 3; with 256-pixel tiles the part is 64 pixels wide and starts at (1 * 64, 2 *
                // 64).
                const MapTileKey parent{zoom - up, wx >> up, ty >> up};
                if (const QImage* image = m_tiles->tile(parent)) {
                    const double part = static_cast<double>(image->width()) / (1 << up);
                    const QRectF source((wx & ((1 << up) - 1)) * part,
                                        (ty & ((1 << up) - 1)) * part, part, part);
                    plan.draws.push_back({target, image, source});
                    plan.coversView = plan.coversView && !image->hasAlphaChannel();
                    found = true;
                }
            }
            // One place without any image is enough to need the outline map underneath.
            plan.coversView = plan.coversView && found;
        }
    }
    // The loader fetches in list order, so the middle of the view fills in first.
    std::sort(missing.begin(), missing.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [distance, key] : missing) {
        // A view wider than the world meets the same tile in several copies. Only the first is
        // kept, which after sorting is the nearest.
        if (std::find(plan.missing.begin(), plan.missing.end(), key) == plan.missing.end()) {
            plan.missing.push_back(key);
        }
    }
    return plan;
}

void MapView::drawTiles(QPainter& painter, const TilePlan& plan, qreal dpr) const
{
    painter.save();
    // The targets already end on whole device pixels; antialiased edges could let the background
    // show between tiles.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (const TilePlan::Draw& draw : plan.draws) {
        const QSize pixels = (draw.target.size() * dpr).toSize();
        // The tile is shown at its own size, so it needs neither resampling nor a second copy in
        // memory.
        if (pixels == draw.source.size().toSize()) {
            painter.drawImage(draw.target, *draw.image, draw.source);
            continue;
        }
        // Resampling while drawing costs a lot per frame; a tile scaled once to the size it
        // is shown at is copied as it is on every repaint that follows.
        const ScaledTileKey key{draw.image->cacheKey(), draw.source, pixels};
        // The key joins the image's cacheKey() with the part and the size. A tile loaded anew
        // therefore misses the old entry, and parts of one parent are kept separately.
        const QImage* scaled = m_scaledTiles.object(key);
        if (!scaled) {
            auto* image =
                new QImage(draw.image->copy(draw.source.toRect())
                               .scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            // With the ratio set, drawing at a point puts one image pixel on one device pixel.
            image->setDevicePixelRatio(dpr);
            scaled = image;
            m_scaledTiles.insert(key, image, std::max<qsizetype>(1, image->sizeInBytes()));
        }
        painter.drawImage(draw.target.topLeft(), *scaled);
    }
    painter.restore();
}

// Renders each marker once and then reuses it. A different pixel ratio discards the whole set, and
// with it the references returned before, so a painting pass must keep to one ratio.
const MapView::MarkerImage& MapView::markerImage(quint8 bucket, qreal devicePixelRatio) const
{
    if (devicePixelRatio != m_markerRatio || m_markerImages.empty()) {
        m_markerImages.assign(magnitudeBuckets * 2, MarkerImage{});
        m_markerRatio = devicePixelRatio;
    }
    MarkerImage& marker = m_markerImages[bucket];
    if (!marker.image.isNull()) {
        return marker;
    }
    const double r = markerRadius(bucket);
    const bool tsunami = bucket & 1;
    // Room for what reaches beyond the dot: the ring is 2 wide around r + 1.25 and ends at r +
    // 2.25, while the plain outline ends at r + 0.5.
    const double outer = r + (tsunami ? 2.5 : 1.0);
    const int side = static_cast<int>(std::ceil(2.0 * outer * devicePixelRatio));
    marker.image = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
    marker.image.setDevicePixelRatio(devicePixelRatio);
    marker.image.fill(Qt::transparent);
    // Taken from the rounded side, so the dot sits exactly in the middle of the image. Bucket 27
    // at a ratio of 2 has outer = 12.15, a side of ceil(48.6) = 49 and a radius of 12.25, which
    // drawPins() subtracts to place it.
    marker.radius = side / devicePixelRatio / 2.0;

    QPainter p(&marker.image);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF c(marker.radius, marker.radius);
    QColor fill = platform::magnitudeColor(magnitudeOfBucket(bucket));
    const QColor edge = platform::markOutline(fill, {seaColor(), landColor()});
    fill.setAlphaF(0.85f);
    if (tsunami) {
        p.setPen(QPen(QColor(0x15, 0x65, 0xc0), 2.0));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, r + 1.25, r + 1.25);
    }
    p.setPen(QPen(edge, 1.0));
    p.setBrush(fill);
    p.drawEllipse(c, r, r);
    return marker;
}

void MapView::drawPins(QPainter& painter, const View& view) const
{
    if (m_pins.empty()) {
        return;
    }
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    std::array<const MarkerImage*, magnitudeBuckets * 2> images{};
    for (size_t b = 0; b < images.size(); ++b) {
        // Fetched once for all pins with a single ratio, so the pointers stay valid through the
        // loop.
        images[b] = &markerImage(static_cast<quint8>(b), dpr);
    }
    const double left = view.left();
    const double top = view.top();
    const double w = view.size.width();
    const double h = view.size.height();
    // One copy more on each side: a pin at x = 0.999 also shows half its marker at the left edge
    // of a view starting at 0.
    const int firstCopy = static_cast<int>(std::floor(left)) - 1;
    const int lastCopy = static_cast<int>(std::floor(left + w / view.scale)) + 1;
    for (const int index : m_drawOrder) {
        const PinMarker& m = m_markers[index];
        if (m.bucket == hiddenPin) {
            continue;
        }
        const MarkerImage& image = *images[m.bucket];
        const double r = image.radius;
        const double sy = (m.y - top) * view.scale;
        // The height is the same in all copies, so a pin above or below the view is dismissed
        // before they are tried.
        if (sy < -r || sy > h + r) {
            continue;
        }
        for (int copy = firstCopy; copy <= lastCopy; ++copy) {
            const double sx = (m.x + copy - left) * view.scale;
            if (sx >= -r && sx <= w + r) {
                // On whole device pixels the prepared image is copied without resampling and stays
                // sharp.
                painter.drawImage(QPointF(snap(sx - r, dpr), snap(sy - r, dpr)), image.image);
            }
        }
    }
    // Drawn again on top of its neighbours, with a white and a dark ring that show on any
    // background. Only the copy nearest to the middle is marked, the one the callout points at.
    if (m_selected >= 0 && m_markers[m_selected].bucket != hiddenPin) {
        const PinMarker& m = m_markers[m_selected];
        const QPointF c = nearestScreenPoint(view, m.x, m.y);
        const double r = markerRadius(m.bucket);
        const MarkerImage& image = *images[m.bucket];
        painter.drawImage(c - QPointF(image.radius, image.radius), image.image);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::white, 3.0));
        painter.drawEllipse(c, r + 2.5, r + 2.5);
        painter.setPen(QPen(QColor(0x20, 0x20, 0x20), 1.2));
        painter.drawEllipse(c, r + 4.0, r + 4.0);
    }
}

void MapView::drawUserLocation(QPainter& painter, const View& view) const
{
    if (!m_showsUserLocation || !m_userLocation) {
        return;
    }
    const double x = MapProjection::wrapX(MapProjection::xForLongitude(m_userLocation->longitude));
    const double y = MapProjection::yForLatitude(m_userLocation->latitude);
    const QColor blue = userLocationColor();
    QColor halo = blue;
    halo.setAlphaF(0.2f);
    const int firstCopy = static_cast<int>(std::floor(view.left()));
    const int lastCopy = static_cast<int>(std::floor(view.left() + view.size.width() / view.scale));
    for (int copy = firstCopy; copy <= lastCopy; ++copy) {
        const QPointF c((x + copy - view.left()) * view.scale, (y - view.top()) * view.scale);
        painter.setPen(Qt::NoPen);
        painter.setBrush(halo);
        // The sizes are in pixels and independent of the zoom: a pale halo, a white rim and the
        // blue dot, largest first so that each leaves the edge of the last visible.
        painter.drawEllipse(c, 16.0, 16.0);
        painter.setBrush(Qt::white);
        painter.drawEllipse(c, 8.0, 8.0);
        painter.setBrush(blue);
        painter.drawEllipse(c, 5.5, 5.5);
    }
}

void MapView::drawCallout(QPainter& painter, const View& view) const
{
    const QRectF box = calloutRectIn(view);
    if (box.isEmpty()) {
        return;
    }
    const PinMarker& marker = m_markers[m_selected];
    const QPointF anchor = nearestScreenPoint(view, marker.x, marker.y);
    const double r = markerRadius(marker.bucket) + 1.0;
    // Recovers from the box which side calloutRectIn() chose, so the arrow follows that decision
    // without repeating the rule.
    const bool above = box.bottom() <= anchor.y();
    // The foot of the arrow keeps 12 pixels from the sides, clear of the rounded corners. The tip
    // still aims at the pin, so the arrow leans when the pin is near an edge.
    const double tipX = std::clamp(anchor.x(), box.left() + 12.0, box.right() - 12.0);

    QPainterPath shape;
    shape.addRoundedRect(box, 6.0, 6.0);
    QPolygonF arrow;
    if (above) {
        // The foot reaches one pixel into the box, so united() merges both into one outline
        // without a line between them.
        arrow << QPointF(tipX - calloutArrow, box.bottom() - 1.0)
              << QPointF(anchor.x(), anchor.y() - r)
              << QPointF(tipX + calloutArrow, box.bottom() - 1.0);
    } else {
        arrow << QPointF(tipX - calloutArrow, box.top() + 1.0)
              << QPointF(anchor.x(), anchor.y() + r)
              << QPointF(tipX + calloutArrow, box.top() + 1.0);
    }
    QPainterPath arrowPath;
    arrowPath.addPolygon(arrow);
    arrowPath.closeSubpath();
    shape = shape.united(arrowPath);

    painter.save();
    // The shadow is the same shape, faint and 2 pixels lower, painted first.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 40));
    painter.drawPath(shape.translated(0.0, 2.0));
    painter.setPen(QPen(QColor(0xb0, 0xb0, 0xb0), 1.0));
    painter.setBrush(calloutColor());
    painter.drawPath(shape);

    const QStringList lines = calloutLines();
    const bool hasTitle = !m_pins[m_selected].title.isEmpty();
    QFont titleFont = font();
    titleFont.setBold(true);
    double y = box.top() + calloutPadding;
    const double textWidth = box.width() - 2.0 * calloutPadding;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QFont& f = (i == 0 && hasTitle) ? titleFont : font();
        const QFontMetricsF fm(f);
        painter.setFont(f);
        painter.setPen(i == 0 && hasTitle ? QColor(0x10, 0x10, 0x10) : QColor(0x40, 0x40, 0x40));
        // Text is placed by its baseline, so the ascent is added to the top of the line.
        painter.drawText(QPointF(box.left() + calloutPadding, y + fm.ascent()),
                         fm.elidedText(lines[i], Qt::ElideRight, textWidth));
        y += fm.lineSpacing();
    }
    QFont linkFont = font();
    linkFont.setUnderline(true);
    painter.setFont(linkFont);
    painter.setPen(linkColor);
    const QRectF link = calloutDetailsRectIn(view);
    painter.drawText(QPointF(link.left(), link.top() + QFontMetricsF(linkFont).ascent()),
                     calloutDetailsText());
    painter.restore();
}

// Computes the positions of all legend parts without painting, so drawing and the position queries
// share the same numbers. x runs along the first row as a cursor; the plate rows are stacked
// below, and the box is closed last around the widest row.
MapView::LegendLayout MapView::legendLayout(const QFont& font,
                                            const std::vector<PlateBoundaries::Kind>& plates)
{
    constexpr double margin = 6.0;
    constexpr double padding = 5.0;
    constexpr double dotRadius = 5.0;
    constexpr double gap = 4.0;
    constexpr double sampleLength = 22.0;
    const QFontMetricsF fm(font);
    LegendLayout layout;
    // High enough for the text and for a dot with 2 pixels above and below it, whichever is
    // taller.
    const double rowHeight = std::max(fm.height(), 2.0 * dotRadius + 4.0);
    const double middle = margin + padding + rowHeight / 2.0;
    const double baseline = middle - fm.height() / 2.0 + fm.ascent();
    double x = margin + padding;
    layout.titleAt = QPointF(x, baseline);
    x += fm.horizontalAdvance(legendTitle()) + 2.0 * gap;
    for (const platform::MagnitudeLegendEntry& entry : platform::magnitudeLegend()) {
        layout.dots.emplace_back(x + dotRadius, middle);
        x += 2.0 * dotRadius + gap;
        layout.labels.emplace_back(x, baseline);
        x += fm.horizontalAdvance(entry.label) + 2.0 * gap;
    }
    // The ring a tsunami flag adds, round a pin of the weakest colour.
    x += gap;
    // The ring needs 2 pixels more than a dot on each side, so its slot is 14 wide instead of 10.
    layout.ringCenter = QPointF(x + dotRadius + 2.0, middle);
    x += 2.0 * dotRadius + 4.0 + gap;
    layout.ringLabel = QPointF(x, baseline);
    x += fm.horizontalAdvance(tsunamiLegendLabel()) + 2.0 * gap;
    layout.dotRadius = dotRadius;
    // The gap after the last label is taken back and the padding put in its place.
    double right = x - 2.0 * gap + padding;

    // One row per class of plate boundary, under the magnitudes.
    double rowTop = margin + padding + rowHeight;
    const double left = margin + padding;
    for (const PlateBoundaries::Kind kind : plates) {
        const double rowMiddle = rowTop + rowHeight / 2.0;
        // Subduction teeth stand above the line: it sits a little low.
        // On a pixel's middle, so that the sample shows its colour unblended.
        const double lineY =
            std::floor(rowMiddle + (kind == PlateBoundaries::Kind::Subduction ? 2.0 : 0.0)) + 0.5;
        const QString label = PlateBoundaries::kindName(kind);
        layout.plates.push_back({kind, QLineF(left, lineY, left + sampleLength, lineY), label});
        layout.plateLabels.emplace_back(left + sampleLength + 2.0 * gap,
                                        rowMiddle - fm.height() / 2.0 + fm.ascent());
        // A plate row longer than the row of magnitudes widens the box.
        right = std::max(right,
                         left + sampleLength + 2.0 * gap + fm.horizontalAdvance(label) + padding);
        rowTop += rowHeight;
    }
    layout.box = QRectF(QPointF(margin, margin), QPointF(right, rowTop + padding));
    return layout;
}

MapView::LegendLayout MapView::legendLayout(const View& view) const
{
    LegendLayout layout = legendLayout(font(), plateKindsIn(view));
    if (!layout.plates.empty() &&
        (layout.box.right() > view.size.width() || layout.box.bottom() > view.size.height())) {
        layout = legendLayout(font(), {}); // a small window keeps the magnitudes at least
    }
    return layout;
}

QString MapView::legendTitle()
{
    return QCoreApplication::translate("MapView", "Magnitude");
}

QString MapView::tsunamiLegendLabel()
{
    return MapView::tr("Tsunami flag");
}

// Comes from the layout for the present view, and is returned even when drawLegend() leaves the
// legend out for lack of room.
QRectF MapView::legendRect() const
{
    return legendLayout(currentView()).box;
}

std::vector<QPointF> MapView::legendDotCenters() const
{
    return legendLayout(currentView()).dots;
}

QPointF MapView::legendTsunamiRingCenter() const
{
    return legendLayout(currentView()).ringCenter;
}

std::vector<MapView::LegendPlateEntry> MapView::legendPlateEntries() const
{
    return legendLayout(currentView()).plates;
}

void MapView::drawLegend(QPainter& painter, const View& view) const
{
    const LegendLayout layout = legendLayout(view);
    if (layout.box.right() > view.size.width() || layout.box.bottom() > view.size.height()) {
        return; // a window too small for it keeps the map itself in view
    }
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 210));
    painter.drawRoundedRect(layout.box, 4.0, 4.0);
    painter.setFont(font());
    painter.setPen(QColor(0x33, 0x33, 0x33));
    painter.drawText(layout.titleAt, legendTitle());
    const auto& entries = platform::magnitudeLegend();
    // Both this list and layout.dots come from walking magnitudeLegend(), so one index fits
    // entries, dots and labels.
    for (size_t i = 0; i < entries.size(); ++i) {
        // Drawn as the pins are, outline included.
        const QColor fill = platform::magnitudeColor(entries[i].magnitude);
        painter.setPen(QPen(platform::markOutline(fill, {seaColor(), landColor()}), 1.0));
        painter.setBrush(fill);
        painter.drawEllipse(layout.dots[i], layout.dotRadius, layout.dotRadius);
        painter.setPen(QColor(0x33, 0x33, 0x33));
        painter.drawText(layout.labels[i], entries[i].label);
    }
    // The ring as markerImage() draws it round a pin.
    const double ringDot = layout.dotRadius - 1.5;
    const QColor weakest = platform::magnitudeColor(entries.front().magnitude);
    painter.setPen(QPen(tsunamiRingColor, 2.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(layout.ringCenter, ringDot + 1.25 + 1.0, ringDot + 1.25 + 1.0);
    painter.setPen(QPen(weakest.darker(160), 1.0));
    painter.setBrush(weakest);
    painter.drawEllipse(layout.ringCenter, ringDot, ringDot);
    painter.setPen(QColor(0x33, 0x33, 0x33));
    painter.drawText(layout.ringLabel, tsunamiLegendLabel());
    for (size_t i = 0; i < layout.plates.size(); ++i) {
        drawPlateSample(painter, layout.plates[i].kind, layout.plates[i].sample);
        // drawPlateSample() leaves its own pen behind, so the text colour is set again for each
        // row.
        painter.setPen(QColor(0x33, 0x33, 0x33));
        painter.drawText(layout.plateLabels[i], layout.plates[i].label);
    }
    painter.restore();
}

void MapView::drawCredits(QPainter& painter, const View& view, bool plates, bool tiles) const
{
    QFont small = font();
    // A font sized in pixels reports a point size of -1; the minimum of 6 covers that as well as
    // very small fonts.
    small.setPointSizeF(std::max(6.0, small.pointSizeF() * 0.8));
    const QFontMetricsF fm(small);
    // Rebuilt with each painting: mouseReleaseEvent() looks for links in these boxes, so only
    // credits on display can be clicked.
    m_drawnCredits.clear();
    painter.save();
    painter.setFont(small);
    // Each corner stacks its credits upwards from the bottom edge.
    double leftBottom = view.size.height();
    double rightBottom = view.size.height();
    auto credit = [&](Credit which, bool right, const QUrl& link) {
        const QString text = creditText(which);
        const double w = fm.horizontalAdvance(text) + 8.0;
        const double h = fm.height() + 2.0;
        // A reference, so that subtracting the height moves this corner's stack. With boxes 14
        // high, the first starts 14 above the bottom edge and the next 28.
        double& bottom = right ? rightBottom : leftBottom;
        const double x = right ? view.size.width() - w : 0.0;
        const QRectF box(x, bottom - h, w, h);
        bottom -= h;
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 190));
        painter.drawRect(box);
        // A default QUrl is invalid and marks a credit as plain text.
        if (link.isValid()) {
            QFont underlined = small;
            underlined.setUnderline(true);
            painter.setFont(underlined);
            painter.setPen(QColor(0x0b, 0x4a, 0x8f)); // a link, dark enough for small text
        } else {
            painter.setPen(QColor(0x33, 0x33, 0x33));
        }
        painter.drawText(box, Qt::AlignCenter, text);
        // Takes the underline away again for the next credit.
        painter.setFont(small);
        m_drawnCredits.push_back({which, text, box, link});
    };
    credit(Credit::NaturalEarth, false, {});
    if (plates) {
        credit(Credit::Plates, false, {});
    }
    if (tiles) {
        credit(Credit::OpenStreetMap, true,
               QUrl(QStringLiteral("https://www.openstreetmap.org/copyright")));
    }
    painter.restore();
}

// --- interaction -------------------------------------------------------------------------

void MapView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // With a remembered region the scale is worked out anew for the new size. Otherwise the scale
    // stays and is only limited, since its minimum depends on the size too.
    if (m_fit) {
        applyFit(*m_fit);
    } else {
        constrain();
    }
    // Qt repaints a resized widget by itself, so only the signal is needed here.
    emit regionChanged();
}

void MapView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_pressed = true;
    m_dragging = false;
    // Decided when the button goes down; pressing or releasing Shift later does not change the
    // gesture.
    m_boxing = event->modifiers() & Qt::ShiftModifier;
    m_pressPos = m_lastDragPos = m_boxEnd = event->position();
}

void MapView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressed) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    const QPointF pos = event->position();
    // Below the system's drag distance the gesture still counts as a click, so a slightly unsteady
    // hand can select a pin.
    if (!m_dragging && (pos - m_pressPos).manhattanLength() >= QApplication::startDragDistance()) {
        m_dragging = true;
        setCursor(m_boxing ? Qt::CrossCursor : Qt::ClosedHandCursor);
    }
    // A box gesture ends here and never pans the map.
    if (m_boxing) {
        m_boxEnd = pos;
        update();
        return;
    }
    if (m_dragging) {
        // The last position is still that of the press when the drag begins, so the first step
        // makes up for the distance waited and the grabbed place stays under the pointer.
        panBy(pos - m_lastDragPos);
        m_lastDragPos = pos;
    }
}

void MapView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pressed) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // Both are read before the flags are cleared, and the flags are cleared before any signal, so
    // a listener finds the map at rest.
    const bool click = !m_dragging;
    const bool boxed = m_boxing && m_dragging;
    m_pressed = false;
    m_dragging = false;
    m_boxing = false;
    setCursor(Qt::OpenHandCursor);
    if (boxed) {
        update();
        const QPointF end = event->position();
        // West and east are taken from the left and right side on screen, not by comparing
        // longitudes. A box across the antimeridian thus reports, for example, 170 and -170 in
        // that order, while the latitudes are sorted.
        const platform::Coordinate2D a =
            coordinateForPoint({std::min(m_pressPos.x(), end.x()), m_pressPos.y()});
        const platform::Coordinate2D b =
            coordinateForPoint({std::max(m_pressPos.x(), end.x()), end.y()});
        emit boxDrawn(std::min(a.latitude, b.latitude), std::max(a.latitude, b.latitude),
                      a.longitude, b.longitude);
        return;
    }
    if (!click) {
        return;
    }
    const QPointF at = event->position();
    if (m_selected >= 0 && calloutDetailsRect().adjusted(-2.0, -2.0, 2.0, 2.0).contains(at)) {
        emit pinActivated(m_selected);
        return;
    }
    // Credits are painted over the pins and so are tested before them.
    for (const CreditBox& credit : m_drawnCredits) {
        if (credit.link.isValid() && credit.rect.contains(at)) {
            platform::openUrlOrExplain(credit.link, MapView::tr("the map data's copyright page"));
            return;
        }
    }
    const int index = pinIndexAt(event->position());
    // A click on no pin passes -1 and closes the callout.
    selectPin(index);
    if (index >= 0) {
        emit pinClicked(index);
    }
}

// Zooms in at the pointer, or activates the pin under it. m_pressed is not set here, so the
// release that follows is not handled as one more click.
void MapView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const int index = pinIndexAt(event->position());
    if (index < 0) {
        zoomBy(2.0, event->position());
        return;
    }
    selectPin(index);
    emit pinActivated(index);
}

void MapView::wheelEvent(QWheelEvent* event)
{
    // One notch of a common wheel is 120 units. Two notches double the scale, one multiplies it by
    // about 1.41, and the small steps of a touchpad give matching fractions.
    const double notches = event->angleDelta().y() / 120.0;
    if (notches != 0.0) {
        zoomBy(std::pow(2.0, notches / 2.0), event->position());
    }
    // Accepted even without vertical movement, so a scrolling parent does not move as well.
    event->accept();
}

void MapView::keyPressEvent(QKeyEvent* event)
{
    const double stepX = width() / 8.0;
    const double stepY = height() / 8.0;
    switch (event->key()) {
    case Qt::Key_Plus:
    // On many keyboards plus and equals share a key, as do minus and underscore, so zooming works
    // with or without Shift.
    case Qt::Key_Equal:
        zoomBy(2.0);
        break;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        zoomBy(0.5);
        break;
    case Qt::Key_Left:
        // panBy() moves the map, not the viewer: to look further west, the map goes right by an
        // eighth of the view.
        panBy(QPointF(stepX, 0.0));
        break;
    case Qt::Key_Right:
        panBy(QPointF(-stepX, 0.0));
        break;
    case Qt::Key_Up:
        panBy(QPointF(0.0, stepY));
        break;
    case Qt::Key_Down:
        panBy(QPointF(0.0, -stepY));
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_selected < 0) {
            // With no pin selected the key is passed on, so a surrounding dialog can still use it.
            QWidget::keyPressEvent(event);
            return;
        }
        emit pinActivated(m_selected);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}
