// The connection against bodies that lie about their size or would fill memory.
#include "platform/UrlConnection.h"

#include "TestHttpServer.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <optional>

using platform::HttpHeaders;
using platform::UrlConnection;
using platform::UrlError;
using testsupport::HttpRequest;
using testsupport::HttpResponse;
using testsupport::TestHttpServer;

namespace {

constexpr qint64 mib = 1024 * 1024;

struct Recording final : platform::UrlConnectionDelegate
{
    QList<int> responses;
    int chunks = 0;
    qint64 bytes = 0;
    qint64 largestChunk = 0;
    bool keepBody = false;
    QByteArray body;
    bool finished = false;
    std::optional<UrlError> error;

    bool ended() const { return finished || error.has_value(); }

    void connectionDidReceiveResponse(int httpStatus) override { responses.append(httpStatus); }
    void connectionDidReceiveData(const QByteArray& data) override
    {
        ++chunks;
        bytes += data.size();
        largestChunk = std::max(largestChunk, qint64(data.size()));
        if (keepBody) {
            body += data;
        }
    }
    void connectionDidFailWithError(const UrlError& e) override { error = e; }
    void connectionDidFinishLoading() override { finished = true; }
};

// A reply made up in the test: the response, the whole body at once, then the end with the
// error given, which lets a test say what Qt reported however the transfer really went.
class ScriptedReply final : public QNetworkReply
{
public:
    ScriptedReply(const QNetworkRequest& request, int status, const HttpHeaders& headers,
                  QByteArray body, NetworkError error, QObject* parent)
        : QNetworkReply(parent), m_body(std::move(body))
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(QNetworkAccessManager::GetOperation);
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, status);
        for (const auto& [name, value] : headers) {
            setRawHeader(name, value);
        }
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        QMetaObject::invokeMethod(
            this,
            [this, error] {
                emit metaDataChanged();
                if (!m_body.isEmpty()) {
                    emit readyRead();
                }
                if (error != NoError) {
                    setError(error, QStringLiteral("scripted error"));
                    emit errorOccurred(error);
                }
                setFinished(true);
                emit finished();
            },
            Qt::QueuedConnection);
    }

    void abort() override {}
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override
    {
        return m_body.size() - m_read + QNetworkReply::bytesAvailable();
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 n = std::min<qint64>(maxSize, m_body.size() - m_read);
        std::copy_n(m_body.constData() + m_read, n, data);
        m_read += n;
        return n;
    }

private:
    QByteArray m_body;
    qint64 m_read = 0;
};

class ScriptedNetworkAccessManager final : public QNetworkAccessManager
{
public:
    int status = 200;
    HttpHeaders headers;
    QByteArray body;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;

protected:
    QNetworkReply* createRequest(Operation, const QNetworkRequest& request, QIODevice*) override
    {
        return new ScriptedReply(request, status, headers, body, error, this);
    }
};

} // namespace

class tst_UrlConnection final : public QObject
{
    Q_OBJECT
private slots:
    void hostileBody_data();
    void hostileBody();
    void bodyShorterThanDeclared_data();
    void bodyShorterThanDeclared();
    void localFileComesInPieces();
};

void tst_UrlConnection::hostileBody_data()
{
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("announced");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("declared far above the limit") << mib << 200 * mib << true << false;
    QTest::newRow("declared one byte above") << mib << mib + 1 << true << false;
    QTest::newRow("declared exactly the limit") << mib << mib << true << true;
    QTest::newRow("undeclared, far above the limit") << mib << 200 * mib << false << false;
    QTest::newRow("undeclared, one byte above") << mib << mib + 1 << false << false;
    QTest::newRow("undeclared, exactly the limit") << mib << mib << false << true;
}

