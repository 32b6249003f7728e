#pragma once

#include "cli/ListCommand.h"
#include "cli/QueryOptions.h"
#include "platform/LocationManager.h"

#include <QString>

#include <chrono>

#include <optional>

class QNetworkAccessManager;

// What one `tremla --query` asks for.
struct QueryRequest
{
    QueryOptions query;
    // Where the distances are measured from: the source's first position, waited for up to
    // positionWait before the search starts, as the listing waits; without one they stay empty.
    platform::PositionSource positionSource{platform::PositionSource::Kind::Off, {}, {}};
    std::chrono::milliseconds positionWait{5000};
    QString searchText;
    // Without --order the list is sorted by these; with it, the service's order is kept.
    SortDescriptors sortDescriptors = defaultSortDescriptors();
    ListFormat format = ListFormat::Csv;
    ListWriter write; // unset: the document is kept in ListOutcome::output
};

// One search of the catalogue, searched, sorted and written out as `tremla --list` writes the
// shown list, with its exit statuses: listed (also none), downloadFailed for a service that
// could not be reached or answered an error (its message, then the address), unreadable.
ListOutcome runQueryCommand(QNetworkAccessManager& network, const QueryRequest& request);
