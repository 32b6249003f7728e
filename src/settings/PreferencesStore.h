#pragma once

#include "settings/SettingsKeys.h"

#include <QStringList>
#include <QVariantMap>

// The settings store: typed class-level reads and writes of the eight settings, straight to
// the user defaults every time (nothing is cached). It needs no window: the feed client, the
// command line and the notifications read it, and PreferencesController, whose instances run
// the preferences window, offers the same operations as its own.
class PreferencesStore
{
public:
    // The eight keys in their order.
    static const QStringList& allKeys();
    // The defaults as number values: booleans, 32-bit integers and 32-bit floats.
    static QVariantMap defaultValues();
    // Registers the defaults with the standard user defaults and synchronises them. Safe to
    // call more than once; each run does it before the first read.
    static void registerDefaults();

    static qint64 preferenceReloadMinutes();
    static void setPreferenceReloadMinutes(qint64 minutes);
    static bool preferenceAutoReload();
    static void setPreferenceAutoReload(bool on);
    static qint64 preferenceHistoricalData();
    static void setPreferenceHistoricalData(qint64 index);
    static bool preferenceAlternateTableRows();
    static void setPreferenceAlternateTableRows(bool on);
    static bool preferenceMagnitudeFilter();
    static void setPreferenceMagnitudeFilter(bool on);
    static float preferenceMagnitudeFilterValue();
    static void setPreferenceMagnitudeFilterValue(float value);
    static float preferenceMagnitudeWarning();
    static void setPreferenceMagnitudeWarning(float value);
    static qint64 preferenceDistanceWarning();
    static void setPreferenceDistanceWarning(qint64 kilometres);
    static void resetPreferences();

    // The position source under our own key (keys::TremlaPositionSource) as text: "system",
    // "fixed:LAT,LON", "off", or empty when none is stored. A "fixed:LAT,LON" written into the
    // file by hand without quotes comes back split at its comma, and is joined again.
    static QString positionSourceText();
    static void setPositionSourceText(const QString& text);

    // Our own keys::TremlaKeepLastList and keys::TremlaKeepSelection; false unless stored.
    static bool preferenceKeepLastList();
    static void setPreferenceKeepLastList(bool on);
    static bool preferenceKeepSelection();
    static void setPreferenceKeepSelection(bool on);
    // Keep watching, under keys of our own; false unless stored.
    static bool runInBackground();
    static void setRunInBackground(bool on);
    static bool startAtLogin();
    static void setStartAtLogin(bool on);

protected:
    PreferencesStore() = default;
    ~PreferencesStore() = default;
};
