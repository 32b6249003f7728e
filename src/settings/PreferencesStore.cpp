/*
 * Gives typed access to the settings, each getter and setter pair sharing one key in the standard
 * user defaults. Eight settings have registered defaults, so registerDefaults() has to run before
 * they are first read; the position source and the four switches after it have none and are
 * untouched by resetPreferences(). Values pass through without range checks, and no setter posts a
 * notification, so checking and announcing a change are up to the caller.
 */
#include "settings/PreferencesStore.h"

#include "platform/UserDefaults.h"

using platform::UserDefaults;

// Built on the first call and kept for the rest of the run, so the returned reference stays valid.
// resetPreferences() walks this list: a setting added to defaultValues() but not here would
// survive a reset.
const QStringList& PreferencesStore::allKeys()
{
    static const QStringList keys{
        keys::ZKVprefReloadMinutes,         keys::ZKVprefAutoReload,
        keys::ZKVprefHistoricalData,        keys::ZKVprefAlternateTableRows,
        keys::ZKVprefMagnitudeFiter,        keys::ZKVprefMagnitudeValue,
        keys::ZKVprefMagnitudeWarningValue, keys::ZKVprefDistanceWarning};
    return keys;
}

// The explicit types fix how each number is held. 2.5 and 5.0 are exact in a 32-bit float, so
// these two defaults lose nothing when widened to double.
QVariantMap PreferencesStore::defaultValues()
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

void PreferencesStore::registerDefaults()
{
    UserDefaults& defaults = UserDefaults::standard();
    defaults.registerDefaults(defaultValues());
    defaults.synchronize();
}

qint64 PreferencesStore::preferenceReloadMinutes()
{
    return UserDefaults::standard().integerForKey(keys::ZKVprefReloadMinutes);
}

void PreferencesStore::setPreferenceReloadMinutes(qint64 minutes)
{
    UserDefaults::standard().setInteger(minutes, keys::ZKVprefReloadMinutes);
}

bool PreferencesStore::preferenceAutoReload()
{
    return UserDefaults::standard().boolForKey(keys::ZKVprefAutoReload);
}

void PreferencesStore::setPreferenceAutoReload(bool on)
{
    UserDefaults::standard().setBool(on, keys::ZKVprefAutoReload);
}

qint64 PreferencesStore::preferenceHistoricalData()
{
    return UserDefaults::standard().integerForKey(keys::ZKVprefHistoricalData);
}

// Stores the index of the choice, not a label or a period, so reordering the choices would change
// what an already stored number means.
void PreferencesStore::setPreferenceHistoricalData(qint64 index)
{
    UserDefaults::standard().setInteger(index, keys::ZKVprefHistoricalData);
}

bool PreferencesStore::preferenceAlternateTableRows()
{
    return UserDefaults::standard().boolForKey(keys::ZKVprefAlternateTableRows);
}

void PreferencesStore::setPreferenceAlternateTableRows(bool on)
{
    UserDefaults::standard().setBool(on, keys::ZKVprefAlternateTableRows);
}

bool PreferencesStore::preferenceMagnitudeFilter()
{
    return UserDefaults::standard().boolForKey(keys::ZKVprefMagnitudeFiter);
}

// Writes only the switch. The threshold has its own key, so turning the filter off and on again
// brings back the same magnitude.
void PreferencesStore::setPreferenceMagnitudeFilter(bool on)
{
    UserDefaults::standard().setBool(on, keys::ZKVprefMagnitudeFiter);
}

float PreferencesStore::preferenceMagnitudeFilterValue()
{
    return UserDefaults::standard().floatForKey(keys::ZKVprefMagnitudeValue);
}

void PreferencesStore::setPreferenceMagnitudeFilterValue(float value)
{
    UserDefaults::standard().setFloat(value, keys::ZKVprefMagnitudeValue);
}

float PreferencesStore::preferenceMagnitudeWarning()
{
    return UserDefaults::standard().floatForKey(keys::ZKVprefMagnitudeWarningValue);
}

void PreferencesStore::setPreferenceMagnitudeWarning(float value)
{
    UserDefaults::standard().setFloat(value, keys::ZKVprefMagnitudeWarningValue);
}

qint64 PreferencesStore::preferenceDistanceWarning()
{
    return UserDefaults::standard().integerForKey(keys::ZKVprefDistanceWarning);
}

// Whole kilometres, whatever unit the windows show; an entry made in miles has to be converted
// before it comes here.
void PreferencesStore::setPreferenceDistanceWarning(qint64 kilometres)
{
    UserDefaults::standard().setInteger(kilometres, keys::ZKVprefDistanceWarning);
}

QString PreferencesStore::positionSourceText()
{
    const QVariant stored = UserDefaults::standard().valueForKey(keys::TremlaPositionSource);
    // For example, the list "fixed:47.4" and "8.5" becomes "fixed:47.4,8.5" again. The comma is
    // put back without a space, and with nothing stored the other branch gives an empty string.
    return stored.typeId() == QMetaType::QStringList ? stored.toStringList().join(QLatin1Char(','))
                                                     : stored.toString();
}

// The text is stored as given, without parsing, so a malformed source is only noticed by whoever
// reads it.
void PreferencesStore::setPositionSourceText(const QString& text)
{
    UserDefaults::standard().setValue(text, keys::TremlaPositionSource);
}

bool PreferencesStore::preferenceKeepLastList()
{
    // Not among the registered defaults: nothing stored, or nothing readable, is off.
    return UserDefaults::standard().boolForKey(keys::TremlaKeepLastList);
}

void PreferencesStore::setPreferenceKeepLastList(bool on)
{
    UserDefaults::standard().setBool(on, keys::TremlaKeepLastList);
}

bool PreferencesStore::preferenceKeepSelection()
{
    return UserDefaults::standard().boolForKey(keys::TremlaKeepSelection);
}

void PreferencesStore::setPreferenceKeepSelection(bool on)
{
    UserDefaults::standard().setBool(on, keys::TremlaKeepSelection);
}

bool PreferencesStore::runInBackground()
{
    return UserDefaults::standard().boolForKey(keys::TremlaRunInBackground);
}

// Records the wish only; acting on it when the window closes is left to the code that reads the
// flag.
void PreferencesStore::setRunInBackground(bool on)
{
    UserDefaults::standard().setBool(on, keys::TremlaRunInBackground);
}

bool PreferencesStore::startAtLogin()
{
    return UserDefaults::standard().boolForKey(keys::TremlaStartAtLogin);
}

// Stores the flag and nothing more: the desktop's own login entry is not touched here, so the
// caller has to keep the two in step.
void PreferencesStore::setStartAtLogin(bool on)
{
    UserDefaults::standard().setBool(on, keys::TremlaStartAtLogin);
}

// Removes the eight stored values instead of writing defaults over them, so later reads fall back
// on the registered ones: a stored reload time of 5 minutes reads as 30 again. Controls already on
// screen do not follow and must be refilled afterwards.
void PreferencesStore::resetPreferences()
{
    UserDefaults& defaults = UserDefaults::standard();
    for (const QString& key : allKeys()) {
        defaults.removeObjectForKey(key);
    }
}
