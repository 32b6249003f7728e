#pragma once

#include "list/EarthquakeList.h"
#include "platform/Date.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <optional>

// The shown list written out for other programs: the same bytes whether the command line or
// the window's export writes them, because both go through these functions.
enum class ListFormat
{
    Csv,
    Tsv,
    GeoJson
};

// "csv", "tsv" or "geojson"; nothing for any other name.
std::optional<ListFormat> listFormatFromName(QStringView name);

// The columns of the csv and tsv header, in order.
const QStringList& listColumnNames();

// The sort key that a name given to sort by stands for: a column name of the header (place,
// distance, url, eventType, ...) the record property it shows, a record property name itself;
// nothing for any other name.
std::optional<QString> sortKeyForName(const QString& name);
// Every name sortKeyForName takes: the record's property names, then the column names that
// are none.
const QStringList& sortKeyNames();

// One record's texts, one per column: id, time (ISO 8601 UTC with milliseconds), magnitude
// ("%.2f"), place, coordinates (the coordinate text), latitude and longitude ("%.6f"), depth
// ("%.2f"), distance (the list's distance cell), tsunami ("1" or "0"), alert, url, localTime
// (ISO 8601 with the offset of the epicentre's zone, or of the feed's "tz" where it gives one)
// and timeZone (the IANA name, or "UTC-08:00" for the feed's offset).
QStringList listRowTexts(const TremlaDetails& record);

// "2026-12-18T15:04:05.123Z", rounded to the nearest millisecond; empty without a time or for
// a moment no calendar date can name.
QString isoTimeText(const std::optional<platform::Date>& date);

// The whole document, UTF-8: csv (RFC 4180 quoting, LF line ends) and tsv (tabs and line breaks
// inside a field become spaces) as a header line and one line per record in the given order;
// geojson as a FeatureCollection of Point features that the feed parser reads back into the
// same records.
QByteArray listDocument(const RecordList& records, ListFormat format);

// Takes the document piece by piece; the view is valid only during the call.
using ListWriter = std::function<void(QByteArrayView piece)>;

// The same bytes as listDocument, handed to write in pieces of about pieceSize bytes (a row or
// a feature more at most) as they are made, so that the whole document is never held at once.
void writeListDocument(const RecordList& records, ListFormat format, const ListWriter& write,
                       qsizetype pieceSize = qsizetype(1) << 20);
