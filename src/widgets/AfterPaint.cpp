#include "widgets/AfterPaint.h"

#include <QCoreApplication>
#include <QEvent>

#include <utility>

namespace platform {

namespace {

const QEvent::Type callEventType = static_cast<QEvent::Type>(QEvent::registerEventType());

class CallEvent final : public QEvent
{
public:
    explicit CallEvent(std::function<void()> call) : QEvent(callEventType), call(std::move(call)) {}

    std::function<void()> call;
};

// Receives one call; a child of the caller's context, so that it and its waiting event go with
// the context.
class Receiver final : public QObject
{
public:
    using QObject::QObject;

    bool event(QEvent* event) override
    {
        if (event->type() != callEventType) {
            return QObject::event(event);
        }
        const std::function<void()> call = std::move(static_cast<CallEvent*>(event)->call);
        deleteLater();
        call();
        return true;
    }
};

// Below the priority Qt posts update requests with (Qt::LowEventPriority).
constexpr int afterPaintPriority = Qt::LowEventPriority - 1;

} // namespace

void callAfterPendingPaints(QObject* context, std::function<void()> call)
{
    QCoreApplication::postEvent(new Receiver(context), new CallEvent(std::move(call)),
                                afterPaintPriority);
}

} // namespace platform
