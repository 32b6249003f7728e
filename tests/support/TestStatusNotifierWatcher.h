#pragma once

#include <QDBusConnection>
#include <QImage>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVariant>

namespace testsupport {

// A tray for tests on a bus: the StatusNotifierWatcher (org.kde.StatusNotifierWatcher), with a
// host registered, so that Qt's tray icons register their StatusNotifierItem with it; and the
// host's side, which reads an item's properties and its menu (com.canonical.dbusmenu) and
// plays the user's clicks. Everything goes over a connection of its own, and the watcher
// answers from a thread of its own: Qt asks it whether a host is there with a blocking call
// from the main thread.
class TestStatusNotifierWatcher final : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ RegisteredStatusNotifierItems)
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ IsStatusNotifierHostRegistered)
    Q_PROPERTY(int ProtocolVersion READ ProtocolVersion)
public:
    // One entry of an item's menu.
    struct MenuEntry
    {
        int id = 0;
        QString label;      // without the mnemonic's underscore
        QString type;       // "separator" or empty
        QString toggleType; // "checkmark" for a check box
        int toggleState = -1;
        bool enabled = true;
        bool visible = true;
    };

    explicit TestStatusNotifierWatcher(QObject* parent = nullptr);
    ~TestStatusNotifierWatcher() override;

    // Connects to the bus at the address and takes the watcher's name, with a host.
    bool start(const QString& busAddress);

    // The items registered and still on the bus, as service names, first registered first.
    QStringList RegisteredStatusNotifierItems() const;
    bool IsStatusNotifierHostRegistered() const { return true; }
    int ProtocolVersion() const { return 0; }

    // The host's side, for the item registered first. A property of org.kde.StatusNotifierItem
    // (an invalid QVariant when it cannot be read).
    QVariant itemProperty(const QString& name) const;
    QString toolTipTitle() const;
    // The largest image of IconPixmap.
    QImage iconImage() const;
    QList<MenuEntry> menu() const;
    // The user clicks the menu entry with that label; false when there is none.
    bool clickMenuEntry(const QString& label) const;
    // The user activates the item (a left click on the icon).
    bool activate() const;

public slots:
    void RegisterStatusNotifierItem(const QString& service);
    void RegisterStatusNotifierHost(const QString& service);

signals:
    void StatusNotifierItemRegistered(const QString& service);
    void StatusNotifierItemUnregistered(const QString& service);
    void StatusNotifierHostRegistered();

private:
    QDBusConnection connection() const { return QDBusConnection(m_connectionName); }
    QString itemService() const;

    QString m_connectionName;
    mutable QMutex m_mutex;
    QStringList m_items;
    QThread m_thread;
};

} // namespace testsupport
