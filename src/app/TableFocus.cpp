/*
 * Swallows Ctrl+Tab and Ctrl+Shift+Tab presses on the view and sends it a plain Tab or Backtab in
 * their place.
 */
#include "app/TableFocus.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>

TableFocus::TableFocus(QAbstractItemView* view) : QObject(view)
{
    view->installEventFilter(this);
}

bool TableFocus::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers();
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
            (modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier)) {
            // The plain key, which the widget turns into a step of the focus chain.
            const bool back = key->key() == Qt::Key_Backtab || (modifiers & Qt::ShiftModifier);
            QKeyEvent plain(QEvent::KeyPress, back ? Qt::Key_Backtab : Qt::Key_Tab,
                            back ? Qt::ShiftModifier : Qt::NoModifier);
            // The copy passes through this filter again; carrying no Ctrl, it misses the condition
            // above and goes on to the view, so the call does not recurse further.
            QCoreApplication::sendEvent(watched, &plain);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
