#pragma once

#include "feed/TremlaDetails.h"
#include "notify/NotificationSettings.h"

#include <QHash>
#include <QString>

#include <limits>
#include <optional>
#include <vector>

namespace notify {

// Tells which earthquakes of a download are new to this run and worth a notification.
// An earthquake is new when its event id was in no earlier download of the run, so one that
// leaves the feed and comes back is never new again.
class NewEarthquakeTracker final
{
public:
    // The feed's period for a time period index, in seconds (an index the feed client does not
    // know selects the day there, and here).
    static double periodSeconds(qint64 timePeriodIndex);

    // One successful download of the feed named by feed (its address and whatever else chose
    // its records). Returns the records to announce, oldest first, and remembers every id.
    // The first download of the run announces nothing, nor does one of another feed than the
    // download before it: what it lists is not new, only newly chosen. Earthquakes older than
    // the feed's period at now (seconds since the reference date) are never announced.
    std::vector<TremlaDetailsPtr> downloadFinished(const std::vector<TremlaDetailsPtr>& records,
                                                   const QString& feed, qint64 timePeriodIndex,
                                                   double now, const NotificationRules& rules);

    // Whether a record crosses one of the thresholds the rules choose.
    static bool isWorthNotifying(const TremlaDetails& record, const NotificationRules& rules);

    qsizetype seenCount() const { return m_seen.size(); }

private:
    void forgetOlderThan(double oldest);

    // Event id of every earthquake seen in the run, with its time (seconds since the reference
    // date).
    QHash<QString, double> m_seen;
    // No time in m_seen is older: a download need not walk them all to find none to forget.
    double m_oldestSeen = std::numeric_limits<double>::infinity();
    std::optional<QString> m_feed;
};

} // namespace notify
