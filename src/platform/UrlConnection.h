#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace platform {

// Header names and values, in order.
using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

struct UrlError
{
    QString localizedDescription;
    QString failingUrl; // empty when not known
};

// Receives one connection's events on the main thread: responseReceived for every response
// (a redirect gives one per hop), dataReceived for each chunk in order, then exactly one of
// finished (whatever the HTTP status) or failed.
class UrlConnectionDelegate
{
public:
    virtual ~UrlConnectionDelegate() = default;
    virtual void connectionDidReceiveResponse(int httpStatus) = 0;
    virtual void connectionDidReceiveData(const QByteArray& data) = 0;
    virtual void connectionDidFailWithError(const UrlError& error) = 0;
    virtual void connectionDidFinishLoading() = 0;
};

// One GET that uses no cached data, with a transfer time-out, over a network access manager
// that the caller owns. TLS certificates are always verified. The User-Agent names Tremla.
class UrlConnection final : public QObject
{
    Q_OBJECT
public:
    // The transfer time-out: the longest a transfer may go without a byte.
    static constexpr std::chrono::milliseconds defaultTimeout{60000};
    // The longest a download may take from its start, however steadily its bytes come: a
    // server that sends a byte now and then must not hold it for ever.
    static constexpr std::chrono::milliseconds defaultTimeLimit{120000};
    // Upper bound on a body (after any content decoding); a larger one fails the connection
    // rather than filling memory.
    static constexpr qint64 maximumBodySize = 64LL * 1024 * 1024;
    // What the reply may hold before we read it: a server faster than we are waits for us
    // instead of filling memory.
    static constexpr qint64 readBufferSize = 1024 * 1024;

    // Starts the request at once, with the headers given besides our own. Returns null when no
    // connection can be made for the address (not a valid http, https, file or qrc URL).
    static std::unique_ptr<UrlConnection>
    start(QNetworkAccessManager& manager, const QUrl& url, UrlConnectionDelegate& delegate,
          std::chrono::milliseconds timeout = defaultTimeout, qint64 bodyLimit = maximumBodySize,
          const HttpHeaders& headers = {}, std::chrono::milliseconds timeLimit = defaultTimeLimit);
    // The failure text for a download that did not end in time, as for a transfer time-out.
    static QString timedOutDescription();
    // The failure text for a body above the limit, e.g. "The feed is too large (more than 64 MiB)".
    static QString tooLargeDescription(qint64 bodyLimit);
    ~UrlConnection() override;

    QUrl url() const { return m_url; }
    int httpStatus() const { return m_httpStatus; }
    // A header of the last response (names compare without case); empty when it has none.
    QByteArray responseHeader(const QByteArray& name) const;
    // The length the last response declared for the body we are handed, in bytes; -1 when it
    // declared none, or one that measures something else (an encoded body, no body at all).
    qint64 declaredBodySize() const { return m_declaredBodySize; }
    // Stops the transfer; no further callbacks arrive.
    void cancel();

private:
    UrlConnection(QNetworkReply* reply, const QUrl& url, UrlConnectionDelegate& delegate,
                  qint64 bodyLimit, std::chrono::milliseconds timeLimit);
    void onMetaData();
    void onReadyRead();
    void onFinished();
    qint64 readDeclaredBodySize() const;
    bool hasConflictingLengths() const;
    bool isChunked() const;
    QString failingAddress() const;
    void fail(const QString& description);

    QPointer<QNetworkReply> m_reply;
    QTimer m_deadline;
    QUrl m_url;
    UrlConnectionDelegate& m_delegate;
    int m_httpStatus = 0;
    HttpHeaders m_responseHeaders;
    qint64 m_bodyLimit = maximumBodySize;
    qint64 m_bodyBytes = 0;
    qint64 m_declaredBodySize = -1;
    bool m_responseSeen = false;
    bool m_done = false;
};

} // namespace platform
