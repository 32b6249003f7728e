#include "app/TremlaTextField.h"

#include "widgets/Workspace.h"

#include <QMouseEvent>

TremlaTextField::TremlaTextField(QWidget* parent) : QLabel(parent)
{
    // The label has no text interaction, so nothing replaces this cursor anywhere on it.
    setCursor(Qt::PointingHandCursor);
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::NoTextInteraction);
}

void TremlaTextField::setLink(const QUrl& url, const QString& text, const QFont& font)
{
    m_link = url;
    QFont linkFont = font;
    linkFont.setUnderline(true);
    setFont(linkFont);
    QPalette colours = palette();
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::WindowText, Qt::blue);
    }
    setPalette(colours);
    setText(text);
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
        if (!m_link.isEmpty()) {
            platform::openUrlOrExplain(m_link, QStringLiteral("this link"));
        }
        return;
    }
    QLabel::mouseReleaseEvent(event);
}
