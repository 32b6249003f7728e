#include "platform/UrlConnection.h"

#include "platform/BundleInfo.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace platform {

std::unique_ptr<UrlConnection> UrlConnection::start(QNetworkAccessManager& manager, const QUrl& url,
                                                    UrlConnectionDelegate& delegate,
                                                    std::chrono::milliseconds timeout,
                                                    qint64 bodyLimit, const HttpHeaders& headers,
                                                    std::chrono::milliseconds timeLimit)
{
    const QString scheme = url.scheme().toLower();
    const bool network = scheme == QLatin1String("http") || scheme == QLatin1String("https");
    const bool local = scheme == QLatin1String("file") || scheme == QLatin1String("qrc");
    if (!url.isValid() || !(network || local) || (network && url.host().isEmpty())) {
        return nullptr;
    }

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // Redirects are followed, but never from https down to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(static_cast<int>(timeout.count()));
    // Qt refuses a body that decodes to far more than its encoded size only at the end, with
    // no reason given and a warning of its own; the body limit below stops it as soon as the
    // decoded bytes pass it, and says what it is.
    request.setDecompressedSafetyCheckThreshold(-1);
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent());
    for (const auto& [name, value] : headers) {
        request.setRawHeader(name, value);
    }

    QNetworkReply* reply = manager.get(request);
    return std::unique_ptr<UrlConnection>(
        new UrlConnection(reply, url, delegate, bodyLimit, timeLimit));
}

QString UrlConnection::timedOutDescription()
{
    return QCoreApplication::translate("UrlConnection", "The request timed out.");
}

QString UrlConnection::tooLargeDescription(qint64 bodyLimit)
{
    constexpr qint64 mebibyte = 1024 * 1024;
    const QString limit =
        bodyLimit % mebibyte == 0
            ? QCoreApplication::translate("UrlConnection", "%1 MiB").arg(bodyLimit / mebibyte)
            : QCoreApplication::translate("UrlConnection", "%1 bytes").arg(bodyLimit);
    return QCoreApplication::translate("UrlConnection", "The feed is too large (more than %1)")
        .arg(limit);
}

UrlConnection::UrlConnection(QNetworkReply* reply, const QUrl& url, UrlConnectionDelegate& delegate,
                             qint64 bodyLimit, std::chrono::milliseconds timeLimit)
    : m_reply(reply), m_url(url), m_delegate(delegate), m_bodyLimit(bodyLimit)
{
    // Qt's transfer time-out starts anew with every byte; this one does not.
    m_deadline.setSingleShot(true);
    m_deadline.setTimerType(Qt::CoarseTimer);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        if (!m_done) {
            fail(timedOutDescription());
        }
    });
    m_deadline.start(timeLimit);
    connect(reply, &QNetworkReply::metaDataChanged, this, &UrlConnection::onMetaData);
    connect(reply, &QNetworkReply::readyRead, this, &UrlConnection::onReadyRead);
    connect(reply, &QNetworkReply::finished, this, &UrlConnection::onFinished);
    reply->setReadBufferSize(readBufferSize);
}

UrlConnection::~UrlConnection()
{
    cancel();
}

void UrlConnection::cancel()
{
    m_done = true;
    m_deadline.stop();
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
        m_reply = nullptr;
    }
}

QByteArray UrlConnection::responseHeader(const QByteArray& name) const
{
    for (const auto& [key, value] : m_responseHeaders) {
        if (key.compare(name, Qt::CaseInsensitive) == 0) {
            return value;
        }
    }
    return {};
}

qint64 UrlConnection::readDeclaredBodySize() const
{
    // No body follows these, whatever length they name.
    if ((m_httpStatus >= 100 && m_httpStatus < 200) || m_httpStatus == 204 || m_httpStatus == 304) {
        return -1;
    }
    // The length of an encoded body is that of the bytes on the wire, not of the document we
    // are handed; Qt drops it from a reply it decodes, but we do not count on that.
    const QByteArray encoding = responseHeader("Content-Encoding").trimmed();
    if (!encoding.isEmpty() && encoding.compare("identity", Qt::CaseInsensitive) != 0) {
        return -1;
    }
    bool ok = false;
    const qint64 length = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&ok);
    return ok && length >= 0 ? length : -1;
}

bool UrlConnection::hasConflictingLengths() const
{
    QByteArray first;
    for (const auto& [name, value] : m_responseHeaders) {
        if (name.compare("Content-Length", Qt::CaseInsensitive) != 0) {
            continue;
        }
        // A list ("5, 5") is the same header repeated.
        for (const QByteArray& length : value.split(',')) {
            const QByteArray trimmed = length.trimmed();
            if (first.isNull()) {
                first = trimmed;
            } else if (trimmed != first) {
                return true;
            }
        }
    }
    return false;
}

bool UrlConnection::isChunked() const
{
    const QList<QByteArray> codings = responseHeader("Transfer-Encoding").split(',');
    return codings.last().trimmed().compare("chunked", Qt::CaseInsensitive) == 0;
}

