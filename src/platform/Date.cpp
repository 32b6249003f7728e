#include "Date.h"

#include <QTimeZone>

#include <cmath>

namespace platform {

QDateTime Date::toQDateTime() const
{
    const double ms = std::floor(millisecondsSince1970());
    // QDateTime covers far more than any feed time; outside it there is no sensible moment.
    if (!std::isfinite(ms) || std::fabs(ms) > 8.64e15) {
        return {};
    }
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(ms), QTimeZone::utc());
}

} // namespace platform
