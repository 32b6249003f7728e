#pragma once

#include <QLabel>
#include <QUrl>

// A label that shows one address as a link: in the palette's link colour, underlined, with the
// pointing hand over its whole area. A click anywhere on it opens the address through the
// workspace, and so do Return and Space while it has the keyboard focus (Tab reaches it).
class TremlaTextField final : public QLabel
{
    Q_OBJECT
public:
    explicit TremlaTextField(QWidget* parent = nullptr);

    // Shows text in font, blue and underlined, as a link to url.
    void setLink(const QUrl& url, const QString& text, const QFont& font);
    QUrl link() const { return m_link; }

public slots:
    // Opens the link, as a click does.
    void activate();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void applyLinkColour();

    QUrl m_link;
};
