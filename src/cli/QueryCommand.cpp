#include "cli/QueryCommand.h"

#include "catalog/CatalogSearch.h"
#include "feed/FeedParser.h"

#include <QEventLoop>
#include <QTimer>

namespace {

// The first position of a source, or nothing once it cannot come or the wait is over.
class FirstPosition final : private platform::LocationManagerDelegate
{
public:
    std::optional<platform::Location> wait(const platform::PositionSource& source,
                                           std::chrono::milliseconds limit)
    {
        if (source.kind == platform::PositionSource::Kind::Off) {
            return std::nullopt;
        }
        platform::LocationManager manager(source);
        if (!manager.hasSource()) {
            return std::nullopt;
        }
        manager.setDelegate(this);
        manager.setDesiredAccuracy(1000.0);
        QTimer::singleShot(limit, &m_loop, &QEventLoop::quit);
        manager.startUpdatingLocation();
        if (!m_done) {
            m_loop.exec();
        }
        manager.stopUpdatingLocation();
        manager.setDelegate(nullptr);
        return m_location;
    }

private:
    void end()
    {
        m_done = true;
        m_loop.quit();
    }
    void
    locationManagerDidUpdateLocations(platform::LocationManager&,
                                      const std::vector<platform::Location>& locations) override
    {
        if (!locations.empty() && !m_location) {
            m_location = locations.front();
            end();
        }
    }
    void locationManagerDidFailWithError(platform::LocationManager&, qint32 code) override
    {
        // An unknown location is the service still trying; anything else will not bring one.
        if (code != static_cast<qint32>(platform::LocationErrorCode::LocationUnknown)) {
            end();
        }
    }
    void locationManagerDidChangeAuthorizationStatus(platform::LocationManager&,
                                                     qint32 status) override
    {
        using Status = platform::AuthorizationStatus;
        if (status == static_cast<qint32>(Status::Restricted) ||
            status == static_cast<qint32>(Status::Denied)) {
            end();
        }
    }

    QEventLoop m_loop;
    bool m_done = false;
    std::optional<platform::Location> m_location;
};

} // namespace

ListOutcome runQueryCommand(QNetworkAccessManager& network, const QueryRequest& request)
{
    using namespace catalog;
    const QUrl serviceUrl(request.query.catalogUrl.isEmpty() ? defaultCatalogUrl()
                                                             : request.query.catalogUrl);
    CatalogSearch search(network, serviceUrl,
                         request.query.catalogFormat.value_or(defaultCatalogFormat(serviceUrl)));
    search.setLastLocation(FirstPosition().wait(request.positionSource, request.positionWait));
    QEventLoop loop;
    QObject::connect(&search, &CatalogSearch::finished, &loop, &QEventLoop::quit);
    search.start(request.query.catalogQuery);
    if (search.isRunning() || search.outcome().status == CatalogOutcome::Status::Found) {
        loop.exec();
    }
    const CatalogOutcome& found = search.outcome();

    ListOutcome outcome;
    switch (found.status) {
    case CatalogOutcome::Status::Found:
        break;
    case CatalogOutcome::Status::Failed:
    case CatalogOutcome::Status::Cancelled:
        outcome.exitStatus = ListOutcome::downloadFailed;
        outcome.messages = {found.message, QStringLiteral("Download error: ") + found.failingUrl};
        return outcome;
    case CatalogOutcome::Status::Unreadable:
        outcome.exitStatus = ListOutcome::unreadable;
        outcome.messages = {QStringLiteral("Error parsing data"), found.message};
        return outcome;
    }
    RecordList shown = request.searchText.isEmpty()
                           ? RecordList(found.records.begin(), found.records.end())
                           : filterRecords(RecordList(found.records.begin(), found.records.end()),
                                           request.searchText);
    if (request.query.catalogQuery.order == CatalogOrder::Unset) {
        sortRecords(shown, request.sortDescriptors);
    }
    if (request.write) {
        writeListDocument(shown, request.format, request.write);
    } else {
        outcome.output = listDocument(shown, request.format);
    }
    outcome.messages = {countLineText(qint64(shown.size()))};
    outcome.shown = std::move(shown);
    return outcome;
}
