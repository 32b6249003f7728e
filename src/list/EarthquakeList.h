#pragma once

#include "feed/TremlaDetails.h"
#include "platform/Location.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

using RecordPtr = std::shared_ptr<TremlaDetails>;
using RecordList = std::vector<RecordPtr>;
// Shared so that the shown list can be the very same list as the full one.
using SharedRecordList = std::shared_ptr<RecordList>;

// One sort criterion: a record property name and a direction.
struct SortDescriptor
{
    QString key;
    bool ascending = true;

    friend bool operator==(const SortDescriptor&, const SortDescriptor&) = default;
};
using SortDescriptors = QList<SortDescriptor>;

// The PAGER alert level's rank: 1 green, 2 yellow, 3 orange, 4 red, 0 for another text, -1 for
// none (null, or no such key).
int pagerAlertLevel(const FeedValue& alert);

// Newest first.
SortDescriptors defaultSortDescriptors();
// The descriptors after a click on a column: that column's key first in the given direction,
// the others kept behind it as tie-breakers.
SortDescriptors sortDescriptorsAfterClick(const SortDescriptors& current, const QString& key,
                                          bool ascending);

// Sorts in place by the descriptors: the first decides, each later one only among records
// that all earlier ones find equal. Compares raw values: numbers as numbers, dates as dates,
// text with the user's collation, the PAGER alert level by its rank. Absent values come first
// in ascending order. Beside the record's property names, "timeZone" sorts by the name of the
// epicentre's zone. With a distance origin, "distanceFromHere" sorts by the distance from that
// point instead of from the user's position.
void sortRecords(RecordList& records, const SortDescriptors& descriptors,
                 const std::optional<platform::Coordinate2D>& distanceOrigin = std::nullopt);

// The records whose place contains the text, ignoring case and diacritics, in their order.
// A record without a place matches no text.
RecordList filterRecords(const RecordList& records, const QString& searchText);

// A part of the world's map by its edges, in degrees: latitudes from south to north, and
// longitudes from west eastwards to east, across the antimeridian when west is greater than
// east. Every longitude when allLongitudes is set.
struct GeoBounds
{
    double south = -90.0;
    double north = 90.0;
    double west = -180.0;
    double east = 180.0;
    bool allLongitudes = true;
};

// Whether the point lies within the bounds, edges included; a point without a finite
// coordinate lies nowhere.
bool boundsContain(const GeoBounds& bounds, double latitude, double longitude);

// The records whose epicentre lies within the bounds, in their order.
RecordList filterRecordsInBounds(const RecordList& records, const GeoBounds& bounds);

// The distance cell: empty for the unknown distance, else the distance with two fraction
// digits in the chosen unit, e.g. "1,234.57 km".
QString distanceCellText(float metres);
