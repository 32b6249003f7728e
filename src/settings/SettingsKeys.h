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
// Posted (synchronously, no user info) after the distance unit or the time display has changed.
inline const QString TremlaDisplayChanged = QStringLiteral("TremlaDisplayChanged");
} // namespace notifications
