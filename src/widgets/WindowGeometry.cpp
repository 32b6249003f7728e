#include "widgets/WindowGeometry.h"

#include "platform/UserDefaults.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QWidget>

#include <algorithm>

namespace platform {
namespace {

// No screen is this large: a larger value was not written by us.
constexpr int limit = 100000;

qint64 overlap(const QRect& a, const QRect& b)
{
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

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
    m_normal = {m_window->pos(), m_window->size(), false};
    m_restored = restore();
    m_window->installEventFilter(this);
}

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
                                                                    const QList<QRect>& screens)
{
    if (screens.isEmpty()) {
        return placement;
    }
    const QRect wanted(placement.position, placement.size);
    const QRect* best = &screens.first();
    for (const QRect& screen : screens) {
        const qint64 a = overlap(wanted, screen);
        const qint64 b = overlap(wanted, *best);
        if (a > b || (a == b && a == 0 && distance(wanted, screen) < distance(wanted, *best))) {
            best = &screen;
        }
    }
    placement.size = placement.size.boundedTo(best->size());
    placement.position.setX(std::clamp(placement.position.x(), best->left(),
                                       best->left() + best->width() - placement.size.width()));
    placement.position.setY(std::clamp(placement.position.y(), best->top(),
                                       best->top() + best->height() - placement.size.height()));
    return placement;
}

bool WindowGeometryKeeper::restore()
{
    const QVariant stored = UserDefaults::standard().valueForKey(m_key);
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
    *placement = withinScreens(*placement, screens);
    m_window->resize(placement->size);
    m_window->move(placement->position);
    m_normal = {m_window->pos(), m_window->size(), false};
    if (placement->maximized) {
        m_window->setWindowState(m_window->windowState() | Qt::WindowMaximized);
    }
    return true;
}

void WindowGeometryKeeper::store()
{
    const Qt::WindowStates state = m_window->windowState();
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
