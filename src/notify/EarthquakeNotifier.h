#pragma once

#include "feed/TremlaDetails.h"
#include "notify/DesktopNotifications.h"
#include "notify/NewEarthquakeTracker.h"

#include <QObject>
#include <QString>

#include <vector>

namespace notify {

// Desktop notifications of the new earthquakes that cross the user's thresholds. The
// application controller hands it every successful download; the rest is its own.
class EarthquakeNotifier final : public QObject
{
    Q_OBJECT
public:
    explicit EarthquakeNotifier(QObject* parent = nullptr);

    // After each successful download: the records as parsed, the address they came from and
    // the feed client's time period index.
    void downloadFinished(const std::vector<TremlaDetailsPtr>& records, const QString& feedAddress,
                          qint64 timePeriodIndex);

signals:
    // The user chose a notification: show that earthquake (an empty id: just the list).
    void earthquakeActivated(const QString& eventId);
    // A download brought earthquakes (or revisions) that cross the thresholds: count of them,
    // whether or not a notification service shows them.
    void thresholdsCrossed(int count);

private:
    NewEarthquakeTracker m_tracker;
    DesktopNotifications m_desktop;
};

} // namespace notify
