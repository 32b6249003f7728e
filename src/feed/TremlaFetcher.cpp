#include "feed/TremlaFetcher.h"

#include "feed/FeedCache.h"
#include "feed/MappedDocument.h"

#include "platform/BundleInfo.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "settings/SettingsKeys.h"

#include <QNetworkAccessManager>

#include <algorithm>
#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

namespace {
const QString errorTitleKey = QStringLiteral("errorTitle");
const QString errorMsgKey = QStringLiteral("errorMsg");
const QString shakeDataKey = QStringLiteral("shakeData");
const QString httpStatusKey = QStringLiteral("httpStatus");
const QString retryAfterKey = QStringLiteral("retryAfter");
const QString mappedDocumentKey = QStringLiteral("mappedDocument");
// More ended downloads than this untaken means nobody takes them.
constexpr std::size_t mostEndedDownloads = 8;
constexpr int httpOk = 200;
constexpr int httpNotModified = 304;
constexpr int httpTooManyRequests = 429;
constexpr int httpServiceUnavailable = 503;

// Brings in the memory of a buffer that is about to be filled, all pages in one call, rather than
// one fault for each page as the bytes are copied in: a month document is thousands of pages.
// Only for room that will be written: the pages count as used from here on.
void populateForWriting(char* begin, qsizetype size)
{
#if defined(MADV_POPULATE_WRITE) && defined(_SC_PAGESIZE)
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pageSize <= 0 || size <= 0) {
        return;
    }
    const auto page = static_cast<std::uintptr_t>(pageSize);
    const auto from = (reinterpret_cast<std::uintptr_t>(begin) + page - 1) & ~(page - 1);
    const auto to = (reinterpret_cast<std::uintptr_t>(begin) + std::uintptr_t(size)) & ~(page - 1);
    if (to > from) {
        // A kernel without it (before Linux 5.14) refuses; the pages then come as they are written.
        ::madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
    }
#else
    Q_UNUSED(begin);
    Q_UNUSED(size);
#endif
}
} // namespace

const QStringList& TremlaFetcher::periodNames()
{
    static const QStringList names{QStringLiteral("hour"), QStringLiteral("day"),
                                   QStringLiteral("week"), QStringLiteral("month")};
    return names;
}

const QStringList& TremlaFetcher::magnitudeComponents()
{
    static const QStringList components{QStringLiteral("all"), QStringLiteral("1.0"),
                                        QStringLiteral("2.5"), QStringLiteral("4.5")};
    return components;
}

QString TremlaFetcher::defaultBaseUrl()
{
    const QString fromEnvironment = qEnvironmentVariable("TREMLA_FEED_BASE_URL");
    return fromEnvironment.isEmpty() ? platform::defaultFeedBaseUrl() : fromEnvironment;
}

QByteArray TremlaFetcher::finishedDocument(const platform::Notification& notification)
{
    return notification.userInfo.value(shakeDataKey).toByteArray();
}

int TremlaFetcher::finishedHttpStatus(const platform::Notification& notification)
{
    return notification.userInfo.value(httpStatusKey).toInt();
}

std::optional<double> TremlaFetcher::finishedRetryAfter(const platform::Notification& notification)
{
    const QVariant moment = notification.userInfo.value(retryAfterKey);
    return moment.isValid() ? std::optional<double>(moment.toDouble()) : std::nullopt;
}

std::shared_ptr<const MappedDocument>
TremlaFetcher::finishedMappedDocument(const platform::Notification& notification)
{
    return notification.userInfo.value(mappedDocumentKey)
        .value<std::shared_ptr<const MappedDocument>>();
}

TremlaFetcher::TremlaFetcher(qint64 timePeriodIndex, const QVariant& minMagnitude,
                             QNetworkAccessManager& network, QObject* parent)
    : QObject(parent), m_network(network)
{
    // Through the setter, so an overriding address with a trailing slash is trimmed too.
    setBaseUrl(defaultBaseUrl());
    setTimePeriodIndexAndMinMagnitude(timePeriodIndex, minMagnitude);
}

