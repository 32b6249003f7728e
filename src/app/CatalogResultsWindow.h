#pragma once

#include "app/ExportShownList.h"
#include "list/EarthquakeList.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class EarthquakeTableModel;
class QLabel;
class QLineEdit;
class QNetworkAccessManager;
class QPushButton;
class QTableView;
class TremlaInfoController;
class TremlaMapController;

// The answer of one catalogue search in a window of its own: the list as the main window shows
// it (sort by a click on a column, search, colour marks, distances), the detail window on a
// double-click or Return, a map of all results and the export of the shown list. The window
// deletes itself when closed; several may be open, and the main window's feed is untouched.
class CatalogResultsWindow final : public QWidget
{
    Q_OBJECT
public:
    CatalogResultsWindow(RecordList records, const QString& title, QNetworkAccessManager* network,
                         QWidget* parent = nullptr);
    ~CatalogResultsWindow() override;

    QTableView* tableView() const { return m_table; }
    QLineEdit* searchField() const { return m_search; }
    QLabel* countLabel() const { return m_count; }
    QPushButton* mapButton() const { return m_mapButton; }
    QPushButton* exportButton() const { return m_exportButton; }
    EarthquakeTableModel* model() const { return m_model; }
    // The shown list, in the shown order.
    const RecordList& shown() const { return *m_shown; }
    TremlaInfoController* infoController() const { return m_info.get(); }
    TremlaMapController* mapController() const { return m_map.get(); }

    void showDetailOfCurrentRow();
    void showMap();
    void exportShown();
    // Asked instead of the save dialog where the export goes (tests); unset: the dialog.
    void setExportTargetChooser(std::function<std::optional<ExportTarget>()> chooser)
    {
        m_exportTargetChooser = std::move(chooser);
    }

private:
    void refresh();

    RecordList m_records;
    SharedRecordList m_shown;
    SortDescriptors m_sort = defaultSortDescriptors();
    QNetworkAccessManager* m_network;
    EarthquakeTableModel* m_model;
    QTableView* m_table;
    QLineEdit* m_search;
    QLabel* m_count;
    QPushButton* m_mapButton;
    QPushButton* m_exportButton;
    std::unique_ptr<TremlaInfoController> m_info;
    std::unique_ptr<TremlaMapController> m_map;
    std::function<std::optional<ExportTarget>()> m_exportTargetChooser;
};
