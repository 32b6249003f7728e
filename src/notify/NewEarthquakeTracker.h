#pragma once

#include "feed/TremlaDetails.h"
#include "notify/NotificationSettings.h"

#include <QHash>
#include <QString>

#include <limits>
#include <optional>
#include <vector>

namespace notify {

// An earthquake that a revision of the feed made worth a notification, with what it was in
// the download before.
struct RevisedEarthquake
{
    TremlaDetailsPtr record;
    float previousMagnitude = 0.0f;
    int previousAlertRank = 0;
    // What crossed a threshold it had not crossed before in the run.
    bool magnitudeCrossed = false;
    bool alertRaised = false;
    bool tsunamiSet = false;
};

// Tells which earthquakes of a download are new to this run and worth a notification.
// An earthquake is new when its event id was in no earlier download of the run, so one that
// leaves the feed and comes back is never new again. A known one is announced again when a
// revision makes it cross a threshold it had not crossed in the run (the warning magnitude,
// a tsunami flag) or raises its alert level above any it had, to the chosen level or higher.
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

    // The revised earthquakes of the last download to announce, oldest first.
    const std::vector<RevisedEarthquake>& revisions() const { return m_revisions; }

    qsizetype seenCount() const { return m_seen.size(); }

private:
    void forgetOlderThan(double oldest);

    struct Seen
    {
        double time = 0.0; // seconds since the reference date
        // As the last download had it.
        float magnitude = 0.0f;
        int alertRank = 0;
        // The most it has had in the run: what a revision must pass to be news.
        float highestMagnitude = 0.0f;
        int highestAlertRank = 0;
        bool tsunami = false;
    };
    // Every earthquake seen in the run, by event id.
    QHash<QString, Seen> m_seen;
    std::vector<RevisedEarthquake> m_revisions;
    // No time in m_seen is older: a download need not walk them all to find none to forget.
    double m_oldestSeen = std::numeric_limits<double>::infinity();
    std::optional<QString> m_feed;
};

} // namespace notify
