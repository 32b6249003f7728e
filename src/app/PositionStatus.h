#pragma once

#include "platform/LocationManager.h"

#include <QObject>
#include <QString>

class QDBusPendingCallWatcher;

// Why no position is known: the Distance column stays empty and the distance rule of the
// notifications cannot fire, and the user should learn why.
struct PositionStatus
{
    // Empty while a position is known.
    QString reason;
    // The user chose to give no position: nothing to point out in the status line.
    bool chosen = false;

    bool known() const { return reason.isEmpty(); }
    friend bool operator==(const PositionStatus&, const PositionStatus&) = default;
};

// The status of the position that the manager follows for the source chosen (manager may be
// null before the set-up). serviceMissing: the desktop has no location service to ask.
PositionStatus positionStatus(const platform::PositionSource& source,
                              const platform::LocationManager* manager, bool serviceMissing);

// Asks a bus (the system bus, where the desktop's location service lives) whether the
// location service is there or can be started; the desktop's positioning plugin itself just
// stays silent without one.
class LocationServiceProbe final : public QObject
{
    Q_OBJECT
public:
    static const QString serviceName;

    // Asks the system bus, or the bus of that connection name.
    explicit LocationServiceProbe(const QString& connectionName = {}, QObject* parent = nullptr);

signals:
    void answered(bool present);

private:
    void oneAnswered(QDBusPendingCallWatcher* call);

    int m_awaited = 0;
    bool m_present = false;
};
