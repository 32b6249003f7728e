#include "platform/Alerts.h"

#include "platform/NotificationCenter.h"

#include <utility>

namespace platform {
namespace {
int openAlerts = 0;
} // namespace

std::unique_ptr<Alerts>& Alerts::sharedSlot()
{
    static std::unique_ptr<Alerts> slot;
    return slot;
}

void Alerts::setShared(std::unique_ptr<Alerts> alerts)
{
    sharedSlot() = std::move(alerts);
}

void Alerts::run(const Alert& alert)
{
    ++openAlerts;
    struct Closer
    {
        ~Closer()
        {
            if (--openAlerts == 0) {
                NotificationCenter::defaultCenter().releaseDeferred();
            }
        }
    } closer;
    show(alert);
}

bool Alerts::isAlertOpen()
{
    return openAlerts > 0;
}

} // namespace platform
