#pragma once

#include <QObject>

class QActionGroup;
class QMenu;
class QTableView;

// View > Sort By: the table's shown columns, in the order the header shows them, then
// Ascending and Descending. Made again each time the menu opens, from the model's columns and
// the header's shown sections at that moment, so columns added or hidden later appear as they
// are. A choice sets the header's sort indicator, which sorts as a click on the header does.
class SortByMenu final : public QObject
{
    Q_OBJECT
public:
    // Adds the submenu at the end of the menu.
    SortByMenu(QMenu* parentMenu, QTableView* table);

    QMenu* menu() const { return m_menu; }
    // Fills the menu as it would be at opening (the menu does this itself when it opens).
    void rebuild();

private:
    QMenu* m_menu;
    QTableView* m_table;
};
