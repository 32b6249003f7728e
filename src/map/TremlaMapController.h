#pragma once

#include "feed/TremlaDetails.h"
#include "platform/Location.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class MapView;
class QNetworkAccessManager;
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

private:
    void windowDidLoad();

    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<Ui::TremlaMapController> m_ui;
    std::unique_ptr<platform::DateFormatter> m_timeFormatter;
};
