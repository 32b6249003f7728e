#pragma once

#include <QCache>
#include <QDeadlineTimer>
#include <QHash>
#include <QImage>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>

#include <deque>
#include <vector>

class QNetworkReply;

struct MapTileKey
{
    int z = 0;
    int x = 0;
    int y = 0;

    friend bool operator==(const MapTileKey&, const MapTileKey&) = default;
};

size_t qHash(const MapTileKey& key, size_t seed = 0) noexcept;

// Fetches raster tiles from an address template with {z}, {x} and {y}, politely: a
// User-Agent naming the program, at most two downloads at a time, and a disk cache that
// follows the server's cache headers. Decoded tiles are kept in memory for drawing.
class MapTileLoader final : public QObject
{
    Q_OBJECT
public:
    static constexpr int maxParallelDownloads = 2;

    // The network access manager is not owned. When it has no cache yet, a disk cache in the
    // user's cache directory ("tiles") is installed on it.
    explicit MapTileLoader(QNetworkAccessManager* network, QObject* parent = nullptr);
    ~MapTileLoader() override;

    void setNetworkAccessManager(QNetworkAccessManager* network);
    QNetworkAccessManager* networkAccessManager() const { return m_network; }

    // A different template drops every tile of the previous one.
    void setUrlTemplate(const QString& urlTemplate);
    QString urlTemplate() const { return m_urlTemplate; }
    QUrl urlForTile(const MapTileKey& key) const;

    // The decoded tile when it is in memory, else nullptr.
    const QImage* tile(const MapTileKey& key) const;

    // Replaces the waiting list by these tiles (first is fetched first); downloads already
    // running go on. Tiles in memory and recently failed ones are not asked for again.
    void request(const std::vector<MapTileKey>& wanted);
    // Drops the waiting list and aborts running downloads.
    void cancelAll();

    int runningCount() const { return static_cast<int>(m_running.size()); }
    int waitingCount() const { return static_cast<int>(m_waiting.size()); }

    static QString userAgent();

signals:
    void tileLoaded(const MapTileKey& key);
    void tileFailed(const MapTileKey& key);

private:
    void startDownloads();
    void onFinished(QNetworkReply* reply);
    void installDiskCache();

    QPointer<QNetworkAccessManager> m_network;
    QString m_urlTemplate;
    QCache<MapTileKey, QImage> m_tiles;
    QHash<MapTileKey, QDeadlineTimer> m_failed; // retried once the timer has expired
    QHash<QNetworkReply*, MapTileKey> m_running;
    std::deque<MapTileKey> m_waiting;
};
