#include "notify/EarthquakeNotifier.h"

#include "notify/NotificationSettings.h"
#include "notify/NotificationSound.h"
#include "notify/NotificationTexts.h"
#include "platform/Clock.h"
#include "settings/PreferencesStore.h"

namespace notify {

EarthquakeNotifier::EarthquakeNotifier(QObject* parent) : QObject(parent)
{
    connect(&m_desktop, &DesktopNotifications::activated, this,
            &EarthquakeNotifier::earthquakeActivated);
}

void EarthquakeNotifier::downloadFinished(const std::vector<TremlaDetailsPtr>& records,
                                          const QString& feedAddress, qint64 timePeriodIndex)
{
    // The magnitude filter chose the records as much as the address did: lowering it lists
    // earthquakes that are old, not new.
    const bool filter = PreferencesStore::preferenceMagnitudeFilter();
    const QString feed =
        filter ? QStringLiteral("%1 from M%2")
                     .arg(feedAddress)
                     .arg(static_cast<double>(PreferencesStore::preferenceMagnitudeFilterValue()))
               : feedAddress;
    const NotificationRules rules = NotificationSettings::rules();
    const std::vector<TremlaDetailsPtr> announced = m_tracker.downloadFinished(
        records, feed, timePeriodIndex, platform::Clock::timeIntervalSinceReferenceDate(), rules);
    std::vector<DesktopNotification> notifications = desktopNotificationsFor(announced, rules);
    // Each revision that makes news on its own: they are few, and each says what changed.
    for (const RevisedEarthquake& revised : m_tracker.revisions()) {
        notifications.push_back(revisionNotification(revised, rules));
    }
    NotificationSound::apply(notifications);
    m_desktop.show(notifications);
    if (const size_t count = announced.size() + m_tracker.revisions().size(); count > 0) {
        emit thresholdsCrossed(static_cast<int>(count));
    }
}

} // namespace notify
