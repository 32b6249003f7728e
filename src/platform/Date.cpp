#include "platform/Date.h"

#include <QTimeZone>

#include <cmath>

namespace platform {

std::optional<qint64> Date::wholeMilliseconds() const
{
    // Feed times are whole milliseconds divided by 1000; multiplying back can land a hair
    // below the integer (1078625331.86 s gives 1078625331859.9998 ms), so round, not floor.
    const double ms = std::round(millisecondsSince1970());
    // QDateTime covers far more than any feed time; outside it there is no sensible moment.
    if (!std::isfinite(ms) || std::fabs(ms) > 8.64e15) {
        return std::nullopt;
    }
    return static_cast<qint64>(ms);
}

QDateTime Date::toQDateTime() const
{
    const std::optional<qint64> ms = wholeMilliseconds();
    return ms ? QDateTime::fromMSecsSinceEpoch(*ms, QTimeZone::utc()) : QDateTime();
}

namespace {

void twoDigits(char* out, int value)
{
    out[0] = static_cast<char>('0' + value / 10);
    out[1] = static_cast<char>('0' + value % 10);
}

} // namespace

bool isoDateTimeText(qint64 msSince1970, char* out)
{
    constexpr qint64 msPerDay = 86400000;
    // 0001-01-01 and 10000-01-01, in milliseconds since 1970.
    constexpr qint64 first = -62135596800000LL;
    constexpr qint64 end = 253402300800000LL;
    if (msSince1970 < first || msSince1970 >= end) {
        return false;
    }
    const qint64 days = (msSince1970 - first) / msPerDay - 719162; // days since 1970, floored
    const qint64 msOfDay = msSince1970 - days * msPerDay;
    // The proleptic Gregorian date of a day number (H. Hinnant's civil_from_days).
    const qint64 z = days + 719468;
    const qint64 era = z / 146097;
    const qint64 dayOfEra = z - era * 146097;
    const qint64 yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const qint64 dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const qint64 shiftedMonth = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));

    const int ms = static_cast<int>(msOfDay % 1000);
    const int seconds = static_cast<int>(msOfDay / 1000);
    twoDigits(out, year / 100);
    twoDigits(out + 2, year % 100);
    out[4] = '-';
    twoDigits(out + 5, month);
    out[7] = '-';
    twoDigits(out + 8, day);
    out[10] = 'T';
    twoDigits(out + 11, seconds / 3600);
    out[13] = ':';
    twoDigits(out + 14, seconds / 60 % 60);
    out[16] = ':';
    twoDigits(out + 17, seconds % 60);
    out[19] = '.';
    out[20] = static_cast<char>('0' + ms / 100);
    twoDigits(out + 21, ms % 100);
    return true;
}

} // namespace platform
