#pragma once

#include "platform/Location.h"

#include <QGeoPositionInfo>
#include <QGeoPositionInfoSource>

namespace platform {

// A position source that always stands at one place: each startUpdates and each requestUpdate
// reports that place once, in a later turn of the event loop (never from inside the call).
class FixedPositionSource final : public QGeoPositionInfoSource
{
    Q_OBJECT
public:
    explicit FixedPositionSource(const Coordinate2D& coordinate, QObject* parent = nullptr);

    QGeoPositionInfo
    lastKnownPosition(bool fromSatellitePositioningMethodsOnly = false) const override;
    PositioningMethods supportedPositioningMethods() const override;
    int minimumUpdateInterval() const override;
    Error error() const override;

public slots:
    void startUpdates() override;
    void stopUpdates() override;
    void requestUpdate(int timeout = 0) override;

private:
    void schedule();
    void report();

    Coordinate2D m_coordinate;
    QGeoPositionInfo m_last;
    // Reports asked for and not yet made; stopUpdates drops the one startUpdates asked for.
    int m_updateReports = 0;
    int m_requestReports = 0;
};

} // namespace platform
