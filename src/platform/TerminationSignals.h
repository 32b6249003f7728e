#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QSocketNotifier;

namespace platform {

// SIGTERM, SIGINT and SIGHUP (a logout, Ctrl+C in the terminal, the terminal closed) end the
// program through the event loop, as its own Quit does, instead of killing it where it stands:
// whatever it would store or remove on the way out is stored and removed.
//
// The handler only writes a byte to one end of a socket pair; a notifier on the other end
// calls the given function in the event loop. While the object lives the three signals are
// handled so; afterwards they have their earlier handlers again. One at a time per process.
class TerminationSignals final : public QObject
{
    Q_OBJECT
public:
    explicit TerminationSignals(std::function<void(int signal)> onSignal,
                                QObject* parent = nullptr);
    ~TerminationSignals() override;

    // False when the socket pair or a handler could not be set up; the signals then end the
    // program as before.
    bool isActive() const { return m_active; }

private:
    void readSignals();

    std::function<void(int)> m_onSignal;
    std::unique_ptr<QSocketNotifier> m_notifier;
    bool m_active = false;
};

} // namespace platform
