#include "notify/NotificationConditions.h"

namespace notify {

NotificationConditions& NotificationConditions::shared()
{
    static NotificationConditions conditions;
    return conditions;
}

QString NotificationConditions::noServiceText()
{
    return tr("No notification service on this desktop");
}

void NotificationConditions::setServiceAvailable(bool available)
{
    if (available != m_serviceAvailable) {
        m_serviceAvailable = available;
        emit changed();
    }
}

void NotificationConditions::setPositionProblem(const QString& reason)
{
    if (reason != m_positionProblem) {
        m_positionProblem = reason;
        emit changed();
    }
}

} // namespace notify
