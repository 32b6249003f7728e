#include "app/NewArrivals.h"

QSet<QString> NewArrivals::downloadFinished(const RecordList& records, const QString& feed)
{
    QSet<QString> ids;
    ids.reserve(static_cast<qsizetype>(records.size()));
    for (const RecordPtr& record : records) {
        if (record && !record->eventID().isEmpty()) {
            ids.insert(record->eventID());
        }
    }
    if (m_feed == feed && ids == m_previous) {
        return m_marked;
    }
    QSet<QString> arrived;
    if (m_feed == feed) {
        for (const QString& id : ids) {
            if (!m_previous.contains(id)) {
                arrived.insert(id);
            }
        }
    }
    m_feed = feed;
    m_previous = std::move(ids);
    m_marked = arrived;
    return arrived;
}
