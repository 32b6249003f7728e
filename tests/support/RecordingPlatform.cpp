#include "RecordingPlatform.h"

namespace testsupport {

RecordingAlerts& RecordingAlerts::install()
{
    auto alerts = std::make_unique<RecordingAlerts>();
    RecordingAlerts& ref = *alerts;
    platform::Alerts::setShared(std::move(alerts));
    return ref;
}

void RecordingAlerts::show(const platform::Alert& alert)
{
    alerts.append(alert);
    if (whileOpen) {
        whileOpen(alert);
    }
}

RecordingWorkspace& RecordingWorkspace::install()
{
    auto workspace = std::make_unique<RecordingWorkspace>();
    RecordingWorkspace& ref = *workspace;
    platform::Workspace::setShared(std::move(workspace));
    return ref;
}

bool RecordingWorkspace::openUrl(const QUrl& url)
{
    opened.append(url);
    return handled;
}

} // namespace testsupport
