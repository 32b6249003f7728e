/*
 * Turns starting at login on or off by writing or deleting one desktop file, with apply taking the
 * location from entryPath and the content from entryText and keeping no state between calls.
 */
#include "preferences/LoginAutostart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace LoginAutostart {

QString entryPath()
{
    // The generic location has no application subfolder, which the autostart folder shared by all
    // programs needs.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(config).filePath(QStringLiteral("autostart/org.tremla.Tremla.desktop"));
}

QByteArray entryText()
{
    return QByteArrayLiteral("[Desktop Entry]\n"
                             "Type=Application\n"
                             "Name=Tremla\n"
                             "Comment=Watches the USGS earthquake feeds from the tray\n"
                             "Exec=tremla --background\n"
                             "Icon=org.tremla.Tremla\n"
                             "Terminal=false\n"
                             "X-GNOME-Autostart-enabled=true\n");
}

bool apply(bool startAtLogin, QString* error)
{
    const QString path = entryPath();
    const auto fail = [&](const QString& reason) {
        if (error) {
            *error = reason;
        }
        return false;
    };
    if (!startAtLogin) {
        QFile entry(path);
        // remove() also fails on a missing file, so the existence check lets switching off twice
        // succeed.
        if (entry.exists() && !entry.remove()) {
            return fail(QCoreApplication::translate("LoginAutostart", "Cannot remove %1: %2")
                            .arg(path, entry.errorString()));
        }
        return true;
    }
    // QSaveFile creates no folders, so this comes first; mkpath also succeeds when the folder
    // already exists.
    if (!QDir().mkpath(QFileInfo(path).path())) {
        return fail(QCoreApplication::translate("LoginAutostart", "Cannot make the folder of %1")
                        .arg(path));
    }
    QSaveFile entry(path);
    // Text goes to a temporary file that replaces the entry only in commit(); a failure at any
    // step skips the rest and leaves an earlier entry as it was.
    if (!entry.open(QIODevice::WriteOnly) || entry.write(entryText()) < 0 || !entry.commit()) {
        return fail(QCoreApplication::translate("LoginAutostart", "Cannot write %1: %2")
                        .arg(path, entry.errorString()));
    }
    return true;
}

} // namespace LoginAutostart
