#pragma once

#include "feed/TremlaDetails.h"
#include "platform/Date.h"

#include <QString>

#include <optional>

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

    bool isFixedOffset() const { return !m_zone; }
    // "America/Los_Angeles", or for a fixed offset "UTC-08:00".
    QString name() const;
    // Seconds east of UTC at that moment.
    int offsetSecondsAt(const platform::Date& date) const;
    // "America/Los_Angeles, UTC−7 at that time": the zone and its offset at that moment.
    QString description(const platform::Date& date) const;
    // The ICU zone, for a date formatter; null for a fixed offset.
    const icu::TimeZone* icuZone() const { return m_zone; }
    // For a fixed offset: minutes east of UTC, bounded to a day either way.
    qint32 fixedOffsetMinutes() const { return m_minutes; }

private:
    // Owned by a cache that lives as long as the process: a month feed names few zones.
    const icu::TimeZone* m_zone = nullptr;
    QString m_name;
    qint32 m_minutes = 0;
};

// "2025-10-29T07:00:24.224-07:00": the moment in the zone, rounded to the millisecond; empty
// without a time or for a moment no calendar date can name.
QString localIsoTimeText(const std::optional<platform::Date>& date, const EpicentreZone& zone);
