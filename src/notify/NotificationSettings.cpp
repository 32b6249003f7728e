#include "notify/NotificationSettings.h"

#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "settings/PreferencesStore.h"

namespace notify {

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

NotificationRules NotificationSettings::rules()
{
    NotificationRules rules;
    rules.enabled = enabled();
    rules.magnitude = magnitudeRule();
    rules.distance = distanceRule();
    rules.tsunami = tsunamiRule();
    rules.magnitudeWarning = PreferencesStore::preferenceMagnitudeWarning();
    rules.distanceWarningKilometres = PreferencesStore::preferenceDistanceWarning();
    return rules;
}

} // namespace notify
