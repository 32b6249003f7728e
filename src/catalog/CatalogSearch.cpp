/*
 * Runs one catalogue search as a chain of single requests driven by network callbacks. begin()
 * queues the first piece, and sendNext() moves the front piece to m_current and sends it. A good
 * answer goes to counted(), which queues smaller or fetchable pieces, or to fetched(), which
 * gathers records; both lead back to sendNext() until the queue is empty. m_current stays set
 * while its answer is awaited, since a retry sends it again and its kind decides how the answer is
 * read. Success, failure and cancelling all end in finish(), which emits finished() from the event
 * loop.
 */
#include "catalog/CatalogSearch.h"

#include "catalog/CatalogTextReader.h"
#include "feed/FeedParser.h"
#include "platform/Clock.h"
#include "platform/PollingPolicy.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace catalog {

namespace {
constexpr int httpOk = 200;
constexpr int httpNoContent = 204;
constexpr int httpNotFound = 404;
constexpr int httpTooManyRequests = 429;
constexpr int httpServiceUnavailable = 503;
// The longest message of a service that is passed on; error pages can be long.
constexpr qsizetype longestMessage = 2000;

// A count answer: the number alone (text), or {"count": N, ...} (geojson).
std::optional<qint64> countValue(const QByteArray& body)
{
    const QByteArray trimmed = body.trimmed();
    bool ok = false;
    const qint64 n = trimmed.toLongLong(&ok);
    // A negative number falls through to the JSON reading, which finds no object in it and gives
    // nothing.
    if (ok && n >= 0) {
        return n;
    }
    const QJsonDocument document = QJsonDocument::fromJson(trimmed);
    const QJsonValue count = document.object().value(QLatin1String("count"));
    // Below 9e15 a double holds each whole number exactly (the limit is 2^53, about 9.007e15), so
    // the cast loses nothing. A count of 12 passes; 12.5, -1 or a missing count gives nothing.
    if (count.isDouble() && count.toDouble() >= 0 && count.toDouble() < 9e15 &&
        std::floor(count.toDouble()) == count.toDouble()) {
        return qint64(count.toDouble());
    }
    return std::nullopt;
}

QString serviceMessage(const QByteArray& body)
{
    QString text = QString::fromUtf8(body).trimmed();
    if (text.size() > longestMessage) {
        text = text.left(longestMessage) + QStringLiteral("…");
    }
    return text;
}

// The start used for a query that has none when counted() has to cut its range.
QDateTime earliestStart()
{
    return QDateTime(QDate(1900, 1, 1), QTime(0, 0), QTimeZone::utc());
}

// Puts the union of several pieces into the order the query asked for, since the pieces themselves
// arrive by time range, oldest first. Unset is sorted as newest first. The sorts are stable, so
// records with equal keys keep the order in which they were fetched.
void sortInOrder(std::vector<std::shared_ptr<TremlaDetails>>& records, CatalogOrder order)
{
    const auto time = [](const std::shared_ptr<TremlaDetails>& r) {
        // A record without a time sorts as infinitely old: last for Time, first for TimeAscending.
        return r->time() ? r->time()->secondsSince1970 : -INFINITY;
    };
    switch (order) {
    case CatalogOrder::Unset:
    case CatalogOrder::Time:
        std::stable_sort(records.begin(), records.end(),
                         [&](const auto& a, const auto& b) { return time(a) > time(b); });
        break;
    case CatalogOrder::TimeAscending:
        std::stable_sort(records.begin(), records.end(),
                         [&](const auto& a, const auto& b) { return time(a) < time(b); });
        break;
    case CatalogOrder::Magnitude:
        std::stable_sort(records.begin(), records.end(), [](const auto& a, const auto& b) {
            return a->magnitude() > b->magnitude();
        });
        break;
    case CatalogOrder::MagnitudeAscending:
        std::stable_sort(records.begin(), records.end(), [](const auto& a, const auto& b) {
            return a->magnitude() < b->magnitude();
        });
        break;
    }
}
} // namespace

