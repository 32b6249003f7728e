#pragma once

#include "list/EarthquakeList.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <optional>

// Which earthquakes of a download were not in the download before it, so that the list can
// mark them until the next one. Failed downloads are no baseline: the one after a failure is
// compared with the last list that was shown. The first download, and the first after the
// listed feed changed, mark nothing, since everything in them would count as new. A download
// that brings exactly the earthquakes of the one before (an unchanged feed, or the second
// download that a new position starts right after a reload) keeps the marks as they were.
class NewArrivals final
{
public:
    // The event ids of the records that the previous successful download of the same feed
    // did not have. Records without an id are never new.
    QSet<QString> downloadFinished(const RecordList& records, const QString& feed);

private:
    std::optional<QString> m_feed;
    // The ids of the previous download, each with the number of the last download that had
    // it: one look-up per record tells what is new and what is gone, and a download like the
    // one before (the usual reload) changes nothing but the numbers.
    QHash<QString, quint64> m_previous;
    quint64 m_download = 0;
    QSet<QString> m_marked;
};
