#pragma once

#include <QObject>
#include <QPointer>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QTableView;

// Helps with the list's search field: Escape clears it, Down or Return moves on into the list,
// and a search that matches nothing says so over the empty table instead of leaving it blank.
class SearchAssist final : public QObject
{
    Q_OBJECT
public:
    SearchAssist(QLineEdit* field, QTableView* table);

    QLabel* noMatchLabel() const { return m_noMatch; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    static bool leadsToList(const QKeyEvent& key);
    void moveToList();

    QLineEdit* m_field;
    QTableView* m_table;
    // Events reach the filter while the table is being taken apart: the viewport is compared
    // with this, never asked of the table.
    QPointer<QWidget> m_viewport;
    QLabel* m_noMatch;
};
