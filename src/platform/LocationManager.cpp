#include "platform/LocationManager.h"

#include "platform/FixedPositionSource.h"

#include <QFile>
#include <QGeoCoordinate>
#include <QGeoPositionInfo>
#include <QMetaObject>
#include <QNmeaPositionInfoSource>
#include <QStringList>
#include <QVariantMap>

#include <cmath>
#include <utility>

namespace platform {

namespace {

// Finer than this needs satellites; anything coarser is served by Wi-Fi or network lookups.
constexpr double satelliteAccuracyMetres = 100.0;

std::optional<double> parseDegrees(const QString& text, const char* what, double limit,
                                   QString* error)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value)) {
        if (error) {
            *error = QStringLiteral("The %1 \"%2\" is not a number.")
                         .arg(QLatin1String(what), text.trimmed());
        }
        return std::nullopt;
    }
    if (value < -limit || value > limit) {
        if (error) {
            *error = QStringLiteral("The %1 %2 is outside -%3..%3.")
                         .arg(QLatin1String(what), text.trimmed())
                         .arg(limit);
        }
        return std::nullopt;
    }
    return value;
}

std::unique_ptr<QGeoPositionInfoSource> createSource(const PositionSource& source)
{
    switch (source.kind) {
    case PositionSource::Kind::System: {
        QVariantMap parameters;
        parameters.insert(QStringLiteral("desktopId"),
                          QString::fromLatin1(LocationManager::desktopFileId));
        return std::unique_ptr<QGeoPositionInfoSource>(
            QGeoPositionInfoSource::createSource(QStringLiteral("geoclue2"), parameters, nullptr));
    }
    case PositionSource::Kind::Nmea: {
        auto nmea =
            std::make_unique<QNmeaPositionInfoSource>(QNmeaPositionInfoSource::SimulationMode);
        // The log belongs to the source, which closes it when it goes.
        auto* file = new QFile(source.nmeaFile, nmea.get());
        if (!file->open(QIODevice::ReadOnly)) {
            return nullptr;
        }
        nmea->setDevice(file);
        return nmea;
    }
    case PositionSource::Kind::Fixed:
        return std::make_unique<FixedPositionSource>(source.fixed);
    case PositionSource::Kind::Off:
        break;
    }
    return nullptr;
}

} // namespace

std::optional<Coordinate2D> parseCoordinate(const QString& text, QString* error)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 2) {
        if (error) {
            *error = QStringLiteral("The position \"%1\" is not of the form LAT,LON.").arg(text);
        }
        return std::nullopt;
    }
    const auto latitude = parseDegrees(parts[0], "latitude", 90.0, error);
    if (!latitude) {
        return std::nullopt;
    }
    const auto longitude = parseDegrees(parts[1], "longitude", 180.0, error);
    if (!longitude) {
        return std::nullopt;
    }
    return Coordinate2D{*latitude, *longitude};
}

std::optional<PositionSource> parsePositionSource(const QString& text, QString* error)
{
    const QString value = text.trimmed();
    PositionSource source;
    if (value == QLatin1String("system")) {
        source.kind = PositionSource::Kind::System;
        return source;
    }
    if (value == QLatin1String("off")) {
        source.kind = PositionSource::Kind::Off;
        return source;
    }
    if (value.startsWith(QLatin1String("nmea:"))) {
        source.kind = PositionSource::Kind::Nmea;
        source.nmeaFile = value.mid(5);
        if (source.nmeaFile.isEmpty()) {
            if (error) {
                *error = QStringLiteral("The position source \"nmea:\" needs a file name.");
            }
            return std::nullopt;
        }
        return source;
    }
    if (value.startsWith(QLatin1String("fixed:"))) {
        const auto coordinate = parseCoordinate(value.mid(6), error);
        if (!coordinate) {
            return std::nullopt;
        }
        source.kind = PositionSource::Kind::Fixed;
        source.fixed = *coordinate;
        return source;
    }
    if (error) {
        *error = QStringLiteral("Unknown position source \"%1\"; use system, nmea:FILE, "
                                "fixed:LAT,LON or off.")
                     .arg(value);
    }
    return std::nullopt;
}

std::optional<LocationErrorCode> locationErrorCode(QGeoPositionInfoSource::Error error)
{
    switch (error) {
    case QGeoPositionInfoSource::NoError:
        return std::nullopt;
    // No fix in time, or the service went away for a while and comes back on its own: the
    // source keeps trying, so updates should keep running.
    case QGeoPositionInfoSource::UpdateTimeoutError:
    case QGeoPositionInfoSource::ClosedError:
        return LocationErrorCode::LocationUnknown;
    // The service refused us, or is not there to ask (geoclue reports both alike).
    case QGeoPositionInfoSource::AccessError:
        return LocationErrorCode::Denied;
    case QGeoPositionInfoSource::UnknownSourceError:
        return LocationErrorCode::Other;
    }
    return LocationErrorCode::Other;
}

