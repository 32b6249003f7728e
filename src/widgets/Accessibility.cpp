#include "widgets/Accessibility.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QFormLayout>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QWidget>

namespace platform {
namespace {

const char* const roleProperty = "tremlaAccessibleRole";

// A widget with the role it was given. A label keeps its text as its name (a status line, a
// link); a widget with an activate() slot offers it as its press action (a link).
class MarkedWidget final : public QAccessibleWidget
{
public:
    MarkedWidget(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            if (const auto* label = qobject_cast<const QLabel*>(widget())) {
                return label->text();
            }
        }
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (canActivate()) {
            names.prepend(pressAction());
        }
        return names;
    }
    void doAction(const QString& name) override
    {
        if (name == pressAction() && canActivate()) {
            QMetaObject::invokeMethod(widget(), "activate");
            return;
        }
        QAccessibleWidget::doAction(name);
    }

private:
    bool canActivate() const { return widget()->metaObject()->indexOfMethod("activate()") >= 0; }
};

// Asked before Qt's own factories (the last installed is asked first), for every class of an
// object's chain from the most derived up: the first answer for our marked widgets is ours.
QAccessibleInterface* markedRoleFactory(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) {
        return nullptr;
    }
    const QVariant role = widget->property(roleProperty);
    if (!role.isValid()) {
        return nullptr;
    }
    return new MarkedWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
}

QLabel* labelAt(QLayoutItem* item)
{
    return item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
}

bool isCaption(const QLabel* label)
{
    return label && label->pixmap().isNull() && label->text().trimmed().endsWith(QLatin1Char(':'));
}

void pair(QLabel* caption, QLabel* value)
{
    if (!isCaption(caption) || !value || value == caption || caption->buddy()) {
        return;
    }
    caption->setBuddy(value);
    // Selectable by keyboard, and a stop of the window's Tab order (a label that can be
    // selected only takes the focus from a click).
    value->setTextInteractionFlags(value->textInteractionFlags() | Qt::TextSelectableByMouse |
                                   Qt::TextSelectableByKeyboard);
    value->setFocusPolicy(Qt::StrongFocus);
}

} // namespace

QList<QKeySequence> closeKeys()
{
    // The desktop's Close keys (Ctrl+F4 comes first in some), Ctrl+W always, and Escape.
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Close);
    if (const QKeySequence ctrlW(Qt::CTRL | Qt::Key_W); !keys.contains(ctrlW)) {
        keys.append(ctrlW);
    }
    keys.append(QKeySequence(Qt::Key_Escape));
    return keys;
}

void setAccessibleRole(QWidget* widget, QAccessible::Role role)
{
    static const bool installed = [] {
        QAccessible::installFactory(markedRoleFactory);
        return true;
    }();
    (void)installed;
    widget->setProperty(roleProperty, static_cast<int>(role));
    // An interface made before (a label's first text announces itself) would keep the old
    // role: the next one asked for is ours.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
        made && made->role() != role) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

void labelValuesByCaptions(QWidget* window)
{
    for (QGridLayout* grid : window->findChildren<QGridLayout*>()) {
        for (int row = 0; row < grid->rowCount(); ++row) {
            pair(labelAt(grid->itemAtPosition(row, 0)), labelAt(grid->itemAtPosition(row, 1)));
        }
    }
    for (QFormLayout* form : window->findChildren<QFormLayout*>()) {
        for (int row = 0; row < form->rowCount(); ++row) {
            pair(labelAt(form->itemAt(row, QFormLayout::LabelRole)),
                 labelAt(form->itemAt(row, QFormLayout::FieldRole)));
        }
    }
}

void showMark(QLabel* mark, bool applies, const QString& name)
{
    QSizePolicy policy = mark->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    mark->setSizePolicy(policy);
    mark->setAccessibleName(applies ? name : QString());
    mark->setToolTip(applies ? name : QString());
    mark->setVisible(applies);
}

void addCloseKeys(QWidget* window)
{
    auto* close = new QAction(window);
    close->setObjectName(QStringLiteral("closeKeysAction"));
    close->setShortcuts(closeKeys());
    close->setShortcutContext(Qt::WindowShortcut);
    window->addAction(close);
    QObject::connect(close, &QAction::triggered, window, &QWidget::close);
}

} // namespace platform
