/*
 * Keeps a tray icon, its mark and its tooltip in step with the main window and the earthquake
 * list. Signals from the delegate and its models lead to updateIcon and updateToolTip, which draw
 * on the count of unseen earthquakes and on the held alert. Showing and hiding only change the
 * window; the event filter sees the resulting events and does the bookkeeping: holding or
 * releasing alerts, clearing the count, switching the icon on or off. Without a tray m_icon stays
 * null, and the window then closes as usual.
 */
#include "app/TrayController.h"

#include "app/EarthquakeTableModel.h"
#include "app/ListCellHints.h"
#include "app/SingleInstance.h"
#include "app/StatusModel.h"
#include "app/TremlaAppDelegate.h"
#include "notify/NotificationTexts.h"
#include "notify/NotificationsSwitch.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "settings/PreferencesStore.h"
#include "settings/SettingsKeys.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>
#include <QSystemTrayIcon>

#include <cmath>

// The application's icon lives in the library's resources; nothing may have pulled them in yet.
// (The initialiser must be declared outside any namespace.)
static void initTrayResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(tremla);
        return true;
    }();
    (void)done;
}

namespace {
// Red for earthquakes over the thresholds, amber for a failure that waits to be told.
const QColor newEarthquakesColour(0xe0, 0x1b, 0x24);
const QColor failureColour(0xf5, 0xa6, 0x23);

QIcon applicationIcon()
{
    QIcon icon = QGuiApplication::windowIcon();
    // An icon can be non-null and still offer no size to draw, so both are tested before falling
    // back to the bundled picture.
    if (icon.isNull() || icon.availableSizes().isEmpty()) {
        initTrayResources();
        icon = QIcon(QStringLiteral(":/about/tremla.png"));
    }
    return icon;
}

// The icon with a dot in its upper right corner, at the sizes trays draw.
QIcon markedIcon(const QIcon& base, const QColor& colour)
{
    QIcon marked;
    for (int size : {16, 22, 24, 32, 48, 64}) {
        QPixmap pixmap = base.pixmap(QSize(size, size));
        if (pixmap.isNull()) {
            continue;
        }
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // The dot takes half the side: at 32 pixels it is 16 wide, starts at x = 16 and has a pen
        // of 2. The pen never gets thinner than 1.
        const qreal diameter = size * 0.5;
        const QRectF dot(size - diameter, 0, diameter, diameter);
        painter.setPen(QPen(Qt::white, std::max(1.0, size / 16.0)));
        painter.setBrush(colour);
        painter.drawEllipse(dot.adjusted(0.5, 0.5, -0.5, -0.5));
        painter.end();
        marked.addPixmap(pixmap);
    }
    return marked;
}
} // namespace

QString trayAgoText(double seconds)
{
    // NaN fails every comparison, so it needs the isfinite test; negative ages, from a clock
    // behind the record's time, also end here.
    if (!std::isfinite(seconds) || seconds < 3600.0) {
        return agoText(seconds); // "less than a minute ago", "12 min ago"
    }
    // The cap keeps the cast within qint64 for huge ages. Fractions are cut off: 7199 s gives 1 h,
    // and 90000 s gives 25 hours, shown as 1 d.
    const auto hours = static_cast<qint64>(std::min(seconds, 1e15) / 3600.0);
    if (hours < 24) {
        return QCoreApplication::translate("TrayController", "%1 h ago").arg(hours);
    }
    return QCoreApplication::translate("TrayController", "%1 d ago").arg(hours / 24);
}

QString trayToolTipText(const QString& statusText, const std::vector<TremlaDetailsPtr>& records,
                        const platform::Date& now)
{
    const TremlaDetails* strongest = nullptr;
    for (const TremlaDetailsPtr& record : records) {
        // On equal magnitudes the later time wins. A record with a time replaces an equal one
        // without, but one lacking a time never replaces its equal.
        if (!strongest || record->magnitude() > strongest->magnitude() ||
            (record->magnitude() == strongest->magnitude() && record->time() &&
             (!strongest->time() ||
              record->time()->secondsSince1970 > strongest->time()->secondsSince1970))) {
            strongest = record.get();
        }
    }
    if (!strongest) {
        return statusText;
    }
    QString line = notify::magnitudeAndPlace(*strongest);
    if (strongest->time()) {
        line += QStringLiteral(" · ") +
                trayAgoText(now.secondsSince1970 - strongest->time()->secondsSince1970);
    }
    return statusText + QLatin1Char('\n') + line;
}

