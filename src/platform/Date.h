#pragma once

#include <QDateTime>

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
    QDateTime toQDateTime() const;

    friend auto operator<=>(const Date&, const Date&) = default;
};

} // namespace platform
