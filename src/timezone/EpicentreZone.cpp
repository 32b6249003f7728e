#include "timezone/EpicentreZone.h"

#include "timezone/TimeZoneMap.h"

#include <QCoreApplication>

#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <utility>

// What a zone is made of, made once for each name or offset and kept for the process.
struct EpicentreZone::Rules
{
    enum class Kind
    {
        Named,
        Nautical,
        FixedOffset
    };
    Kind kind = Kind::FixedOffset;
    // The zone as ICU knows it, for its texts; nothing for a fixed offset, or for a name that
    // neither this ICU nor its alias table knows (the system's rules then give the offset).
    std::unique_ptr<icu::TimeZone> icuZone;
    // The same zone in the system's zone database, which the distribution keeps current;
    // invalid where the system does not know the name.
    QTimeZone systemZone;
    QString name;
    std::string nameUtf8;
    qint32 minutes = 0;

    // The system's offset over the span between two of its transitions, from the one at or
    // before the last moment asked for to the next after it: rows come in order of time, and
    // a span holds months of them.
    mutable qint64 spanFrom = 0;
    mutable qint64 spanUntil = 0; // empty at first
    mutable int spanOffset = 0;

    int systemOffsetAt(qint64 msSince1970) const;
};

namespace {

// A day either way is the widest offset a zone can have.
constexpr qint32 maxOffsetMinutes = 24 * 60;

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

// "UTC-04:00": nine characters.
void isoZoneName(int seconds, char* out)
{
    out[0] = 'U';
    out[1] = 'T';
    out[2] = 'C';
    isoOffset(seconds, out + 3);
}

std::unique_ptr<icu::TimeZone> icuZoneNamed(std::string_view name)
{
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(
        icu::StringPiece(name.data(), static_cast<int32_t>(name.size())))));
    if (zone && *zone == icu::TimeZone::getUnknown()) {
        zone.reset();
    }
    return zone;
}

// Zones newer than ICU 72, by the older zone whose texts ICU has. Only the texts come from
// it, and only where its offset then is the system's: the offsets are the system's.
constexpr std::pair<std::string_view, std::string_view> icuAliases[] = {
    {"America/Ciudad_Juarez", "America/Ojinaga"},
    {"America/Coyhaique", "America/Punta_Arenas"},
};

// The rules of a zone by IANA name, made on first use; nothing for a name that neither ICU nor
// the system's zone database knows. The nautical zones (Etc/GMT+4) are named by their offset,
// which a reader cannot take the wrong way round: "UTC-04:00".
const EpicentreZone::Rules* namedRules(std::string_view name)
{
    static std::map<std::string, std::unique_ptr<EpicentreZone::Rules>, std::less<>> zones;
    auto found = zones.find(name);
    if (found == zones.end()) {
        auto rules = std::make_unique<EpicentreZone::Rules>();
        rules->kind = EpicentreZone::Rules::Kind::Named;
        rules->nameUtf8 = std::string(name);
        rules->icuZone = icuZoneNamed(name);
        const QByteArray id(name.data(), static_cast<qsizetype>(name.size()));
        if (QTimeZone::isTimeZoneIdAvailable(id)) {
            rules->systemZone = QTimeZone(id);
        }
        if (!rules->icuZone && rules->systemZone.isValid()) {
            for (const auto& [newer, older] : icuAliases) {
                if (newer == name) {
                    rules->icuZone = icuZoneNamed(older);
                }
            }
        }
        if (!rules->icuZone && !rules->systemZone.isValid()) {
            rules.reset();
        } else if (TimeZoneMap::isNauticalZone(name) && rules->icuZone) {
            rules->kind = EpicentreZone::Rules::Kind::Nautical;
            rules->minutes = rules->icuZone->getRawOffset() / 60000;
            char text[9];
            isoZoneName(rules->minutes * 60, text);
            rules->nameUtf8 = std::string(text, sizeof text);
            rules->name = QString::fromLatin1(text, sizeof text);
        } else {
            rules->name = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
        }
        found = zones.emplace(std::string(name), std::move(rules)).first;
    }
    return found->second.get();
}

const EpicentreZone::Rules* fixedRules(qint32 minutes)
{
    static std::map<qint32, std::unique_ptr<EpicentreZone::Rules>> offsets;
    auto found = offsets.find(minutes);
    if (found == offsets.end()) {
        auto rules = std::make_unique<EpicentreZone::Rules>();
        rules->minutes = minutes;
        char text[9];
        isoZoneName(minutes * 60, text);
        rules->nameUtf8 = std::string(text, sizeof text);
        rules->name = QString::fromLatin1(text, sizeof text);
        found = offsets.emplace(minutes, std::move(rules)).first;
    }
    return found->second.get();
}

} // namespace

