/*
 * Runs one catalogue search as a blocking call. It first waits for a position, then starts the
 * search and spins an event loop until the search reports its end, and finally turns the result
 * into a ListOutcome. Failures return early with their exit status and two message lines, before
 * anything is written. Found records are filtered, sorted if no service order was asked for,
 * written, and counted.
 */
#include "cli/QueryCommand.h"

#include "catalog/CatalogSearch.h"
#include "cli/FirstPosition.h"
#include "feed/FeedParser.h"

#include <QEventLoop>

ListOutcome runQueryCommand(QNetworkAccessManager& network, const QueryRequest& request)
{
    using namespace catalog;
    const QUrl serviceUrl(request.query.catalogUrl.isEmpty() ? defaultCatalogUrl()
                                                             : request.query.catalogUrl);
    // Without a given format the default follows the address settled above, so another address can
    // also change the format expected.
    CatalogSearch search(network, serviceUrl,
                         request.query.catalogFormat.value_or(defaultCatalogFormat(serviceUrl)));
    search.setLastLocation(FirstPosition::waitFor(request.positionSource, request.positionWait));
    QEventLoop loop;
    QObject::connect(&search, &CatalogSearch::finished, &loop, &QEventLoop::quit);
    search.start(request.query.catalogQuery);
    // When start() leaves the search stopped with a status other than Found, the loop is skipped
    // and that status is reported below.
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
    // The search keeps its own records, reached here through a const reference, so filtering and
    // sorting work on a copy.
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
    // The count is taken before the move below, after which the size of shown can no longer be
    // relied on.
    outcome.messages = {countLineText(qint64(shown.size()))};
    outcome.shown = std::move(shown);
    return outcome;
}
