#include "widgets/Workspace.h"

#include "platform/Alerts.h"
#include "platform/DesktopHandlers.h"

#include <QCoreApplication>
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
    if (isOpenableAddress(url) && Workspace::shared().openUrl(url)) {
        return true;
    }
    Alerts::shared().run(
        {QCoreApplication::translate("Workspace", "No program on this desktop can open %1.")
             .arg(what),
         url.toDisplayString(), AlertStyle::Warning});
    return false;
}

bool DesktopWorkspace::openUrl(const QUrl& url)
{
    // The launcher answers yes at once, whether or not anything takes a mail or a software
    // centre's address; a web page always finds the desktop's fallback browser.
    const QString scheme = url.scheme().toLower();
    if ((scheme == QLatin1String("mailto") || scheme == QLatin1String("appstream")) &&
        !hasSchemeHandler(scheme)) {
        return false;
    }
    return QDesktopServices::openUrl(url);
}

} // namespace platform