void tst_UrlConnection::hostileBody()
{
    QFETCH(qint64, limit);
    QFETCH(qint64, size);
    QFETCH(bool, announced);
    QFETCH(bool, accepted);
    TestHttpServer server(
        [&](const HttpRequest&) { return HttpResponse::generated(size, announced); });
    QVERIFY(server.listen());
    QNetworkAccessManager network;
    Recording recording;
    const QUrl address = server.url(QStringLiteral("/all_month.geojson"));

    const auto connection =
        UrlConnection::start(network, address, recording, std::chrono::milliseconds(60000), limit);
    QVERIFY(connection);
    QTRY_VERIFY_WITH_TIMEOUT(recording.ended(), 60000);

    if (accepted) {
        QVERIFY(recording.finished);
        QCOMPARE(recording.bytes, size);
        return;
    }
    QVERIFY(recording.error);
    QCOMPARE(recording.error->localizedDescription, UrlConnection::tooLargeDescription(limit));
    QCOMPARE(recording.error->failingUrl, address.toString());
    if (announced) {
        // Refused on its word, before a byte of the body is handed over.
        QCOMPARE(recording.chunks, 0);
        QVERIFY(recording.responses.isEmpty());
    } else {
        QVERIFY(recording.bytes <= limit);
    }
}

void tst_UrlConnection::bodyShorterThanDeclared_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<HttpHeaders>("headers");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("failure"); // empty: the connection finishes

    const QByteArray forty(40, 'x');
    const HttpHeaders declared100{{"Content-Length", "100"}};
    QTest::newRow("200 cut short")
        << 200 << declared100 << forty
        << "The connection closed before the whole document arrived (40 of 100 bytes).";
    QTest::newRow("200 with nothing of its body")
        << 200 << declared100 << QByteArray()
        << "The connection closed before the whole document arrived (0 of 100 bytes).";
    QTest::newRow("206 cut short")
        << 206 << declared100 << forty
        << "The connection closed before the whole document arrived (40 of 100 bytes).";
    QTest::newRow("200 whole") << 200 << declared100 << QByteArray(100, 'x') << QString();
    QTest::newRow("200 without a length") << 200 << HttpHeaders{} << forty << QString();
    // The length is that of the encoded bytes; the decoded document is another size.
    QTest::newRow("200 encoded") << 200
                                 << HttpHeaders{{"Content-Length", "100"},
                                                {"Content-Encoding", "gzip"}}
                                 << forty << QString();
    QTest::newRow("204 with a length") << 204 << declared100 << QByteArray() << QString();
    // An error page is the document either way; the parser tells the user what it is.
    QTest::newRow("404 cut short") << 404 << declared100 << forty << QString();
}

void tst_UrlConnection::bodyShorterThanDeclared()
{
    QFETCH(int, status);
    QFETCH(HttpHeaders, headers);
    QFETCH(QByteArray, body);
    QFETCH(QString, failure);
    ScriptedNetworkAccessManager network;
    network.status = status;
    network.headers = headers;
    network.body = body;
    // Qt reports an error status above the transport range, and a reset it missed as none.
    network.error = status == 404 ? QNetworkReply::ContentNotFoundError : QNetworkReply::NoError;
    Recording recording;
    const QUrl address(QStringLiteral("http://feed.invalid/2.5_day.geojson"));

    const auto connection = UrlConnection::start(network, address, recording);
    QVERIFY(connection);
    QTRY_VERIFY(recording.ended());

    QCOMPARE(recording.responses, QList<int>{status});
    QCOMPARE(recording.bytes, body.size());
    if (failure.isEmpty()) {
        QVERIFY(recording.finished);
        QVERIFY(!recording.error);
    } else {
        QVERIFY(!recording.finished);
        QVERIFY(recording.error);
        QCOMPARE(recording.error->localizedDescription, failure);
        QCOMPARE(recording.error->failingUrl, address.toString());
    }
}

void tst_UrlConnection::localFileComesInPieces()
{
    // A file is all there at once; one piece of its size would be a second copy of it.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QByteArray document;
    for (int i = 0; document.size() < 3 * UrlConnection::readBufferSize + 12345; ++i) {
        document += "{\"id\":\"us" + QByteArray::number(i) + "\"},\n";
    }
    QFile file(folder.filePath(QStringLiteral("all_month.geojson")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(document), document.size());
    file.close();
    QNetworkAccessManager network;
    Recording recording;
    recording.keepBody = true;

    const auto connection =
        UrlConnection::start(network, QUrl::fromLocalFile(file.fileName()), recording);
    QVERIFY(connection);
    QTRY_VERIFY(recording.ended());

    QVERIFY(recording.finished);
    QVERIFY(recording.body == document);
    QVERIFY(recording.chunks >= 4);
    QVERIFY(recording.largestChunk <= UrlConnection::readBufferSize);
}

QTEST_GUILESS_MAIN(tst_UrlConnection)
#include "tst_UrlConnection.moc"
