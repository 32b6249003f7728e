#include "app/SingleInstance.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingReply>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>

#include <unistd.h>

const QString SingleInstance::serviceName = QStringLiteral("org.tremla.Tremla");
const QString SingleInstance::objectPath = QStringLiteral("/org/tremla/Tremla");

namespace {
const QString applicationInterface = QStringLiteral("org.freedesktop.Application");
// A running instance that takes longer than this to answer is taken as not answering; the
// whole hand-over stays well within two seconds.
constexpr int answerMilliseconds = 1500;

const QByteArray activateLine = QByteArrayLiteral("activate\n");
const QByteArray backgroundLine = QByteArrayLiteral("background\n");
const QByteArray answerLine = QByteArrayLiteral("ok\n");

// What the desktop passes on for the window to be raised: the startup notification's id (X11)
// or the activation token (Wayland), when this run was given one.
QVariantMap platformDataOfThisRun()
{
    QVariantMap data;
    if (const QString id = qEnvironmentVariable("DESKTOP_STARTUP_ID"); !id.isEmpty()) {
        data.insert(QStringLiteral("desktop-startup-id"), id);
    }
    if (const QString token = qEnvironmentVariable("XDG_ACTIVATION_TOKEN"); !token.isEmpty()) {
        data.insert(QStringLiteral("activation-token"), token);
    }
    return data;
}
} // namespace

// org.freedesktop.Application, as freedesktop.org defines it for D-Bus activatable desktop entries.
class ApplicationAdaptor final : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    explicit ApplicationAdaptor(SingleInstance* instance)
        : QDBusAbstractAdaptor(instance), m_instance(instance)
    {
    }

public slots:
    void Activate(const QVariantMap& platform_data) { m_instance->activate(platform_data); }
    void Open(const QStringList& uris, const QVariantMap& platform_data)
    {
        m_instance->open(uris, platform_data);
    }
    void ActivateAction(const QString& action_name, const QVariantList& parameter,
                        const QVariantMap& platform_data, const QDBusMessage& message)
    {
        if (!m_instance->activateAction(action_name, parameter, platform_data)) {
            message.setDelayedReply(true);
            QDBusConnection::sessionBus().send(
                message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"),
                                         QStringLiteral("No action \"%1\"").arg(action_name)));
        }
    }

private:
    SingleInstance* m_instance;
};

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {}

SingleInstance::~SingleInstance()
{
    if (m_onBus) {
        QDBusConnection bus = QDBusConnection::sessionBus();
        bus.unregisterService(serviceName);
        bus.unregisterObject(objectPath);
    }
}

QString SingleInstance::localSocketPath()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir(runtime).exists()) {
        return QDir(runtime).filePath(serviceName);
    }
    return QDir::temp().filePath(QStringLiteral("%1-%2").arg(serviceName).arg(::getuid()));
}

SingleInstance::Outcome SingleInstance::claim(Request request, QString* error)
{
    if (QDBusConnection::sessionBus().isConnected()) {
        return claimOnBus(request, error);
    }
    return claimLocalSocket(request, error);
}

SingleInstance::Outcome SingleInstance::claimOnBus(Request request, QString* error)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The object first, so that no call finds the name without it.
    new ApplicationAdaptor(this);
    bus.registerObject(objectPath, this);
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        bus.interface()->registerService(serviceName, QDBusConnectionInterface::DontQueueService,
                                         QDBusConnectionInterface::DontAllowReplacement);
    if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered) {
        m_onBus = true;
        return Outcome::Primary;
    }
    bus.unregisterObject(objectPath);
    if (request == Request::Background) {
        return Outcome::HandedOver;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        serviceName, objectPath, applicationInterface, QStringLiteral("Activate"));
    call << platformDataOfThisRun();
    const QDBusMessage answer = bus.call(call, QDBus::Block, answerMilliseconds);
    if (answer.type() == QDBusMessage::ErrorMessage && error) {
        *error = tr("The running Tremla did not answer: %1").arg(answer.errorMessage());
    }
    return Outcome::HandedOver;
}

SingleInstance::Outcome SingleInstance::claimLocalSocket(Request request, QString* error)
{
    const QString path = localSocketPath();
    // Two runs starting at once must not both find no server and both listen: the one that
    // holds the lock looks and listens, the other one waits for it.
    QLockFile lock(path + QStringLiteral(".lock"));
    lock.setStaleLockTime(10000);
    if (!lock.tryLock(answerMilliseconds)) {
        if (error) {
            *error = tr("The running Tremla did not answer: %1 is locked").arg(path);
        }
        return Outcome::HandedOver;
    }
    QLocalSocket socket;
    socket.connectToServer(path);
    if (socket.waitForConnected(answerMilliseconds)) {
        socket.write(request == Request::Activate ? activateLine : backgroundLine);
        // The answer says the request arrived and was read.
        bool answered = socket.waitForBytesWritten(answerMilliseconds);
        while (answered && !socket.canReadLine()) {
            answered = socket.waitForReadyRead(answerMilliseconds);
        }
        if ((!answered || socket.readLine() != answerLine) && error) {
            *error = tr("The running Tremla did not answer: %1").arg(socket.errorString());
        }
        return Outcome::HandedOver;
    }
    // Nobody listens: whatever lies at the path is left from a run that ended. With access
    // options the server binds in a fresh folder and renames its socket over that path.
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(path)) {
        // Without the socket this run is still the only one that knows of itself; it runs.
        if (error) {
            *error = tr("Cannot listen on %1: %2").arg(path, m_server->errorString());
        }
        delete m_server;
        m_server = nullptr;
        return Outcome::Primary;
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::readLocalRequest);
    return Outcome::Primary;
}

void SingleInstance::readLocalRequest()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                // A request is one short line; anything longer is no request of ours.
                if (socket->bytesAvailable() > 64) {
                    socket->abort();
                }
                return;
            }
            const QByteArray line = socket->readLine();
            socket->write(answerLine);
            socket->disconnectFromServer();
            if (line == activateLine) {
                emit activateRequested();
            }
        });
    }
}

void SingleInstance::activate(const QVariantMap&)
{
    emit activateRequested();
}

void SingleInstance::open(const QStringList&, const QVariantMap&)
{
    // Tremla opens no documents: opening one shows the window, as launching does.
    emit activateRequested();
}

bool SingleInstance::activateAction(const QString& name, const QVariantList&, const QVariantMap&)
{
    if (name != QLatin1String("reload") && name != QLatin1String("quit")) {
        return false;
    }
    emit actionRequested(name);
    return true;
}

#include "SingleInstance.moc"
