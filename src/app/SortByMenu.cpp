/*
 * Mirrors a table header in a submenu that is cleared and filled again at every opening. The shown
 * columns form one exclusive group and the two directions another. A choice is written only to the
 * header's sort indicator, and the next rebuild reads its check marks back from there, so the menu
 * keeps no sort state of its own.
 */
#include "app/SortByMenu.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QActionGroup>
#include <QHeaderView>
#include <QMenu>
#include <QTableView>

SortByMenu::SortByMenu(QMenu* parentMenu, QTableView* table)
    : QObject(parentMenu), m_menu(new QMenu(tr("Sort &By"), parentMenu)), m_table(table)
{
    m_menu->setObjectName(QStringLiteral("sortByMenu"));
    parentMenu->addSeparator();
    parentMenu->addMenu(m_menu);
    connect(m_menu, &QMenu::aboutToShow, this, &SortByMenu::rebuild);
    rebuild();
}

void SortByMenu::rebuild()
{
    m_menu->clear();
    QHeaderView* header = m_table->horizontalHeader();
    const QAbstractItemModel* model = m_table->model();
    if (!model) {
        return;
    }
    const int sorted = header->sortIndicatorSection();
    const Qt::SortOrder order = header->sortIndicatorOrder();

    auto* columns = new QActionGroup(m_menu);
    for (int visual = 0; visual < header->count(); ++visual) {
        // Positions on screen differ from model columns once a header section is moved: with
        // column 3 dragged to the front, visual 0 gives section 3.
        const int section = header->logicalIndex(visual);
        if (section < 0 || section >= model->columnCount() || header->isSectionHidden(section)) {
            continue;
        }
        QAction* action = m_menu->addAction(model->headerData(section, Qt::Horizontal).toString());
        action->setCheckable(true);
        action->setChecked(section == sorted);
        action->setActionGroup(columns);
        // Choosing another column keeps the direction that was set when the menu was built.
        connect(action, &QAction::triggered, header,
                [header, section, order] { header->setSortIndicator(section, order); });
    }
    m_menu->addSeparator();
    auto* orders = new QActionGroup(m_menu);
    const std::pair<QString, Qt::SortOrder> choices[] = {
        {tr("&Ascending"), Qt::AscendingOrder},
        {tr("&Descending"), Qt::DescendingOrder},
    };
    for (const auto& [text, choice] : choices) {
        QAction* action = m_menu->addAction(text);
        action->setCheckable(true);
        action->setChecked(sorted >= 0 && choice == order);
        // A negative section means no column is sorted, so there is nothing to give a direction
        // to.
        action->setEnabled(sorted >= 0 && sorted < model->columnCount());
        action->setActionGroup(orders);
        // The section is read when the action fires, so the direction applies to the column sorted
        // at that moment.
        connect(action, &QAction::triggered, header, [header, choice = choice] {
            header->setSortIndicator(header->sortIndicatorSection(), choice);
        });
    }
}
