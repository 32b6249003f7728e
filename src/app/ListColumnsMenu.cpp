#include "app/ListColumnsMenu.h"

#include "app/EarthquakeTableModel.h"
#include "app/ListLayout.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QActionGroup>
#include <QHeaderView>
#include <QMenu>

namespace {
// The width a column shown for the first time gets.
constexpr int shownWidth = 100;
} // namespace

ListColumnsMenu::ListColumnsMenu(QHeaderView* header) : QObject(header), m_header(header)
{
    m_header->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_header, &QHeaderView::customContextMenuRequested, this, &ListColumnsMenu::showMenu);
}

void ListColumnsMenu::addMenuPart(MenuPart part)
{
    m_parts.push_back(std::move(part));
}

std::unique_ptr<QMenu> ListColumnsMenu::makeMenu(int logicalSection) const
{
    auto menu = std::make_unique<QMenu>(m_header);
    fillMenu(*menu, logicalSection);
    return menu;
}

void ListColumnsMenu::offerIn(QMenu* parentMenu)
{
    QMenu* columns = parentMenu->addMenu(tr("&Columns"));
    columns->setObjectName(QStringLiteral("columnsMenu"));
    // Filled afresh each time it opens, as the header's menu is.
    connect(columns, &QMenu::aboutToShow, this, [this, columns] {
        columns->clear();
        qDeleteAll(columns->findChildren<QActionGroup*>(Qt::FindDirectChildrenOnly));
        fillMenu(*columns, -1);
    });
}

void ListColumnsMenu::fillMenu(QMenu& menu, int logicalSection) const
{
    const QAbstractItemModel* model = m_header->model();
    for (int logical = EarthquakeTableModel::firstAddedColumn; model && logical < m_header->count();
         ++logical) {
        QAction* action =
            menu.addAction(model->headerData(logical, Qt::Horizontal, Qt::DisplayRole).toString());
        action->setCheckable(true);
        action->setChecked(!m_header->isSectionHidden(logical));
        action->setData(logical);
        // The menu goes when it closes; the action then still reaches the header.
        connect(action, &QAction::toggled, m_header, [header = m_header, logical](bool checked) {
            if (auto* self = header->findChild<ListColumnsMenu*>()) {
                self->setColumnShown(logical, checked);
            }
        });
    }
    for (const MenuPart& part : m_parts) {
        menu.addSeparator();
        part(menu, logicalSection);
    }
}

void ListColumnsMenu::setColumnShown(int logicalSection, bool shown)
{
    if (!EarthquakeTableModel::isAddedColumn(logicalSection) ||
        logicalSection >= m_header->count() ||
        m_header->isSectionHidden(logicalSection) == !shown) {
        return;
    }
    m_header->setSectionHidden(logicalSection, !shown);
    if (shown && m_header->sectionSize(logicalSection) < m_header->minimumSectionSize()) {
        m_header->resizeSection(logicalSection, shownWidth);
    }
    if (auto* keeper = m_header->findChild<ListLayoutKeeper*>()) {
        keeper->storeColumns();
    }
}

void ListColumnsMenu::showMenu(const QPoint& position)
{
    const std::unique_ptr<QMenu> menu = makeMenu(m_header->logicalIndexAt(position));
    menu->exec(m_header->viewport()->mapToGlobal(position));
}
