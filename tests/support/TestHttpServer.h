#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSslConfiguration>
#include <QString>
#include <QTcpServer>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QTcpSocket;

namespace testsupport {

struct HttpRequest
{
    QByteArray method;
    QString path;
    QList<QPair<QByteArray, QByteArray>> headers; // names in lower case

    // The value of a header, empty when the request has none.
    QByteArray header(const QByteArray& lowerCaseName) const
    {
        for (const auto& [name, value] : headers) {
            if (name == lowerCaseName) {
                return value;
            }
        }
        return {};
    }
};

struct HttpResponse
{
    enum class Behaviour
    {
        Normal,           // status line, headers, Content-Length and the whole body
        Stall,            // accept the request and never answer
        ResetMidBody,     // announce the whole body, send half of it, then reset the connection
        TruncatedChunked, // chunked encoding that ends without the last chunk
        Generated,        // generatedSize bytes of filler, written as the socket drains, so
                          // that a huge body costs the server no memory; with
                          // Content-Length unless announced is false (the close ends it)
        Trickle,          // the head with Content-Length, then the body one byte every
                          // trickleIntervalMs: never idle long enough for a transfer time-out
        AsGiven           // the status line, Connection: close and the headers given, then
                          // the body as it is: no Content-Length or framing of ours, for
                          // broken framing (chunk sizes, repeated lengths) written by hand
    };

    int status = 200;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    Behaviour behaviour = Behaviour::Normal;
    qint64 generatedSize = 0;
    bool announced = true;
    int trickleIntervalMs = 100;

    static HttpResponse ok(const QByteArray& body,
                           const QByteArray& contentType = "application/json");
    static HttpResponse redirect(const QString& location, int status = 302);
    // The body compressed with gzip and sent with Content-Encoding: gzip.
    static HttpResponse gzipped(const QByteArray& body);
    // A status with a plain text or HTML body, as servers send for errors.
    static HttpResponse error(int status, const QByteArray& body,
                              const QByteArray& contentType = "text/html");
    static HttpResponse generated(qint64 size, bool announced = true);
};

// The gzip format (RFC 1952) of the bytes.
QByteArray gzip(const QByteArray& bytes);

// A small HTTP/1.1 server on 127.0.0.1 for tests: each request is answered by the handler,
// and every request is recorded. One response per connection (Connection: close).
class TestHttpServer final : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    explicit TestHttpServer(Handler handler = {});
    ~TestHttpServer() override;

    bool listen();
    // Serves https with the self-signed test certificate for 127.0.0.1 (fixtures/tls), which
    // no client trusts unless a test says so (TrustedTestCertificate).
    bool listenTls();
    bool isTls() const { return m_tls; }
    quint16 port() const;
    QUrl url(const QString& path = {}) const;
    void setHandler(Handler handler) { m_handler = std::move(handler); }
    // Serves files of a folder by name (404 for others), with a fixed delay of none.
    void serveDirectory(const QString& directory);

    const QList<HttpRequest>& requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }
    // Everything written to clients so far, heads and bodies.
    qint64 bytesSent() const { return m_bytesSent; }

signals:
    void requestReceived(const testsupport::HttpRequest& request);

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket* socket);
    void respond(QTcpSocket* socket, const HttpResponse& response);
    void writeGenerated(QTcpSocket* socket);
    bool listenOn(std::unique_ptr<QTcpServer> server);

    std::unique_ptr<QTcpServer> m_server;
    bool m_tls = false;
    Handler m_handler;
    QList<HttpRequest> m_requests;
    qint64 m_bytesSent = 0;
};

// A port on 127.0.0.1 that refuses every connection for as long as this object lives: a
// socket bound to it that does not listen holds it, so no other program can take it meanwhile.
class RefusingPort final
{
public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    bool isValid() const;
    QUrl url(const QString& path = {}) const;

private:
    std::unique_ptr<QTcpSocket> m_socket;
};

// While it lives, the test certificate of listenTls() is trusted like a certificate authority
// of the system; the default TLS configuration comes back afterwards. Verification itself
// stays on: this is what installing a local CA does, not a bypass.
class TrustedTestCertificate final
{
public:
    TrustedTestCertificate();
    ~TrustedTestCertificate();
    TrustedTestCertificate(const TrustedTestCertificate&) = delete;
    TrustedTestCertificate& operator=(const TrustedTestCertificate&) = delete;
    bool isValid() const { return m_valid; }

private:
    QSslConfiguration m_saved;
    bool m_valid = false;
};

} // namespace testsupport
