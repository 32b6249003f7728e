#include "app/ExportShownList.h"

#include "platform/Alerts.h"
#include "platform/Formatters.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>

namespace {

std::optional<ListFormat> formatFromSuffix(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("csv")) {
        return ListFormat::Csv;
    }
    if (suffix == QLatin1String("geojson") || suffix == QLatin1String("json")) {
        return ListFormat::GeoJson;
    }
    if (suffix == QLatin1String("tsv") || suffix == QLatin1String("tab")) {
        return ListFormat::Tsv;
    }
    return std::nullopt;
}

} // namespace

std::optional<ExportTarget> chooseExportTarget(QWidget* parent)
{
    const QString csvFilter = QCoreApplication::translate("ExportShownList", "CSV (*.csv)");
    const QString geoJsonFilter =
        QCoreApplication::translate("ExportShownList", "GeoJSON (*.geojson)");
    const QString tsvFilter = QCoreApplication::translate("ExportShownList", "TSV (*.tsv)");
    QFileDialog dialog(parent,
                       QCoreApplication::translate("ExportShownList", "Export Shown Earthquakes"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({csvFilter, geoJsonFilter, tsvFilter});
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.setDirectory(QDir::home());
    dialog.selectFile(QStringLiteral("earthquakes.csv"));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, geoJsonFilter, tsvFilter](const QString& filter) {
                         dialog.setDefaultSuffix(filter == geoJsonFilter ? QStringLiteral("geojson")
                                                 : filter == tsvFilter   ? QStringLiteral("tsv")
                                                                         : QStringLiteral("csv"));
                     });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    const QString path = dialog.selectedFiles().first();
    const QString chosen = dialog.selectedNameFilter();
    const ListFormat format = formatFromSuffix(path).value_or(
        chosen == geoJsonFilter ? ListFormat::GeoJson
        : chosen == tsvFilter   ? ListFormat::Tsv
                                : ListFormat::Csv);
    return ExportTarget{path, format};
}

bool exportRecords(const RecordList& records, const ExportTarget& target)
{
    QSaveFile file(target.path);
    const QByteArray bytes = listDocument(records, target.format);
    // The reason is taken before cancelWriting, which puts its own text in its place.
    QString reason;
    bool written = false;
    if (!file.open(QIODevice::WriteOnly)) {
        reason = file.errorString();
    } else if (file.write(bytes) != bytes.size()) {
        reason = file.errorString();
        file.cancelWriting();
    } else if (!file.commit()) {
        reason = file.errorString();
    } else {
        written = true;
    }
    if (written) {
        return true;
    }
    platform::Alerts::shared().run(
        {QCoreApplication::translate("ExportShownList", "The earthquakes could not be exported."),
         QCoreApplication::translate("ExportShownList", "%1: %2")
             .arg(QDir::toNativeSeparators(target.path), reason),
         platform::AlertStyle::Warning});
    return false;
}

QString savedStatusText(qsizetype count, const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    if (count == 1) {
        return QCoreApplication::translate("ExportShownList", "Saved 1 earthquake to %1").arg(name);
    }
    const platform::NumberFormatter grouped(QStringLiteral("#,##0"));
    return QCoreApplication::translate("ExportShownList", "Saved %1 earthquakes to %2")
        .arg(grouped.format(static_cast<double>(count)), name);
}
