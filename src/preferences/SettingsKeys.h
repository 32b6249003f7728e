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
} // namespace keys

// Notification names.
namespace notifications {
inline const QString ZKVfetchFinished = QStringLiteral("ZKVfetchFinished");
inline const QString ZKVfetchError = QStringLiteral("ZKVfetchError");
inline const QString ZKVPreferenceChangedNotification =
    QStringLiteral("ZKVPreferenceChangedNotification");
inline const QString ZKVselectionChanged = QStringLiteral("ZKVselectionChanged");
} // namespace notifications
