/*
 * Keeps a map supplied with decoded tiles. request() turns a list of wanted keys into a waiting
 * queue, startDownloads() moves keys from its front into a few parallel network replies, and
 * onFinished() decodes a reply into the memory cache or notes the failure, then pulls the next
 * key. A change of manager or address template first cancels what is under way, so no late reply
 * files a tile under the wrong source.
 */
#include "map/MapTileLoader.h"

#include "platform/BundleInfo.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStandardPaths>

#include <algorithm>

namespace {

// Room for a few screens of 256-pixel tiles at any zoom.
constexpr qsizetype memoryCacheBytes = 96 * 1024 * 1024;
constexpr qint64 diskCacheBytes = 200LL * 1024 * 1024;
// A failed tile is not asked for again before this, so an offline map does not keep trying.
constexpr int retryAfterFailureMs = 30'000;

qsizetype costOf(const QImage& image)
{
    // The cache limit counts bytes, so the cost does too; the minimum of 1 keeps an entry from
    // being free.
    return std::max<qsizetype>(1, image.sizeInBytes());
}

} // namespace

size_t qHash(const MapTileKey& key, size_t seed) noexcept
{
    return qHashMulti(seed, key.z, key.x, key.y);
}

MapTileLoader::MapTileLoader(QNetworkAccessManager* network, QObject* parent)
    : QObject(parent), m_tiles(memoryCacheBytes)
{
    setNetworkAccessManager(network);
}

MapTileLoader::~MapTileLoader()
{
    cancelAll();
}

void MapTileLoader::setNetworkAccessManager(QNetworkAccessManager* network)
{
    if (network == m_network) {
        return;
    }
    // The running replies belong to the old manager, so they are dropped while m_network still
    // points to it.
    cancelAll();
    m_network = network;
    installDiskCache();
}

void MapTileLoader::installDiskCache()
{
    if (!m_network || m_network->cache()) {
        return;
    }
    const QString base = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (base.isEmpty()) {
        return;
    }
    auto* cache = new QNetworkDiskCache(m_network);
    cache->setCacheDirectory(base + QStringLiteral("/tiles"));
    cache->setMaximumCacheSize(diskCacheBytes);
    m_network->setCache(cache); // the manager owns it from here on
}

void MapTileLoader::setUrlTemplate(const QString& urlTemplate)
{
    if (urlTemplate == m_urlTemplate) {
        return;
    }
    cancelAll();
    // Keys hold only z, x and y: tiles kept from the old template would be taken for tiles of the
    // new one.
    m_tiles.clear();
    m_failed.clear();
    m_urlTemplate = urlTemplate;
}

QUrl MapTileLoader::urlForTile(const MapTileKey& key) const
{
    QString address = m_urlTemplate;
    address.replace(QLatin1String("{z}"), QString::number(key.z));
    address.replace(QLatin1String("{x}"), QString::number(key.x));
    address.replace(QLatin1String("{y}"), QString::number(key.y));
    return QUrl(address);
}

const QImage* MapTileLoader::tile(const MapTileKey& key) const
{
    // The cache keeps ownership. The pointer holds until the tile is evicted by a later insert or
    // the cache is cleared, so use it before returning to the event loop.
    return m_tiles.object(key);
}

void MapTileLoader::request(const std::vector<MapTileKey>& wanted)
{
    m_waiting.clear();
    for (const MapTileKey& key : wanted) {
        if (m_tiles.contains(key)) {
            continue;
        }
        if (const auto failed = m_failed.constFind(key); failed != m_failed.cend()) {
            if (!failed->hasExpired()) {
                continue;
            }
            m_failed.erase(failed);
        }
        const bool running = std::any_of(m_running.cbegin(), m_running.cend(),
                                         [&key](const MapTileKey& k) { return k == key; });
        if (!running) {
            m_waiting.push_back(key);
        }
    }
    startDownloads();
}

void MapTileLoader::cancelAll()
{
    m_waiting.clear();
    // abort() emits finished() at once. Working on a copy of the keys, with the hash emptied and
    // the signals disconnected, keeps onFinished() from changing m_running or starting downloads
    // in the middle of the loop.
    const auto running = m_running.keys();
    m_running.clear();
    for (QNetworkReply* reply : running) {
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

QString MapTileLoader::userAgent()
{
    return platform::userAgent();
}

void MapTileLoader::startDownloads()
{
    if (!m_network) {
        m_waiting.clear();
        return;
    }
    while (m_running.size() < maxParallelDownloads && !m_waiting.empty()) {
        const MapTileKey key = m_waiting.front();
        m_waiting.pop_front();
        const QUrl url = urlForTile(key);
        if (!url.isValid()) {
            // An address that cannot be parsed counts as a failure, so the key is not tried again
            // on each repaint.
            m_failed.insert(key, QDeadlineTimer(retryAfterFailureMs));
            continue;
        }
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::UserAgentHeader, userAgent());
        // Use a stored tile while the server's cache headers allow it, else revalidate.
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                             QNetworkRequest::PreferCache);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::NoLessSafeRedirectPolicy);
        request.setTransferTimeout(30'000);
        QNetworkReply* reply = m_network->get(request);
        m_running.insert(reply, key);
        connect(reply, &QNetworkReply::finished, this, [this, reply] { onFinished(reply); });
        // A manager that goes away takes its replies with it, finished or not.
        connect(reply, &QObject::destroyed, this, [this, reply] { m_running.remove(reply); });
    }
}

void MapTileLoader::onFinished(QNetworkReply* reply)
{
    reply->deleteLater();
    const auto found = m_running.constFind(reply);
    if (found == m_running.cend()) {
        return;
    }
    const MapTileKey key = *found;
    m_running.erase(found);

    // The status is 0 when the reply has no HTTP status, as for a template with a file address;
    // that counts as success too.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    QImage image;
    if (reply->error() == QNetworkReply::NoError && (status == 0 || status == 200)) {
        image.loadFromData(reply->readAll());
    }
    // A failed request and a body that is not an image both arrive here with a null image.
    if (image.isNull()) {
        m_failed.insert(key, QDeadlineTimer(retryAfterFailureMs));
        emit tileFailed(key);
    } else {
        // Opaque tiles are kept without alpha: they are copied rather than blended.
        auto* decoded = new QImage(image.convertToFormat(
            image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32));
        m_tiles.insert(key, decoded, costOf(*decoded));
        emit tileLoaded(key);
    }
    // The finished reply has freed a slot, so the queue moves on without a new request().
    startDownloads();
}
