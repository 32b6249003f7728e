#pragma once

#include <QString>

#include <memory>

namespace platform {

enum class AlertStyle
{
    Warning,
    Informational,
    Critical
};

struct Alert
{
    QString message;
    QString detail;
    AlertStyle style = AlertStyle::Warning;
};

// Modal messages to the user. The real one is a QMessageBox; tests install a recording one.
// The message box, and with it shared() when none was installed, lives in the widgets part of
// the platform library (MessageBoxAlerts.cpp): the rest needs no window system.
class Alerts
{
public:
    virtual ~Alerts() = default;

    static Alerts& shared();
    static void setShared(std::unique_ptr<Alerts> alerts);

    // Shows the alert and returns once the user has dismissed it.
    void run(const Alert& alert);
    // True while an alert is open; timers skip their ticks meanwhile.
    static bool isAlertOpen();

protected:
    virtual void show(const Alert& alert) = 0;

private:
    static std::unique_ptr<Alerts>& sharedSlot();
};

class MessageBoxAlerts final : public Alerts
{
protected:
    void show(const Alert& alert) override;
};

} // namespace platform
