#include "platform/NotificationCenter.h"

#include "platform/Alerts.h"

#include <QMetaObject>

#include <algorithm>

namespace platform {

NotificationCenter& NotificationCenter::defaultCenter()
{
    static NotificationCenter center;
    return center;
}

NotificationCenter::NotificationCenter() = default;
NotificationCenter::~NotificationCenter() = default;

void NotificationCenter::addObserver(QObject* observer, const QString& name, Handler handler)
{
    if (!observer || !handler) {
        return;
    }
    const bool known =
        std::any_of(m_registrations.begin(), m_registrations.end(),
                    [observer](const Registration& r) { return r.observer == observer; });
    if (!known) {
        connect(observer, &QObject::destroyed, this, [this, observer] { forget(observer); });
    }
    m_registrations.push_back({m_nextId++, observer, name, std::move(handler)});
}

void NotificationCenter::removeObserver(QObject* observer)
{
    if (!observer) {
        return;
    }
    forget(observer);
    disconnect(observer, &QObject::destroyed, this, nullptr);
}

void NotificationCenter::removeObserver(QObject* observer, const QString& name)
{
    std::erase_if(m_registrations,
                  [&](const Registration& r) { return r.observer == observer && r.name == name; });
}

void NotificationCenter::forget(QObject* observer)
{
    std::erase_if(m_registrations, [observer](const Registration& r) {
        return r.observer.isNull() || r.observer == observer;
    });
}

bool NotificationCenter::isRegistered(quint64 id) const
{
    return std::any_of(m_registrations.begin(), m_registrations.end(),
                       [id](const Registration& r) { return r.id == id && !r.observer.isNull(); });
}

void NotificationCenter::post(const QString& name, QObject* object, const QVariantMap& userInfo)
{
    deliver(Notification{name, object, userInfo});
}

void NotificationCenter::postQueued(const QString& name, QObject* object,
                                    const QVariantMap& userInfo)
{
    Pending pending{name, object, userInfo};
    QMetaObject::invokeMethod(
        this, [this, pending] { deliverQueued(pending); }, Qt::QueuedConnection);
}

void NotificationCenter::deliverQueued(const Pending& pending)
{
    if (Alerts::isAlertOpen()) {
        m_deferred.push_back(pending);
        return;
    }
    // A poster that died meanwhile is reported as no object rather than a dangling one.
    deliver(Notification{pending.name, pending.object.data(), pending.userInfo});
}

void NotificationCenter::releaseDeferred()
{
    std::vector<Pending> waiting;
    waiting.swap(m_deferred);
    for (const Pending& pending : waiting) {
        QMetaObject::invokeMethod(
            this, [this, pending] { deliverQueued(pending); }, Qt::QueuedConnection);
    }
}

void NotificationCenter::deliver(const Notification& notification)
{
    // Handlers may add or remove observers while we deliver: work on a snapshot of the ids
    // and look each one up again right before calling it.
    std::vector<quint64> ids;
    for (const Registration& r : m_registrations) {
        if (r.name == notification.name) {
            ids.push_back(r.id);
        }
    }
    for (quint64 id : ids) {
        if (!isRegistered(id)) {
            continue;
        }
        auto it = std::find_if(m_registrations.begin(), m_registrations.end(),
                               [id](const Registration& r) { return r.id == id; });
        Handler handler = it->handler; // copy: the registration may be erased by the call
        handler(notification);
    }
}

} // namespace platform
