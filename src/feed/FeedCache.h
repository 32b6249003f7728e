#pragma once

#include "platform/Date.h"
#include "platform/UrlConnection.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

// Saved copies of feed documents on disk, one file per address, so that a new run can show the
// last good list at once and ask the server only whether it has changed.
//
// A copy is written to a temporary file in the same folder and renamed over the old one
// (QSaveFile), so a reader meets the old document or the new one, never a mixture, even when
// the program is killed in the middle. Each file holds a short header (the address, the
// validators, the body's length and SHA-256) and the body as it came. A file that cannot be
// read back whole and unchanged is removed and never handed out. The moment a copy was last
// downloaded or confirmed by the server is the file's modification time; the most recently
// used copies are kept, at most maximumAddresses of them.
class FeedCache final
{
public:
    static constexpr int maximumAddresses = 16;

    struct Entry
    {
        QUrl url;
        QByteArray etag;
        QByteArray lastModified;
        QByteArray body;
        // When the server last gave or confirmed this document.
        platform::Date savedAt;
    };

    // $XDG_CACHE_HOME/Tremla/feeds (~/.cache/Tremla/feeds without it).
    static QString defaultDirectory();

    explicit FeedCache(QString directory = defaultDirectory(),
                       qint64 maximumBodySize = platform::UrlConnection::maximumBodySize);

    QString directory() const { return m_directory; }
    qint64 maximumBodySize() const { return m_maximumBodySize; }
    void setMaximumBodySize(qint64 bytes) { m_maximumBodySize = bytes; }

    // Only documents of http and https addresses are kept: a local file is its own copy.
    static bool keepsCopiesOf(const QUrl& url);
    // The file that holds the copy of url.
    QString filePath(const QUrl& url) const;

    // The copy of url; nullopt when there is none, or when it could not be read (the file is
    // then removed).
    std::optional<Entry> load(const QUrl& url) const;
    // Replaces the copy of url, then drops the least recently used copies beyond
    // maximumAddresses. False when nothing was written: an address whose documents are not
    // kept, a body beyond the limit, or a folder that cannot be written.
    bool save(const QUrl& url, const QByteArray& etag, const QByteArray& lastModified,
              const QByteArray& body, platform::Date savedAt) const;
    // The server said the copy of url is still its document (304) at that moment.
    void confirm(const QUrl& url, platform::Date at) const;
    // Removes the copy of url (one that reads but is no document the parser takes).
    void remove(const QUrl& url) const;
    // Removes every copy.
    void clear() const;

    // Called as the body is written, with the bytes written so far (tests stop a writer in
    // the middle with it).
    void setWriteProgress(std::function<void(qint64 written, qint64 total)> progress)
    {
        m_writeProgress = std::move(progress);
    }

private:
    void prune() const;

    QString m_directory;
    qint64 m_maximumBodySize;
    std::function<void(qint64, qint64)> m_writeProgress;
};
