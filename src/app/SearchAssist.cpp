#include "app/SearchAssist.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

SearchAssist::SearchAssist(QLineEdit* field, QTableView* table)
    : QObject(field), m_field(field), m_table(table), m_viewport(table->viewport()),
      m_noMatch(new QLabel(QCoreApplication::translate("SearchAssist", "No earthquakes match"),
                           table->viewport()))
{
    m_noMatch->setObjectName(QStringLiteral("noMatchLabel"));
    m_noMatch->setAlignment(Qt::AlignCenter);
    m_noMatch->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_noMatch->setForegroundRole(QPalette::PlaceholderText);
    m_noMatch->hide();

    m_field->installEventFilter(this);
    m_viewport->installEventFilter(this);
    connect(m_field, &QLineEdit::textChanged, this, &SearchAssist::refresh);
    QAbstractItemModel* model = m_table->model();
    connect(model, &QAbstractItemModel::modelReset, this, &SearchAssist::refresh);
    connect(model, &QAbstractItemModel::rowsInserted, this, &SearchAssist::refresh);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &SearchAssist::refresh);
    refresh();
}

void SearchAssist::refresh()
{
    const bool show = !m_field->text().isEmpty() && m_table->model()->rowCount() == 0;
    m_noMatch->setGeometry(m_viewport->rect());
    m_noMatch->setVisible(show);
}

bool SearchAssist::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_viewport && event->type() == QEvent::Resize) {
        m_noMatch->setGeometry(m_viewport->rect());
    } else if (watched == m_field &&
               (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) &&
               static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
               static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier &&
               !m_field->text().isEmpty()) {
        // Claiming the override keeps Escape from any shortcut while there is text to clear.
        if (event->type() == QEvent::KeyPress) {
            m_field->clear();
        }
        event->accept();
        return event->type() == QEvent::KeyPress;
    } else if (watched == m_field &&
               (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) &&
               leadsToList(*static_cast<QKeyEvent*>(event))) {
        // Down or Return: on to the list, whose first row is chosen unless one already is.
        // Claiming the override keeps Return from the window's own shortcut.
        event->accept();
        if (event->type() == QEvent::KeyPress) {
            moveToList();
        }
        return event->type() == QEvent::KeyPress;
    }
    return QObject::eventFilter(watched, event);
}

bool SearchAssist::leadsToList(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    return modifiers == Qt::NoModifier &&
           (key.key() == Qt::Key_Down || key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter);
}

void SearchAssist::moveToList()
{
    if (m_table->model()->rowCount() == 0) {
        return;
    }
    if (!m_table->selectionModel()->hasSelection()) {
        m_table->selectRow(0);
    }
    const QModelIndex current = m_table->currentIndex();
    m_table->setFocus(Qt::TabFocusReason);
    m_table->scrollTo(current.isValid() ? current : m_table->model()->index(0, 0));
}
