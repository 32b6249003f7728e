#pragma once

#include "map/MapPin.h"
#include "map/MapTileLoader.h"
#include "map/PlateBoundaries.h"
#include "platform/Location.h"

#include <QCache>
#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QStringList>
#include <QUrl>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class QNetworkAccessManager;

// A part of the map: its centre and its extent in degrees.
struct MapRegion
{
    platform::Coordinate2D center;
    double latitudeDelta = 0.0;
    double longitudeDelta = 0.0;
};

// A place the user watches, drawn as the area within its radius, with its name.
struct MapWatchedPlace
{
    // None: the user's position, drawn while that is.
    std::optional<platform::Coordinate2D> centre;
    double radiusMetres = 0.0;
    QString name;
};

// A slippy map in Web Mercator: an offline world outline underneath, raster tiles on top when
// they can be had, the plate boundaries over them, earthquake pins with callouts and the user's
// position. The world repeats sideways, so a view never ends at the antimeridian.
class MapView final : public QWidget
{
    Q_OBJECT
public:
    // Settings read each time the map is drawn.
    static const QString tileUrlTemplateKey; // "TremlaMapTileURLTemplate"
    static const QString tilesEnabledKey;    // "TremlaMapTilesEnabled"
    static const QString defaultTileUrlTemplate;
    static const QString platesShownKey; // "TremlaMapPlates", on unless stored off

    // Turns tiles off for the whole run, whatever the settings say (--no-tiles).
    static void setTilesDisabledForRun(bool disabled);
    static bool tilesDisabledForRun();

    explicit MapView(QNetworkAccessManager* network = nullptr, QWidget* parent = nullptr);
    // For interface files, which make their widgets with the parent alone.
    explicit MapView(QWidget* parent) : MapView(nullptr, parent) {}
    ~MapView() override;

    // Without a network access manager no tiles are fetched; the outline map still shows.
    void setNetworkAccessManager(QNetworkAccessManager* network);
    QNetworkAccessManager* networkAccessManager() const;
    // Tiles are drawn and fetched only when the settings allow them.
    bool tilesEnabled() const;
    // The plate boundaries are drawn under the pins while the setting allows them.
    bool platesShown() const;

    // Shows at least the region, fitted to the view's proportions; latitudes are clamped to
    // the limits of the projection and a span of 360 degrees or more shows every longitude.
    // The fit is kept when the view is resized until the user moves the map.
    void setRegion(const MapRegion& region);
    void setRegion(double latitude, double longitude, double latitudeDelta, double longitudeDelta);
    // What the view shows now.
    MapRegion region() const;
    // The edges of what the view shows, in degrees: south and north (the poles where the view
    // reaches the end of the map), west and east, with west greater than east where the view
    // crosses the antimeridian; every longitude once the view is as wide as the world.
    struct Bounds
    {
        double south = -90.0;
        double north = 90.0;
        double west = -180.0;
        double east = 180.0;
        bool allLongitudes = true;
    };
    Bounds visibleBounds() const;
    // Moves the centre without changing the zoom.
    void setCenterCoordinate(double latitude, double longitude);
    platform::Coordinate2D centerCoordinate() const;
    void showWholeWorld();

    // Logical pixels per world width.
    double zoomScale() const { return m_scale; }
    // Zooms by the factor, keeping the map under the anchor (view coordinates) in place.
    void zoomBy(double factor, const QPointF& anchor);
    void zoomBy(double factor);
    // Moves the map by the given logical pixels, as a drag would.
    void panBy(const QPointF& delta);

    // The point in the view where the coordinate is drawn (nearest copy of the world to the
    // view's centre), and the coordinate under a point of the view.
    QPointF pointForCoordinate(double latitude, double longitude) const;
    platform::Coordinate2D coordinateForPoint(const QPointF& point) const;

