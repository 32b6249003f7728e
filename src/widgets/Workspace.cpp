#include "widgets/Workspace.h"

#include "platform/Alerts.h"

#include <QDesktopServices>

namespace platform {
namespace {
std::unique_ptr<Workspace>& sharedSlot()
{
    static std::unique_ptr<Workspace> slot;
    return slot;
}
} // namespace

Workspace& Workspace::shared()
{
    auto& slot = sharedSlot();
    if (!slot) {
        slot = std::make_unique<DesktopWorkspace>();
    }
    return *slot;
}

void Workspace::setShared(std::unique_ptr<Workspace> workspace)
{
    sharedSlot() = std::move(workspace);
}

bool openUrlOrExplain(const QUrl& url, const QString& what)
{
    if (Workspace::shared().openUrl(url)) {
        return true;
    }
    Alerts::shared().run({QStringLiteral("No program on this desktop can open %1.").arg(what),
                          url.toDisplayString(), AlertStyle::Warning});
    return false;
}

bool DesktopWorkspace::openUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

} // namespace platform
