#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

class QWidget;

namespace platform {

// Keeps a top-level window's position and size, and whether it is maximised, in the user
// defaults under a key of its own, so the window reopens where the user left it. The value is
// text, "x,y,width,height" with ",maximized" when it was: the position is that of the frame
// (as QWidget::pos() gives it), the size that of the contents. It is put back at once, moved
// and shrunk as needed to lie within a screen; a value that cannot be read leaves the window
// as its interface file made it. From then on every move and resize is stored. Owned by the
// window.
class WindowGeometryKeeper final : public QObject
{
    Q_OBJECT
public:
    static WindowGeometryKeeper* attach(QWidget* window, const QString& key);

    QString key() const { return m_key; }
    // Whether a stored geometry was put back when the keeper was attached.
    bool restored() const { return m_restored; }

    struct Placement
    {
        QPoint position;
        QSize size;
        bool maximized = false;
    };
    static std::optional<Placement> placementFromText(const QString& text);
    static QString placementText(const Placement& placement);
    // The placement moved and shrunk onto the screen it mostly lies on (the nearest one when
    // it lies on none), within the screens' available areas, the window's frame (title bar
    // and edges, as far as known) included.
    static Placement withinScreens(Placement placement, const QList<QRect>& screens,
                                   const QMargins& frame = {});
    // The frame round the window's contents: the window system's once the window has been
    // shown, before that a generous guess (a title bar and edges of the style's size).
    static QMargins frameMargins(const QWidget* window);
    // Moves and shrinks the window into the available areas of the screens, frame included.
    static void fitIntoScreens(QWidget* window);
    // Fits the window into the screens each time it is shown (for windows that keep no
    // place of their own; a keeper does this itself).
    static void keepWithinScreens(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr const char* scrollName = "tremlaFitScroll";
    // A window whose contents cannot shrink into the room (a large interface scale) gets them
    // in a scroll area instead.
    static void scrollWhenTooLarge(QWidget* window, const QSize& room);
    WindowGeometryKeeper(QWidget* window, const QString& key);
    bool restore();
    void store();

    QWidget* m_window;
    QString m_key;
    bool m_restored = false;
    // The last position and size in the normal state: a maximised window comes back to them.
    Placement m_normal;
};

} // namespace platform
