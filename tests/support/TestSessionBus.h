#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// A private message bus of the session type for one test process: its own dbus-daemon in a
// temporary folder, with no services to activate, so nothing of the machine's desktop answers
// on it. start() points DBUS_SESSION_BUS_ADDRESS at it; call it before anything of the process
// uses the session bus.
class TestSessionBus final
{
public:
    TestSessionBus() = default;
    ~TestSessionBus();
    TestSessionBus(const TestSessionBus&) = delete;
    TestSessionBus& operator=(const TestSessionBus&) = delete;

    // False (with the reason in error()) when dbus-daemon could not be started.
    bool start();
    QString address() const { return m_address; }
    QString error() const { return m_error; }

    // Whether a test bus of this process is the session bus (the test environment then leaves
    // DBUS_SESSION_BUS_ADDRESS alone).
    static bool isRunning();

private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;
    QString m_error;
};

} // namespace testsupport
