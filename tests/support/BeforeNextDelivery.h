#pragma once

#include "platform/NotificationCenter.h"

#include <QEvent>
#include <QObject>

#include <functional>
#include <utility>

namespace testsupport {

// Runs a handler when the notification center is handed its next queued delivery, before
// that delivery is made: the moment between a download's end and its announcement.
class BeforeNextDelivery final : public QObject
{
public:
    explicit BeforeNextDelivery(std::function<void()> handler) : m_handler(std::move(handler))
    {
        platform::NotificationCenter::defaultCenter().installEventFilter(this);
    }
    ~BeforeNextDelivery() override
    {
        platform::NotificationCenter::defaultCenter().removeEventFilter(this);
    }
    bool ran() const { return !m_handler; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MetaCall && m_handler) {
            std::exchange(m_handler, nullptr)();
        }
        return false;
    }

private:
    std::function<void()> m_handler;
};

} // namespace testsupport
