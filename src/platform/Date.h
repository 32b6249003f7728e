#pragma once

#include <QDateTime>

#include <cstddef>
#include <optional>

namespace platform {

// A moment as seconds since 1970-01-01 00:00:00 UTC, in 64-bit floating point, so that
// fractions of a second survive (feed times are milliseconds divided by 1000).
struct Date
{
    double secondsSince1970 = 0.0;

    static constexpr double referenceDateOffset = 978307200.0; // 2001-01-01 00:00:00 UTC

    static Date fromSecondsSince1970(double seconds) { return Date{seconds}; }
    double millisecondsSince1970() const { return secondsSince1970 * 1000.0; }
    double timeIntervalSinceReferenceDate() const { return secondsSince1970 - referenceDateOffset; }
    // The moment in whole milliseconds, as QDateTime takes it; nothing for one beyond
    // QDateTime's range or not a number.
    std::optional<qint64> wholeMilliseconds() const;
    QDateTime toQDateTime() const;

    friend auto operator<=>(const Date&, const Date&) = default;
};

// The text of moments in whole milliseconds since 1970 as "yyyy-MM-ddTHH:mm:ss.zzz" (23
// characters, the same as QDateTime writes in UTC), made without QDateTime for the thousands of
// rows of a listing. Writes nothing and returns false for a year outside 1 to 9999, which
// QDateTime writes in forms of its own ("-0001", "10000").
constexpr std::size_t isoDateTimeLength = 23;
bool isoDateTimeText(qint64 msSince1970, char* out);

} // namespace platform
