#pragma once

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

class DesktopWorkspace final : public Workspace
{
public:
    bool openUrl(const QUrl& url) override;
};

} // namespace platform
