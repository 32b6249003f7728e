#pragma once

#include <QString>

// The settings keys, spelled as they are stored (the filter key is "Fiter" on purpose:
// stored settings of every earlier version use it).
namespace keys {
inline const QString ZKVprefReloadMinutes = QStringLiteral("ZKVprefReloadMinutes");
inline const QString ZKVprefAutoReload = QStringLiteral("ZKVprefAutoReload");
inline const QString ZKVprefHistoricalData = QStringLiteral("ZKVprefHistoricalData");
inline const QString ZKVprefAlternateTableRows = QStringLiteral("ZKVprefAlternateTableRows");
inline const QString ZKVprefMagnitudeFiter = QStringLiteral("ZKVprefMagnitudeFiter");
inline const QString ZKVprefMagnitudeValue = QStringLiteral("ZKVprefMagnitudeValue");
inline const QString ZKVprefMagnitudeWarningValue = QStringLiteral("ZKVprefMagnitudeWarningValue");
inline const QString ZKVprefDistanceWarning = QStringLiteral("ZKVprefDistanceWarning");

// Where the user's position comes from: "system", "fixed:LAT,LON" or "off" (read with
// platform::parsePositionSource). Not one of the eight settings above, and announced apart.
inline const QString TremlaPositionSource = QStringLiteral("TremlaPositionSource");
// The last good list stays when a download fails, and the saved copy shows at launch (bool,
// false unless set).
inline const QString TremlaKeepLastList = QStringLiteral("TremlaKeepLastList");
// The selection follows its earthquake, by event id, rather than its row (bool, false unless
// set).
inline const QString TremlaKeepSelection = QStringLiteral("TremlaKeepSelection");
// Closing the main window leaves the program running in the tray; the desktop starts it at
// login (in the background). Both off unless stored.
inline const QString TremlaRunInBackground = QStringLiteral("TremlaRunInBackground");
inline const QString TremlaStartAtLogin = QStringLiteral("TremlaStartAtLogin");
// Set once the user has been told that a closed window leaves Tremla running in the tray.
inline const QString TremlaRunInBackgroundTold = QStringLiteral("TremlaRunInBackgroundTold");

// How the windows show distances ("km" or "mi") and the list's times ("utc", "local",
// "epicentre" or "relative"); see settings/DisplaySettings.h.
inline const QString TremlaDistanceUnit = QStringLiteral("TremlaDistanceUnit");
inline const QString TremlaTimeDisplay = QStringLiteral("TremlaTimeDisplay");
} // namespace keys

// Notification names.
namespace notifications {
inline const QString ZKVfetchFinished = QStringLiteral("ZKVfetchFinished");
inline const QString ZKVfetchError = QStringLiteral("ZKVfetchError");
inline const QString ZKVPreferenceChangedNotification =
    QStringLiteral("ZKVPreferenceChangedNotification");
inline const QString ZKVselectionChanged = QStringLiteral("ZKVselectionChanged");
// Posted (synchronously, no user info) after the stored position source has changed.
inline const QString TremlaPositionSourceChanged = QStringLiteral("TremlaPositionSourceChanged");
// Posted (synchronously, the changed key as "key") after a setting of the Keep watching group
// has changed.
inline const QString TremlaKeepWatchingChanged = QStringLiteral("TremlaKeepWatchingChanged");
// Posted (synchronously, no user info) after the distance unit or the time display has changed.
inline const QString TremlaDisplayChanged = QStringLiteral("TremlaDisplayChanged");
} // namespace notifications
