#pragma once

#include "platform/PollingPolicy.h"
#include "platform/UrlConnection.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <chrono>
#include <deque>
#include <memory>
#include <optional>

class FeedCache;
class MappedDocument;
class QNetworkAccessManager;

namespace platform {
struct Notification;
}

// Downloads one document of the USGS GeoJSON summary feed at a time and announces the end of
// each download with ZKVfetchFinished or ZKVfetchError, queued to the event loop.
class TremlaFetcher final : public QObject, private platform::UrlConnectionDelegate
{
    Q_OBJECT
public:
    static const QStringList& periodNames();
    static const QStringList& magnitudeComponents();

    // The feed directory: TREMLA_FEED_BASE_URL from the environment if set, else the build's.
    static QString defaultBaseUrl();

    // ZKVfetchFinished carries the finished download: its document (user info "shakeData")
    // and its HTTP status ("httpStatus", 0 for a file address). Observers read these rather
    // than the client's buffer, which a download started before the queued announcement
    // arrives has already replaced.
    static QByteArray finishedDocument(const platform::Notification& notification);
    static int finishedHttpStatus(const platform::Notification& notification);
    // For a 429 or 503 with a usable Retry-After ("retryAfter"): the moment the server asked
    // us to wait for (platform::Clock's seconds); nullopt otherwise.
    static std::optional<double> finishedRetryAfter(const platform::Notification& notification);
    // For a client that maps local files: the mapped file ("mappedDocument"), in place of the
    // document's bytes, which are empty then. Null for a download that was read.
    static std::shared_ptr<const MappedDocument>
    finishedMappedDocument(const platform::Notification& notification);

    TremlaFetcher(qint64 timePeriodIndex, const QVariant& minMagnitude,
                  QNetworkAccessManager& network, QObject* parent = nullptr);
    TremlaFetcher(qint64 timePeriodIndex, QNetworkAccessManager& network,
                  QObject* parent = nullptr);
    ~TremlaFetcher() override;

    void setTimePeriodIndexAndMinMagnitude(qint64 timePeriodIndex, const QVariant& minMagnitude);
    qint64 timePeriodIndex() const { return m_timePeriodIndex; }
    void setTimePeriodIndex(qint64 index) { m_timePeriodIndex = index; }
    QVariant minMagnitude() const { return m_minMagnitude; }
    void setMinMagnitude(const QVariant& minMagnitude) { m_minMagnitude = minMagnitude; }

    QString baseUrl() const { return m_baseUrl; }
    void setBaseUrl(const QString& baseUrl);
    void setTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }
    // The longest a download may take in all (UrlConnection::defaultTimeLimit unless a test
    // says otherwise); one that has not ended by then fails as timed out.
    void setTimeLimit(std::chrono::milliseconds limit) { m_timeLimit = limit; }
    // The largest body accepted, in bytes (UrlConnection::maximumBodySize unless a test says
    // otherwise); a larger one fails the download.
    void setMaximumBodySize(qint64 bytes) { m_maximumBodySize = bytes; }
    qint64 maximumBodySize() const { return m_maximumBodySize; }

    // A file address (file://) is then mapped into memory rather than read, for an observer
    // that takes finishedMappedDocument; a file that cannot be mapped (no regular file, empty,
    // too large, unreadable) is read as before. The announcement is queued all the same, but the
    // client is no longer busy once fetchData has returned. Off unless asked for.
    void setMapsLocalFiles(bool maps) { m_mapsLocalFiles = maps; }

    // Saved copies of earlier runs (not owned; null for none, as at first): the first request
    // for an address that has one is conditional, and a 304 stands for the saved document.
    void setSavedCopies(const FeedCache* savedCopies) { m_savedCopies = savedCopies; }
    const FeedCache* savedCopies() const { return m_savedCopies; }

    // What an announcement of this client's says apart from its user info: the address asked
    // for, and the ETag and Last-Modified of a finished download as the server sent them
    // (empty for a failure or a local file). One per announcement, oldest first; the one who
    // handles the announcements takes them as they arrive.
    struct EndedDownload
    {
        QUrl url;
        QByteArray etag;
        QByteArray lastModified;
    };
    std::optional<EndedDownload> takeEndedDownload();

    QString buildURL() const;
    void fetchData();

    bool reloadInProgress() const { return m_reloadInProgress; }
    // The bytes of the current download: a null array before the first download. Every
    // download starts a new buffer, so a copy taken earlier keeps its bytes.
    QByteArray shakeData() const { return m_shakeData; }
    // The HTTP status of the last response (0 for a file address or before any response).
    int lastHttpStatus() const { return m_lastHttpStatus; }

    // Conditional requests, and when automatic reloads may go out; the controller asks it at
    // its ticks and tells it how each download ended.
    platform::PollingPolicy& pollingPolicy() { return m_pollingPolicy; }

private:
    void connectionDidReceiveResponse(int httpStatus) override;
    void connectionDidReceiveData(const QByteArray& data) override;
    void connectionDidFailWithError(const platform::UrlError& error) override;
    void connectionDidFinishLoading() override;
    void endConnection();
    void postError(const QString& title, const QString& failingUrl);
    // Lets the polling policy ask about the saved copy of url when it knows nothing of it yet.
    void rememberSavedCopy(const QUrl& url);
    void noteEnded(const QUrl& url, const QByteArray& etag, const QByteArray& lastModified);

    bool m_reloadInProgress = false;
    QByteArray m_shakeData;
    qint64 m_timePeriodIndex = 0;
    QVariant m_minMagnitude;

    QNetworkAccessManager& m_network;
    QString m_baseUrl;
    std::chrono::milliseconds m_timeout = platform::UrlConnection::defaultTimeout;
    std::chrono::milliseconds m_timeLimit = platform::UrlConnection::defaultTimeLimit;
    qint64 m_maximumBodySize = platform::UrlConnection::maximumBodySize;
    std::unique_ptr<platform::UrlConnection> m_connection;
    int m_lastHttpStatus = 0;
    bool m_mapsLocalFiles = false;
    platform::PollingPolicy m_pollingPolicy;
    const FeedCache* m_savedCopies = nullptr;
    QUrl m_url;
    std::deque<EndedDownload> m_endedDownloads;
};
