/*
 * Finds what was revised in the earthquakes that two successive downloads of one feed share, by
 * comparing what the last call kept of each record with the new records. Each call replaces that
 * baseline, even when it hands back the earlier marks.
 */
#include "list/Revisions.h"

#include "platform/Formatters.h"

bool Revision::magnitudeRose() const
{
    // Compared as numbers, because as text "10.0" would come before "9.9". A text that is no
    // number counts as 0.
    return magnitudeChanged && magnitudeTo.toDouble() > magnitudeFrom.toDouble();
}

QHash<QString, Revision> Revisions::downloadFinished(const RecordList& records, const QString& feed,
                                                     const platform::Date& now)
{
    const bool sameFeed = m_feed == feed;
    m_feed = feed;
    QHash<QString, Shown> current;
    current.reserve(static_cast<qsizetype>(records.size()));
    QHash<QString, Revision> revised;
    bool sameEarthquakes = sameFeed;
    for (const RecordPtr& record : records) {
        if (!record || record->eventID().isEmpty()) {
            continue;
        }
        const QString& id = record->eventID();
        const FeedValue& alert = record->alertColor();
        // The magnitude is kept as its formatted text, so a change that the formatting rounds away
        // is no revision.
        const Shown shown{platform::magnitudeText(record->magnitude()),
                          alert.isString() ? alert.toString() : QString(),
                          record->hasTsunamiAlert()};
        const auto before = m_previous.constFind(id);
        if (before == m_previous.cend()) {
            sameEarthquakes = false;
        } else if (sameFeed) {
            Revision revision;
            revision.magnitudeChanged = before->magnitude != shown.magnitude;
            revision.magnitudeFrom = before->magnitude;
            revision.magnitudeTo = shown.magnitude;
            revision.alertChanged = before->alert != shown.alert;
            revision.alertFrom = before->alert;
            revision.alertTo = shown.alert;
            // Only a flag that appears counts; one that is withdrawn is no revision by itself.
            revision.tsunamiSet = shown.tsunami && !before->tsunami;
            if (revision.magnitudeChanged || revision.alertChanged || revision.tsunamiSet) {
                // A document without an update time (or a nonsensical one) leaves the end of
                // the download.
                const std::optional<platform::Date>& updated = record->timeUpdated();
                revision.at =
                    updated && (!record->time() || *record->time() < *updated) ? *updated : now;
                revised.insert(id, revision);
            }
        }
        current.insert(id, shown);
    }
    // Up to here the flag only says that no id is new. Equal sizes also rule out ids that are
    // gone: after a and b, a download of a alone has 1 against 2.
    sameEarthquakes = sameEarthquakes && current.size() == m_previous.size();
    m_previous = std::move(current);
    if (sameEarthquakes && revised.isEmpty()) {
        return m_marked;
    }
    m_marked = revised;
    return revised;
}
