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
    return arrived;
}
