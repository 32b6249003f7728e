#pragma once

#include "list/EarthquakeList.h"
#include "platform/Date.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <optional>

// What the feed revised in one earthquake between two downloads of one feed: its magnitude as
// the list shows it, its alert level, a tsunami flag it did not have.
struct Revision
{
    bool magnitudeChanged = false;
    QString magnitudeFrom; // as shown: "4.8"
    QString magnitudeTo;
    bool alertChanged = false;
    QString alertFrom; // the feed's level, empty for none
    QString alertTo;
    bool tsunamiSet = false;
    // When: the feed's update time of the revised record, else the end of the download.
    platform::Date at;

    bool magnitudeRose() const;
    friend bool operator==(const Revision&, const Revision&) = default;
};

// Which earthquakes of a download the feed revised since the download before it, so that the
// list can mark them until the next one. As with new arrivals: failed downloads are no
// baseline, the first download and the first after the listed feed changed mark nothing, and
// a download like the one before (the same earthquakes, nothing revised) keeps the marks.
class Revisions final
{
public:
    // The revisions of the records by event id; now is the end of the download.
    QHash<QString, Revision> downloadFinished(const RecordList& records, const QString& feed,
                                              const platform::Date& now);

private:
    struct Shown
    {
        QString magnitude;
        QString alert;
        bool tsunami = false;
    };
    std::optional<QString> m_feed;
    QHash<QString, Shown> m_previous;
    QHash<QString, Revision> m_marked;
};
