#include "UrlConnection.h"

#include "BundleInfo.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace platform {

std::unique_ptr<UrlConnection> UrlConnection::start(QNetworkAccessManager& manager, const QUrl& url,
                                                    UrlConnectionDelegate& delegate,
                                                    std::chrono::milliseconds timeout,
                                                    qint64 bodyLimit, const HttpHeaders& headers)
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
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent());
    for (const auto& [name, value] : headers) {
        request.setRawHeader(name, value);
    }

    QNetworkReply* reply = manager.get(request);
    return std::unique_ptr<UrlConnection>(new UrlConnection(reply, url, delegate, bodyLimit));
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
                             qint64 bodyLimit)
    : m_reply(reply), m_url(url), m_delegate(delegate), m_bodyLimit(bodyLimit)
{
    connect(reply, &QNetworkReply::metaDataChanged, this, &UrlConnection::onMetaData);
    connect(reply, &QNetworkReply::readyRead, this, &UrlConnection::onReadyRead);
    connect(reply, &QNetworkReply::finished, this, &UrlConnection::onFinished);
}

UrlConnection::~UrlConnection()
{
    cancel();
}

void UrlConnection::cancel()
{
    m_done = true;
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
    m_delegate.connectionDidReceiveResponse(m_httpStatus);
}

void UrlConnection::onReadyRead()
{
    if (m_done || !m_reply) {
        return;
    }
    if (!m_responseSeen) {
        onMetaData();
    }
    const QByteArray chunk = m_reply->readAll();
    if (chunk.isEmpty()) {
        return;
    }
    m_bodyBytes += chunk.size();
    if (m_bodyBytes > m_bodyLimit) {
        const QString address = m_url.toString();
        cancel();
        m_delegate.connectionDidFailWithError({tooLargeDescription(m_bodyLimit), address});
        return;
    }
    m_delegate.connectionDidReceiveData(chunk);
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
        m_done = true;
        m_reply = nullptr;
        reply->deleteLater();
        m_delegate.connectionDidFinishLoading();
        return;
    }
    // cancel() disconnects before it aborts, so a cancelled reply that still reaches us was
    // aborted by the transfer time-out; Qt calls that "Operation canceled", which misleads.
    const QString description =
        reply->error() == QNetworkReply::OperationCanceledError
            ? QCoreApplication::translate("UrlConnection", "The request timed out.")
            : reply->errorString();
    UrlError error{description,
                   reply->url().isEmpty() ? m_url.toString() : reply->url().toString()};
    m_done = true;
    m_reply = nullptr;
    reply->deleteLater();
    m_delegate.connectionDidFailWithError(error);
}

} // namespace platform
