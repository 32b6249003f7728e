/*
 * Turns a stream of location callbacks into one bounded wait. start() opens the source and a
 * single-shot timer; a fix, a lasting error, a refusal or the timer all lead to end(), which
 * announces the result once. m_waiting is the state they share: it tells callers whether ended()
 * is still to come. waitFor() wraps the same steps in an event loop for callers that want to
 * block.
 */
#include "cli/FirstPosition.h"

#include <QEventLoop>

FirstPosition::FirstPosition(QObject* parent) : QObject(parent)
{
    m_limit.setSingleShot(true);
    connect(&m_limit, &QTimer::timeout, this, &FirstPosition::end);
}

FirstPosition::~FirstPosition()
{
    stop();
}

void FirstPosition::start(const platform::PositionSource& source, std::chrono::milliseconds limit)
{
    if (source.kind == platform::PositionSource::Kind::Off) {
        return;
    }
    m_manager = std::make_unique<platform::LocationManager>(source);
    if (!m_manager->hasSource()) {
        return;
    }
    m_manager->setDelegate(this);
    m_manager->setDesiredAccuracy(1000.0);
    // Waiting and the limit are set before the updates start, so that a callback arriving within
    // startUpdatingLocation() already finds a wait to end.
    m_waiting = true;
    m_limit.start(limit);
    m_manager->startUpdatingLocation();
}

std::optional<platform::Location> FirstPosition::location() const
{
    return m_manager ? m_manager->location() : std::nullopt;
}

void FirstPosition::stop()
{
    m_waiting = false;
    m_limit.stop();
    if (m_manager) {
        m_manager->stopUpdatingLocation();
    }
}

std::optional<platform::Location> FirstPosition::waitFor(const platform::PositionSource& source,
                                                         std::chrono::milliseconds limit)
{
    FirstPosition position;
    QEventLoop loop;
    connect(&position, &FirstPosition::ended, &loop, &QEventLoop::quit);
    position.start(source, limit);
    // start() may return with no wait open, because there is no source or it ended at once. A
    // quit() before exec() has no effect, so the loop would then not return.
    if (position.isWaiting()) {
        loop.exec();
    }
    position.stop();
    return position.location();
}

// Whichever cause comes first wins, and later ones return here. The flag is cleared before the
// signal because ListCommand::finishIfReady, called by it, asks isWaiting() and would otherwise go
// on waiting.
void FirstPosition::end()
{
    if (!m_waiting) {
        return;
    }
    m_waiting = false;
    m_limit.stop();
    emit ended();
}

void FirstPosition::locationManagerDidUpdateLocations(
    platform::LocationManager&, const std::vector<platform::Location>& locations)
{
    // An update without any location leaves the wait open.
    if (!locations.empty()) {
        end();
    }
}

void FirstPosition::locationManagerDidFailWithError(platform::LocationManager&, qint32 code)
{
    // An unknown location is the service still trying; anything else will not bring one.
    if (code != static_cast<qint32>(platform::LocationErrorCode::LocationUnknown)) {
        end();
    }
}

void FirstPosition::locationManagerDidChangeAuthorizationStatus(platform::LocationManager&,
                                                                qint32 status)
{
    using Status = platform::AuthorizationStatus;
    if (status == static_cast<qint32>(Status::Restricted) ||
        status == static_cast<qint32>(Status::Denied)) {
        end();
    }
}
