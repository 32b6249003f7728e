#include "platform/UserDefaults.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QUtf8StringView>

#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

namespace platform {
namespace {

std::unique_ptr<UserDefaults>& standardSlot()
{
    static std::unique_ptr<UserDefaults> slot;
    return slot;
}

// Settings files are text a user can edit: every reading below is checked and yields
// nothing when the text is not of the requested kind.
std::optional<qint64> readInteger(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool() ? 1 : 0;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: {
        bool ok = false;
        const qint64 n = v.toLongLong(&ok);
        return ok ? std::optional<qint64>(n) : std::nullopt;
    }
    case QMetaType::Float:
    case QMetaType::Double:
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        const QString text = v.toString().trimmed();
        bool ok = false;
        const qint64 n = text.toLongLong(&ok);
        if (ok) {
            return n;
        }
        const double d = text.toDouble(&ok);
        // A fractional value is cut toward zero; beyond the 64-bit range it is no integer.
        if (!ok || !std::isfinite(d) || d >= 9.2233720368547758e18 || d < -9.2233720368547758e18) {
            return std::nullopt;
        }
        return static_cast<qint64>(d);
    }
    default:
        return std::nullopt;
    }
}

std::optional<bool> readBool(const QVariant& v)
{
    if (v.typeId() == QMetaType::Bool) {
        return v.toBool();
    }
    const QString text = v.toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("yes")) {
        return true;
    }
    if (text == QLatin1String("false") || text == QLatin1String("no")) {
        return false;
    }
    if (const auto n = readInteger(v)) {
        return *n != 0;
    }
    return std::nullopt;
}

// Narrowing a finite double beyond the float range is undefined; such a value is no float.
std::optional<float> narrowToFloat(double d)
{
    if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
        return std::nullopt;
    }
    return static_cast<float>(d);
}

std::optional<float> readFloat(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Float:
        return v.toFloat();
    case QMetaType::Double:
        return narrowToFloat(v.toDouble());
    case QMetaType::Bool:
        return v.toBool() ? 1.0f : 0.0f;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return static_cast<float>(v.toLongLong());
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        bool ok = false;
        const double d = v.toString().trimmed().toDouble(&ok);
        return ok ? narrowToFloat(d) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

template <typename T, typename Reader>
T typedRead(const UserDefaults& defaults, bool hasStored, const QVariant& stored,
            const QString& key, Reader reader)
{
    if (hasStored) {
        if (const auto value = reader(stored)) {
            return *value;
        }
    }
    const QVariant registered = defaults.registeredDefaults().value(key);
    if (registered.isValid()) {
        if (const auto value = reader(registered)) {
            return *value;
        }
    }
    return T{};
}

// QSettings writes back only what it understood: lines it could not parse, text that is not
// UTF-8 and values it could not decode would be lost or mangled by the next write. So the
// file is only written when everything in it was read.
bool readsFaithfully(QSettings& settings, const QString& path)
{
    if (!QFileInfo::exists(path)) {
        return true; // nothing to lose; a new file is made on the first write
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError || bytes.contains('\0') ||
        !QUtf8StringView(bytes).isValidUtf8()) {
        return false;
    }
    const QStringList keys = settings.allKeys(); // parses every section
    if (settings.status() != QSettings::NoError) {
        return false;
    }
    for (const QString& key : keys) {
        if (!settings.value(key).isValid()) {
            return false;
        }
    }
    return true;
}

// Why QSettings could not save to path, or empty. It writes a new file beside the old one and
// renames it, so the folder must take new files; a read-only file is the user's word that it
// must not change, although a rename could replace it.
QString whyUnsavable(const QString& path)
{
    const QFileInfo file(path);
    if (file.isDir()) {
        return QCoreApplication::translate("UserDefaults", "%1 is a folder").arg(path);
    }
    if (file.exists() && !file.isWritable()) {
        return QCoreApplication::translate("UserDefaults", "%1 is read-only").arg(path);
    }
    // The folders that do not exist yet are made in the nearest one that does.
    QString folder = file.absolutePath();
    while (!QFileInfo::exists(folder) && QFileInfo(folder).absolutePath() != folder) {
        folder = QFileInfo(folder).absolutePath();
    }
    const QFileInfo existing(folder);
    if (!existing.isDir()) {
        return QCoreApplication::translate("UserDefaults", "%1 is not a folder").arg(folder);
    }
    if (!existing.isWritable()) {
        return QCoreApplication::translate("UserDefaults", "%1 is read-only").arg(folder);
    }
    return {};
}

// Something other than a folder or a regular file of a readable size in the file's place.
bool isUnreadableEntry(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) {
        return false;
    }
    if (info.isDir()) {
        return false;
    }
    return !info.isFile() || info.size() > UserDefaults::maximumFileSize;
}

} // namespace

UserDefaults& UserDefaults::standard()
{
    auto& slot = standardSlot();
    if (!slot) {
        slot = std::make_unique<UserDefaults>();
    }
    return *slot;
}

void UserDefaults::setStandardFile(const QString& filePath)
{
    standardSlot() = std::make_unique<UserDefaults>(filePath);
}

