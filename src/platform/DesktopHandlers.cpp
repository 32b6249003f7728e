/*
 * Decides whether an address may go to the desktop and whether an installed application would take
 * it. hasSchemeHandler() reads the desktop entries into memory, then the association lists in
 * order of importance, and answers from the two: first by the entries the lists name, then by
 * those that declare the type themselves. Nothing is kept between calls, so each one reads the
 * disk again and sees applications installed since.
 */
#include "platform/DesktopHandlers.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStandardPaths>
#include <QStringList>

namespace platform {
namespace {

// The groups of a desktop entry or association list: group name -> key -> value. Localised
// keys and comments are kept as they come; nothing here reads them.
using IniGroups = QHash<QString, QHash<QString, QString>>;

IniGroups readIni(const QString& path)
{
    IniGroups groups;
    // A missing file has size 0 and fails to open, so it gives the same empty groups as an empty
    // one.
    QFile file(path);
    // Desktop entries are small; a larger file is no entry of an application.
    if (file.size() > (1 << 20) || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return groups;
    }
    QString group;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) {
            continue;
        }
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            group = line.mid(1, line.size() - 2);
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // Only the first '=' divides: "Exec=a --b=c" has the value "a --b=c". A line without a key
        // is skipped, and a key repeated in a group keeps its last value.
        if (equals > 0) {
            groups[group].insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
        }
    }
    return groups;
}

QStringList listValue(const QString& value)
{
    return value.split(u';', Qt::SkipEmptyParts);
}

// Unset, empty and ":" alone all lead to the fallback.
QStringList environmentDirs(const char* name, const QStringList& fallback)
{
    const QString value = qEnvironmentVariable(name);
    QStringList dirs = value.split(u':', Qt::SkipEmptyParts);
    return dirs.isEmpty() ? fallback : dirs;
}

// An unset variable reads as empty and so takes the fallback, as a relative path does.
QString environmentDir(const char* name, const QString& fallback)
{
    const QString value = qEnvironmentVariable(name);
    return value.startsWith(u'/') ? value : fallback;
}

// The folders of desktop entries, most important first.
QStringList applicationDirs()
{
    QStringList dirs{environmentDir("XDG_DATA_HOME", QDir::homePath() + "/.local/share")};
    dirs << environmentDirs("XDG_DATA_DIRS",
                            {QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")});
    for (QString& dir : dirs) {
        dir += QStringLiteral("/applications");
    }
    return dirs;
}

// The association lists, most important first.
QStringList associationLists()
{
    QStringList configDirs{environmentDir("XDG_CONFIG_HOME", QDir::homePath() + "/.config")};
    configDirs << environmentDirs("XDG_CONFIG_DIRS", {QStringLiteral("/etc/xdg")});
    QStringList lists;
    const QStringList desktops =
        qEnvironmentVariable("XDG_CURRENT_DESKTOP").toLower().split(u':', Qt::SkipEmptyParts);
    for (const QString& dir : configDirs) {
        // With XDG_CURRENT_DESKTOP "A:B" a folder gives a-mimeapps.list, b-mimeapps.list, then
        // mimeapps.list, so a desktop's own list outranks the general one.
        for (const QString& desktop : desktops) {
            lists << dir + '/' + desktop + QStringLiteral("-mimeapps.list");
        }
        lists << dir + QStringLiteral("/mimeapps.list");
    }
    for (const QString& dir : applicationDirs()) {
        lists << dir + QStringLiteral("/mimeapps.list");
    }
    return lists;
}

// Whether a desktop entry can run: an application entry, not hidden, its TryExec installed.
bool usable(const IniGroups& entry)
{
    const auto group = entry.constFind(QStringLiteral("Desktop Entry"));
    if (group == entry.constEnd()) {
        return false;
    }
    if (group->value(QStringLiteral("Type")) != QLatin1String("Application") ||
        group->value(QStringLiteral("Hidden")) == QLatin1String("true")) {
        return false;
    }
    const QString tryExec = group->value(QStringLiteral("TryExec"));
    if (!tryExec.isEmpty()) {
        // An absolute path is tested as it stands; a bare program name is looked for in PATH.
        return tryExec.startsWith(u'/') ? QFileInfo(tryExec).isExecutable()
                                        : !QStandardPaths::findExecutable(tryExec).isEmpty();
    }
    return true;
}

} // namespace

bool isOpenableAddress(const QUrl& url)
{
    if (!url.isValid()) {
        return false;
    }
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        return !url.host().isEmpty();
    }
    return scheme == QLatin1String("mailto") || scheme == QLatin1String("appstream");
}

bool hasSchemeHandler(const QString& scheme)
{
    const QString type = QStringLiteral("x-scheme-handler/") + scheme.toLower();

    // Every desktop entry by its id (its path below an applications folder, with '-' for '/');
    // the first folder that holds an id wins.
    QHash<QString, IniGroups> entries;
    for (const QString& dir : applicationDirs()) {
        QDirIterator it(dir, {QStringLiteral("*.desktop")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QString id = QDir(dir).relativeFilePath(path);
            id.replace(u'/', u'-');
            // An entry is kept even when it is hidden or unreadable: a user's copy with
            // Hidden=true must mask the system's entry of the same id. A file kde/mail.desktop has
            // the id kde-mail.desktop.
            if (!entries.contains(id)) {
                entries.insert(id, readIni(path));
            }
        }
    }

    QSet<QString> named;   // named for the type by an association list
    QSet<QString> removed; // taken from the type by an association list
    for (const QString& list : associationLists()) {
        const IniGroups groups = readIni(list);
        for (const char* group : {"Default Applications", "Added Associations"}) {
            for (const QString& id : listValue(groups.value(QLatin1String(group)).value(type))) {
                // A removal works only on less important lists: an id removed in the first list
                // cannot be named by the second, but one already named stays named.
                if (!removed.contains(id)) {
                    named.insert(id);
                }
            }
        }
        // Read after the additions, so a list that both adds and removes an id still names it.
        for (const QString& id :
             listValue(groups.value(QStringLiteral("Removed Associations")).value(type))) {
            removed.insert(id);
        }
    }
    // A list may name an application that is not installed, so the id must also have a usable
    // entry; its MimeType is not asked for.
    for (const QString& id : std::as_const(named)) {
        if (entries.contains(id) && usable(entries.value(id))) {
            return true;
        }
    }
    // No list named a usable entry, so an entry's own MimeType decides, unless a list removed it.
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        if (removed.contains(it.key()) || !usable(it.value())) {
            continue;
        }
        const QStringList types = listValue(
            it.value().value(QStringLiteral("Desktop Entry")).value(QStringLiteral("MimeType")));
        if (types.contains(type, Qt::CaseInsensitive)) {
            return true;
        }
    }
    return false;
}

} // namespace platform
