#pragma once

#include <QString>
#include <QUrl>

#include <memory>

namespace platform {

// Opens web, mail and software-centre addresses with the desktop's handlers.
class Workspace
{
public:
    virtual ~Workspace() = default;

    static Workspace& shared();
    static void setShared(std::unique_ptr<Workspace> workspace);

    virtual bool openUrl(const QUrl& url) = 0;
};

// Opens the address through the shared workspace when it is one Tremla opens at all
// (isOpenableAddress); when it is not, or no program of the desktop takes it, tells the user
// so in an alert that names what could not be opened ("the event page").
// Returns whether it was opened.
bool openUrlOrExplain(const QUrl& url, const QString& what);

class DesktopWorkspace final : public Workspace
{
public:
    bool openUrl(const QUrl& url) override;
};

} // namespace platform