CatalogSearch::CatalogSearch(QNetworkAccessManager& network, QUrl serviceUrl, CatalogFormat format,
                             QObject* parent)
    : QObject(parent), m_network(network), m_serviceUrl(std::move(serviceUrl)), m_format(format)
{
    m_retryTimer.setSingleShot(true);
    // A retry repeats the current piece. fail() and cancel() stop the timer and clear m_current,
    // so nothing is sent for a search that has ended.
    connect(&m_retryTimer, &QTimer::timeout, this, [this] {
        if (m_current) {
            send(*m_current);
        }
    });
}

CatalogSearch::~CatalogSearch()
{
    // The request was started with this object as its receiver, so it is cancelled before the
    // members go.
    if (m_connection) {
        m_connection->cancel();
    }
}

void CatalogSearch::count(const CatalogQuery& query)
{
    begin(query, true, std::nullopt);
}

void CatalogSearch::start(const CatalogQuery& query, std::optional<qint64> knownCount)
{
    begin(query, false, knownCount);
}

// Clears what the last search left and queues the first request. A call while a search is running
// is ignored and gets no signal of its own.
void CatalogSearch::begin(const CatalogQuery& query, bool countOnly,
                          std::optional<qint64> knownCount)
{
    if (m_running) {
        return;
    }
    m_running = true;
    m_query = query;
    m_countOnly = countOnly;
    m_firstCount = true;
    m_pieces.clear();
    m_current.reset();
    m_bytes = 0;
    m_seen.clear();
    m_sent.clear();
    m_fetchedPieces = 0;
    m_outcome = CatalogOutcome();
    // With a limit the size of the answer is already bounded, so start() fetches without counting
    // and the outcome's count stays -1.
    const bool counts = countOnly || !query.limit;
    if (counts && !countOnly && knownCount) {
        // counted() reads the query from m_current, so the piece is set up as if its count had
        // just been answered. progress() is then emitted before start() returns.
        m_current = Piece{query, CatalogRequest::Count};
        counted(*knownCount);
        return;
    }
    m_pieces.push_back(Piece{query, counts ? CatalogRequest::Count : CatalogRequest::Query});
    sendNext();
}

void CatalogSearch::sendNext()
{
    if (!m_running) {
        return;
    }
    if (m_pieces.empty()) {
        m_current.reset();
        // A single answer keeps the order the service gave it; only a union of several is sorted.
        if (m_fetchedPieces > 1) {
            sortInOrder(m_outcome.records, m_query.order);
        }
        finish();
        return;
    }
    m_current = m_pieces.front();
    m_pieces.pop_front();
    send(*m_current);
}

void CatalogSearch::send(const Piece& piece)
{
    const QUrl url = catalogRequestUrl(m_serviceUrl, piece.query, piece.request, m_format);
    // Each sending is recorded, so a retry shows up as a further entry, and fetched() can name the
    // last address when an answer is unreadable.
    m_sent.push_back(url);
    m_status = 0;
    m_body = QByteArray();
    m_connection = platform::UrlConnection::start(m_network, url, *this, m_timeout, m_bodyLimit);
    if (!m_connection) {
        fail(CatalogOutcome::Status::Failed,
             QCoreApplication::translate("CatalogSearch", "No request can be made for the address"),
             url.toString());
    }
}

void CatalogSearch::connectionDidReceiveResponse(int httpStatus)
{
    m_status = httpStatus;
    // Bytes kept from an earlier response to the same request are dropped, while m_bytes goes on
    // counting all that was received.
    m_body.truncate(0);
}

void CatalogSearch::connectionDidReceiveData(const QByteArray& data)
{
    m_body.append(data);
    m_bytes += data.size();
    emit progress(qint64(m_outcome.records.size()), m_outcome.count, m_bytes);
}

void CatalogSearch::connectionDidFailWithError(const platform::UrlError& error)
{
    // The address is worked out before endConnection(), which leaves m_connection null.
    const QString url = error.failingUrl.isEmpty() && m_connection ? m_connection->url().toString()
                                                                   : error.failingUrl;
    endConnection();
    fail(CatalogOutcome::Status::Failed, error.localizedDescription, url);
}

