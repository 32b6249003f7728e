#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <memory>
#include <utility>

class QSettings;

namespace platform {

// Persistent user settings with registered defaults. Registered values live in memory only
// and answer reads of keys the user has not set. Stored values that cannot be read as the
// requested kind fall back to the registered default, never to garbage.
//
// The file is the user's: when it cannot be read back faithfully (unreadable, not UTF-8 text,
// lines or values the INI reader does not understand) it is never written, since writing it
// would drop what was not understood. Changes then last for the run only, until the file is
// set aside (setAsideUnreadableFile).
class UserDefaults final
{
public:
    // Only a regular file up to this size is read: a named pipe in its place would block the
    // start, a link to a device could be read for ever. Anything else is unreadable.
    static constexpr qint64 maximumFileSize = 4 * 1024 * 1024;

    // The process-wide store, in the user's configuration directory.
    static UserDefaults& standard();
    // Points the process-wide store at another file (tests use a temporary directory).
    static void setStandardFile(const QString& filePath);

    explicit UserDefaults(const QString& filePath = {});
    ~UserDefaults();
    UserDefaults(const UserDefaults&) = delete;
    UserDefaults& operator=(const UserDefaults&) = delete;

    void registerDefaults(const QVariantMap& defaults);
    QVariantMap registeredDefaults() const { return m_defaults; }

    qint64 integerForKey(const QString& key) const;
    bool boolForKey(const QString& key) const;
    float floatForKey(const QString& key) const;
    // The stored value, else the registered one, else an invalid QVariant.
    QVariant valueForKey(const QString& key) const;
    bool hasStoredValue(const QString& key) const;

    void setInteger(qint64 value, const QString& key);
    void setBool(bool value, const QString& key);
    void setFloat(float value, const QString& key);
    void setValue(const QVariant& value, const QString& key);
    void removeObjectForKey(const QString& key);

    // Writes pending changes out; false when the file could not be written or read, or is
    // left alone because it could not be read faithfully.
    bool synchronize();
    QString fileName() const;
    // False when the file is left as it is and changes last for this run only.
    bool writesFile() const { return m_settings != nullptr; }
    // Why the file cannot be saved although it could be read (it, or its folder, is read-only,
    // a folder is in its place, ...), e.g. "/home/u/.config/Tremla/Tremla.conf is read-only";
    // empty when it can be, or when it is merely unreadable. Changes then last for the run.
    QString unsavableReason() const { return m_unsavable; }
    // The same, the first time it is asked for; empty afterwards, so the user is told once.
    QString takeUnsavableReason()
    {
        return std::exchange(m_unsavableUntold, false) ? m_unsavable : QString();
    }
    // A file that could not be read faithfully is left alone, so a program that only reads
    // settings never changes it. One that saves them calls this: the file is renamed to
    // <name>.unreadable-<yyyy-MM-dd> (kept whole, nothing of it is lost) and a fresh file
    // holds what could be read and what was changed since, and takes every later change.
    // A named pipe, a link to something other than a regular file, or a file beyond
    // maximumFileSize in the file's place is set aside the same way, unread. Returns the old
    // file's new name; empty when nothing was set aside (the file was read faithfully, is a
    // folder, cannot be saved, or could not be renamed).
    QString setAsideUnreadableFile();

private:
    bool contains(const QString& key) const;
    QVariant stored(const QString& key) const;
    void store(const QString& key, const QVariant& value);

    std::unique_ptr<QSettings> openFile() const;
    // The file QSettings will use, found without opening it.
    QString expectedFileName() const;

    // The file's store; null once the file is left alone, and then m_memory holds the values.
    std::unique_ptr<QSettings> m_settings;
    QVariantMap m_memory;
    QString m_filePath; // as given; empty for the user's configuration directory
    QString m_fileName;
    QVariantMap m_defaults;
    QString m_unsavable;
    bool m_unsavableUntold = true;
    bool m_unreadEntry = false; // no regular file of a readable size: never opened
};

} // namespace platform
