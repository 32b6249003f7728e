#include "Date.h"

#include <QTimeZone>

#include <cmath>

namespace platform {

QDateTime Date::toQDateTime() const
{
    // Feed times are whole milliseconds divided by 1000; multiplying back can land a hair
    // below the integer (1078625331.86 s gives 1078625331859.9998 ms), so round, not floor.
    const double ms = std::round(millisecondsSince1970());
    // QDateTime covers far more than any feed time; outside it there is no sensible moment.
    if (!std::isfinite(ms) || std::fabs(ms) > 8.64e15) {
        return {};
    }
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(ms), QTimeZone::utc());
}

} // namespace platform
