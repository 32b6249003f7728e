// The class-level settings operations of PreferencesController. They need no window and
// live in the settings library, which the feed parser and the command line use too.
#include "preferences/PreferencesController.h"

#include "platform/UserDefaults.h"

using platform::UserDefaults;

const QStringList& PreferencesController::allKeys()
{
    static const QStringList keys{
        keys::ZKVprefReloadMinutes,         keys::ZKVprefAutoReload,
        keys::ZKVprefHistoricalData,        keys::ZKVprefAlternateTableRows,
        keys::ZKVprefMagnitudeFiter,        keys::ZKVprefMagnitudeValue,
        keys::ZKVprefMagnitudeWarningValue, keys::ZKVprefDistanceWarning};
    return keys;
}

QVariantMap PreferencesController::defaultValues()
{
    return {
        {keys::ZKVprefReloadMinutes, QVariant::fromValue<qint32>(30)},
        {keys::ZKVprefAutoReload, true},
        {keys::ZKVprefHistoricalData, QVariant::fromValue<qint32>(1)},
        {keys::ZKVprefAlternateTableRows, true},
        {keys::ZKVprefMagnitudeFiter, true},
        {keys::ZKVprefMagnitudeValue, QVariant::fromValue<float>(2.5f)},
        {keys::ZKVprefMagnitudeWarningValue, QVariant::fromValue<float>(5.0f)},
        {keys::ZKVprefDistanceWarning, QVariant::fromValue<qint32>(1000)},
    };
}

void PreferencesController::registerDefaults()
{
    UserDefaults& defaults = UserDefaults::standard();
    defaults.registerDefaults(defaultValues());
    defaults.synchronize();
}

qint64 PreferencesController::preferenceReloadMinutes()
{
    return UserDefaults::standard().integerForKey(keys::ZKVprefReloadMinutes);
}

void PreferencesController::setPreferenceReloadMinutes(qint64 minutes)
{
    UserDefaults::standard().setInteger(minutes, keys::ZKVprefReloadMinutes);
}

bool PreferencesController::preferenceAutoReload()
{
    return UserDefaults::standard().boolForKey(keys::ZKVprefAutoReload);
}

void PreferencesController::setPreferenceAutoReload(bool on)
{
    UserDefaults::standard().setBool(on, keys::ZKVprefAutoReload);
}

qint64 PreferencesController::preferenceHistoricalData()
{
    return UserDefaults::standard().integerForKey(keys::ZKVprefHistoricalData);
}

void PreferencesController::setPreferenceHistoricalData(qint64 index)
{
    UserDefaults::standard().setInteger(index, keys::ZKVprefHistoricalData);
}

bool PreferencesController::preferenceAlternateTableRows()
{
    return UserDefaults::standard().boolForKey(keys::ZKVprefAlternateTableRows);
}

void PreferencesController::setPreferenceAlternateTableRows(bool on)
{
    UserDefaults::standard().setBool(on, keys::ZKVprefAlternateTableRows);
}

bool PreferencesController::preferenceMagnitudeFilter()
{
    return UserDefaults::standard().boolForKey(keys::ZKVprefMagnitudeFiter);
}

void PreferencesController::setPreferenceMagnitudeFilter(bool on)
{
    UserDefaults::standard().setBool(on, keys::ZKVprefMagnitudeFiter);
}

float PreferencesController::preferenceMagnitudeFilterValue()
{
    return UserDefaults::standard().floatForKey(keys::ZKVprefMagnitudeValue);
}

void PreferencesController::setPreferenceMagnitudeFilterValue(float value)
{
    UserDefaults::standard().setFloat(value, keys::ZKVprefMagnitudeValue);
}

float PreferencesController::preferenceMagnitudeWarning()
{
    return UserDefaults::standard().floatForKey(keys::ZKVprefMagnitudeWarningValue);
}

void PreferencesController::setPreferenceMagnitudeWarning(float value)
{
    UserDefaults::standard().setFloat(value, keys::ZKVprefMagnitudeWarningValue);
}

qint64 PreferencesController::preferenceDistanceWarning()
{
    return UserDefaults::standard().integerForKey(keys::ZKVprefDistanceWarning);
}

void PreferencesController::setPreferenceDistanceWarning(qint64 kilometres)
{
    UserDefaults::standard().setInteger(kilometres, keys::ZKVprefDistanceWarning);
}

void PreferencesController::resetPreferences()
{
    UserDefaults& defaults = UserDefaults::standard();
    for (const QString& key : allKeys()) {
        defaults.removeObjectForKey(key);
    }
}
