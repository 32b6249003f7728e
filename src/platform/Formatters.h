#pragma once

#include "platform/Date.h"

#include <QString>

#include <memory>

#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class DecimalFormat;
class DateFormat;
class TimeZone;
U_NAMESPACE_END

namespace platform {

// The locale that number and date texts follow: the user's, unless set (tests set "en_US").
QString formattingLocale();
void setFormattingLocale(const QString& localeName);

// "%.Nf" as printf writes it in the C locale, whatever LC_NUMERIC the process runs with: an
// exact tie goes to the even neighbour (2.25 with one decimal gives "2.2"), where Qt's own
// asprintf rounds it up.
QString printfFixed(double value, int decimals);
// A magnitude as every window shows it: "%.1f".
QString magnitudeText(float magnitude);
// The same, appended to a text being built, with no text of its own made (the map writes
// thousands at once).
void appendMagnitudeText(QString& out, float magnitude);

// A number format from a UTS #35 pattern such as "#,##0.## km".
class NumberFormatter final
{
public:
    explicit NumberFormatter(const QString& pattern, const QString& locale = formattingLocale());
    ~NumberFormatter();
    NumberFormatter(NumberFormatter&&) noexcept;
    NumberFormatter& operator=(NumberFormatter&&) noexcept;

    void setMinimumFractionDigits(int digits);
    void setMaximumFractionDigits(int digits);
    QString format(double value) const;

private:
    std::unique_ptr<icu::DecimalFormat> m_format;
};

enum class DateStyle
{
    None,
    Short,
    Medium,
    Long,
    Full
};

// Date and time texts, by styles or by a UTS #35 pattern, in UTC unless another zone is set.
class DateFormatter final
{
public:
    DateFormatter(DateStyle dateStyle, DateStyle timeStyle,
                  const QString& locale = formattingLocale());
    explicit DateFormatter(const QString& pattern, const QString& locale = formattingLocale());
    ~DateFormatter();
    DateFormatter(DateFormatter&&) noexcept;
    DateFormatter& operator=(DateFormatter&&) noexcept;

    void setTimeZoneUtc();
    // A zone that is a fixed number of minutes east of UTC (negative: west).
    void setTimeZoneOffsetMinutes(int minutes);
    // Any ICU zone; the texts name it as ICU does for the locale ("PDT", "GMT+9").
    void setTimeZone(const icu::TimeZone& zone);
    QString format(const Date& date) const;

private:
    std::unique_ptr<icu::DateFormat> m_format;
};

} // namespace platform
