/*
 * Shows an alert as a modal Qt message box, and builds the shared alert object on first use when
 * its slot is still empty.
 */
#include "platform/Alerts.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {

Alerts& Alerts::shared()
{
    auto& slot = sharedSlot();
    if (!slot) {
        slot = std::make_unique<MessageBoxAlerts>();
    }
    return *slot;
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
    // Runs an event loop of its own, so show() returns only once the box has been closed.
    box.exec();
}

} // namespace platform
