#include "timezone/EpicentreZone.h"

#include "timezone/TimeZoneMap.h"

#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <string>

namespace {

// A day either way is the widest offset a zone can have.
constexpr qint32 maxOffsetMinutes = 24 * 60;

// ICU zones by name, made once: a listing asks for the same few zones thousands of times.
const icu::TimeZone* cachedZone(const std::string& name)
{
    static std::map<std::string, std::unique_ptr<icu::TimeZone>> zones;
    auto found = zones.find(name);
    if (found == zones.end()) {
        std::unique_ptr<icu::TimeZone> zone(
            icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(name)));
        if (zone && *zone == icu::TimeZone::getUnknown()) {
            zone.reset();
        }
        found = zones.emplace(name, std::move(zone)).first;
    }
    return found->second.get();
}

// The system's zones by name, made once for the same reason.
QTimeZone cachedSystemZone(const QString& name)
{
    static std::map<QString, QTimeZone> zones;
    auto found = zones.find(name);
    if (found == zones.end()) {
        const QByteArray id = name.toUtf8();
        found =
            zones.emplace(name, QTimeZone::isTimeZoneIdAvailable(id) ? QTimeZone(id) : QTimeZone())
                .first;
    }
    return found->second;
}

int icuOffsetSecondsAt(const icu::TimeZone& zone, const platform::Date& date)
{
    const double ms = date.millisecondsSince1970();
    UErrorCode status = U_ZERO_ERROR;
    int32_t raw = 0;
    int32_t daylight = 0;
    zone.getOffset(std::isfinite(ms) ? ms : 0.0, false, raw, daylight, status);
    if (U_FAILURE(status)) {
        return 0;
    }
    return (raw + daylight) / 1000;
}

// "+05:45", "-08:00", "+00:00": six characters.
void isoOffset(int seconds, char* out)
{
    const int minutes = std::abs(seconds) / 60;
    out[0] = seconds < 0 ? '-' : '+';
    out[1] = static_cast<char>('0' + minutes / 600 % 10);
    out[2] = static_cast<char>('0' + minutes / 60 % 10);
    out[3] = ':';
    out[4] = static_cast<char>('0' + minutes % 60 / 10);
    out[5] = static_cast<char>('0' + minutes % 10);
}

QString isoOffset(int seconds)
{
    char text[6];
    isoOffset(seconds, text);
    return QString::fromLatin1(text, sizeof text);
}

// "UTC−7", "UTC+5:45", "UTC+0", with a true minus sign as in running text.
QString readableOffset(int seconds)
{
    const int minutes = std::abs(seconds) / 60;
    QString text = QStringLiteral("UTC") + (seconds < 0 ? QChar(0x2212) : QLatin1Char('+')) +
                   QString::number(minutes / 60);
    if (minutes % 60 != 0) {
        text += QStringLiteral(":%1").arg(minutes % 60, 2, 10, QLatin1Char('0'));
    }
    return text;
}

} // namespace

std::optional<EpicentreZone> EpicentreZone::of(const TremlaDetails& record)
{
    if (record.hasTimeZoneOffset()) {
        return fixedOffset(record.timeZoneOffset());
    }
    const std::string_view name =
        TimeZoneMap::embedded().zoneAt(record.latitude(), record.longitude());
    if (name.empty()) {
        return std::nullopt;
    }
    if (std::optional<EpicentreZone> zone =
            named(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())))) {
        return zone;
    }
    // A zone newer than this system's ICU: the nautical zone at least has the offset of the
    // longitude.
    const std::string_view nautical = TimeZoneMap::nauticalZone(record.longitude());
    return named(QString::fromUtf8(nautical.data(), static_cast<qsizetype>(nautical.size())));
}

EpicentreZone EpicentreZone::fixedOffset(qint32 minutes)
{
    EpicentreZone zone;
    zone.m_minutes = std::clamp(minutes, -maxOffsetMinutes, maxOffsetMinutes);
    zone.m_name = QStringLiteral("UTC") + isoOffset(zone.m_minutes * 60);
    return zone;
}

std::optional<EpicentreZone> EpicentreZone::named(const QString& ianaName)
{
    const icu::TimeZone* icuZone = cachedZone(ianaName.toStdString());
    if (!icuZone) {
        return std::nullopt;
    }
    EpicentreZone zone;
    zone.m_zone = icuZone;
    zone.m_systemZone = cachedSystemZone(ianaName);
    zone.m_name = ianaName;
    return zone;
}

QString EpicentreZone::name() const
{
    return m_name;
}

int EpicentreZone::offsetSecondsAt(const platform::Date& date) const
{
    if (!m_zone) {
        return m_minutes * 60;
    }
    if (m_systemZone.isValid()) {
        const QDateTime moment = date.toQDateTime();
        if (moment.isValid()) {
            return m_systemZone.offsetFromUtc(moment);
        }
    }
    return icuOffsetSecondsAt(*m_zone, date);
}

void EpicentreZone::applyTo(platform::DateFormatter& formatter, const platform::Date& date) const
{
    const int offset = offsetSecondsAt(date);
    if (m_zone && icuOffsetSecondsAt(*m_zone, date) == offset) {
        formatter.setTimeZone(*m_zone);
    } else {
        formatter.setTimeZoneOffsetMinutes(offset / 60);
    }
}

QString EpicentreZone::description(const platform::Date& date) const
{
    if (!m_zone) {
        return readableOffset(m_minutes * 60) + QStringLiteral(", the offset the feed gives");
    }
    return m_name + QStringLiteral(", ") + readableOffset(offsetSecondsAt(date)) +
           QStringLiteral(" at that time");
}

std::size_t localIsoTimeText(const std::optional<platform::Date>& date, const EpicentreZone& zone,
                             char* out)
{
    if (!date) {
        return 0;
    }
    const QDateTime utc = date->toQDateTime();
    if (!utc.isValid()) {
        return 0;
    }
    const int offset = zone.offsetSecondsAt(
        platform::Date::fromSecondsSince1970(static_cast<double>(utc.toMSecsSinceEpoch()) / 1000));
    std::size_t length = platform::isoDateTimeLength;
    if (!platform::isoDateTimeText(utc.toMSecsSinceEpoch() + qint64(offset) * 1000, out)) {
        // Years QDateTime writes its own way ("-0001", "10000").
        const QByteArray text =
            utc.addSecs(offset).toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz")).toLatin1();
        length =
            std::min<std::size_t>(static_cast<std::size_t>(text.size()), localIsoTimeCapacity - 6);
        std::memcpy(out, text.constData(), length);
    }
    isoOffset(offset, out + length);
    return length + 6;
}

QString localIsoTimeText(const std::optional<platform::Date>& date, const EpicentreZone& zone)
{
    char text[localIsoTimeCapacity];
    const std::size_t length = localIsoTimeText(date, zone, text);
    return length == 0 ? QString() : QString::fromLatin1(text, static_cast<qsizetype>(length));
}
