#pragma once

#include "platform/Location.h"

#include <QGeoPositionInfoSource>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <variant>
#include <vector>

class QGeoPositionInfo;

namespace platform {

class LocationManager;

// The numbered permission states the controller reacts to.
enum class AuthorizationStatus : qint32
{
    NotDetermined = 0,
    Restricted = 1,
    Denied = 2,
    AuthorizedAlways = 3,
    AuthorizedWhenInUse = 4
};

// The numbered error codes handed to locationManagerDidFailWithError.
enum class LocationErrorCode : qint32
{
    LocationUnknown = 0,
    Denied = 1,
    Network = 2,
    Other = 3
};

// Receives the manager's events, always on the main thread from the event loop, never from
// inside a call into the manager.
class LocationManagerDelegate
{
public:
    virtual ~LocationManagerDelegate() = default;
    // The fixes that arrived since the last call, oldest first (newest last).
    virtual void locationManagerDidUpdateLocations(LocationManager& manager,
                                                   const std::vector<Location>& locations) = 0;
    // code is a LocationErrorCode value.
    virtual void locationManagerDidFailWithError(LocationManager& manager, qint32 code) = 0;
    // status is an AuthorizationStatus value; called only when it changes.
    virtual void locationManagerDidChangeAuthorizationStatus(LocationManager& manager,
                                                             qint32 status) = 0;
};

// Where fixes come from: the desktop location service, a recorded NMEA log replayed at its
// own pace, one fixed position, or nowhere.
struct PositionSource
{
    enum class Kind
    {
        System,
        Nmea,
        Fixed,
        Off
    };
    Kind kind = Kind::System;
    QString nmeaFile;
    Coordinate2D fixed;
};

// "system", "nmea:FILE", "fixed:LAT,LON" or "off". On failure returns nothing and, when error
// is given, a sentence saying what is wrong.
std::optional<PositionSource> parsePositionSource(const QString& text, QString* error);
// "LAT,LON" in decimal degrees, latitude within -90..90 and longitude within -180..180.
std::optional<Coordinate2D> parseCoordinate(const QString& text, QString* error);

// Follows the user's position over a QGeoPositionInfoSource and reports fixes, errors and
// changes of the permission state to its delegate.
//
// Qt 6.4 offers no way to ask the user for permission, so the state is read off what the source
// does: not determined until it answers, authorised always once it delivers a fix, denied after
// it refuses access, restricted when there is no source at all.
class LocationManager final : public QObject
{
    Q_OBJECT
public:
    // The desktop file id the desktop location service knows the application by.
    static constexpr const char* desktopFileId = "org.tremla.Tremla";
    // How long a single requested fix may take before it counts as unknown.
    static constexpr int requestTimeoutMs = 120000;

    explicit LocationManager(const PositionSource& source, QObject* parent = nullptr);
    // Takes over a ready-made source (null means none).
    explicit LocationManager(std::unique_ptr<QGeoPositionInfoSource> source,
                             QObject* parent = nullptr);
    ~LocationManager() override;

    void setDelegate(LocationManagerDelegate* delegate) { m_delegate = delegate; }
    LocationManagerDelegate* delegate() const { return m_delegate; }

    void setPurpose(const QString& purpose) { m_purpose = purpose; }
    QString purpose() const { return m_purpose; }

    AuthorizationStatus authorizationStatus() const { return m_status; }

    // Metres; 1000 is the kilometre accuracy. Coarse accuracy lets the source skip satellites.
    void setDesiredAccuracy(double metres);
    double desiredAccuracy() const { return m_desiredAccuracy; }

    void startUpdatingLocation();
    void stopUpdatingLocation();
    bool isUpdating() const { return m_updating; }

    // Asks for one fix, which arrives through locationManagerDidUpdateLocations.
    void requestLocation();
    // While access is denied, asks the source once more, quietly: a refusal is not reported
    // again, and the first fix reports AuthorizedAlways before it is delivered. Nothing
    // happens in any other state. A user who grants access later gets distances without a
    // restart.
    void retryIfDenied();

    // The last fix handed to the delegate.
    std::optional<Location> location() const { return m_location; }

    bool hasSource() const { return m_source != nullptr; }

private:
    using Event = std::variant<Location, QGeoPositionInfoSource::Error>;

    void attach(std::unique_ptr<QGeoPositionInfoSource> source);
    void onPositionUpdated(const QGeoPositionInfo& info);
    void onErrorOccurred(QGeoPositionInfoSource::Error error);
    void enqueue(Event event);
    void deliver();
    void changeStatus(AuthorizationStatus status);

    std::unique_ptr<QGeoPositionInfoSource> m_source;
    LocationManagerDelegate* m_delegate = nullptr;
    QString m_purpose;
    AuthorizationStatus m_status = AuthorizationStatus::NotDetermined;
    double m_desiredAccuracy = 0.0;
    bool m_updating = false;
    bool m_requestPending = false;
    bool m_retryPending = false; // a quiet retryIfDenied waits for its answer
    std::optional<Location> m_location;
    std::vector<Event> m_pending;
    bool m_deliveryScheduled = false;
    bool m_delivering = false;
};

// The Qt error turned into the code the controller reacts to; nothing for NoError.
std::optional<LocationErrorCode> locationErrorCode(QGeoPositionInfoSource::Error error);

} // namespace platform