TremlaFetcher::TremlaFetcher(qint64 timePeriodIndex, QNetworkAccessManager& network,
                             QObject* parent)
    : TremlaFetcher(timePeriodIndex, QVariant::fromValue(0.0f), network, parent)
{
}

TremlaFetcher::~TremlaFetcher() = default;

void TremlaFetcher::setTimePeriodIndexAndMinMagnitude(qint64 timePeriodIndex,
                                                      const QVariant& minMagnitude)
{
    m_timePeriodIndex = timePeriodIndex;
    m_minMagnitude = minMagnitude;
}

void TremlaFetcher::setBaseUrl(const QString& baseUrl)
{
    m_baseUrl = baseUrl;
    while (m_baseUrl.endsWith(QLatin1Char('/'))) {
        m_baseUrl.chop(1);
    }
}

QString TremlaFetcher::buildURL() const
{
    // A missing or non-numeric value reads as 0; NaN fails every comparison and gives "all".
    bool ok = false;
    float m = m_minMagnitude.toFloat(&ok);
    if (!ok) {
        m = 0.0f;
    }
    int component = 0;
    if (m >= 4.5f) {
        component = 3;
    } else if (m >= 2.5f) {
        component = 2;
    } else if (m >= 1.0f) {
        component = 1;
    }
    // The settings keep the index within 0 to 3; anything else falls back to the past day
    // rather than reading outside the list.
    const qint64 index = (m_timePeriodIndex >= 0 && m_timePeriodIndex < periodNames().size())
                             ? m_timePeriodIndex
                             : 1;
    return QStringLiteral("%1/%2_%3.geojson")
        .arg(m_baseUrl, magnitudeComponents().at(component), periodNames().at(index));
}

void TremlaFetcher::fetchData()
{
    if (m_reloadInProgress) {
        return;
    }
    m_reloadInProgress = true;
    const QUrl url(buildURL());
    m_url = url;
    if (m_mapsLocalFiles && url.isLocalFile()) {
        if (auto document = MappedDocument::open(url.toLocalFile(), m_maximumBodySize)) {
            m_reloadInProgress = false;
            m_shakeData = QByteArray("");
            m_lastHttpStatus = 0;
            noteEnded(url, {}, {});
            const QVariantMap userInfo{{httpStatusKey, 0},
                                       {shakeDataKey, m_shakeData},
                                       {mappedDocumentKey, QVariant::fromValue(document)}};
            platform::NotificationCenter::defaultCenter().postQueued(
                notifications::ZKVfetchFinished, this, userInfo);
            return;
        }
    }
    rememberSavedCopy(url);
    m_connection =
        platform::UrlConnection::start(m_network, url, *this, m_timeout, m_maximumBodySize,
                                       m_pollingPolicy.conditionalHeaders(url), m_timeLimit);
    m_shakeData = QByteArray("");
    m_lastHttpStatus = 0;
    if (!m_connection) {
        m_reloadInProgress = false;
        postError(QStringLiteral("connection failed"), QString());
    }
}

void TremlaFetcher::connectionDidReceiveResponse(int httpStatus)
{
    m_lastHttpStatus = httpStatus;
    m_shakeData.truncate(0);
    // A body of known length needs one buffer of that size, and no regrowing.
    const qint64 declared = m_connection ? m_connection->declaredBodySize() : -1;
    if (declared > 0 && declared <= m_maximumBodySize) {
        m_shakeData.reserve(static_cast<qsizetype>(declared));
        populateForWriting(m_shakeData.data(), static_cast<qsizetype>(declared));
    }
}

void TremlaFetcher::connectionDidReceiveData(const QByteArray& data)
{
    // The connection never hands over more than the limit in all, so the buffer can grow by
    // doubling as QByteArray's own would, but stop at the limit instead of nearly twice it.
    const qint64 needed = qint64(m_shakeData.size()) + data.size();
    if (needed > m_shakeData.capacity()) {
        const qint64 doubled = 2 * qint64(m_shakeData.capacity());
        m_shakeData.reserve(
            static_cast<qsizetype>(std::max(needed, std::min(doubled, m_maximumBodySize))));
    }
    m_shakeData.append(data);
}

