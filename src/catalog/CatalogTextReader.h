#pragma once

#include "feed/FeedParser.h"
#include "platform/Location.h"

#include <QByteArray>

#include <optional>

namespace catalog {

// Reads the FDSN event service's text answer, one event a line with fields separated by '|':
//   #EventID|Time|Latitude|Longitude|Depth/km|Author|Catalog|Contributor|ContributorID|MagType|
//   Magnitude|MagAuthor|EventLocationName|EventType
// into the records the feed parser makes (id, time, coordinates, depth, magnitude, the location
// name as the place), each with its coordinate text and its distance from lastLocation.
//
// The header line names the columns (in any case, in any order); without one the order above
// holds. Other lines that start with '#' are comments, blank lines are skipped, CR LF line ends
// read as LF. An event without a time or a magnitude is dropped, as the feed parser drops one
// whose "mag" or "time" is null; so is one without coordinates. A line with a time that is no
// ISO 8601 time, or a number field that holds no number, makes the answer unreadable
// (ParseResult::notJson, with the line's number).
ParseResult readCatalogText(const QByteArray& bytes,
                            const std::optional<platform::Location>& lastLocation);

} // namespace catalog
