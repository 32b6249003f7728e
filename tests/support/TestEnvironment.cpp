#include "TestEnvironment.h"

#include "TestSessionBus.h"

#include "platform/Formatters.h"
#include "platform/TlsLibrary.h"
#include "platform/UserDefaults.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace testsupport {

QString useTemporarySettings()
{
    static QTemporaryDir dir;
    static int counter = 0;
    const QString file = dir.filePath(QStringLiteral("settings-%1.conf").arg(++counter));
    platform::UserDefaults::setStandardFile(file);
    // Caches (map tiles, saved feed documents) go to this process's own folder too: parallel
    // test runs must not share, or clear, each other's files. Each settings home has a cache
    // of its own, so that what one test saved is not found by the next.
    qputenv("XDG_CACHE_HOME", dir.filePath(QStringLiteral("cache-%1").arg(counter)).toLocal8Bit());
    static const bool cacheMoved = [] {
        // As the program does first thing: the https tests' network threads may still be
        // ending when the process exits.
        platform::keepTlsStateUntilExit();
        // Nothing reaches the desktop's session bus (its notification service): a test that
        // needs a bus starts its own first.
        if (!TestSessionBus::isRunning()) {
            qputenv("DBUS_SESSION_BUS_ADDRESS",
                    "unix:path=" + dir.filePath(QStringLiteral("no-session-bus")).toLocal8Bit());
        }
        return true;
    }();
    (void)cacheMoved;
    platform::setFormattingLocale(QStringLiteral("en_US"));
    return file;
}

QString fixturesDir()
{
    const QByteArray fromEnv = qgetenv("TREMLA_FIXTURES");
    return fromEnv.isEmpty() ? QStringLiteral(TREMLA_FIXTURES_DIR)
                             : QString::fromLocal8Bit(fromEnv);
}

QByteArray fixture(const QString& name)
{
    QFile file(QDir(fixturesDir()).filePath(name));
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("missing fixture %s", qPrintable(file.fileName()));
    }
    return file.readAll();
}

QByteArray feedDocument(const QList<QPair<QString, QString>>& events, qint64 newestMs)
{
    QJsonArray features;
    qint64 time = newestMs;
    for (const auto& [id, place] : events) {
        features.append(QJsonObject{
            {"type", "Feature"},
            {"id", id},
            {"properties",
             QJsonObject{{"mag", 3.0},
                         {"time", time},
                         {"place", place},
                         {"url", "https://earthquake.usgs.gov/earthquakes/eventpage/" + id}}},
            {"geometry", QJsonObject{{"type", "Point"}, {"coordinates", QJsonArray{10, 20, 5}}}},
        });
        time -= 60000;
    }
    return QJsonDocument(QJsonObject{{"type", "FeatureCollection"}, {"features", features}})
        .toJson(QJsonDocument::Compact);
}

} // namespace testsupport
