#pragma once

#include "platform/LocationManager.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <memory>
#include <optional>

// The first position of a source, waited for up to a limit: where the command line's runs
// measure distances from. The wait ends with the first fix, with an error or a refusal that
// will bring none, or when the limit is over; ended() then says so. The source keeps updating
// until stop(), so a fix that comes after the wait still counts.
class FirstPosition final : public QObject, private platform::LocationManagerDelegate
{
    Q_OBJECT
public:
    explicit FirstPosition(QObject* parent = nullptr);
    ~FirstPosition() override;

    // Starts the source; with none (off, or one that cannot be made) there is nothing to wait
    // for, and ended() does not come.
    void start(const platform::PositionSource& source, std::chrono::milliseconds limit);
    bool isWaiting() const { return m_waiting; }
    // The source's last position, if it gave one.
    std::optional<platform::Location> location() const;
    void stop();

    // Starts, waits in a local event loop, and gives what came.
    static std::optional<platform::Location> waitFor(const platform::PositionSource& source,
                                                     std::chrono::milliseconds limit);

signals:
    void ended();

private:
    void end();
    void
    locationManagerDidUpdateLocations(platform::LocationManager& manager,
                                      const std::vector<platform::Location>& locations) override;
    void locationManagerDidFailWithError(platform::LocationManager& manager, qint32 code) override;
    void locationManagerDidChangeAuthorizationStatus(platform::LocationManager& manager,
                                                     qint32 status) override;

    std::unique_ptr<platform::LocationManager> m_manager;
    QTimer m_limit;
    bool m_waiting = false;
};
