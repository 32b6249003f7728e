#pragma once

#include "feed/TremlaDetails.h"
#include "platform/Location.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>
#include <vector>

class MappedDocument;

// What one reading of a feed document gave.
struct ParseResult
{
    static constexpr qint32 read = 0;
    static constexpr qint32 notJson = 1;

    // read (0) when the document was read, notJson (1) when it was not JSON or not a feature
    // collection; then records is empty and errorDescription says what is wrong and where.
    qint32 result = read;
    QString errorDescription;
    // The kept features, in document order.
    std::vector<std::shared_ptr<TremlaDetails>> records;
};

// Turns a USGS GeoJSON summary document into records, in one pass that checks every value of
// the document, read or not, against the JSON grammar: anything that is not JSON is refused,
// with where and what (see describeJsonSyntaxError). A leading byte-order mark is skipped.
// Where a key occurs twice in an object the last one counts.
//
// Features whose "mag" or "time" is null are dropped, and so are those below the magnitude
// filter when it is on (a magnitude equal to the filter value passes). A feature without
// "properties" reads them all as missing; one whose "properties" is null or no object is
// dropped, as are features that are not objects or lack a "geometry" object with three numeric
// "coordinates". Each record gets its coordinate text and its distance in metres from
// lastLocation, or the unknown distance (-1) when there is none. The records keep the feed's
// own text of their "properties" and "geometry" objects: they share the bytes, copying nothing.
ParseResult parseFeed(const QByteArray& bytes, bool magnitudeFilterOn, float magnitudeFilterValue,
                      const std::optional<platform::Location>& lastLocation);

// The same reading, for a caller that is done with the document. While nothing else holds the
// bytes, the memory of the part already read is given back to the system as the reading goes on
// (a month document is megabytes, as many as its records); otherwise they are read as they are.
// The records then keep no feed text (TremlaDetails::feedPropertiesText), unless keepFeedText
// asks for it: then nothing is given back, and the records keep a share of the bytes.
ParseResult parseFeedReleasing(QByteArray bytes, bool magnitudeFilterOn, float magnitudeFilterValue,
                               const std::optional<platform::Location>& lastLocation,
                               bool keepFeedText = false);

// The same reading of a mapped file, for a caller that is done with it: while nothing else holds
// the mapping, its pages already read are given back as the reading goes on. A file that got
// shorter while it was read is refused, as what it holds then is known to nobody. With
// keepFeedText the records keep the mapping, whose pages are given back all the same: read
// again, they come from the file.
ParseResult parseFeedReleasing(std::shared_ptr<const MappedDocument> document,
                               bool magnitudeFilterOn, float magnitudeFilterValue,
                               const std::optional<platform::Location>& lastLocation,
                               bool keepFeedText = false);

// "1 earthquake found", otherwise "<n> earthquakes found" (also for 0).
QString countLineText(qint64 n);