UserDefaults::UserDefaults(const QString& filePath) : m_filePath(filePath)
{
    // QSettings reads the file as it is made: what is no file to read must not reach it.
    m_fileName = expectedFileName();
    if (isUnreadableEntry(m_fileName)) {
        m_unreadEntry = true;
        return;
    }
    m_unsavable = whyUnsavable(m_fileName);
    if (QFileInfo(m_fileName).isDir()) {
        return; // nothing to read, and nowhere to write
    }
    m_settings = openFile();
    m_fileName = m_settings->fileName();
    if (!m_unsavable.isEmpty() || !readsFaithfully(*m_settings, m_fileName)) {
        // Keep what could be read for this run; the file stays exactly as it is. Nothing has
        // been changed yet, so dropping the store writes nothing.
        for (const QString& key : m_settings->allKeys()) {
            const QVariant value = m_settings->value(key);
            if (value.isValid()) {
                m_memory.insert(key, value);
            }
        }
        m_settings.reset();
    }
}

QString UserDefaults::expectedFileName() const
{
    if (!m_filePath.isEmpty()) {
        return QFileInfo(m_filePath).absoluteFilePath();
    }
    // As QSettings names the native file of the user scope on Linux.
    QString organization = QCoreApplication::organizationName();
    if (organization.isEmpty()) {
        organization = QStringLiteral("Unknown Organization");
    }
    const QString application = QCoreApplication::applicationName();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return folder + QLatin1Char('/') + organization + QLatin1Char('/') +
           (application.isEmpty() ? organization : application) + QStringLiteral(".conf");
}

std::unique_ptr<QSettings> UserDefaults::openFile() const
{
    return m_filePath.isEmpty()
               ? std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                             QCoreApplication::organizationName(),
                                             QCoreApplication::applicationName())
               : std::make_unique<QSettings>(m_filePath, QSettings::IniFormat);
}

UserDefaults::~UserDefaults()
{
    if (m_settings) {
        m_settings->sync();
    }
}

bool UserDefaults::contains(const QString& key) const
{
    return m_settings ? m_settings->contains(key) : m_memory.contains(key);
}

QVariant UserDefaults::stored(const QString& key) const
{
    return m_settings ? m_settings->value(key) : m_memory.value(key);
}

void UserDefaults::store(const QString& key, const QVariant& value)
{
    if (m_settings) {
        m_settings->setValue(key, value);
    } else {
        m_memory.insert(key, value);
    }
}

void UserDefaults::registerDefaults(const QVariantMap& defaults)
{
    for (auto it = defaults.begin(); it != defaults.end(); ++it) {
        m_defaults.insert(it.key(), it.value());
    }
}

qint64 UserDefaults::integerForKey(const QString& key) const
{
    return typedRead<qint64>(*this, contains(key), stored(key), key, readInteger);
}

bool UserDefaults::boolForKey(const QString& key) const
{
    return typedRead<bool>(*this, contains(key), stored(key), key, readBool);
}

float UserDefaults::floatForKey(const QString& key) const
{
    return typedRead<float>(*this, contains(key), stored(key), key, readFloat);
}

QVariant UserDefaults::valueForKey(const QString& key) const
{
    if (contains(key)) {
        return stored(key);
    }
    return m_defaults.value(key);
}

bool UserDefaults::hasStoredValue(const QString& key) const
{
    return contains(key);
}

void UserDefaults::setInteger(qint64 value, const QString& key)
{
    store(key, value);
}

void UserDefaults::setBool(bool value, const QString& key)
{
    store(key, value);
}

void UserDefaults::setFloat(float value, const QString& key)
{
    // Nine significant digits bring every 32-bit float back exactly.
    store(key, QString::number(static_cast<double>(value), 'g', 9));
}

void UserDefaults::setValue(const QVariant& value, const QString& key)
{
    store(key, value);
}

void UserDefaults::removeObjectForKey(const QString& key)
{
    if (m_settings) {
        m_settings->remove(key);
    } else {
        m_memory.remove(key);
    }
}

bool UserDefaults::synchronize()
{
    if (!m_settings) {
        return false;
    }
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}

QString UserDefaults::setAsideUnreadableFile()
{
    if (m_settings || !m_unsavable.isEmpty() ||
        !(m_unreadEntry || QFileInfo(m_fileName).isFile())) {
        return {};
    }
    // A name of its own: an earlier file set aside the same day stays as it is.
    const QString stem =
        m_fileName + QStringLiteral(".unreadable-") + QDate::currentDate().toString(Qt::ISODate);
    QString aside = stem;
    for (int n = 2; QFileInfo::exists(aside); ++n) {
        aside = stem + QLatin1Char('-') + QString::number(n);
    }
    // A rename keeps every byte; when it fails the file stays as it is, and so do we. What is
    // no regular file is renamed as it is, never read (QFile would copy it when it cannot).
    const bool renamed = m_unreadEntry ? std::rename(QFile::encodeName(m_fileName).constData(),
                                                     QFile::encodeName(aside).constData()) == 0
                                       : QFile::rename(m_fileName, aside);
    if (!renamed) {
        return {};
    }
    m_unreadEntry = false;
    auto fresh = openFile();
    for (auto it = m_memory.cbegin(); it != m_memory.cend(); ++it) {
        fresh->setValue(it.key(), it.value());
    }
    fresh->sync();
    m_settings = std::move(fresh);
    m_memory.clear();
    return aside;
}

QString UserDefaults::fileName() const
{
    return m_fileName;
}

} // namespace platform
