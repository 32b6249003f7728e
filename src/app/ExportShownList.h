#pragma once

#include "list/EarthquakeList.h"
#include "list/ListExport.h"

#include <QString>

#include <optional>

class QWidget;

// Where the user wants the shown list saved, and in which format.
struct ExportTarget
{
    QString path;
    ListFormat format = ListFormat::Csv;
};

// A save dialog offering CSV, GeoJSON and TSV; nothing when the user cancels. A name ending in
// .csv, .geojson or .json, .tsv or .tab picks that format, any other name the chosen file type.
std::optional<ExportTarget> chooseExportTarget(QWidget* parent);

// Writes the records to the target, the same bytes as the command line's --list writes. The
// file is written beside the target and renamed over it only once complete, so a failure
// leaves no partial file and an existing one untouched; it shows an alert with the reason.
bool exportRecords(const RecordList& records, const ExportTarget& target);

// What the status line says for a while after an export: "Saved 1,318 earthquakes to
// shown.csv", the count grouped as the user's locale groups it.
QString savedStatusText(qsizetype count, const QString& path);