LocationManager::LocationManager(const PositionSource& source, QObject* parent) : QObject(parent)
{
    attach(createSource(source));
}

LocationManager::LocationManager(std::unique_ptr<QGeoPositionInfoSource> source, QObject* parent)
    : QObject(parent)
{
    attach(std::move(source));
}

LocationManager::~LocationManager()
{
    if (m_source) {
        m_source->disconnect(this);
        if (m_updating) {
            m_source->stopUpdates();
        }
    }
}

void LocationManager::attach(std::unique_ptr<QGeoPositionInfoSource> source)
{
    m_source = std::move(source);
    if (!m_source) {
        m_status = AuthorizationStatus::Restricted;
        return;
    }
    connect(m_source.get(), &QGeoPositionInfoSource::positionUpdated, this,
            &LocationManager::onPositionUpdated);
    connect(m_source.get(), &QGeoPositionInfoSource::errorOccurred, this,
            &LocationManager::onErrorOccurred);
}

void LocationManager::setDesiredAccuracy(double metres)
{
    m_desiredAccuracy = metres;
    if (!m_source) {
        return;
    }
    m_source->setPreferredPositioningMethods(
        metres < satelliteAccuracyMetres ? QGeoPositionInfoSource::AllPositioningMethods
                                         : QGeoPositionInfoSource::NonSatellitePositioningMethods);
}

void LocationManager::startUpdatingLocation()
{
    if (!m_source || m_updating) {
        return;
    }
    m_updating = true;
    m_source->startUpdates();
}

void LocationManager::stopUpdatingLocation()
{
    if (!m_source || !m_updating) {
        return;
    }
    m_updating = false;
    m_source->stopUpdates();
}

void LocationManager::requestLocation()
{
    if (!m_source) {
        return;
    }
    m_requestPending = true;
    m_source->requestUpdate(requestTimeoutMs);
}

void LocationManager::retryIfDenied()
{
    if (!m_source || m_status != AuthorizationStatus::Denied) {
        return;
    }
    m_retryPending = true;
    m_source->requestUpdate(requestTimeoutMs);
}

void LocationManager::onPositionUpdated(const QGeoPositionInfo& info)
{
    const QGeoCoordinate coordinate = info.coordinate();
    if (!coordinate.isValid()) {
        return;
    }
    enqueue(Location(coordinate.latitude(), coordinate.longitude()));
}

void LocationManager::onErrorOccurred(QGeoPositionInfoSource::Error error)
{
    if (error == QGeoPositionInfoSource::NoError) {
        return;
    }
    enqueue(error);
}

void LocationManager::enqueue(Event event)
{
    // Sources may signal from inside startUpdates or requestUpdate; the delegate hears about it
    // only from the event loop, so it never runs inside its own call into the manager.
    m_pending.push_back(std::move(event));
    if (!m_deliveryScheduled && !m_delivering) {
        m_deliveryScheduled = true;
        QMetaObject::invokeMethod(this, &LocationManager::deliver, Qt::QueuedConnection);
    }
}

void LocationManager::deliver()
{
    m_deliveryScheduled = false;
    // A delegate may open a modal alert, which runs the event loop; what arrives meanwhile
    // waits until the callback has returned, in order.
    if (m_delivering) {
        return;
    }
    m_delivering = true;
    while (!m_pending.empty()) {
        std::vector<Event> events;
        events.swap(m_pending);
        std::vector<Location> fixes;
        auto flushFixes = [&] {
            if (fixes.empty()) {
                return;
            }
            // Fixes after a stop (and no single fix asked for) are stale: drop them.
            if (m_updating || m_requestPending || m_retryPending) {
                m_requestPending = false;
                m_retryPending = false;
                changeStatus(AuthorizationStatus::AuthorizedAlways);
                m_location = fixes.back();
                if (m_delegate) {
                    m_delegate->locationManagerDidUpdateLocations(*this, fixes);
                }
            }
            fixes.clear();
        };
        for (const Event& event : events) {
            if (const auto* fix = std::get_if<Location>(&event)) {
                fixes.push_back(*fix);
                continue;
            }
            flushFixes();
            const auto error = std::get<QGeoPositionInfoSource::Error>(event);
            m_requestPending = false;
            // The answer to a quiet retry while denied: still no, and nobody is told again.
            if (std::exchange(m_retryPending, false) && m_status == AuthorizationStatus::Denied) {
                continue;
            }
            if (error == QGeoPositionInfoSource::AccessError) {
                changeStatus(AuthorizationStatus::Denied);
            }
            if (const auto code = locationErrorCode(error); code && m_delegate) {
                m_delegate->locationManagerDidFailWithError(*this, static_cast<qint32>(*code));
            }
        }
        flushFixes();
    }
    m_delivering = false;
}

void LocationManager::changeStatus(AuthorizationStatus status)
{
    if (status == m_status) {
        return;
    }
    m_status = status;
    if (m_delegate) {
        m_delegate->locationManagerDidChangeAuthorizationStatus(*this, static_cast<qint32>(status));
    }
}

} // namespace platform
