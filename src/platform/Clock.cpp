#include "platform/Clock.h"

#include "platform/Date.h"

#include <QDateTime>

namespace platform {
namespace {
std::function<double()>& source()
{
    static std::function<double()> fn;
    return fn;
}
} // namespace

double Clock::timeIntervalSinceReferenceDate()
{
    if (const auto& fn = source()) {
        return fn();
    }
    return static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0 -
           Date::referenceDateOffset;
}

Date Clock::now()
{
    return Date::fromSecondsSince1970(timeIntervalSinceReferenceDate() + Date::referenceDateOffset);
}

void Clock::setSource(std::function<double()> fn)
{
    source() = std::move(fn);
}

} // namespace platform
