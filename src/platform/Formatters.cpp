#include "platform/Formatters.h"

#include <QLocale>

#include <unicode/datefmt.h>
#include <unicode/decimfmt.h>
#include <unicode/locid.h>
#include <unicode/simpletz.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <charconv>
#include <cmath>

namespace platform {
namespace {

QString& localeOverride()
{
    static QString name;
    return name;
}

icu::Locale icuLocale(const QString& name)
{
    return icu::Locale(name.toUtf8().constData());
}

icu::UnicodeString toIcu(const QString& text)
{
    return icu::UnicodeString(reinterpret_cast<const UChar*>(text.utf16()),
                              static_cast<int32_t>(text.size()));
}

QString fromIcu(const icu::UnicodeString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

icu::DateFormat::EStyle icuStyle(DateStyle style)
{
    switch (style) {
    case DateStyle::None:
        return icu::DateFormat::kNone;
    case DateStyle::Short:
        return icu::DateFormat::kShort;
    case DateStyle::Medium:
        return icu::DateFormat::kMedium;
    case DateStyle::Long:
        return icu::DateFormat::kLong;
    case DateStyle::Full:
        return icu::DateFormat::kFull;
    }
    return icu::DateFormat::kNone;
}

} // namespace

namespace {
void appendPrintfFixed(QString& out, double value, int decimals)
{
    // std::to_chars rounds correctly, ties to even, as printf does, and knows no locale.
    char buffer[400];
    const std::to_chars_result result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (result.ec == std::errc()) {
        out += QLatin1String(buffer, static_cast<qsizetype>(result.ptr - buffer));
    }
}
} // namespace

QString printfFixed(double value, int decimals)
{
    QString text;
    appendPrintfFixed(text, value, decimals);
    return text;
}

QString magnitudeText(float magnitude)
{
    return printfFixed(static_cast<double>(magnitude), 1);
}

void appendMagnitudeText(QString& out, float magnitude)
{
    appendPrintfFixed(out, static_cast<double>(magnitude), 1);
}

QString formattingLocale()
{
    const QString& name = localeOverride();
    return name.isEmpty() ? QLocale::system().name() : name;
}

void setFormattingLocale(const QString& localeName)
{
    localeOverride() = localeName;
}

NumberFormatter::NumberFormatter(const QString& pattern, const QString& locale)
{
    UErrorCode status = U_ZERO_ERROR;
    auto symbols = new icu::DecimalFormatSymbols(icuLocale(locale), status);
    if (U_FAILURE(status)) {
        delete symbols;
        status = U_ZERO_ERROR;
        symbols = new icu::DecimalFormatSymbols(icu::Locale::getRoot(), status);
    }
    // DecimalFormat adopts the symbols.
    m_format = std::make_unique<icu::DecimalFormat>(toIcu(pattern), symbols, status);
    if (U_FAILURE(status)) {
        status = U_ZERO_ERROR;
        m_format = std::make_unique<icu::DecimalFormat>(
            icu::UnicodeString(u"#,##0.##"),
            new icu::DecimalFormatSymbols(icu::Locale::getRoot(), status), status);
    }
}

NumberFormatter::~NumberFormatter() = default;
NumberFormatter::NumberFormatter(NumberFormatter&&) noexcept = default;
NumberFormatter& NumberFormatter::operator=(NumberFormatter&&) noexcept = default;

void NumberFormatter::setMinimumFractionDigits(int digits)
{
    m_format->setMinimumFractionDigits(digits);
}

void NumberFormatter::setMaximumFractionDigits(int digits)
{
    m_format->setMaximumFractionDigits(digits);
}

QString NumberFormatter::format(double value) const
{
    icu::UnicodeString out;
    m_format->format(value, out);
    return fromIcu(out);
}

DateFormatter::DateFormatter(DateStyle dateStyle, DateStyle timeStyle, const QString& locale)
    : m_format(icu::DateFormat::createDateTimeInstance(icuStyle(dateStyle), icuStyle(timeStyle),
                                                       icuLocale(locale)))
{
    if (!m_format) {
        m_format.reset(icu::DateFormat::createInstance());
    }
    setTimeZoneUtc();
}

DateFormatter::DateFormatter(const QString& pattern, const QString& locale)
{
    UErrorCode status = U_ZERO_ERROR;
    auto format =
        std::make_unique<icu::SimpleDateFormat>(toIcu(pattern), icuLocale(locale), status);
    if (U_FAILURE(status)) {
        status = U_ZERO_ERROR;
        format = std::make_unique<icu::SimpleDateFormat>(icu::UnicodeString(u"yyyy-MM-dd HH:mm:ss"),
                                                         icu::Locale::getRoot(), status);
    }
    m_format = std::move(format);
    setTimeZoneUtc();
}

DateFormatter::~DateFormatter() = default;
DateFormatter::DateFormatter(DateFormatter&&) noexcept = default;
DateFormatter& DateFormatter::operator=(DateFormatter&&) noexcept = default;

void DateFormatter::setTimeZoneUtc()
{
    m_format->setTimeZone(*icu::TimeZone::getGMT());
}

void DateFormatter::setTimeZoneOffsetMinutes(int minutes)
{
    // ICU takes milliseconds; a day either way is the widest offset a zone can have.
    const int bounded = std::max(-24 * 60, std::min(24 * 60, minutes));
    const int sign = bounded < 0 ? -1 : 1;
    const int hours = std::abs(bounded) / 60;
    const int rest = std::abs(bounded) % 60;
    const QString id = QStringLiteral("GMT%1%2:%3")
                           .arg(sign < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                           .arg(hours, 2, 10, QLatin1Char('0'))
                           .arg(rest, 2, 10, QLatin1Char('0'));
    m_format->adoptTimeZone(new icu::SimpleTimeZone(bounded * 60 * 1000, toIcu(id)));
}

void DateFormatter::setTimeZone(const icu::TimeZone& zone)
{
    m_format->setTimeZone(zone);
}

QString DateFormatter::format(const Date& date) const
{
    icu::UnicodeString out;
    const double ms = date.millisecondsSince1970();
    m_format->format(std::isfinite(ms) ? ms : 0.0, out);
    return fromIcu(out);
}

} // namespace platform
