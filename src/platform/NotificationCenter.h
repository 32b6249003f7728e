#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <vector>

namespace platform {

struct Notification
{
    QString name;
    QObject* object = nullptr; // the poster; may be gone by the time a queued post arrives
    QVariantMap userInfo;
};

// Named notifications from any sender. Observers are keyed by a QObject: when that object
// is destroyed its registrations vanish with it, so a handler never runs on a dead object.
class NotificationCenter final : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<void(const Notification&)>;

    static NotificationCenter& defaultCenter();

    NotificationCenter();
    ~NotificationCenter() override;

    void addObserver(QObject* observer, const QString& name, Handler handler);
    // Removes every registration of the observer, or only those for one name.
    void removeObserver(QObject* observer);
    void removeObserver(QObject* observer, const QString& name);

    // Synchronous: every observer has run when this returns.
    void post(const QString& name, QObject* object = nullptr, const QVariantMap& userInfo = {});
    // Delivered in a later turn of the event loop, to whoever observes the name then. While
    // a modal alert is open the delivery waits until the alert has been dismissed, so no
    // handler is entered from inside another one's alert.
    void postQueued(const QString& name, QObject* object = nullptr,
                    const QVariantMap& userInfo = {});
    // Called when the last open alert closes: queues what waited for it.
    void releaseDeferred();

private:
    struct Registration
    {
        quint64 id;
        QPointer<QObject> observer;
        QString name;
        Handler handler;
    };

    struct Pending
    {
        QString name;
        QPointer<QObject> object;
        QVariantMap userInfo;
    };

    void deliver(const Notification& notification);
    void deliverQueued(const Pending& pending);
    void forget(QObject* observer);
    bool isRegistered(quint64 id) const;

    std::vector<Registration> m_registrations;
    std::vector<Pending> m_deferred;
    quint64 m_nextId = 1;
};

} // namespace platform
