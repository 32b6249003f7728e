#pragma once

#include "platform/Location.h"

#include <QDialog>

#include <optional>

class MapView;
class QDialogButtonBox;
class QLabel;
class QNetworkAccessManager;

// A map to pick a watched place's position on: a click (not a drag, which moves the map)
// puts the place there, with its radius round it; OK takes it.
class WatchedPlaceMapPicker final : public QDialog
{
    Q_OBJECT
public:
    WatchedPlaceMapPicker(const platform::Coordinate2D& start, double radiusKilometres,
                          QNetworkAccessManager* network, QWidget* parent = nullptr);

    // Offers this map to the watched places' dialog, for the rest of the run.
    static void install(QNetworkAccessManager* network);

    platform::Coordinate2D picked() const { return m_picked; }
    MapView* mapView() const { return m_map; }
    QDialogButtonBox* buttons() const { return m_buttons; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pick(const platform::Coordinate2D& point);

    MapView* m_map = nullptr;
    QLabel* m_position = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
    platform::Coordinate2D m_picked;
    double m_radiusKilometres = 0.0;
    QPointF m_pressedAt;
};
