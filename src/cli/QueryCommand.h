#pragma once

#include "cli/ListCommand.h"
#include "cli/QueryOptions.h"

#include <QString>

#include <optional>

class QNetworkAccessManager;

// What one `tremla --query` asks for.
struct QueryRequest
{
    QueryOptions query;
    // A fixed position gives the distances; without one they stay empty.
    std::optional<platform::Location> here;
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