    void setPins(std::vector<MapPin> pins);
    const std::vector<MapPin>& pins() const { return m_pins; }
    // The pin drawn on top at the point, or -1.
    int pinIndexAt(const QPointF& point) const;
    // The pin whose callout is open, or -1. Opening one closes the other.
    int selectedPinIndex() const { return m_selected; }
    void selectPin(int index);
    // Selects the pin and asks for its earthquake, as a double-click on it does.
    void activatePin(int index);
    // Where the pin is drawn (nearest copy to the view's centre) and its radius, in the view.
    QRectF pinRect(int index) const;
    // The text a screen reader says for the pin: "M5.4, off the coast of Oregon, 955 km".
    QString pinAccessibleName(int index) const;
    // The callout's lines (title, then each subtitle line) and where it is drawn in the view;
    // empty when no callout is open.
    QStringList calloutLines() const;
    QRectF calloutRect() const;
    // The magnitude legend in the top left corner: its box and the centre of each colour dot,
    // in the order of platform::magnitudeLegend().
    QRectF legendRect() const;
    std::vector<QPointF> legendDotCenters() const;
    // The ring that a tsunami flag puts round a pin, as the legend explains it: its centre.
    QPointF legendTsunamiRingCenter() const;
    // Below the magnitudes, one sample line per class of plate boundary in view.
    struct LegendPlateEntry
    {
        PlateBoundaries::Kind kind;
        QLineF sample;
        QString label;
    };
    std::vector<LegendPlateEntry> legendPlateEntries() const;
    // The classes of plate boundary with a part in view while the plates are shown, in the
    // order of PlateBoundaries::Kind.
    std::vector<PlateBoundaries::Kind> plateKindsInView() const;
    static QColor plateColor(PlateBoundaries::Kind kind);

    // The credits the last drawing put in the map's corners, with where they are and the
    // page a click on them opens (none for the outlines' own).
    enum class Credit
    {
        NaturalEarth,
        Plates,
        OpenStreetMap
    };
    struct CreditBox
    {
        Credit credit;
        QString text;
        QRectF rect;
        QUrl link;
    };
    const std::vector<CreditBox>& drawnCredits() const { return m_drawnCredits; }
    static QString creditText(Credit credit);

    // The "Details" link under an open callout's lines; empty when no callout is open.
    QRectF calloutDetailsRect() const;

    // The watched places, each drawn as its geodesic circle in the map's projection, under
    // the pins.
    void setWatchedPlaces(std::vector<MapWatchedPlace> places);
    const std::vector<MapWatchedPlace>& watchedPlaces() const { return m_watchedPlaces; }
    // The outline of a watched place's circle as the view draws it (the copy of the world
    // nearest the view's centre), in view coordinates; empty when it is not drawn.
    QPainterPath watchedPlaceOutline(size_t index) const;

    void setUserLocation(std::optional<platform::Coordinate2D> location);
    std::optional<platform::Coordinate2D> userLocation() const { return m_userLocation; }
    void setShowsUserLocation(bool shows);
    bool showsUserLocation() const { return m_showsUserLocation; }

    // Draws the whole map as the widget shows it, at the given size, onto any painter (an
    // offscreen image, say). Tiles come from memory; missing ones are asked for.
    using QWidget::render;
    void render(QPainter& painter, const QSize& size) const;

    const MapTileLoader& tileLoader() const { return *m_tiles; }

    static QColor seaColor();
    static QColor landColor();
    static QColor userLocationColor();
    static QColor calloutColor();

    QSize sizeHint() const override;

signals:
    void pinClicked(int index);
    // The user asked for the pin's earthquake: a double-click on it, Return while it is
    // selected, or the callout's "Details" link.
    void pinActivated(int index);
    void regionChanged();
    // A box drawn with Shift and a drag: its edges in degrees, west greater than east where it
    // crosses the antimeridian.
    void boxDrawn(double south, double north, double west, double east);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Tab and Shift+Tab step through the pins in their order before they leave the map.
    bool focusNextPrevChild(bool next) override;

private:
    struct View
    {
        double centerX = 0.5; // normalized Mercator, wrapped into [0, 1)
        double centerY = 0.5;
        double scale = 256.0; // logical pixels per world width
        QSizeF size;
        double left() const { return centerX - size.width() / 2.0 / scale; }
        double top() const { return centerY - size.height() / 2.0 / scale; }
    };
    struct PinMarker
    {
        float x = 0.0f; // normalized Mercator
        float y = 0.0f;
        quint8 bucket = 0;
    };
    struct ScaledTileKey
    {
        qint64 image = 0; // QImage::cacheKey() of the tile in memory
        QRectF source;
        QSize pixels;
        friend bool operator==(const ScaledTileKey&, const ScaledTileKey&) = default;
        friend size_t qHash(const ScaledTileKey& key, size_t seed = 0) noexcept
        {
            return qHashMulti(seed, key.image, key.source.x(), key.source.y(), key.source.width(),
                              key.pixels.width(), key.pixels.height());
        }
    };
    struct LegendLayout
    {
        QRectF box;
        QPointF titleAt; // baselines
        std::vector<QPointF> dots;
        std::vector<QPointF> labels;
        double dotRadius = 0.0;
        QPointF ringCenter;
        QPointF ringLabel;
        std::vector<LegendPlateEntry> plates;
        std::vector<QPointF> plateLabels;
    };
    struct MarkerImage
    {
        QImage image;
        double radius = 0.0; // logical pixels
    };

