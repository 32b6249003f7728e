#pragma once

#include "platform/Alerts.h"
#include "widgets/Workspace.h"

#include <QList>
#include <QUrl>

#include <functional>

namespace testsupport {

// Alerts that are recorded instead of shown. An optional hook runs while the alert is
// "open", so a test can play a nested event loop the way a modal box does.
class RecordingAlerts final : public platform::Alerts
{
public:
    static RecordingAlerts& install();

    QList<platform::Alert> alerts;
    std::function<void(const platform::Alert&)> whileOpen;

protected:
    void show(const platform::Alert& alert) override;
};

class RecordingWorkspace final : public platform::Workspace
{
public:
    static RecordingWorkspace& install();

    bool openUrl(const QUrl& url) override;
    QList<QUrl> opened;
    // False plays a desktop where no program takes the address (it is still recorded).
    bool handled = true;
};

} // namespace testsupport
