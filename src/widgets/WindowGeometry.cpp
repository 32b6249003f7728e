/*
 * Puts a window's stored place back, stores it again as it changes, and keeps windows within the
 * available areas of the screens. A keeper reads its text once, while it is constructed, and from
 * then on writes from its event filter. Fitting to the screens hangs on a second filter object,
 * which acts on show events and also serves windows without a keeper. Restoring and fitting share
 * withinScreens(), which is arithmetic on rectangles and touches no window.
 */
#include "widgets/WindowGeometry.h"

#include "platform/UserDefaults.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QStringList>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace platform {
namespace {

// No screen is this large: a larger value was not written by us.
constexpr int limit = 100000;

// Rectangles that merely touch share no area and give 0. The product is taken in 64 bits, since
// two sides of 100000 make 10,000,000,000, more than a 32-bit int holds.
qint64 overlap(const QRect& a, const QRect& b)
{
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

// The square of the distance between the centres, which is enough for comparing and needs no root.
qint64 distance(const QRect& a, const QRect& b)
{
    const QPoint d = a.center() - b.center();
    return qint64(d.x()) * d.x() + qint64(d.y()) * d.y();
}

} // namespace

WindowGeometryKeeper* WindowGeometryKeeper::attach(QWidget* window, const QString& key)
{
    return new WindowGeometryKeeper(window, key);
}

WindowGeometryKeeper::WindowGeometryKeeper(QWidget* window, const QString& key)
    : QObject(window), m_window(window), m_key(key)
{
    // Gives m_normal a real size even when nothing can be restored. A default QSize is -1 by -1,
    // and a window maximised at once would store that, which placementFromText() refuses.
    m_normal = {m_window->pos(), m_window->size(), false};
    m_restored = restore();
    // Goes in after restore(), so that putting the place back on a window already showing is not
    // itself taken for a change to store.
    m_window->installEventFilter(this);
    keepWithinScreens(m_window);
}

// Takes the whole text or nothing: "10,20,300,200" is read, while "10,20,300", "10,20,0,200" and
// "10,20,300,200,max" give no placement. Spaces around a part are allowed, and x and y may be
// negative, as on a screen to the left of the main one.
std::optional<WindowGeometryKeeper::Placement>
WindowGeometryKeeper::placementFromText(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4 && parts.size() != 5) {
        return std::nullopt;
    }
    int numbers[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        numbers[i] = parts[i].trimmed().toInt(&ok);
        if (!ok || numbers[i] < -limit || numbers[i] > limit) {
            return std::nullopt;
        }
    }
    if (numbers[2] <= 0 || numbers[3] <= 0) {
        return std::nullopt;
    }
    if (parts.size() == 5 && parts[4].trimmed() != QLatin1String("maximized")) {
        return std::nullopt;
    }
    return Placement{{numbers[0], numbers[1]}, {numbers[2], numbers[3]}, parts.size() == 5};
}

QString WindowGeometryKeeper::placementText(const Placement& placement)
{
    return QStringLiteral("%1,%2,%3,%4%5")
        .arg(placement.position.x())
        .arg(placement.position.y())
        .arg(placement.size.width())
        .arg(placement.size.height())
        .arg(placement.maximized ? QStringLiteral(",maximized") : QString());
}

WindowGeometryKeeper::Placement WindowGeometryKeeper::withinScreens(Placement placement,
                                                                    const QList<QRect>& screens,
                                                                    const QMargins& frame)
{
    if (screens.isEmpty()) {
        return placement;
    }
    const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    // The position is the frame's and the size the contents', so the frame is added to get the
    // rectangle really covered.
    const QRect wanted(placement.position, placement.size + frameSize);
    const QRect* best = &screens.first();
    for (const QRect& screen : screens) {
        const qint64 a = overlap(wanted, screen);
        const qint64 b = overlap(wanted, *best);
        // The larger overlap wins. Distance counts only when neither screen is touched, and on a
        // tie the earlier screen stays.
        if (a > b || (a == b && a == 0 && distance(wanted, screen) < distance(wanted, *best))) {
            best = &screen;
        }
    }
    // The contents get what the frame leaves, but at least 1 by 1. A frame of 4, 40, 4, 4 takes 8
    // by 44, so a 1920 by 1080 screen allows 1912 by 1036.
    placement.size = placement.size.boundedTo(
        (best->size() - frameSize).expandedTo(QSize(1, 1)));
    const QSize outer = placement.size + frameSize;
    // The furthest left edge that still shows the whole window: with that frame, contents of 800
    // by 600 at 1800,900 move to 1112,436. The max() keeps the upper bound from dropping below the
    // lower one when the window is larger than the screen, since std::clamp() needs them in order.
    const int right = std::max(best->left(), best->left() + best->width() - outer.width());
    const int bottom = std::max(best->top(), best->top() + best->height() - outer.height());
    placement.position.setX(std::clamp(placement.position.x(), best->left(), right));
    placement.position.setY(std::clamp(placement.position.y(), best->top(), bottom));
    return placement;
}

QMargins WindowGeometryKeeper::frameMargins(const QWidget* window)
{
    if (const QWindow* handle = window->windowHandle(); handle && handle->isVisible()) {
        const QMargins known = handle->frameMargins();
        // Margins of all zeros are taken as not yet known, and the guess below is used instead.
        if (!known.isNull()) {
            return known;
        }
    }
    // Window managers draw title bars of about two lines of text; the style's own measure
    // is a floor. Too much costs a few pixels, too little the title bar.
    const QStyle* style = window->style() ? window->style() : QApplication::style();
    const int title = std::max(style->pixelMetric(QStyle::PM_TitleBarHeight),
                               QFontMetrics(window->font()).height() * 2);
    const int edge = 4;
    return {edge, title, edge, edge};
}

