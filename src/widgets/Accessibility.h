#pragma once

#include <QAccessible>
#include <QKeySequence>
#include <QList>
#include <QString>

class QLabel;
class QWidget;

namespace platform {

// The role assistive technologies are told for a widget whose class tells them too little: a
// top-level QWidget reads as a plain client area, where users expect a frame or a dialog. Call
// before the widget is first shown.
void setAccessibleRole(QWidget* widget, QAccessible::Role role);

// Pairs each caption of the window's grid and form layouts ("Magnitude:") with the value
// label beside it in the same row, so that the value is read as labelled by its caption, and
// lets the keyboard reach the values. Captions that already have a buddy keep it.
void labelValuesByCaptions(QWidget* window);

// A mark (a warning image, say) that is there only while what it marks applies: then it is
// shown and named, otherwise hidden without moving the widgets around it, and nameless.
void showMark(QLabel* mark, bool applies, const QString& name);

// The keys that close a secondary window: the desktop's Close keys, Ctrl+W and Escape.
QList<QKeySequence> closeKeys();
// Those keys close the window, as in any secondary window of the desktop.
void addCloseKeys(QWidget* window);

} // namespace platform
