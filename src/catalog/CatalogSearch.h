#pragma once

#include "catalog/CatalogQuery.h"
#include "feed/TremlaDetails.h"
#include "platform/Location.h"
#include "platform/UrlConnection.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

class QNetworkAccessManager;

namespace catalog {

struct CatalogOutcome
{
    enum class Status
    {
        Found,      // records holds the answer (perhaps nothing)
        Failed,     // the service could not be reached or answered an error: message, address
        Unreadable, // an answer that cannot be read: message says what is wrong
        Cancelled
    };

    Status status = Status::Found;
    QString message;
    QString failingUrl;
    // The events, each once, in the order the service gave them (pieces in time order).
    std::vector<std::shared_ptr<TremlaDetails>> records;
    // What the service counted for the whole query; -1 when it was not asked.
    qint64 count = -1;
};

// Asks an FDSN event service for the events of a query, one request at a time, with the feed
// client's User-Agent. With a limit in the query it is one `query`; without one it asks `count`
// first, and a range with more events than one answer may hold is cut in two halves of time,
// each counted again, until every piece fits (a piece of a second or less is fetched in pages
// by offset); the pieces are fetched one after the other and their union has each event id once.
//
// 204 is an empty answer; 400 and 413 fail with the service's own message; 429 and 503 with a
// Retry-After within the longest wait are asked again at that moment, others fail. Ends with
// finished(), after which outcome() holds the result.
class CatalogSearch final : public QObject, private platform::UrlConnectionDelegate
{
    Q_OBJECT
public:
    CatalogSearch(QNetworkAccessManager& network, QUrl serviceUrl, CatalogFormat format,
                  QObject* parent = nullptr);
    ~CatalogSearch() override;

    void setLastLocation(std::optional<platform::Location> location) { m_here = location; }
    // The most events one answer holds (largestAnswer unless a test says otherwise).
    void setLargestAnswer(qint64 events) { m_largest = events; }
    // The longest a Retry-After is waited for; a later one fails the search.
    void setLongestRetryWait(std::chrono::milliseconds wait) { m_longestWait = wait; }
    void setTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }
    void setMaximumBodySize(qint64 bytes) { m_bodyLimit = bytes; }
    // The moment the range ends when the query gives no end (now, unless a test says otherwise).
    void setNow(QDateTime now) { m_now = std::move(now); }

    // Only counts: finished() with outcome().count.
    void count(const CatalogQuery& query);
    // Fetches the events of the query. A count the service gave for it just before (the form
    // shows it first) is not asked again.
    void start(const CatalogQuery& query, std::optional<qint64> knownCount = std::nullopt);
    // Aborts the request in flight; finished() follows with Cancelled.
    void cancel();

    bool isRunning() const { return m_running; }
    const CatalogOutcome& outcome() const { return m_outcome; }
    // The requests sent so far, in order.
    const std::vector<QUrl>& requestsSent() const { return m_sent; }

signals:
    // After every answer and every chunk: the events gathered, those expected (-1 when not
    // known yet) and the bytes received in all.
    void progress(qint64 events, qint64 expected, qint64 bytes);
    void finished();

private:
    struct Piece
    {
        CatalogQuery query;
        CatalogRequest request = CatalogRequest::Count;
    };

    void begin(const CatalogQuery& query, bool countOnly, std::optional<qint64> knownCount);
    void sendNext();
    void send(const Piece& piece);
    void counted(qint64 n);
    void fetched(const QByteArray& body);
    void fail(CatalogOutcome::Status status, const QString& message, const QString& url);
    void finish();
    void endConnection();

    void connectionDidReceiveResponse(int httpStatus) override;
    void connectionDidReceiveData(const QByteArray& data) override;
    void connectionDidFailWithError(const platform::UrlError& error) override;
    void connectionDidFinishLoading() override;

    QNetworkAccessManager& m_network;
    QUrl m_serviceUrl;
    CatalogFormat m_format;
    std::optional<platform::Location> m_here;
    qint64 m_largest = largestAnswer;
    std::chrono::milliseconds m_longestWait{120000};
    std::chrono::milliseconds m_timeout = platform::UrlConnection::defaultTimeout;
    qint64 m_bodyLimit = platform::UrlConnection::maximumBodySize;
    QDateTime m_now;

    CatalogQuery m_query;
    bool m_countOnly = false;
    bool m_firstCount = true;
    bool m_running = false;
    std::deque<Piece> m_pieces;
    std::optional<Piece> m_current;
    std::unique_ptr<platform::UrlConnection> m_connection;
    QTimer m_retryTimer;
    int m_status = 0;
    QByteArray m_body;
    qint64 m_bytes = 0;
    int m_fetchedPieces = 0;
    QSet<QString> m_seen;
    std::vector<QUrl> m_sent;
    CatalogOutcome m_outcome;
};

} // namespace catalog