int EpicentreZone::Rules::systemOffsetAt(qint64 msSince1970) const
{
    if (msSince1970 >= spanFrom && msSince1970 < spanUntil) {
        return spanOffset;
    }
    const QDateTime moment = QDateTime::fromMSecsSinceEpoch(msSince1970, QTimeZone::utc());
    const int offset = systemZone.offsetFromUtc(moment);
    if (!systemZone.hasTransitions()) {
        return offset;
    }
    // The last transition at or before the moment and the first after it; no transition lies
    // between them, so the offset holds all the way. Without one either way the offset holds
    // for ever that way. A span that does not hold the moment is not kept.
    constexpr qint64 never = std::numeric_limits<qint64>::max();
    const QTimeZone::OffsetData previous = systemZone.previousTransition(moment.addMSecs(1));
    const QTimeZone::OffsetData next = systemZone.nextTransition(moment);
    const qint64 from = previous.atUtc.isValid() ? previous.atUtc.toMSecsSinceEpoch() : -never;
    const qint64 until = next.atUtc.isValid() ? next.atUtc.toMSecsSinceEpoch() : never;
    if (from <= msSince1970 && msSince1970 < until) {
        spanFrom = from;
        spanUntil = until;
        spanOffset = offset;
    }
    return offset;
}

std::optional<EpicentreZone> EpicentreZone::of(const TremlaDetails& record)
{
    if (record.hasTimeZoneOffset()) {
        return fixedOffset(record.timeZoneOffset());
    }
    const TimeZoneMap::Zone zone =
        TimeZoneMap::embedded().zoneKindAt(record.latitude(), record.longitude());
    if (zone.name.empty()) {
        return std::nullopt;
    }
    if (const Rules* rules = namedRules(zone.name)) {
        EpicentreZone found(rules);
        if (zone.kind == TimeZoneMap::Kind::NearLand) {
            found.m_nearLand = true;
            found.m_latitude = record.latitude();
            found.m_longitude = record.longitude();
        }
        return found;
    }
    // A zone that neither ICU nor the system knows: the nautical zone at least has the offset
    // of the longitude.
    if (const Rules* rules = namedRules(TimeZoneMap::nauticalZone(record.longitude()))) {
        return EpicentreZone(rules);
    }
    return std::nullopt;
}

EpicentreZone EpicentreZone::fixedOffset(qint32 minutes)
{
    return EpicentreZone(fixedRules(std::clamp(minutes, -maxOffsetMinutes, maxOffsetMinutes)));
}

std::optional<EpicentreZone> EpicentreZone::named(const QString& ianaName)
{
    if (const Rules* rules = namedRules(ianaName.toStdString())) {
        return EpicentreZone(rules);
    }
    return std::nullopt;
}

bool EpicentreZone::isFixedOffset() const
{
    return m_rules->kind == Rules::Kind::FixedOffset;
}

bool EpicentreZone::isNautical() const
{
    return m_rules->kind == Rules::Kind::Nautical;
}

QString EpicentreZone::name() const
{
    return m_rules->name;
}

std::string_view EpicentreZone::nameUtf8() const
{
    return m_rules->nameUtf8;
}

int EpicentreZone::offsetSecondsAt(const platform::Date& date) const
{
    if (m_rules->kind == Rules::Kind::FixedOffset) {
        return m_rules->minutes * 60;
    }
    if (m_rules->systemZone.isValid()) {
        if (const std::optional<qint64> ms = date.wholeMilliseconds()) {
            return m_rules->systemOffsetAt(*ms);
        }
    }
    return m_rules->icuZone ? icuOffsetSecondsAt(*m_rules->icuZone, date) : 0;
}

void EpicentreZone::applyTo(platform::DateFormatter& formatter, const platform::Date& date) const
{
    const int offset = offsetSecondsAt(date);
    if (m_rules->icuZone && icuOffsetSecondsAt(*m_rules->icuZone, date) == offset) {
        formatter.setTimeZone(*m_rules->icuZone);
    } else {
        formatter.setTimeZoneOffsetMinutes(offset / 60);
    }
}

QString EpicentreZone::description(const platform::Date& date) const
{
    switch (m_rules->kind) {
    case Rules::Kind::FixedOffset:
        return QCoreApplication::translate("EpicentreZone", "%1, the offset the feed gives")
            .arg(readableOffset(m_rules->minutes * 60));
    case Rules::Kind::Nautical:
        return QCoreApplication::translate("EpicentreZone", "%1 (nautical zone)")
            .arg(readableOffset(m_rules->minutes * 60));
    case Rules::Kind::Named:
        break;
    }
    const QString offset = QCoreApplication::translate("EpicentreZone", "%1 at that time")
                               .arg(readableOffset(offsetSecondsAt(date)));
    if (m_nearLand) {
        if (const auto land = TimeZoneMap::embedded().nearestLand(m_latitude, m_longitude)) {
            return QCoreApplication::translate("EpicentreZone", "nearest land: %1, %2 km, %3")
                .arg(m_rules->name, QString::number(std::lround(land->metres / 1000.0)), offset);
        }
    }
    return m_rules->name + QStringLiteral(", ") + offset;
}

std::size_t localIsoTimeText(const std::optional<platform::Date>& date, const EpicentreZone& zone,
                             char* out)
{
    const std::optional<qint64> ms = date ? date->wholeMilliseconds() : std::nullopt;
    if (!ms) {
        return 0;
    }
    const int offset =
        zone.offsetSecondsAt(platform::Date::fromSecondsSince1970(static_cast<double>(*ms) / 1000));
    std::size_t length = platform::isoDateTimeLength;
    if (!platform::isoDateTimeText(*ms + qint64(offset) * 1000, out)) {
        // Years QDateTime writes its own way ("-0001", "10000").
        const QByteArray text =
            QDateTime::fromMSecsSinceEpoch(*ms + qint64(offset) * 1000, QTimeZone::utc())
                .toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz"))
                .toLatin1();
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