    // A requested region in normalized units, kept to refit it when the view is resized.
    struct Fit
    {
        double centerX = 0.5;
        double centerY = 0.5;
        double halfHeight = 0.0; // 0: no constraint
        double width = 0.0;      // 0: no constraint
    };

    View currentView() const;
    double minimumScale() const;
    static Fit fitFor(const MapRegion& region);
    void applyFit(const Fit& fit);
    void constrain();
    void viewChanged();

    void drawBaseLayer(QPainter& painter, const View& view) const;
    // The tiles in memory that cover the view and those still to fetch, nearest first.
    struct TilePlan
    {
        struct Draw
        {
            QRectF target;
            const QImage* image;
            QRectF source;
        };
        std::vector<Draw> draws;
        std::vector<MapTileKey> missing;
        bool coversView = false; // opaque tiles hide everything under them
    };
    TilePlan planTiles(const View& view, qreal devicePixelRatio) const;
    void drawTiles(QPainter& painter, const TilePlan& plan, qreal devicePixelRatio) const;
    void drawPins(QPainter& painter, const View& view) const;
    void drawUserLocation(QPainter& painter, const View& view) const;
    // The areas go under the pins, the names over them.
    void drawWatchedPlaces(QPainter& painter, const View& view, bool names) const;
    // The centre of a watched place that is drawn now.
    std::optional<platform::Coordinate2D> watchedPlaceCentre(const MapWatchedPlace& place) const;
    QPainterPath watchedPlaceOutline(const View& view, size_t index) const;
    void drawCallout(QPainter& painter, const View& view) const;
    LegendLayout legendLayout(const View& view) const;
    static LegendLayout legendLayout(const QFont& font,
                                     const std::vector<PlateBoundaries::Kind>& plates);
    std::vector<PlateBoundaries::Kind> plateKindsIn(const View& view) const;
    void drawPlates(QPainter& painter, const View& view) const;
    static void drawPlateSample(QPainter& painter, PlateBoundaries::Kind kind, const QLineF& line);
    static QString legendTitle();
    static QString tsunamiLegendLabel();
    static QString calloutDetailsText();
    void drawLegend(QPainter& painter, const View& view) const;
    void drawCredits(QPainter& painter, const View& view, bool plates, bool tiles) const;

    QPointF nearestScreenPoint(const View& view, double x, double y) const;
    QRectF calloutRectIn(const View& view) const;
    QRectF calloutDetailsRectIn(const View& view) const;
    const MarkerImage& markerImage(quint8 bucket, qreal devicePixelRatio) const;
    QString currentTileTemplate() const;

    std::unique_ptr<MapTileLoader> m_tiles;
    mutable QCache<ScaledTileKey, QImage> m_scaledTiles;
    double m_centerX = 0.5;
    double m_centerY = 0.5;
    double m_scale = 256.0;
    std::optional<Fit> m_fit; // refitted on resize until the user moves the map

    std::vector<MapPin> m_pins;
    std::vector<PinMarker> m_markers;
    std::vector<int> m_drawOrder; // weakest first, so the strongest end up on top
    int m_selected = -1;
    mutable std::vector<MarkerImage> m_markerImages; // per bucket, for one pixel ratio
    mutable qreal m_markerRatio = 0.0;
    mutable std::vector<CreditBox> m_drawnCredits;

    std::vector<MapWatchedPlace> m_watchedPlaces;

    std::optional<platform::Coordinate2D> m_userLocation;
    bool m_showsUserLocation = false;

    QPointF m_pressPos;
    QPointF m_lastDragPos;
    bool m_pressed = false;
    bool m_dragging = false;
    // Shift held at the press: the drag draws a box instead of moving the map.
    bool m_boxing = false;
    QPointF m_boxEnd;
};
