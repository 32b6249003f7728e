#pragma once

#include "platform/Date.h"

#include <functional>

namespace platform {

// The one source of "now" for timers and elapsed time, so tests can set the time.
class Clock final
{
public:
    // Seconds since 2001-01-01 00:00:00 UTC.
    static double timeIntervalSinceReferenceDate();
    // The same moment as a date.
    static Date now();
    // Replaces the time source; an empty function restores the system clock.
    static void setSource(std::function<double()> source);
};

} // namespace platform
