/*
 * Stamps each event id with the number of the latest download that had it, so that one pass over
 * the records finds the new ids and leaves those that are gone with an older number.
 */
#include "list/NewArrivals.h"

#include <utility>

QSet<QString> NewArrivals::downloadFinished(const RecordList& records, const QString& feed)
{
    const bool sameFeed = m_feed == feed;
    if (!sameFeed) {
        m_previous.clear();
    }
    const quint64 download = ++m_download;
    QSet<QString> arrived;
    qsizetype kept = 0; // ids of the previous download that this one has too
    for (const RecordPtr& record : records) {
        if (!record || record->eventID().isEmpty()) {
            continue;
        }
        const QString& id = record->eventID();
        const auto known = m_previous.find(id);
        if (known == m_previous.end()) {
            // An id repeated within one download counts once: after a and b, a download of a and a
            // gives kept 1, not 2, so b's absence is noticed.
            arrived.insert(id);
        } else if (*known != download) {
            *known = download;
            ++kept;
        }
    }
    if (sameFeed && arrived.isEmpty() && kept == m_previous.size()) {
        return m_marked;
    }
    // This download is the next one's baseline: its ids and no others.
    m_previous.removeIf([download](const auto& entry) { return entry.value() != download; });
    for (const QString& id : std::as_const(arrived)) {
        m_previous.insert(id, download);
    }
    // Emptied only now, since the baseline above needed these ids.
    if (!sameFeed) {
        arrived.clear();
    }
    m_feed = feed;
    m_marked = arrived;
    return arrived;
}
