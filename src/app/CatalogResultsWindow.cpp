/*
 * Puts one finished set of earthquake records into a window of its own and lets the user narrow,
 * sort, map and export it. The records handed in stay untouched in m_records. Each change of the
 * search text or of the sort order ends in refresh(), which rebuilds m_shown from them. The table,
 * the map and the export work from m_shown, so they agree on what is listed and in which order.
 * The detail and map windows are made when first asked for and then reused.
 */
#include "app/CatalogResultsWindow.h"

#include "app/ColourMarkDelegate.h"
#include "app/ListColumnsMenu.h"
#include "app/EarthquakeTableModel.h"
#include "app/ExportShownList.h"
#include "app/ListLayout.h"
#include "app/TableFocus.h"
#include "detail/TremlaInfoController.h"
#include "feed/FeedParser.h"
#include "map/TremlaMapController.h"
#include "widgets/Accessibility.h"
#include "widgets/WindowGeometry.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

CatalogResultsWindow::CatalogResultsWindow(RecordList records, const QString& title,
                                           QNetworkAccessManager* network, QWidget* parent)
    : QWidget(parent, Qt::Window), m_records(std::move(records)),
      m_shown(std::make_shared<RecordList>()), m_network(network),
      m_model(new EarthquakeTableModel(this)), m_table(new QTableView(this)),
      m_search(new QLineEdit(this)), m_count(new QLabel(this)),
      m_mapButton(new QPushButton(tr("Map"), this)),
      m_exportButton(new QPushButton(tr("Export…"), this))
{
    // The window must be created with new, and a pointer kept to it dangles once the user closes
    // it.
    setAttribute(Qt::WA_DeleteOnClose);
    platform::setAccessibleRole(this, QAccessible::Window);
    platform::WindowGeometryKeeper::keepWithinScreens(this);
    platform::addCloseKeys(this);
    setWindowTitle(title);
    m_search->setPlaceholderText(tr("Search places"));
    // A placeholder is no name to a screen reader; the table names what it lists.
    m_search->setAccessibleName(tr("Search places"));
    m_table->setAccessibleName(tr("Earthquakes found"));
    m_search->setClearButtonEnabled(true);
    m_table->setModel(m_model);
    m_table->setItemDelegate(new ColourMarkDelegate(m_table));
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // The view's own sorting stays off, since the click handler below picks the direction itself.
    m_table->setSortingEnabled(false);
    m_table->horizontalHeader()->setSectionsClickable(true);
    m_table->horizontalHeader()->setSortIndicatorShown(true);
    m_table->verticalHeader()->hide();
    // Tab leaves the list, as in the main window.
    m_table->setTabKeyNavigation(false);
    new TableFocus(m_table);
    // The columns as the main window has them at first, movable and resizable the same way.
    QHeaderView* header = m_table->horizontalHeader();
    ListLayoutKeeper::setDefaultColumns(header);
    // Widths and order the user gave a results window come back in the next one.
    new ListLayoutKeeper(header, EarthquakeTableModel::columnIdentifiers(),
                         ListLayoutKeeper::catalogColumnsKey);
    new ListColumnsMenu(header);
    // The clicked column is worked into the existing order, so m_sort carries more than the last
    // click's key alone.
    m_model->setSortHandler([this](const QString& key, bool ascending) {
        m_sort = sortDescriptorsAfterClick(m_sort, key, ascending);
        refresh();
    });
    connect(m_table->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        const QString key = m_model->identifierOfColumn(section);
        // A click on the leading column flips it: ascending becomes descending and the reverse. A
        // click on another column starts ascending. m_sort must never be empty here or in
        // refresh(), as both read first().
        const bool ascending = !(m_sort.first().key == key && m_sort.first().ascending);
        m_model->sort(section, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    });
    connect(m_table, &QTableView::doubleClicked, this, [this] { showDetailOfCurrentRow(); });
    auto* enter = new QShortcut(QKeySequence(Qt::Key_Return), m_table);
    // Return opens the details only while the table itself has the focus, not from the search
    // field.
    enter->setContext(Qt::WidgetShortcut);
    connect(enter, &QShortcut::activated, this, [this] { showDetailOfCurrentRow(); });
    connect(m_search, &QLineEdit::textChanged, this, [this] { refresh(); });
    connect(m_mapButton, &QPushButton::clicked, this, [this] { showMap(); });
    connect(m_exportButton, &QPushButton::clicked, this, [this] { exportShown(); });

    auto* top = new QHBoxLayout;
    top->addWidget(m_search, 1);
    top->addWidget(m_mapButton);
    top->addWidget(m_exportButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_count);
    resize(900, 520);
    refresh();
}

CatalogResultsWindow::~CatalogResultsWindow() = default;

// Rebuilds the shown list from the full one, so clearing the search text brings back every record.
void CatalogResultsWindow::refresh()
{
    RecordList shown =
        m_search->text().isEmpty() ? m_records : filterRecords(m_records, m_search->text());
    sortRecords(shown, m_sort);
    *m_shown = std::move(shown);
    // The list behind the shared pointer has just been replaced in place, so the model must reload
    // before it is asked for rows again.
    m_model->setRecords(m_shown);
    m_model->reloadData();
    // A logical column index, which stays right when the user moves columns. A key without a
    // column gives -1, for which Qt shows no indicator.
    const int column = int(EarthquakeTableModel::columnIdentifiers().indexOf(m_sort.first().key));
    m_table->horizontalHeader()->setSortIndicator(
        column, m_sort.first().ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    m_count->setText(countLineText(qint64(m_shown->size())));
    // A map made earlier follows the search and the sorting.
    if (m_map) {
        m_map->setEarthquakes(*m_shown);
    }
}

void CatalogResultsWindow::showDetailOfCurrentRow()
{
    const QModelIndex current = m_table->currentIndex();
    if (!current.isValid()) {
        return;
    }
    const RecordPtr record = m_model->recordAt(current.row());
    if (!record) {
        return;
    }
    // One detail window serves all rows; the next record replaces the one before.
    if (!m_info) {
        m_info = std::make_unique<TremlaInfoController>(m_network);
    }
    m_info->setShakeDetails(record);
    m_info->showWindow();
}

void CatalogResultsWindow::showMap()
{
    if (!m_map) {
        m_map = std::make_unique<TremlaMapController>(m_network);
        m_map->setWindowTitle(windowTitle());
    }
    // Needed on each call, because refresh() passes nothing on until a map exists.
    m_map->setEarthquakes(*m_shown);
    m_map->showWindow(this);
}

void CatalogResultsWindow::exportShown()
{
    // An empty target means that no destination was chosen, and nothing is exported.
    const std::optional<ExportTarget> target =
        m_exportTargetChooser ? m_exportTargetChooser() : chooseExportTarget(this);
    if (target) {
        exportRecords(*m_shown, *target);
    }
}
