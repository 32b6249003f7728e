#include "feed/FeedCache.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimeZone>

#include <openssl/evp.h>

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

const QByteArray magic = "Tremla saved feed 1\n";
const QString suffix = QStringLiteral(".feed");
// The header is a few lines; anything longer is no header of ours.
constexpr qint64 longestHeader = 16 * 1024;
constexpr qint64 writeChunk = 1024 * 1024;
// A temporary file left by a writer that was killed is removed once it is this old: a writer
// that is still at work is never that slow.
constexpr qint64 strayAgeSeconds = 10 * 60;

// A header value on one line: no line breaks or other control characters.
bool isOneLine(const QByteArray& value)
{
    return std::none_of(value.begin(), value.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f;
    });
}

// OpenSSL's rather than QCryptographicHash: it uses the processor's SHA instructions, ten times
// as fast on a month document, which is read and checked before the list can show.
QByteArray bodyDigest(const QByteArray& body)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(body.constData(), static_cast<std::size_t>(body.size()), digest, &size,
                   EVP_sha256(), nullptr) != 1) {
        return {};
    }
    return QByteArray(reinterpret_cast<const char*>(digest), static_cast<qsizetype>(size)).toHex();
}

std::optional<QDateTime> fileTime(platform::Date moment)
{
    const std::optional<qint64> ms = moment.wholeMilliseconds();
    if (!ms) {
        return std::nullopt;
    }
    return QDateTime::fromMSecsSinceEpoch(*ms, QTimeZone::utc());
}

void setModified(const QString& path, platform::Date moment)
{
    const std::optional<QDateTime> when = fileTime(moment);
    QFile file(path);
    if (when && file.open(QIODevice::ReadOnly)) {
        file.setFileTime(*when, QFileDevice::FileModificationTime);
    }
}

// The entry a file holds, when it holds one whole for url.
std::optional<FeedCache::Entry> readEntry(const QString& path, const QUrl& url, qint64 maximumBody)
{
    QFile file(path);
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > maximumBody + longestHeader ||
        !file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray all = file.readAll();
    if (all.size() != info.size() || !all.startsWith(magic)) {
        return std::nullopt;
    }
    const qsizetype headerEnd = all.indexOf("\n\n", magic.size() - 1);
    if (headerEnd < 0 || headerEnd > longestHeader) {
        return std::nullopt;
    }
    FeedCache::Entry entry;
    QByteArray length;
    QByteArray digest;
    bool haveUrl = false;
    const QList<QByteArray> lines =
        all.mid(magic.size(), headerEnd - magic.size() + 1).chopped(1).split('\n');
    for (const QByteArray& line : lines) {
        const qsizetype space = line.indexOf(' ');
        const QByteArray name = space < 0 ? line : line.left(space);
        const QByteArray value = space < 0 ? QByteArray() : line.mid(space + 1);
        if (name == "url") {
            entry.url = QUrl::fromEncoded(value, QUrl::StrictMode);
            haveUrl = true;
        } else if (name == "etag") {
            entry.etag = value;
        } else if (name == "last-modified") {
            entry.lastModified = value;
        } else if (name == "length") {
            length = value;
        } else if (name == "sha256") {
            digest = value;
        }
    }
    bool lengthRead = false;
    const qint64 bodySize = length.toLongLong(&lengthRead);
    const qint64 bodyStart = headerEnd + 2;
    if (!haveUrl || entry.url != url || !lengthRead || bodySize < 0 || bodySize > maximumBody ||
        bodyStart + bodySize != all.size()) {
        return std::nullopt;
    }
    entry.body = all.mid(bodyStart);
    if (digest.isEmpty() || bodyDigest(entry.body) != digest) {
        return std::nullopt;
    }
    entry.savedAt = platform::Date::fromSecondsSince1970(
        static_cast<double>(info.lastModified().toMSecsSinceEpoch()) / 1000.0);
    return entry;
}

} // namespace

QString FeedCache::defaultDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/Tremla/feeds");
}

FeedCache::FeedCache(QString directory, qint64 maximumBodySize)
    : m_directory(std::move(directory)), m_maximumBodySize(maximumBodySize)
{
}

bool FeedCache::keepsCopiesOf(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

QString FeedCache::filePath(const QUrl& url) const
{
    const QByteArray name =
        QCryptographicHash::hash(url.toEncoded(), QCryptographicHash::Sha256).toHex().left(32);
    return m_directory + QLatin1Char('/') + QString::fromLatin1(name) + suffix;
}

std::optional<FeedCache::Entry> FeedCache::load(const QUrl& url) const
{
    if (!keepsCopiesOf(url)) {
        return std::nullopt;
    }
    const QString path = filePath(url);
    if (!QFileInfo::exists(path)) {
        return std::nullopt;
    }
    std::optional<Entry> entry = readEntry(path, url, m_maximumBodySize);
    if (!entry) {
        // Whatever is in its place is no copy of ours: it must not stand for the feed again.
        if (QFileInfo(path).isDir()) {
            QDir(path).removeRecursively();
        } else {
            QFile::remove(path);
        }
    }
    return entry;
}

bool FeedCache::save(const QUrl& url, const QByteArray& etag, const QByteArray& lastModified,
                     const QByteArray& body, platform::Date savedAt) const
{
    if (!keepsCopiesOf(url) || body.size() > m_maximumBodySize || !QDir().mkpath(m_directory)) {
        return false;
    }
    QByteArray header = magic;
    header += "url " + url.toEncoded() + '\n';
    header += "etag " + (isOneLine(etag) ? etag : QByteArray()) + '\n';
    header += "last-modified " + (isOneLine(lastModified) ? lastModified : QByteArray()) + '\n';
    header += "length " + QByteArray::number(body.size()) + '\n';
    const QByteArray digest = bodyDigest(body);
    if (digest.isEmpty()) {
        return false;
    }
    header += "sha256 " + digest + "\n\n";

    const QString path = filePath(url);
    if (QFileInfo(path).isDir()) {
        QDir(path).removeRecursively();
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(header) != header.size()) {
        file.cancelWriting();
        return false;
    }
    for (qint64 written = 0; written < body.size();) {
        const qint64 chunk = std::min<qint64>(writeChunk, body.size() - written);
        if (file.write(body.constData() + written, chunk) != chunk) {
            file.cancelWriting();
            return false;
        }
        written += chunk;
        if (m_writeProgress) {
            m_writeProgress(written, body.size());
        }
    }
    if (!file.commit()) {
        return false;
    }
    setModified(path, savedAt);
    prune();
    return true;
}

void FeedCache::confirm(const QUrl& url, platform::Date at) const
{
    if (!keepsCopiesOf(url)) {
        return;
    }
    const QString path = filePath(url);
    if (QFileInfo(path).isFile()) {
        setModified(path, at);
    }
}

void FeedCache::remove(const QUrl& url) const
{
    if (keepsCopiesOf(url)) {
        QFile::remove(filePath(url));
    }
}

void FeedCache::clear() const
{
    QDir(m_directory).removeRecursively();
}

void FeedCache::prune() const
{
    QDir dir(m_directory);
    const QFileInfoList files =
        dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Time);
    int kept = 0;
    const QDateTime strayBefore = QDateTime::currentDateTimeUtc().addSecs(-strayAgeSeconds);
    for (const QFileInfo& info : files) {
        if (info.fileName().endsWith(suffix)) {
            // Newest first: those past the first few are the least recently used.
            if (++kept > maximumAddresses) {
                QFile::remove(info.absoluteFilePath());
            }
        } else if (info.lastModified() < strayBefore) {
            QFile::remove(info.absoluteFilePath());
        }
    }
}
