#pragma once

#include <QDateTime>
#include <QGeoCoordinate>
#include <QGeoPositionInfo>
#include <QGeoPositionInfoSource>

namespace testsupport {

// A position source driven by the test: it emits what it is told, when it is told, and
// counts what it was asked to do.
class FakePositionSource final : public QGeoPositionInfoSource
{
public:
    FakePositionSource() : QGeoPositionInfoSource(nullptr) {}

    QGeoPositionInfo lastKnownPosition(bool = false) const override { return m_last; }
    PositioningMethods supportedPositioningMethods() const override
    {
        return AllPositioningMethods;
    }
    int minimumUpdateInterval() const override { return 0; }
    Error error() const override { return m_error; }

    void startUpdates() override { ++starts; }
    void stopUpdates() override { ++stops; }
    void requestUpdate(int timeout) override
    {
        ++requests;
        lastTimeout = timeout;
    }

    void emitPosition(double latitude, double longitude)
    {
        m_last =
            QGeoPositionInfo(QGeoCoordinate(latitude, longitude), QDateTime::currentDateTimeUtc());
        emit positionUpdated(m_last);
    }
    void emitError(Error error)
    {
        m_error = error;
        emit errorOccurred(error);
    }

    int starts = 0;
    int stops = 0;
    int requests = 0;
    int lastTimeout = -1;

private:
    QGeoPositionInfo m_last;
    Error m_error = NoError;
};

} // namespace testsupport
