#pragma once

#include "platform/Date.h"
#include "platform/Formatters.h"

#include <QString>
#include <QTimeZone>

namespace platform {

// The moment as a clock in the zone shows it, in the locale's own way of writing the fields
// of a UTS #35 skeleton: "jm" gives hours and minutes ("14:02", "2:02 PM"), "MMMdjm" adds the
// day and month. Empty for a moment outside the calendar.
QString formatInZone(const Date& date, const QTimeZone& zone, const QString& skeleton,
                     const QString& locale = formattingLocale());

// Whether two moments fall on the same calendar day in the zone.
bool isSameDayInZone(const Date& a, const Date& b, const QTimeZone& zone);

} // namespace platform
