/*
 * Plays both halves of a tray on one named bus connection: slots that let items register, and
 * calls that read the first registered item and act on it. start() must come first, since it names
 * the connection and moves the object to its own thread, where the registration slots then run.
 * The reading methods run in the caller's thread, so the item list they share is behind a mutex.
 * Each of them looks the item up afresh through itemService() and gives an empty or false result
 * when a reply is an error.
 */
#include "TestStatusNotifierWatcher.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QtEndian>

namespace testsupport {

namespace {
const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString watcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString itemInterface = QStringLiteral("org.kde.StatusNotifierItem");
// An item is addressed by the service name it registered with plus this fixed path.
const QString itemPath = QStringLiteral("/StatusNotifierItem");
const QString menuInterface = QStringLiteral("com.canonical.dbusmenu");
// The item lives in the test's own process: waiting for its answer must keep the event loop
// turning, or it could never answer.
constexpr QDBus::CallMode callMode = QDBus::BlockWithGui;
// In milliseconds. A call not answered by then comes back as an error message, which the callers
// below turn into an empty value or false.
constexpr int callTimeout = 10000;

// Flattens one layout node, (id, properties, array of children), depth first: an entry comes
// before those of its submenu. The root is only the container of the top level, so it adds no
// entry of its own.
void readLayout(const QDBusArgument& argument, QList<TestStatusNotifierWatcher::MenuEntry>& out,
                bool root)
{
    int id = 0;
    QVariantMap properties;
    argument.beginStructure();
    argument >> id >> properties;
    if (!root) {
        TestStatusNotifierWatcher::MenuEntry entry;
        entry.id = id;
        entry.label = properties.value(QStringLiteral("label")).toString().remove(QLatin1Char('_'));
        entry.type = properties.value(QStringLiteral("type")).toString();
        entry.toggleType = properties.value(QStringLiteral("toggle-type")).toString();
        // The menu protocol leaves out properties that have their default value, so a missing one
        // must read as that default: no toggle state, enabled and visible.
        entry.toggleState = properties.value(QStringLiteral("toggle-state"), -1).toInt();
        entry.enabled = properties.value(QStringLiteral("enabled"), true).toBool();
        entry.visible = properties.value(QStringLiteral("visible"), true).toBool();
        out << entry;
    }
    argument.beginArray();
    while (!argument.atEnd()) {
        QDBusVariant child;
        argument >> child;
        // Each child is a node of the same shape wrapped in a variant, so it is unwrapped before
        // going one level down.
        readLayout(child.variant().value<QDBusArgument>(), out, false);
    }
    argument.endArray();
    argument.endStructure();
}
} // namespace

TestStatusNotifierWatcher::TestStatusNotifierWatcher(QObject* parent) : QObject(parent) {}

TestStatusNotifierWatcher::~TestStatusNotifierWatcher()
{
    if (!m_connectionName.isEmpty()) {
        QDBusConnection::disconnectFromBus(m_connectionName);
    }
    if (m_thread.isRunning()) {
        // Back to this thread before its own ends: the object must not outlive its thread.
        QThread* here = QThread::currentThread();
        // Only the thread an object lives in may move it elsewhere, so the lambda runs there, and
        // the blocking call makes sure the move is done before quit(). Destroying the object from
        // its own thread would deadlock here.
        QMetaObject::invokeMethod(
            this, [this, here] { moveToThread(here); }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        // A QThread must not be destroyed while it runs, and m_thread goes away with this object.
        m_thread.wait();
    }
}

QStringList TestStatusNotifierWatcher::RegisteredStatusNotifierItems() const
{
    // The lock covers only the copy. The bus calls below block, and holding the mutex through them
    // would stall a registration arriving in the other thread. The filter works on the copy, so
    // m_items keeps the names that have left.
    QMutexLocker locker(&m_mutex);
    QStringList items = m_items;
    locker.unlock();
    // An item that has left the bus has left the tray (the bus itself answers this).
    QDBusConnectionInterface* bus = connection().interface();
    items.removeIf([bus](const QString& item) { return !bus->isServiceRegistered(item).value(); });
    return items;
}

bool TestStatusNotifierWatcher::start(const QString& busAddress)
{
    static int counter = 0;
    // Connection names are global to the process, and connectToBus() hands back the existing
    // connection for a name in use, so each start gets a new number.
    m_connectionName = QStringLiteral("tremla-test-status-notifier-watcher-%1").arg(++counter);
    QDBusConnection bus = QDBusConnection::connectToBus(busAddress, m_connectionName);
    if (!bus.isConnected()) {
        return false;
    }
    // The object is exported before the service name is taken, so a client that sees the name
    // already finds the object. The first step that fails skips the rest.
    const bool registered =
        bus.registerObject(watcherPath, this,
                           QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals |
                               QDBusConnection::ExportAllProperties) &&
        bus.registerService(watcherService) &&
        bus.registerService(QStringLiteral("org.kde.StatusNotifierHost-test"));
    // Registered and watching, it answers from then on in its own thread.
    m_thread.start();
    // An object with a parent cannot change threads, so this one must have none. The move happens
    // even when registration failed; the destructor undoes it either way.
    moveToThread(&m_thread);
    return registered;
}

void TestStatusNotifierWatcher::RegisterStatusNotifierItem(const QString& service)
{
    QMutexLocker locker(&m_mutex);
    // A name already in the list is neither added nor announced again.
    if (!m_items.contains(service)) {
        m_items << service;
        // Unlocked before the signal: a directly connected slot that asks for the items would
        // otherwise lock the same mutex twice and hang.
        locker.unlock();
        emit StatusNotifierItemRegistered(service);
    }
}

void TestStatusNotifierWatcher::RegisterStatusNotifierHost(const QString&)
{
    emit StatusNotifierHostRegistered();
}

QString TestStatusNotifierWatcher::itemService() const
{
    // An empty string when no item is left, which itemProperty() checks for.
    return RegisteredStatusNotifierItems().value(0);
}

QVariant TestStatusNotifierWatcher::itemProperty(const QString& name) const
{
    if (itemService().isEmpty()) {
        return {};
    }
    QDBusMessage get = QDBusMessage::createMethodCall(
        itemService(), itemPath, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    get << itemInterface << name;
    const QDBusMessage reply = connection().call(get, callMode, callTimeout);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return {};
    }
    // Get wraps its result in a variant. Simple types come out as plain values, while structures
    // and arrays stay a QDBusArgument that the caller has to take apart.
    return reply.arguments().first().value<QDBusVariant>().variant();
}

QString TestStatusNotifierWatcher::toolTipTitle() const
{
    const QVariant value = itemProperty(QStringLiteral("ToolTip"));
    if (!value.canConvert<QDBusArgument>()) {
        return {};
    }
    // (icon name, [(width, height, ARGB bytes)], title, description)
    const QDBusArgument argument = value.value<QDBusArgument>();
    QString icon, title, description;
    // The fields can only be read in order, so the icon name and all the images are read and
    // dropped to reach the title.
    argument.beginStructure();
    argument >> icon;
    argument.beginArray();
    while (!argument.atEnd()) {
        int width = 0, height = 0;
        QByteArray bytes;
        argument.beginStructure();
        argument >> width >> height >> bytes;
        argument.endStructure();
    }
    argument.endArray();
    argument >> title >> description;
    argument.endStructure();
    return title;
}

QImage TestStatusNotifierWatcher::iconImage() const
{
    const QVariant value = itemProperty(QStringLiteral("IconPixmap"));
    if (!value.canConvert<QDBusArgument>()) {
        return {};
    }
    QImage largest;
    const QDBusArgument argument = value.value<QDBusArgument>();
    argument.beginArray();
    while (!argument.atEnd()) {
        int width = 0, height = 0;
        QByteArray bytes;
        argument.beginStructure();
        argument >> width >> height >> bytes;
        argument.endStructure();
        // Skips images no wider than the best so far, and those whose byte count does not fit: 22
        // by 22 needs 1936 bytes. The product is taken in qsizetype so that large sizes do not
        // overflow an int.
        if (width <= largest.width() || width <= 0 || height <= 0 ||
            bytes.size() != qsizetype(width) * height * 4) {
            continue;
        }
        // Each pixel is ARGB in network byte order.
        QImage image(width, height, QImage::Format_ARGB32);
        const auto* pixels = reinterpret_cast<const quint32*>(bytes.constData());
        for (int y = 0; y < height; ++y) {
            auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
            for (int x = 0; x < width; ++x) {
                // The bytes FF 10 20 30 become the value 0xFF102030, which is what Format_ARGB32
                // holds, whatever the byte order of the machine.
                line[x] = qFromBigEndian(pixels[y * width + x]);
            }
        }
        largest = image;
    }
    argument.endArray();
    return largest;
}

QList<TestStatusNotifierWatcher::MenuEntry> TestStatusNotifierWatcher::menu() const
{
    const QString path = itemProperty(QStringLiteral("Menu")).value<QDBusObjectPath>().path();
    if (path.isEmpty()) {
        return {};
    }
    QDBusMessage layout = QDBusMessage::createMethodCall(itemService(), path, menuInterface,
                                                         QStringLiteral("GetLayout"));
    // From the root (0), to any depth (-1), with every property (no names listed). The answer is a
    // revision number and then the layout, hence the second argument below.
    layout << 0 << -1 << QStringList();
    const QDBusMessage reply = connection().call(layout, callMode, callTimeout);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() < 2) {
        return {};
    }
    QList<MenuEntry> entries;
    readLayout(reply.arguments().at(1).value<QDBusArgument>(), entries, true);
    return entries;
}

bool TestStatusNotifierWatcher::clickMenuEntry(const QString& label) const
{
    const QString path = itemProperty(QStringLiteral("Menu")).value<QDBusObjectPath>().path();
    for (const MenuEntry& entry : menu()) {
        // The first match at any depth is clicked. Whether it is enabled or visible is not looked
        // at, so a test that cares checks menu() itself.
        if (entry.label == label) {
            QDBusMessage event = QDBusMessage::createMethodCall(itemService(), path, menuInterface,
                                                                QStringLiteral("Event"));
            // The types are part of the call's signature: the data must be a variant and the
            // timestamp unsigned, hence 0u.
            event << entry.id << QStringLiteral("clicked") << QVariant::fromValue(QDBusVariant(0))
                  << 0u;
            return connection().call(event, callMode, callTimeout).type() ==
                   QDBusMessage::ReplyMessage;
        }
    }
    return false;
}

bool TestStatusNotifierWatcher::activate() const
{
    QDBusMessage call = QDBusMessage::createMethodCall(itemService(), itemPath, itemInterface,
                                                       QStringLiteral("Activate"));
    call << 10 << 10;
    // True means the item answered without an error, not that anything came of the click.
    return connection().call(call, callMode, callTimeout).type() == QDBusMessage::ReplyMessage;
}

} // namespace testsupport
