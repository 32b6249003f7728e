#pragma once

#include <QLabel>
#include <QUrl>

// A label that shows one address as a link: blue, underlined, with the pointing hand over its
// whole area. A click anywhere on it opens the address through the workspace.
class TremlaTextField final : public QLabel
{
    Q_OBJECT
public:
    explicit TremlaTextField(QWidget* parent = nullptr);

    // Shows text in font, blue and underlined, as a link to url.
    void setLink(const QUrl& url, const QString& text, const QFont& font);
    QUrl link() const { return m_link; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QUrl m_link;
};
