#include "TestHttpServer.h"

#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>

#include <array>

namespace testsupport {
namespace {

constexpr qint64 generatedChunk = 256 * 1024;

QByteArray tlsFile(const char* name)
{
    QFile file(QDir(fixturesDir()).filePath(QStringLiteral("tls/") + QLatin1String(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QSslCertificate testCertificate()
{
    return QSslCertificate(tlsFile("127.0.0.1.crt"), QSsl::Pem);
}

quint32 crc32(const QByteArray& bytes)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            t[i] = c;
        }
        return t;
    }();
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc = table[(crc ^ static_cast<quint8>(byte)) & 0xFFu] ^ (crc >> 8);
    }
    return crc ^ 0xFFFFFFFFu;
}

void appendLittleEndian(QByteArray& out, quint32 value)
{
    for (int i = 0; i < 4; ++i) {
        out.append(static_cast<char>((value >> (8 * i)) & 0xFFu));
    }
}

QByteArray reason(int status)
{
    static const QHash<int, QByteArray> texts{{200, "OK"},
                                              {301, "Moved Permanently"},
                                              {302, "Found"},
                                              {304, "Not Modified"},
                                              {307, "Temporary Redirect"},
                                              {404, "Not Found"},
                                              {429, "Too Many Requests"},
                                              {500, "Internal Server Error"},
                                              {503, "Service Unavailable"}};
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

HttpResponse HttpResponse::gzipped(const QByteArray& body)
{
    HttpResponse r = ok(gzip(body));
    r.headers.append(qMakePair(QByteArray("Content-Encoding"), QByteArray("gzip")));
    return r;
}

HttpResponse HttpResponse::error(int status, const QByteArray& body, const QByteArray& contentType)
{
    HttpResponse r;
    r.status = status;
    r.body = body;
    r.headers.append(qMakePair(QByteArray("Content-Type"), contentType));
    return r;
}

HttpResponse HttpResponse::generated(qint64 size, bool announced)
{
    HttpResponse r = ok({});
    r.behaviour = Behaviour::Generated;
    r.generatedSize = size;
    r.announced = announced;
    return r;
}

QByteArray gzip(const QByteArray& bytes)
{
    // qCompress gives a 4-byte length, then a zlib stream: a 2-byte header, the raw deflate
    // data and an Adler-32. gzip wraps the same deflate data in its own header and trailer.
    const QByteArray zlib = qCompress(bytes, 9);
    const QByteArray deflate = zlib.mid(4 + 2, zlib.size() - 4 - 2 - 4);
    QByteArray out("\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\xff", 10);
    out.append(deflate);
    appendLittleEndian(out, crc32(bytes));
    appendLittleEndian(out, static_cast<quint32>(bytes.size()));
    return out;
}

HttpResponse HttpResponse::redirect(const QString& location, int status)
{
    HttpResponse r;
    r.status = status;
    r.body = "moved";
    r.headers.append(qMakePair(QByteArray("Location"), location.toUtf8()));
    return r;
}

TestHttpServer::TestHttpServer(Handler handler) : m_handler(std::move(handler)) {}

TestHttpServer::~TestHttpServer() = default;

bool TestHttpServer::listenOn(std::unique_ptr<QTcpServer> server)
{
    m_server = std::move(server);
    // For a TLS server a connection is pending only once its handshake is done.
    connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this,
            &TestHttpServer::onNewConnection);
    return m_server->listen(QHostAddress::LocalHost, 0);
}

bool TestHttpServer::listen()
{
    m_tls = false;
    return listenOn(std::make_unique<QTcpServer>());
}

bool TestHttpServer::listenTls()
{
    const QSslCertificate certificate = testCertificate();
    const QSslKey key(tlsFile("127.0.0.1.key"), QSsl::Ec, QSsl::Pem);
    if (certificate.isNull() || key.isNull() || !QSslSocket::supportsSsl()) {
        return false;
    }
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(certificate);
    configuration.setPrivateKey(key);
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone); // clients are not asked for one
    auto server = std::make_unique<QSslServer>();
    server->setSslConfiguration(configuration);
    m_tls = true;
    return listenOn(std::move(server));
}

quint16 TestHttpServer::port() const
{
    return m_server ? m_server->serverPort() : 0;
}

QUrl TestHttpServer::url(const QString& path) const
{
    return QUrl(QStringLiteral("%1://127.0.0.1:%2%3")
                    .arg(m_tls ? QStringLiteral("https") : QStringLiteral("http"))
                    .arg(port())
                    .arg(path));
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
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::bytesWritten, this,
                [this](qint64 written) { m_bytesSent += written; });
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
            request.headers.append(
                {line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed()});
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
    if (response.behaviour == B::Generated) {
        if (response.announced) {
            head += "Content-Length: " + QByteArray::number(response.generatedSize) + "\r\n";
        }
        head += "\r\n";
        socket->write(head);
        socket->setProperty("generatedLeft", response.generatedSize);
        connect(socket, &QTcpSocket::bytesWritten, this,
                [this, socket] { writeGenerated(socket); });
        writeGenerated(socket);
        return;
    }
    if (response.behaviour == B::AsGiven) {
        socket->write(head + "\r\n" + response.body);
        socket->disconnectFromHost();
        return;
    }
    head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n\r\n";
    if (response.behaviour == B::Trickle) {
        socket->write(head);
        auto* timer = new QTimer(socket);
        auto sent = std::make_shared<qsizetype>(0);
        connect(timer, &QTimer::timeout, socket, [socket, timer, sent, body = response.body] {
            if (*sent >= body.size()) {
                timer->stop();
                socket->disconnectFromHost();
                return;
            }
            socket->write(body.mid((*sent)++, 1));
        });
        timer->start(response.trickleIntervalMs);
        return;
    }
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

void TestHttpServer::writeGenerated(QTcpSocket* socket)
{
    // Keep a little queued, never the whole body.
    qint64 left = socket->property("generatedLeft").toLongLong();
    while (left > 0 && socket->bytesToWrite() < generatedChunk) {
        const qint64 n = std::min(left, generatedChunk);
        socket->write(QByteArray(static_cast<qsizetype>(n), ' '));
        left -= n;
    }
    socket->setProperty("generatedLeft", left);
    if (left == 0) {
        socket->disconnect(this);
        socket->disconnectFromHost();
    }
}

RefusingPort::RefusingPort() : m_socket(std::make_unique<QTcpSocket>())
{
    // Bound, never listening: the system answers every connection to the port with a reset.
    m_socket->bind(QHostAddress::LocalHost, 0);
}

RefusingPort::~RefusingPort() = default;

bool RefusingPort::isValid() const
{
    return m_socket->state() == QAbstractSocket::BoundState && m_socket->localPort() != 0;
}

QUrl RefusingPort::url(const QString& path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_socket->localPort()).arg(path));
}

TrustedTestCertificate::TrustedTestCertificate()
    : m_saved(QSslConfiguration::defaultConfiguration())
{
    const QSslCertificate certificate = testCertificate();
    m_valid = !certificate.isNull();
    QSslConfiguration trusting = m_saved;
    trusting.addCaCertificate(certificate);
    QSslConfiguration::setDefaultConfiguration(trusting);
}

TrustedTestCertificate::~TrustedTestCertificate()
{
    QSslConfiguration::setDefaultConfiguration(m_saved);
}

} // namespace testsupport
