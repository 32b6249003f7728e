// A file:// address read straight from the file: one allocation of the file's size and one
// read, where a network reply reads it in chunks into buffers of its own and hands each over
// as a copy.

#include "UrlConnection.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>

namespace platform {

namespace {

// What the network access manager says about the same files, in its translation context.
QString cannotOpen(const QString& path, const QString& reason)
{
    return QCoreApplication::translate("QNetworkAccessFileBackend", "Error opening %1: %2")
        .arg(path, reason);
}

QString isDirectory(const QUrl& url)
{
    return QCoreApplication::translate("QNetworkAccessFileBackend",
                                       "Cannot open %1: Path is a directory")
        .arg(url.toString());
}

} // namespace

UrlConnection::UrlConnection(const QUrl& url, UrlConnectionDelegate& delegate, qint64 bodyLimit)
    : m_url(url), m_delegate(delegate), m_bodyLimit(bodyLimit)
{
    // Callbacks never come from within start(), as with a network reply.
    QMetaObject::invokeMethod(this, &UrlConnection::readLocalFile, Qt::QueuedConnection);
}

void UrlConnection::readLocalFile()
{
    if (m_done) {
        return;
    }
    const QString path = m_url.toLocalFile();
    const auto fail = [this](const QString& description) {
        m_done = true;
        m_delegate.connectionDidFailWithError({description, m_url.toString()});
    };
    if (QFileInfo(path).isDir()) {
        fail(isDirectory(m_url));
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(cannotOpen(path, file.errorString()));
        return;
    }
    // The size is known before anything is read: a file above the limit is refused unread.
    const qint64 size = file.size();
    if (size > m_bodyLimit) {
        fail(tooLargeDescription(m_bodyLimit));
        return;
    }
    QByteArray body;
    if (size > 0) {
        body.resize(size);
        const qint64 read = file.read(body.data(), size);
        if (read < 0) {
            fail(cannotOpen(path, file.errorString()));
            return;
        }
        body.truncate(read);
    }
    // A file that tells no size (a pipe, a file under /proc) is read up to the limit.
    constexpr qint64 chunk = 1 << 20;
    while (!file.atEnd() || file.isSequential()) {
        const qsizetype before = body.size();
        body.resize(before + std::min<qint64>(chunk, m_bodyLimit + 1 - before));
        const qint64 read = file.read(body.data() + before, body.size() - before);
        body.truncate(before + std::max<qint64>(read, 0));
        if (read <= 0) {
            break;
        }
        if (body.size() > m_bodyLimit) {
            fail(tooLargeDescription(m_bodyLimit));
            return;
        }
    }
    file.close();

    m_responseSeen = true;
    m_delegate.connectionDidReceiveResponse(m_httpStatus);
    if (m_done) {
        return;
    }
    if (!body.isEmpty()) {
        m_bodyBytes = body.size();
        m_delegate.connectionDidReceiveData(body);
        if (m_done) {
            return;
        }
    }
    m_done = true;
    m_delegate.connectionDidFinishLoading();
}

} // namespace platform
