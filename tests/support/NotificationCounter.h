#pragma once

#include "platform/NotificationCenter.h"

#include <QObject>
#include <QString>

namespace testsupport {

// Counts deliveries of one notification. Made after the code under test has registered, it
// runs after that code's handler, so a count of n means n notifications were fully handled.
class NotificationCounter final : public QObject
{
public:
    explicit NotificationCounter(const QString& name)
    {
        platform::NotificationCenter::defaultCenter().addObserver(
            this, name, [this](const platform::Notification&) { ++count; });
    }
    int count = 0;
};

} // namespace testsupport