void CatalogSearch::connectionDidFinishLoading()
{
    // Address and header are read first, because endConnection() leaves m_connection null.
    const QUrl url = m_connection->url();
    const QByteArray retryAfter = m_connection->responseHeader("Retry-After");
    endConnection();
    if (!m_running || !m_current) {
        return;
    }
    const bool isCount = m_current->request == CatalogRequest::Count;
    if (m_status == httpOk || m_status == httpNoContent) {
        // A 204 carries no content: a count reads as 0 and a query as an empty list.
        const QByteArray body = m_status == httpNoContent ? QByteArray() : m_body;
        m_body = QByteArray();
        if (isCount) {
            const std::optional<qint64> n =
                m_status == httpNoContent ? std::optional<qint64>(0) : countValue(body);
            if (!n) {
                fail(CatalogOutcome::Status::Unreadable,
                     QCoreApplication::translate("CatalogSearch",
                                                 "The service's count is no number"),
                     url.toString());
                return;
            }
            counted(*n);
        } else {
            fetched(body);
        }
        return;
    }
    if (m_status == httpTooManyRequests || m_status == httpServiceUnavailable) {
        const double now = platform::Clock::timeIntervalSinceReferenceDate();
        const std::optional<double> moment =
            platform::PollingPolicy::retryAfterMoment(retryAfter, now);
        if (moment) {
            // Rounded up, so that the request does not go out early: 1.2004 s gives 1201 ms. A
            // moment already past gives 0.
            const auto wait =
                std::chrono::milliseconds(qint64(std::ceil(std::max(0.0, *moment - now) * 1000.0)));
            if (wait <= m_longestWait) {
                m_retryTimer.start(wait);
                // m_current and the queue are left as they are and the search still counts as
                // running; the timer carries it on.
                return;
            }
        }
    }
    // This holds only for the first count of a fetch. A 404 to a later count, or to a search that
    // only counts, is a failure.
    if (isCount && m_status == httpNotFound && m_firstCount && !m_countOnly) {
        // A service without `count`: the whole query in one answer.
        m_firstCount = false;
        m_pieces.push_front(Piece{m_current->query, CatalogRequest::Query});
        sendNext();
        return;
    }
    QString message = serviceMessage(m_body);
    if (message.isEmpty()) {
        message =
            QCoreApplication::translate("CatalogSearch", "The service answered %1").arg(m_status);
    }
    fail(CatalogOutcome::Status::Failed, message, url.toString());
}

// Decides what a count leads to: no request for an empty range, one query where the events fit an
// answer, and smaller pieces otherwise. New pieces go to the front of the queue, so one range is
// completed before the next later one begins. With a largest answer of 20000, a count of 30000 is
// halved, and halves of 18000 and 12000 are then fetched whole.
void CatalogSearch::counted(qint64 n)
{
    // Only the first count is the total of the whole query; later ones are for parts of it and
    // must not overwrite it.
    if (m_firstCount) {
        m_firstCount = false;
        m_outcome.count = n;
        emit progress(0, n, m_bytes);
    }
    if (m_countOnly) {
        m_pieces.clear();
        sendNext();
        return;
    }
    // This refers into m_current, which sendNext() replaces, so new pieces are copied from it
    // before that call and it is not used afterwards.
    const CatalogQuery& query = m_current->query;
    if (n == 0) {
        sendNext();
        return;
    }
    if (n <= m_largest) {
        m_pieces.push_front(Piece{query, CatalogRequest::Query});
        sendNext();
        return;
    }
    // Open ends become fixed moments, so that there is a span to cut and each half has both a
    // start and an end.
    const QDateTime from = query.start.value_or(earliestStart()).toUTC();
    const QDateTime to =
        query.end.value_or(m_now.isValid() ? m_now : QDateTime::currentDateTimeUtc()).toUTC();
    const qint64 span = from.msecsTo(to);
    // Above 1000 ms each half is shorter than the whole, so the cutting comes to an end: 4000 ms
    // becomes 2000, then 1000, which is fetched in pages if it still holds too many.
    if (span > 1000) {
        // Both halves hold their common moment; an event at it is kept once.
        const QDateTime middle = from.addMSecs(span / 2);
        CatalogQuery first = query;
        first.start = from;
        first.end = middle;
        CatalogQuery second = query;
        second.start = middle;
        second.end = to;
        // The later half is pushed first, so that the earlier one ends up in front.
        m_pieces.push_front(Piece{second, CatalogRequest::Count});
        m_pieces.push_front(Piece{first, CatalogRequest::Count});
    } else {
        // More events than one answer within a second: pages in a fixed order.
        std::deque<Piece> pages;
        // Offsets start at 1: 45000 events at 20000 a page give 1, 20001 and 40001.
        for (qint64 offset = 1; offset <= n; offset += m_largest) {
            CatalogQuery page = query;
            page.start = from;
            page.end = to;
            page.order = CatalogOrder::TimeAscending;
            page.limit = m_largest;
            page.offset = offset;
            pages.push_back(Piece{page, CatalogRequest::Query});
        }
        m_pieces.insert(m_pieces.begin(), pages.begin(), pages.end());
    }
    sendNext();
}