TrayController::TrayController(TremlaAppDelegate& app, QObject* parent)
    : QObject(parent), m_app(app), m_menu(std::make_unique<QMenu>()), m_baseIcon(applicationIcon()),
      m_currentIcon(m_baseIcon)
{
    m_show = m_menu->addAction(tr("Show Tremla"));
    m_reload = m_menu->addAction(tr("Reload"));
    m_notifications = m_menu->addAction(tr("Notifications"));
    // The same switch as View > Notifications and the toolbar's bell.
    notify::attachNotificationsSwitch(m_notifications);
    // Follows the attach call, so that an icon set there is cleared from the menu entry.
    m_notifications->setIcon(QIcon());
    m_menu->addSeparator();
    m_quit = m_menu->addAction(tr("Quit"));
    connect(m_show, &QAction::triggered, this, &TrayController::showWindow);
    connect(m_reload, &QAction::triggered, &m_app, &TremlaAppDelegate::reload);
    // Queued, so the quit starts from the event loop after the menu's own click handling has
    // returned.
    connect(m_quit, &QAction::triggered, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { m_quitting = true; });

    // Asked once: a tray that appears later gets no icon during this run.
    if (trayAvailable()) {
        m_icon = std::make_unique<QSystemTrayIcon>(m_currentIcon);
        // The tray icon does not take ownership of the menu. m_menu is declared before m_icon, so
        // the icon is destroyed first and never points to a deleted menu.
        m_icon->setContextMenu(m_menu.get());
        connect(m_icon.get(), &QSystemTrayIcon::activated, this,
                [this](QSystemTrayIcon::ActivationReason reason) {
                    if (reason == QSystemTrayIcon::Trigger ||
                        reason == QSystemTrayIcon::DoubleClick) {
                        toggleWindow();
                    }
                });
    }

    connect(m_app.statusModel(), &StatusModel::changed, this, &TrayController::updateToolTip);
    connect(m_app.tableModel(), &QAbstractItemModel::modelReset, this,
            &TrayController::updateToolTip);
    connect(&m_app, &TremlaAppDelegate::earthquakesAnnounced, this, [this](int count) {
        // Seen as they come while the window is up.
        if (!m_app.window()->isVisible()) {
            // Adds up over several downloads until windowShown sets it back to 0.
            m_newEarthquakes += count;
            updateIcon();
            updateToolTip();
        }
    });
    connect(&m_app, &TremlaAppDelegate::heldAlertChanged, this, [this] {
        updateIcon();
        updateToolTip();
    });
    platform::NotificationCenter::defaultCenter().addObserver(
        this, notifications::TremlaKeepWatchingChanged,
        [this](const platform::Notification&) { settingsChanged(); });
    m_app.window()->installEventFilter(this);
    // The icon comes with the window's showing, or with startHidden().
    updateToolTip();
}

TrayController::~TrayController()
{
    // Qt's connections end with this object, but the observer's lambda holds a bare this and has
    // to be taken out by hand. The delegate must still be alive here.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    if (QMainWindow* window = m_app.window()) {
        window->removeEventFilter(this);
    }
}

bool TrayController::trayAvailable()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

bool TrayController::startHidden()
{
    if (!m_icon) {
        return false;
    }
    // Set before updateIconVisibility reads it: the icon then appears even with the background
    // setting off.
    m_waitingInTray = true;
    m_app.setAlertsHeld(true);
    updateIconVisibility();
    return true;
}

bool TrayController::closeHides() const
{
    // Without an icon the tray could not bring a hidden window back, so the close goes through;
    // the same holds once the application is quitting.
    return m_icon && !m_quitting && PreferencesStore::runInBackground();
}

bool TrayController::failureMarked() const
{
    return m_app.hasHeldAlert();
}

QString TrayController::toolTip() const
{
    // With an icon this is the text last set, extra lines included; without one it is built afresh
    // from the status and the list alone.
    return m_icon ? m_icon->toolTip()
                  : trayToolTipText(m_app.statusModel()->statusText(), *m_app.filteredEarthquakes(),
                                    platform::Clock::now());
}

