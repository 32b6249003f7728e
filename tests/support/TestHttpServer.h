#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QTcpServer>
#include <QUrl>

#include <functional>

class QTcpSocket;

namespace testsupport {

struct HttpRequest
{
    QByteArray method;
    QString path;
    QList<QPair<QByteArray, QByteArray>> headers;
};

struct HttpResponse
{
    enum class Behaviour {
        Normal,          // status line, headers, Content-Length and the whole body
        Stall,           // accept the request and never answer
        ResetMidBody,    // announce the whole body, send half of it, then reset the connection
        TruncatedChunked // chunked encoding that ends without the last chunk
    };

    int status = 200;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    Behaviour behaviour = Behaviour::Normal;

    static HttpResponse ok(const QByteArray& body, const QByteArray& contentType = "application/json");
    static HttpResponse redirect(const QString& location, int status = 302);
};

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
    quint16 port() const;
    QUrl url(const QString& path = {}) const;
    void setHandler(Handler handler) { m_handler = std::move(handler); }
    // Serves files of a folder by name (404 for others), with a fixed delay of none.
    void serveDirectory(const QString& directory);

    const QList<HttpRequest>& requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }

signals:
    void requestReceived(const testsupport::HttpRequest& request);

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket* socket);
    void respond(QTcpSocket* socket, const HttpResponse& response);

    QTcpServer m_server;
    Handler m_handler;
    QList<HttpRequest> m_requests;
};

// The address of a port on 127.0.0.1 that nothing listens on.
QUrl refusedUrl(const QString& path = {});

} // namespace testsupport
