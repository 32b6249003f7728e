#pragma once

#include <QObject>
#include <QPoint>

#include <functional>
#include <memory>
#include <vector>

class QHeaderView;
class QMenu;

// The context menu of a list's header. Its first part shows and hides the columns beyond the
// first five (magnitude type, review status, ... tsunami flag), each a check mark, by the
// titles the model gives them; the shown set is stored with the columns' layout. Other parts
// of the program add items of their own with addMenuPart, each part after a separator, in the
// order they were added.
class ListColumnsMenu final : public QObject
{
    Q_OBJECT
public:
    // Fills menu for a right-click on the header's logical section (-1 when the click was on
    // no section).
    using MenuPart = std::function<void(QMenu& menu, int logicalSection)>;

    // Becomes the header's context menu; lives as long as the header.
    explicit ListColumnsMenu(QHeaderView* header);

    void addMenuPart(MenuPart part);

    // The menu for a right-click on the logical section, as it is shown.
    std::unique_ptr<QMenu> makeMenu(int logicalSection) const;
    // The same items in a submenu "Columns" of parentMenu, for the keyboard.
    void offerIn(QMenu* parentMenu);

    // Shows or hides one of the columns beyond the first five, and stores the layout.
    void setColumnShown(int logicalSection, bool shown);

private:
    void fillMenu(QMenu& menu, int logicalSection) const;
    void showMenu(const QPoint& position);

    QHeaderView* m_header;
    std::vector<MenuPart> m_parts;
};
