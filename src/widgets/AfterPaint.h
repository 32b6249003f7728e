#pragma once

#include <QObject>

#include <functional>

namespace platform {

// Calls `call` from the event loop once the events already waiting have been handled, the
// windows' pending paints among them. Qt hands out a window's update request after every other
// waiting event, so work queued with a zero timer would still come before the paint and keep
// what changed off the screen for that long. Nothing is called once `context` is gone.
void callAfterPendingPaints(QObject* context, std::function<void()> call);

} // namespace platform
