#pragma once

#include <QObject>
#include <QString>

namespace notify {

// What keeps notifications from working that the user would otherwise not see: no
// notification service on the desktop, or no known position for the distance rule. The
// service client and the window side tell it; the switch and the preferences' group show it.
class NotificationConditions final : public QObject
{
    Q_OBJECT
public:
    static NotificationConditions& shared();

    // "No notification service on this desktop".
    static QString noServiceText();

    // Whether a notification service owns its name on the session bus, or the bus starts one
    // on demand.
    bool serviceAvailable() const { return m_serviceAvailable; }
    void setServiceAvailable(bool available);

    // Why no position is known, so that the distance rule cannot fire; empty while one is.
    QString positionProblem() const { return m_positionProblem; }
    void setPositionProblem(const QString& reason);

signals:
    void changed();

private:
    NotificationConditions() = default;

    bool m_serviceAvailable = true;
    QString m_positionProblem;
};

} // namespace notify