void CatalogSearch::fetched(const QByteArray& body)
{
    ParseResult parsed;
    // An empty body leaves the result as constructed, which is also how readCatalogText() reports
    // a good answer with no events.
    if (!body.trimmed().isEmpty()) {
        parsed = m_format == CatalogFormat::GeoJson ? parseFeed(body, false, 0.0f, m_here)
                                                    : readCatalogText(body, m_here);
    }
    if (parsed.result != ParseResult::read) {
        fail(CatalogOutcome::Status::Unreadable, parsed.errorDescription,
             m_sent.empty() ? QString() : m_sent.back().toString());
        return;
    }
    ++m_fetchedPieces;
    m_outcome.records.reserve(m_outcome.records.size() + parsed.records.size());
    for (auto& record : parsed.records) {
        // Neighbouring halves share a moment, so an id can come twice; the first record stays. One
        // with a null id has nothing to be compared by and is kept.
        if (!record->eventID().isNull()) {
            if (m_seen.contains(record->eventID())) {
                continue;
            }
            m_seen.insert(record->eventID());
        }
        m_outcome.records.push_back(std::move(record));
    }
    emit progress(qint64(m_outcome.records.size()), m_outcome.count, m_bytes);
    sendNext();
}

void CatalogSearch::cancel()
{
    if (!m_running) {
        return;
    }
    // During a retry wait there is no connection, and only the timer has to be stopped.
    if (m_connection) {
        m_connection->cancel();
        endConnection();
    }
    m_retryTimer.stop();
    m_pieces.clear();
    m_current.reset();
    m_outcome.status = CatalogOutcome::Status::Cancelled;
    m_outcome.records.clear();
    finish();
}

// Ends the search at the first error. Records from pieces already fetched are dropped too, so a
// failed outcome never holds part of an answer.
void CatalogSearch::fail(CatalogOutcome::Status status, const QString& message, const QString& url)
{
    m_retryTimer.stop();
    m_pieces.clear();
    m_current.reset();
    m_outcome.status = status;
    m_outcome.message = message;
    m_outcome.failingUrl = url;
    m_outcome.records.clear();
    finish();
}

// isRunning() turns false at once, while finished() follows from the event loop. The queued call
// is bound to this object, so it is dropped if the search is deleted first.
void CatalogSearch::finish()
{
    m_running = false;
    // Queued, so that a receiver may delete or restart the search.
    QMetaObject::invokeMethod(
        this, [this] { emit finished(); }, Qt::QueuedConnection);
}

void CatalogSearch::endConnection()
{
    // We may be inside the connection's own callback: let it unwind before it is destroyed.
    if (m_connection) {
        // release() empties m_connection at once, so the next send() can store a new connection
        // while the old one waits for the event loop to delete it.
        m_connection.release()->deleteLater();
    }
}

} // namespace catalog
