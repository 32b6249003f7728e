#pragma once

#include "feed/TremlaDetails.h"
#include "platform/Date.h"
#include "platform/Formatters.h"

#include <QString>
#include <QTimeZone>

#include <cstddef>
#include <optional>
#include <string_view>

#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class TimeZone;
U_NAMESPACE_END

// The zone in which an earthquake's local time is told. A feed that gives "tz" (documents
// before 2020) fixes the offset; current feeds give none, and then the zone is the one that
// contains the epicentre, with its own rules (daylight saving time included).
class EpicentreZone final
{
public:
    // The record's zone; nothing when the feed gives no offset and the coordinates lie outside
    // the Earth's ranges.
    static std::optional<EpicentreZone> of(const TremlaDetails& record);
    static EpicentreZone fixedOffset(qint32 minutes);
    // A zone by IANA name; nothing for a name ICU does not know.
    static std::optional<EpicentreZone> named(const QString& ianaName);

    bool isFixedOffset() const;
    // At sea beyond the reach of any land zone: one of the nautical zones, which keep a whole
    // number of hours from UTC.
    bool isNautical() const;
    // "America/Los_Angeles", or for a fixed offset or a nautical zone "UTC-08:00" (never
    // "Etc/GMT+8", whose sign a reader takes the wrong way round).
    QString name() const;
    // The same name in UTF-8, kept as long as the process runs.
    std::string_view nameUtf8() const;
    // Seconds east of UTC at that moment, by the system's rules where it knows the zone (ICU's
    // own copy of the rules may be years older), else by ICU's.
    int offsetSecondsAt(const platform::Date& date) const;
    // "America/Los_Angeles, UTC−7 at that time": the zone and its offset at that moment; at
    // sea near land "nearest land: America/Anchorage, 84 km, UTC−8 at that time", farther out
    // "UTC−4 (nautical zone)", and for the feed's offset "UTC−8, the offset the feed gives".
    QString description(const platform::Date& date) const;
    // Sets the formatter to this zone at that moment: the zone as ICU names it where ICU's
    // rules give the right offset then, else the offset alone ("GMT-6").
    void applyTo(platform::DateFormatter& formatter, const platform::Date& date) const;

    struct Rules;

private:
    explicit EpicentreZone(const Rules* rules) : m_rules(rules) {}

    // Owned by a cache that lives as long as the process: a month feed names few zones and
    // few offsets, and a row then costs little more than a pointer.
    const Rules* m_rules;
    // At sea near land: the epicentre, for the distance the description gives.
    bool m_nearLand = false;
    double m_latitude = 0.0;
    double m_longitude = 0.0;
};

// "2025-10-29T07:00:24.224-07:00": the moment in the zone, rounded to the millisecond; empty
// without a time or for a moment no calendar date can name.
QString localIsoTimeText(const std::optional<platform::Date>& date, const EpicentreZone& zone);
// The same text into out, which has room for localIsoTimeCapacity characters; its length, 0 for
// the empty text.
constexpr std::size_t localIsoTimeCapacity = 48;
std::size_t localIsoTimeText(const std::optional<platform::Date>& date, const EpicentreZone& zone,
                             char* out);