void WindowGeometryKeeper::fitIntoScreens(QWidget* window)
{
    if (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        return; // the window manager fits those
    }
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens()) {
        screens.append(screen->availableGeometry());
    }
    const QMargins frame = frameMargins(window);
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect available = screen->availableGeometry();
        const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
        // Comes before the size is read, because it may resize the window and lift the minimum
        // size that would hold back the resize below.
        scrollWhenTooLarge(window, available.size() - frameSize);
    }
    const Placement now{window->pos(), window->size(), false};
    const Placement fitted = withinScreens(now, screens, frame);
    if (fitted.size != now.size) {
        window->resize(fitted.size);
    }
    if (fitted.position != now.position) {
        window->move(fitted.position);
    }
}

void WindowGeometryKeeper::scrollWhenTooLarge(QWidget* window, const QSize& room)
{
    // A main window scrolls its own list.
    QLayout* layout = window->layout();
    // The search by name keeps a window that is shown again from being wrapped twice.
    if (!layout || qobject_cast<QMainWindow*>(window) ||
        window->findChild<QScrollArea*>(QLatin1String(scrollName), Qt::FindDirectChildrenOnly)) {
        return;
    }
    // A layout of fixed size cannot shrink below its full hint; other windows can go down to their
    // minimum.
    const QSize needed = layout->sizeConstraint() == QLayout::SetFixedSize
                             ? layout->totalSizeHint()
                             : window->minimumSizeHint();
    if (needed.width() <= room.width() && needed.height() <= room.height()) {
        return;
    }
    // Too large for the screen at this scale: the contents move, with their layout, into a
    // scroll area that fills the window, which can then be as small as the screen.
    auto* contents = new QWidget;
    contents->setLayout(layout); // takes the layout and its widgets over from the window
    auto* scroll = new QScrollArea(window);
    scroll->setObjectName(QLatin1String(scrollName));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(contents);
    // Possible only because the old layout has left the window: Qt refuses a second layout on a
    // widget that still has one.
    auto* fill = new QVBoxLayout(window);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(scroll);
    // A layout of fixed size fixed the window's too; now only the contents keep that size.
    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const int bar = scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // A bar's width is added each way, so that a bar along one side does not force one along the
    // other. Contents of 900 by 700 with bars of 15, in a room of 800 by 1000, give 800 by 715.
    window->resize((contents->sizeHint() + QSize(bar, bar)).boundedTo(room));
}

namespace {
// Fits its window into the screens whenever it is shown.
class ScreenFit final : public QObject
{
public:
    static constexpr const char* name = "tremlaScreenFit";
    explicit ScreenFit(QWidget* window) : QObject(window)
    {
        setObjectName(QLatin1String(name));
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The parent is the window given to the constructor, so the cast below holds.
        if (event->type() == QEvent::Show && watched == parent()) {
            WindowGeometryKeeper::fitIntoScreens(static_cast<QWidget*>(watched));
        }
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

void WindowGeometryKeeper::keepWithinScreens(QWidget* window)
{
    // Found by its object name, so repeated calls leave one filter on the window, which owns it as
    // its parent.
    if (!window->findChild<QObject*>(QLatin1String(ScreenFit::name),
                                     Qt::FindDirectChildrenOnly)) {
        new ScreenFit(window);
    }
}

bool WindowGeometryKeeper::restore()
{
    const QVariant stored = UserDefaults::standard().valueForKey(m_key);
    // A key with nothing stored gives an invalid value, which is neither type and ends here too.
    if (stored.typeId() != QMetaType::QString && stored.typeId() != QMetaType::QStringList) {
        return false;
    }
    // QSettings hands back a value with commas as a list of strings.
    const QString text = stored.typeId() == QMetaType::QStringList
                             ? stored.toStringList().join(QLatin1Char(','))
                             : stored.toString();
    std::optional<Placement> placement = placementFromText(text);
    if (!placement) {
        return false;
    }
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens()) {
        screens.append(screen->availableGeometry());
    }
    *placement = withinScreens(*placement, screens, frameMargins(m_window));
    m_window->resize(placement->size);
    m_window->move(placement->position);
    // Taken before the window is maximised, so that it has a normal place to go back to.
    m_normal = {m_window->pos(), m_window->size(), false};
    if (placement->maximized) {
        m_window->setWindowState(m_window->windowState() | Qt::WindowMaximized);
    }
    return true;
}

void WindowGeometryKeeper::store()
{
    const Qt::WindowStates state = m_window->windowState();
    // Only the normal state updates m_normal. A window of 800 by 600 that is then maximised is
    // stored with 800 by 600 and ",maximized", not with the size of the screen.
    if (!(state & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))) {
        m_normal = {m_window->pos(), m_window->size(), false};
    }
    Placement placement = m_normal;
    placement.maximized = state & Qt::WindowMaximized;
    UserDefaults::standard().setValue(placementText(placement), m_key);
}

bool WindowGeometryKeeper::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowStateChange:
            // Before the window is shown its geometry is still the one it is being given.
            if (m_window->isVisible()) {
                store();
            }
            break;
        // Stored without asking whether the window is visible, as it is just being hidden.
        case QEvent::Hide:
            store();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace platform