void TremlaFetcher::connectionDidFailWithError(const platform::UrlError& error)
{
    endConnection();
    m_reloadInProgress = false;
    // A fresh empty buffer rather than a truncated one, so that what a failed download had
    // gathered (up to the size limit) is given back at once.
    m_shakeData = QByteArray("");
    postError(error.localizedDescription, error.failingUrl);
}

void TremlaFetcher::connectionDidFinishLoading()
{
    const QUrl url = m_connection->url();
    QVariantMap userInfo{{httpStatusKey, m_lastHttpStatus}};
    if (m_lastHttpStatus == httpOk) {
        m_pollingPolicy.rememberAnswer(url, m_connection->responseHeader("ETag"),
                                       m_connection->responseHeader("Last-Modified"), m_shakeData);
    } else if (m_lastHttpStatus == httpNotModified) {
        const std::optional<QByteArray> kept = m_pollingPolicy.rememberedBody(url);
        if (!kept) {
            // Nothing to stand for: an empty list must not pass for an unchanged one.
            endConnection();
            m_reloadInProgress = false;
            m_shakeData = QByteArray("");
            postError(QStringLiteral("The server answered 304 Not Modified, but no earlier "
                                     "copy of the feed is kept"),
                      url.toString());
            return;
        }
        m_shakeData = *kept;
    } else if (m_lastHttpStatus == httpTooManyRequests ||
               m_lastHttpStatus == httpServiceUnavailable) {
        const std::optional<double> retryAt = platform::PollingPolicy::retryAfterMoment(
            m_connection->responseHeader("Retry-After"),
            platform::Clock::timeIntervalSinceReferenceDate());
        if (retryAt) {
            userInfo.insert(retryAfterKey, *retryAt);
        }
    }
    noteEnded(m_url, m_connection->responseHeader("ETag"),
              m_connection->responseHeader("Last-Modified"));
    endConnection();
    m_reloadInProgress = false;
    // The bytes go with the announcement: by the time it is delivered another download may
    // have started on a fresh buffer.
    userInfo.insert(shakeDataKey, m_shakeData);
    platform::NotificationCenter::defaultCenter().postQueued(notifications::ZKVfetchFinished, this,
                                                             userInfo);
}

void TremlaFetcher::postError(const QString& title, const QString& failingUrl)
{
    noteEnded(m_url, {}, {});
    QVariantMap userInfo{{errorTitleKey, title}};
    if (!failingUrl.isEmpty()) {
        userInfo.insert(errorMsgKey, failingUrl);
    }
    platform::NotificationCenter::defaultCenter().postQueued(notifications::ZKVfetchError, this,
                                                             userInfo);
}

void TremlaFetcher::noteEnded(const QUrl& url, const QByteArray& etag,
                              const QByteArray& lastModified)
{
    if (m_endedDownloads.size() >= mostEndedDownloads) {
        m_endedDownloads.pop_front();
    }
    m_endedDownloads.push_back({url, etag, lastModified});
}

std::optional<TremlaFetcher::EndedDownload> TremlaFetcher::takeEndedDownload()
{
    if (m_endedDownloads.empty()) {
        return std::nullopt;
    }
    EndedDownload ended = std::move(m_endedDownloads.front());
    m_endedDownloads.pop_front();
    return ended;
}

void TremlaFetcher::rememberSavedCopy(const QUrl& url)
{
    if (!m_savedCopies || m_pollingPolicy.rememberedBody(url)) {
        return;
    }
    if (std::optional<FeedCache::Entry> saved = m_savedCopies->load(url)) {
        m_pollingPolicy.rememberAnswer(url, saved->etag, saved->lastModified, saved->body);
    }
}

void TremlaFetcher::endConnection()
{
    // We are inside the connection's own callback: let it unwind before it is destroyed.
    if (m_connection) {
        m_connection.release()->deleteLater();
    }
}
