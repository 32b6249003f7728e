#include "Alerts.h"

#include "NotificationCenter.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {
namespace {
std::unique_ptr<Alerts>& sharedSlot()
{
    static std::unique_ptr<Alerts> slot;
    return slot;
}
int openAlerts = 0;
} // namespace

Alerts& Alerts::shared()
{
    auto& slot = sharedSlot();
    if (!slot) {
        slot = std::make_unique<MessageBoxAlerts>();
    }
    return *slot;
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

void MessageBoxAlerts::show(const Alert& alert)
{
    QMessageBox box;
    switch (alert.style) {
    case AlertStyle::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case AlertStyle::Informational:
        box.setIcon(QMessageBox::Information);
        break;
    case AlertStyle::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    }
    box.setWindowTitle(QApplication::applicationDisplayName());
    box.setText(alert.message);
    box.setInformativeText(alert.detail);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

} // namespace platform
