#include "TestHttpServer.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTcpSocket>

namespace testsupport {
namespace {

QByteArray reason(int status)
{
    static const QHash<int, QByteArray> texts{
        {200, "OK"},           {301, "Moved Permanently"},     {302, "Found"},
        {307, "Temporary Redirect"}, {404, "Not Found"},       {429, "Too Many Requests"},
        {500, "Internal Server Error"}, {503, "Service Unavailable"}};
    return texts.value(status, "Status");
}

} // namespace

HttpResponse HttpResponse::ok(const QByteArray& body, const QByteArray& contentType)
{
    HttpResponse r;
    r.body = body;
    r.headers.append(qMakePair(QByteArray("Content-Type"), contentType));
    return r;
}

HttpResponse HttpResponse::redirect(const QString& location, int status)
{
    HttpResponse r;
    r.status = status;
    r.body = "moved";
    r.headers.append(qMakePair(QByteArray("Location"), location.toUtf8()));
    return r;
}

TestHttpServer::TestHttpServer(Handler handler) : m_handler(std::move(handler))
{
    connect(&m_server, &QTcpServer::newConnection, this, &TestHttpServer::onNewConnection);
}

TestHttpServer::~TestHttpServer() = default;

bool TestHttpServer::listen()
{
    return m_server.listen(QHostAddress::LocalHost, 0);
}

quint16 TestHttpServer::port() const
{
    return m_server.serverPort();
}

QUrl TestHttpServer::url(const QString& path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path));
}

void TestHttpServer::serveDirectory(const QString& directory)
{
    m_handler = [directory](const HttpRequest& request) {
        QFile file(QDir(directory).filePath(request.path.section(QLatin1Char('/'), -1)));
        if (!file.open(QIODevice::ReadOnly)) {
            HttpResponse missing;
            missing.status = 404;
            missing.body = "<html><body>Not Found</body></html>";
            missing.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("text/html")));
            return missing;
        }
        return HttpResponse::ok(file.readAll());
    };
}

void TestHttpServer::onNewConnection()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void TestHttpServer::onReadyRead(QTcpSocket* socket)
{
    QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0) {
        socket->setProperty("buffer", buffer);
        return;
    }
    socket->setProperty("buffer", QByteArray());
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    HttpRequest request;
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.path = QString::fromUtf8(first.value(1));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon > 0) {
            request.headers.append({line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed()});
        }
    }
    m_requests.append(request);
    emit requestReceived(request);
    const HttpResponse response =
        m_handler ? m_handler(request) : HttpResponse{404, "no handler", {}, {}};
    respond(socket, response);
}

void TestHttpServer::respond(QTcpSocket* socket, const HttpResponse& response)
{
    using B = HttpResponse::Behaviour;
    if (response.behaviour == B::Stall) {
        return;
    }
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' +
                      reason(response.status) + "\r\nConnection: close\r\n";
    for (const auto& [name, value] : response.headers) {
        head += name + ": " + value + "\r\n";
    }
    if (response.behaviour == B::TruncatedChunked) {
        head += "Transfer-Encoding: chunked\r\n\r\n";
        const QByteArray half = response.body.left(response.body.size() / 2);
        head += QByteArray::number(half.size(), 16) + "\r\n" + half + "\r\n";
        socket->write(head);
        socket->flush();
        socket->disconnectFromHost();
        return;
    }
    head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n\r\n";
    if (response.behaviour == B::ResetMidBody) {
        socket->write(head + response.body.left(response.body.size() / 2));
        socket->flush();
        socket->waitForBytesWritten(1000);
        socket->abort();
        return;
    }
    socket->write(head + response.body);
    socket->disconnectFromHost();
}

QUrl refusedUrl(const QString& path)
{
    // Bind a port, then let it go: nothing listens there afterwards.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path));
}

} // namespace testsupport
