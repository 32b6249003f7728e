#include "notify/NewEarthquakeTracker.h"

#include "notify/WatchedPlaceAlerts.h"

#include <algorithm>
#include <array>

namespace notify {

namespace {
constexpr double day = 24.0 * 60.0 * 60.0;
// The periods of the feed's hour, day, week and month documents (the month is 30 days).
constexpr std::array<double, 4> periods{60.0 * 60.0, day, 7.0 * day, 30.0 * day};
} // namespace

double NewEarthquakeTracker::periodSeconds(qint64 timePeriodIndex)
{
    if (timePeriodIndex < 0 || timePeriodIndex >= static_cast<qint64>(periods.size())) {
        return periods[1];
    }
    return periods[static_cast<size_t>(timePeriodIndex)];
}

bool NewEarthquakeTracker::isWorthNotifying(const TremlaDetails& record,
                                            const NotificationRules& rules)
{
    if (rules.magnitude && record.magnitude() >= rules.magnitudeWarning) {
        return true;
    }
    // Within the radius of a watched place, the user's own position among them.
    if (rules.distance && nearestWatchedPlace(record, rules)) {
        return true;
    }
    if (rules.alertLevel > 0 && alertRankOf(record) >= rules.alertLevel) {
        return true;
    }
    return rules.tsunami && record.hasTsunamiAlert();
}

std::vector<TremlaDetailsPtr>
NewEarthquakeTracker::downloadFinished(const std::vector<TremlaDetailsPtr>& records,
                                       const QString& feed, qint64 timePeriodIndex, double now,
                                       const NotificationRules& rules)
{
    const bool sameFeed = m_feed && *m_feed == feed;
    m_feed = feed;
    const double oldest = now - periodSeconds(timePeriodIndex);

    std::vector<TremlaDetailsPtr> announced;
    m_revisions.clear();
    for (const TremlaDetailsPtr& record : records) {
        const QString& id = record->eventID();
        if (id.isEmpty() || !record->time()) {
            continue; // nothing to know it again by
        }
        const double time = record->time()->timeIntervalSinceReferenceDate();
        const float magnitude = record->magnitude();
        const int alert = alertRankOf(*record);
        const bool tsunami = record->hasTsunamiAlert();
        const auto known = m_seen.find(id);
        const bool seen = known != m_seen.end();
        const bool mayAnnounce = sameFeed && rules.enabled && time >= oldest;
        if (seen) {
            Seen& was = *known;
            RevisedEarthquake revised{record, was.magnitude, was.alertRank};
            if (mayAnnounce) {
                revised.magnitudeCrossed = rules.magnitude && magnitude >= rules.magnitudeWarning &&
                                           !(was.highestMagnitude >= rules.magnitudeWarning);
                revised.alertRaised = rules.alertLevel > 0 && alert >= rules.alertLevel &&
                                      alert > was.highestAlertRank;
                revised.tsunamiSet = rules.tsunami && tsunami && !was.tsunami;
                if (revised.magnitudeCrossed || revised.alertRaised || revised.tsunamiSet) {
                    m_revisions.push_back(revised);
                }
            }
            was.time = time;
            was.magnitude = magnitude;
            was.alertRank = alert;
            was.highestMagnitude = std::max(was.highestMagnitude, magnitude);
            was.highestAlertRank = std::max(was.highestAlertRank, alert);
            was.tsunami = was.tsunami || tsunami;
        } else {
            m_seen.insert(id, Seen{time, magnitude, alert, magnitude, alert, tsunami});
        }
        m_oldestSeen = std::min(m_oldestSeen, time);
        if (seen || !mayAnnounce || !isWorthNotifying(*record, rules)) {
            continue;
        }
        announced.push_back(record);
    }
    std::stable_sort(m_revisions.begin(), m_revisions.end(),
                     [](const RevisedEarthquake& a, const RevisedEarthquake& b) {
                         return *a.record->time() < *b.record->time();
                     });
    std::stable_sort(announced.begin(), announced.end(),
                     [](const TremlaDetailsPtr& a, const TremlaDetailsPtr& b) {
                         return *a->time() < *b->time();
                     });
    // No feed lists what is older than its longest period, and no such earthquake is ever
    // announced: its id need not be kept (a day's margin for revised times).
    forgetOlderThan(now - periodSeconds(static_cast<qint64>(periods.size()) - 1) - day);
    return announced;
}

void NewEarthquakeTracker::forgetOlderThan(double oldest)
{
    if (m_oldestSeen >= oldest) {
        return;
    }
    m_oldestSeen = std::numeric_limits<double>::infinity();
    for (auto it = m_seen.begin(); it != m_seen.end();) {
        if (it->time < oldest) {
            it = m_seen.erase(it);
        } else {
            m_oldestSeen = std::min(m_oldestSeen, it->time);
            ++it;
        }
    }
}

} // namespace notify
