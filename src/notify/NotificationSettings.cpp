#include "notify/NotificationSettings.h"

#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "settings/PreferencesStore.h"

namespace notify {

namespace {
const QStringList& alertLevels()
{
    static const QStringList levels{QStringLiteral("none"), QStringLiteral("green"),
                                    QStringLiteral("yellow"), QStringLiteral("orange"),
                                    QStringLiteral("red")};
    return levels;
}
constexpr int defaultAlertRank = 2; // yellow
} // namespace

int alertRank(const QString& level)
{
    const qsizetype rank = alertLevels().indexOf(level.trimmed().toLower());
    return rank < 0 ? 0 : static_cast<int>(rank);
}

QString alertLevelName(int rank)
{
    return alertLevels().value(rank, alertLevels().first());
}

int alertRankOf(const TremlaDetails& record)
{
    const FeedValue& alert = record.alertColor();
    return alert.isString() ? alertRank(alert.toString()) : 0;
}

bool NotificationSettings::read(const QString& key)
{
    // Every choice is on until the user turns it off.
    const QVariant stored = platform::UserDefaults::standard().valueForKey(key);
    return stored.isValid() ? stored.toBool() : true;
}

void NotificationSettings::write(const QString& key, bool on)
{
    platform::UserDefaults::standard().setBool(on, key);
    platform::NotificationCenter::defaultCenter().post(
        notifications::TremlaNotificationSettingsChanged, nullptr, {{key, on}});
}

bool NotificationSettings::enabled()
{
    return read(keys::TremlaNotifyNewEarthquakes);
}

void NotificationSettings::setEnabled(bool on)
{
    write(keys::TremlaNotifyNewEarthquakes, on);
}

bool NotificationSettings::magnitudeRule()
{
    return read(keys::TremlaNotifyMagnitude);
}

void NotificationSettings::setMagnitudeRule(bool on)
{
    write(keys::TremlaNotifyMagnitude, on);
}

bool NotificationSettings::distanceRule()
{
    return read(keys::TremlaNotifyDistance);
}

void NotificationSettings::setDistanceRule(bool on)
{
    write(keys::TremlaNotifyDistance, on);
}

bool NotificationSettings::tsunamiRule()
{
    return read(keys::TremlaNotifyTsunami);
}

void NotificationSettings::setTsunamiRule(bool on)
{
    write(keys::TremlaNotifyTsunami, on);
}

int NotificationSettings::alertLevelRule()
{
    const QVariant stored =
        platform::UserDefaults::standard().valueForKey(keys::TremlaNotifyAlertLevel);
    const QString name = stored.toString().trimmed().toLower();
    return alertLevels().contains(name) ? alertRank(name) : defaultAlertRank;
}

void NotificationSettings::setAlertLevelRule(int rank)
{
    const QString name = alertLevelName(rank);
    platform::UserDefaults::standard().setValue(name, keys::TremlaNotifyAlertLevel);
    platform::NotificationCenter::defaultCenter().post(
        notifications::TremlaNotificationSettingsChanged, nullptr,
        {{keys::TremlaNotifyAlertLevel, name}});
}

NotificationRules NotificationSettings::rules()
{
    NotificationRules rules;
    rules.enabled = enabled();
    rules.magnitude = magnitudeRule();
    rules.distance = distanceRule();
    rules.tsunami = tsunamiRule();
    rules.alertLevel = alertLevelRule();
    rules.magnitudeWarning = PreferencesStore::preferenceMagnitudeWarning();
    rules.distanceWarningKilometres = PreferencesStore::preferenceDistanceWarning();
    rules.places = WatchedPlaces::stored();
    return rules;
}

} // namespace notify
