#pragma once

#include "feed/TremlaDetails.h"
#include "platform/Location.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class MapView;
class QAction;
class QMenu;
class QMenuBar;
class QTimer;
class QNetworkAccessManager;
class QToolBar;
class QWidget;

namespace platform {
class DateFormatter;
}

namespace Ui {
class TremlaMapController;
}

// Runs one map window: earthquake records as pins, each titled with its place and carrying
// magnitude, UTC time, event id and any tsunami alert as its subtitle. The window is made
// with the controller, so every operation takes effect at once, also before it is shown;
// closing the window keeps the controller and its pins.
class TremlaMapController final : public QObject
{
    Q_OBJECT
public:
    // A map of the whole world. Tiles are fetched through the network access manager (not
    // owned; it gets a disk cache for them when it has none); without one the map shows
    // only its offline outlines.
    explicit TremlaMapController(QNetworkAccessManager* network = nullptr);
    // Centres on the coordinate first, then shows the whole world, as the plain one does.
    explicit TremlaMapController(platform::Coordinate2D center,
                                 QNetworkAccessManager* network = nullptr);
    ~TremlaMapController() override;

    QWidget* window() const;
    MapView* mapView() const;
    QMenuBar* menuBar() const { return m_menuBar; }
    QToolBar* toolBar() const { return m_toolBar; }
    // The check of the map's View menu and toolbar that draws the plate boundaries; it stores
    // its state under MapView::platesShownKey.
    QAction* platesAction() const { return m_platesAction; }

    // The all-earthquakes map's check "List Only What the Map Shows", stored under
    // listMapRegionKey (off unless stored on). Made by offerRegionListing(); null before.
    static const QString listMapRegionKey; // "TremlaListMapRegion"
    void offerRegionListing();
    QAction* regionListingAction() const { return m_regionAction; }
    // While the check is on and the window open, the list should hold only what the map
    // shows: visibleRegionChanged() says when that changed, at most a few times a second.
    bool isRegionListing() const;

    // An empty or null text gives "Earthquakes Map".
    void setWindowTitle(const QString& title);
    // Replaces every pin by one per record, in order; null entries are skipped. The region
    // stays as it is. The list is read once and not kept.
    void setEarthquakes(const std::vector<TremlaDetailsPtr>& earthquakes);
    // A region of delta degrees of latitude by delta degrees of longitude around the centre.
    void setCenterAndDelta(platform::Coordinate2D center, double delta);
    // Moves the centre there, keeping the zoom.
    void setGPSLatGPSLon(float latitude, float longitude);
    // Turns the drawing of the user's position on or off.
    void showUserLocation(bool show);
    // Where the user is, as the owner's location manager last said; nothing is drawn until
    // showUserLocation(true).
    void setUserLocation(std::optional<platform::Coordinate2D> location);
    void setNetworkAccessManager(QNetworkAccessManager* network);
    // Redraws the map.
    void update();
    // Brings the window to the front; the sender is not used.
    void showWindow(QObject* sender = nullptr);
    void close();

signals:
    // The user asked for the earthquake of a pin (a double-click, Return, the callout's link).
    void earthquakeActivated(const TremlaDetailsPtr& record);
    // A box drawn on the map with Shift and a drag (MapView::boxDrawn).
    void boxDrawn(double south, double north, double west, double east);
    // The check was turned over, or the window opened or closed.
    void regionListingChanged();
    // The map moved or zoomed while listing its region.
    void visibleRegionChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void windowDidLoad();
    void buildMenus();
    void pinActivated(int index);

    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<Ui::TremlaMapController> m_ui;
    std::unique_ptr<platform::DateFormatter> m_timeFormatter;
    QMenuBar* m_menuBar = nullptr; // owned by the window
    QToolBar* m_toolBar = nullptr;
    QAction* m_platesAction = nullptr;
    QAction* m_regionAction = nullptr;
    QMenu* m_viewMenu = nullptr;
    QTimer* m_regionTimer = nullptr;
    bool m_windowOpen = false;
    // The record of each pin, in pin order; not kept alive by the map.
    std::vector<std::weak_ptr<TremlaDetails>> m_pinRecords;
};
