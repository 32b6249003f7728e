#include "app/TremlaTextField.h"

#include "widgets/Accessibility.h"
#include "widgets/Workspace.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

TremlaTextField::TremlaTextField(QWidget* parent) : QLabel(parent)
{
    // The label has no text interaction, so nothing replaces this cursor anywhere on it.
    setCursor(Qt::PointingHandCursor);
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setFocusPolicy(Qt::StrongFocus);
    platform::setAccessibleRole(this, QAccessible::Link);
}

void TremlaTextField::setLink(const QUrl& url, const QString& text, const QFont& font)
{
    m_link = url;
    // Tab stops here, whatever text interaction the interface file gave the label.
    setFocusPolicy(Qt::StrongFocus);
    QFont linkFont = font;
    linkFont.setUnderline(true);
    setFont(linkFont);
    applyLinkColour();
    setText(text);
}

void TremlaTextField::applyLinkColour()
{
    // The theme's own link colour, which it keeps readable on its window colour (dark themes).
    QPalette colours = palette();
    const QPalette theme = parentWidget() ? parentWidget()->palette() : QPalette();
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::WindowText, theme.color(group, QPalette::Link));
    }
    setPalette(colours);
}

void TremlaTextField::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::ParentChange ||
        (event->type() == QEvent::PaletteChange && !m_link.isEmpty() && parentWidget() &&
         palette().color(QPalette::WindowText) !=
             parentWidget()->palette().color(QPalette::Link))) {
        applyLinkColour();
    }
}

void TremlaTextField::activate()
{
    if (!m_link.isEmpty()) {
        platform::openUrlOrExplain(m_link,
                                   QCoreApplication::translate("TremlaTextField", "this link"));
    }
}

void TremlaTextField::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            event->accept();
            activate();
            return;
        }
        break;
    default:
        break;
    }
    QLabel::keyPressEvent(event);
}

void TremlaTextField::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (hasFocus()) {
        QPainter painter(this);
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.backgroundColor = palette().color(QPalette::Window);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void TremlaTextField::mousePressEvent(QMouseEvent* event)
{
    // Taking the press keeps the release here, where the link is opened.
    if (event->button() == Qt::LeftButton) {
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void TremlaTextField::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing outside the label is how a user changes their mind.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        event->accept();
        activate();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}
