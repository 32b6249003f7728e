#include "platform/FixedPositionSource.h"

#include <QDateTime>
#include <QGeoCoordinate>
#include <QMetaObject>

namespace platform {

FixedPositionSource::FixedPositionSource(const Coordinate2D& coordinate, QObject* parent)
    : QGeoPositionInfoSource(parent), m_coordinate(coordinate)
{
}

QGeoPositionInfo
FixedPositionSource::lastKnownPosition(bool fromSatellitePositioningMethodsOnly) const
{
    // The place is given, not measured by satellites.
    return fromSatellitePositioningMethodsOnly ? QGeoPositionInfo() : m_last;
}

QGeoPositionInfoSource::PositioningMethods FixedPositionSource::supportedPositioningMethods() const
{
    return NonSatellitePositioningMethods;
}

int FixedPositionSource::minimumUpdateInterval() const
{
    return 0;
}

QGeoPositionInfoSource::Error FixedPositionSource::error() const
{
    return NoError;
}

void FixedPositionSource::startUpdates()
{
    if (m_updateReports > 0) {
        return;
    }
    ++m_updateReports;
    schedule();
}

void FixedPositionSource::stopUpdates()
{
    m_updateReports = 0;
}

void FixedPositionSource::requestUpdate(int /*timeout*/)
{
    ++m_requestReports;
    schedule();
}

void FixedPositionSource::schedule()
{
    QMetaObject::invokeMethod(this, &FixedPositionSource::report, Qt::QueuedConnection);
}

void FixedPositionSource::report()
{
    if (m_requestReports > 0) {
        --m_requestReports;
    } else if (m_updateReports > 0) {
        --m_updateReports;
    } else {
        return; // stopped before the turn came
    }
    m_last = QGeoPositionInfo(QGeoCoordinate(m_coordinate.latitude, m_coordinate.longitude),
                              QDateTime::currentDateTimeUtc());
    emit positionUpdated(m_last);
}

} // namespace platform
