#pragma once

#include "settings/WatchedPlaces.h"

#include <QWidget>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace notify {

class WatchedPlaceDialog;

// The watched places in the preferences' Notifications group: one row each with its name
// (its position in the tooltip) and radius, a check box to turn it on and off, and buttons to add
// and edit; the edit dialog and the Delete key remove a place (the user's own position, always
// first, is never removed). Every change is stored at once; the list follows changes stored
// elsewhere.
class WatchedPlacesEditor final : public QWidget
{
    Q_OBJECT
public:
    explicit WatchedPlacesEditor(QWidget* parent = nullptr);
    ~WatchedPlacesEditor() override;

    QTreeWidget* list() const { return m_list; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* editButton() const { return m_edit; }

    // Shows the stored list.
    void refill();

    // A row's position (its name's tooltip), "38.42° N, 27.14° E", and its radius, "100 km" (or,
    // for the user's own position without a radius of its own, "1,000 km (warning)").
    static QString positionText(const WatchedPlace& place);
    static QString radiusText(const WatchedPlace& place, qint64 warningKilometres);

signals:
    // A dialog to add or edit a place is open; tests fill and close it.
    void dialogOpened(notify::WatchedPlaceDialog* dialog);

private:
    void add();
    void editRow(int row);
    void removeRow(int row);
    void itemChanged(QTreeWidgetItem* item, int column);
    // Shows the dialog; its result, and the place as the dialog left it.
    std::pair<int, WatchedPlace> runDialog(const WatchedPlace& place);

    QTreeWidget* m_list = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_edit = nullptr;
    WatchedPlaceList m_places;
    bool m_filling = false;
};

} // namespace notify
