#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace testsupport {

// Points the process-wide user defaults at a fresh file in a temporary folder (never the
// user's own configuration), sends caches to a fresh folder beside it, points the session bus at
// nothing unless the test has started its own (TestSessionBus), and fixes the formatting
// locale to English (United States).
// Returns the settings file's path.
QString useTemporarySettings();

// The folder of the feed documents used as fixtures, and one of them read whole.
QString fixturesDir();
QByteArray fixture(const QString& name);

// A small feed document of M3.0 earthquakes given as (event id, place), in document order,
// the first at the given moment (milliseconds since 1970) and each next one a minute older.
QByteArray feedDocument(const QList<QPair<QString, QString>>& events, qint64 newestMs);

} // namespace testsupport