void TrayController::showWindow()
{
    QMainWindow* window = m_app.window();
    // Clears only the minimized bit, so a maximized window comes back maximized.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

void TrayController::toggleWindow()
{
    QMainWindow* window = m_app.window();
    // Qt counts a minimized window as visible, hence the second test: activating the icon then
    // restores it instead of hiding it.
    if (window->isVisible() && !window->isMinimized()) {
        hideToTray();
    } else {
        showWindow();
    }
}

void TrayController::listenTo(SingleInstance& instance)
{
    connect(&instance, &SingleInstance::activateRequested, this, &TrayController::showWindow);
    connect(&instance, &SingleInstance::actionRequested, this, [this](const QString& action) {
        if (action == QLatin1String("reload")) {
            m_app.reload();
        } else if (action == QLatin1String("quit")) {
            QCoreApplication::quit();
        }
    });
}

void TrayController::hideToTray()
{
    m_app.window()->hide();
}

bool TrayController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_app.window()) {
        switch (event->type()) {
        case QEvent::Close:
            if (closeHides()) {
                // Ignoring the event keeps the window from closing, and returning true keeps it
                // from the window's own handler. Hiding sends a Hide event back through this
                // filter, so windowHidden has run before the message is shown.
                event->ignore();
                hideToTray();
                tellStillRunning();
                return true;
            }
            break;
        case QEvent::Show:
            // A minimized window that comes back is no news; one that was hidden in the tray is.
            if (!event->spontaneous()) {
                windowShown();
            }
            break;
        case QEvent::Hide:
            // Minimizing may arrive as a spontaneous hide from the window system; only a hide made
            // by the program counts as going to the tray.
            if (!event->spontaneous()) {
                windowHidden();
            }
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void TrayController::windowShown()
{
    m_waitingInTray = false;
    m_newEarthquakes = 0;
    // A waiting alert is released in a queued call, after this method has returned; its
    // heldAlertChanged then refreshes icon and tooltip once more.
    m_app.setAlertsHeld(false);
    updateIcon();
    updateToolTip();
    updateIconVisibility();
}

void TrayController::windowHidden()
{
    if (m_quitting) {
        return;
    }
    // Alerts are held only where an icon can carry the mark for them.
    if (m_icon) {
        m_app.setAlertsHeld(true);
    }
    updateIconVisibility();
}

void TrayController::settingsChanged()
{
    updateIconVisibility();
}

// Must run after a change of the setting or of m_waitingInTray. With the setting off, a start in
// the tray shows the icon and keeps the program alive without windows; the first showing of the
// window removes the icon, and closing the last window quits again.
void TrayController::updateIconVisibility()
{
    // Closing the window without the setting ends the program: no icon to wait in.
    const bool shown = m_icon && (PreferencesStore::runInBackground() || m_waitingInTray);
    if (m_icon) {
        m_icon->setVisible(shown);
    }
    // With the window in the tray, a closed detail or map window is not the last one.
    QApplication::setQuitOnLastWindowClosed(!shown);
}

// The text contains an age, which moves on only when this runs, such as on a status change or a
// model reset.
void TrayController::updateToolTip()
{
    QString text = trayToolTipText(m_app.statusModel()->statusText(), *m_app.filteredEarthquakes(),
                                   platform::Clock::now());
    if (m_newEarthquakes > 0) {
        text += QLatin1Char('\n') + tr("New earthquakes over your notification thresholds");
    }
    if (m_app.hasHeldAlert()) {
        text += QLatin1Char('\n') + tr("The window shows what went wrong");
    }
    if (m_icon && m_icon->toolTip() != text) {
        m_icon->setToolTip(text);
    }
}

void TrayController::updateIcon()
{
    // Unseen earthquakes take precedence over a failure. Each mark is drawn on m_baseIcon, not on
    // the current icon, so dots do not pile up.
    if (m_newEarthquakes > 0) {
        m_currentIcon = markedIcon(m_baseIcon, newEarthquakesColour);
    } else if (m_app.hasHeldAlert()) {
        m_currentIcon = markedIcon(m_baseIcon, failureColour);
    } else {
        m_currentIcon = m_baseIcon;
    }
    if (m_icon) {
        m_icon->setIcon(m_currentIcon);
    }
}

void TrayController::tellStillRunning()
{
    // The message is shown once, as the flag is kept in the settings. m_icon needs no test: the
    // one caller gets here only when closeHides has found it.
    platform::UserDefaults& defaults = platform::UserDefaults::standard();
    if (defaults.boolForKey(keys::TremlaRunInBackgroundTold)) {
        return;
    }
    defaults.setBool(true, keys::TremlaRunInBackgroundTold);
    m_icon->showMessage(tr("Tremla keeps running"),
                        tr("It watches the feed in the background. Its icon in the tray shows "
                           "the window again; Quit in the icon's menu ends it."),
                        QSystemTrayIcon::Information);
}