QString UrlConnection::failingAddress() const
{
    return m_reply && !m_reply->url().isEmpty() ? m_reply->url().toString() : m_url.toString();
}

void UrlConnection::fail(const QString& description)
{
    const QString address = failingAddress();
    cancel();
    m_delegate.connectionDidFailWithError({description, address});
}

void UrlConnection::onMetaData()
{
    if (m_done || !m_reply) {
        return;
    }
    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // A redirect that is being followed is no response of ours.
    if (m_reply->attribute(QNetworkRequest::RedirectionTargetAttribute).isValid() &&
        status.toInt() >= 300 && status.toInt() < 400) {
        return;
    }
    m_httpStatus = status.toInt();
    m_responseHeaders = m_reply->rawHeaderPairs();
    m_responseSeen = true;
    m_bodyBytes = 0;
    m_declaredBodySize = readDeclaredBodySize();
    // Two lengths leave it open where the body ends; whichever Qt went by, the body may be
    // another one than the server meant (RFC 9112, 6.3).
    if (hasConflictingLengths()) {
        fail(QCoreApplication::translate("UrlConnection",
                                         "The server declared two different lengths for the "
                                         "document."));
        return;
    }
    // Refused before a byte of it is read.
    if (m_declaredBodySize > m_bodyLimit) {
        fail(tooLargeDescription(m_bodyLimit));
        return;
    }
    m_delegate.connectionDidReceiveResponse(m_httpStatus);
}

void UrlConnection::onReadyRead()
{
    if (m_done || !m_reply) {
        return;
    }
    if (!m_responseSeen) {
        onMetaData();
        if (m_done) {
            return;
        }
    }
    // In pieces no larger than the read buffer: a local file is there all at once, and a piece
    // of its whole size would be a second copy of the document beside the delegate's.
    while (!m_done && m_reply && m_reply->bytesAvailable() > 0) {
        const QByteArray chunk = m_reply->read(readBufferSize);
        if (chunk.isEmpty()) {
            return;
        }
        m_bodyBytes += chunk.size();
        if (m_bodyBytes > m_bodyLimit) {
            fail(tooLargeDescription(m_bodyLimit));
            return;
        }
        m_delegate.connectionDidReceiveData(chunk);
    }
}

void UrlConnection::onFinished()
{
    if (m_done || !m_reply) {
        return;
    }
    QNetworkReply* reply = m_reply;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Qt reports 4xx and 5xx answers as errors above the transport range; those came with a
    // whole response and are not failures of the connection.
    const bool httpErrorStatus = status >= 400 && reply->error() > QNetworkReply::UnknownProxyError;
    if (reply->error() == QNetworkReply::NoError || httpErrorStatus) {
        // An HTTP error status is no failure: its body is the document.
        if (!m_responseSeen) {
            onMetaData();
        }
        onReadyRead();
        if (m_done) {
            return;
        }
        // A connection reset can reach Qt as the end of the body; the declared length tells.
        const bool success = m_httpStatus >= 200 && m_httpStatus < 300;
        // Qt reads a chunk size that is no number ("zz", "-10", one beyond 64 bits) as the
        // last chunk, and so a broken first chunk as an empty body that arrived whole.
        if (success && m_bodyBytes == 0 && m_httpStatus != 204 && isChunked()) {
            fail(QCoreApplication::translate(
                "UrlConnection", "The server's chunked answer could not be read (no chunk of "
                                 "it has a readable size)."));
            return;
        }
        if (success && m_declaredBodySize >= 0 && m_bodyBytes < m_declaredBodySize) {
            fail(QCoreApplication::translate(
                     "UrlConnection",
                     "The connection closed before the whole document arrived (%1 of %2 bytes).")
                     .arg(m_bodyBytes)
                     .arg(m_declaredBodySize));
            return;
        }
        m_done = true;
        m_reply = nullptr;
        reply->deleteLater();
        m_delegate.connectionDidFinishLoading();
        return;
    }
    // cancel() disconnects before it aborts, so a cancelled reply that still reaches us was
    // aborted by the transfer time-out; Qt calls that "Operation canceled", which misleads.
    QString description = reply->error() == QNetworkReply::OperationCanceledError
                              ? timedOutDescription()
                              : reply->errorString();
    // Qt says "Decompression failed: " and nothing more for an encoded body it cannot decode.
    if (m_responseSeen && !responseHeader("Content-Encoding").trimmed().isEmpty() &&
        description.trimmed().endsWith(QLatin1Char(':'))) {
        description = QCoreApplication::translate(
            "UrlConnection", "The server sent compressed data that cannot be decompressed.");
    }
    UrlError error{description, failingAddress()};
    m_done = true;
    m_reply = nullptr;
    reply->deleteLater();
    m_delegate.connectionDidFailWithError(error);
}

} // namespace platform
