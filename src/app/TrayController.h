#pragma once

#include "feed/TremlaDetails.h"
#include "platform/Date.h"

#include <QIcon>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class QAction;
class QMenu;
class QSystemTrayIcon;
class SingleInstance;
class TremlaAppDelegate;

// The tray's text for the list: the status line, then the strongest earthquake of the list
// with how long ago it was ("M6.1 · 84 km SSE of Sand Point, Alaska · 2 h ago"). Of equally
// strong ones the newest.
QString trayToolTipText(const QString& statusText, const std::vector<TremlaDetailsPtr>& records,
                        const platform::Date& now);
// How long ago, coarsely: "less than a minute ago", "12 min ago", "2 h ago", "3 d ago".
QString trayAgoText(double seconds);

// Tremla in the tray: the icon with the list's state in its tooltip, a mark while earthquakes
// over the notification thresholds came unseen (or a failure's alert waits), and a menu (Show
// Tremla, Reload, Notifications, Quit). With "Keep running in the background" on, closing the
// main window hides it here instead of quitting. The icon is shown while that setting is on,
// and while the window is hidden in the tray after a start with --background.
class TrayController final : public QObject
{
    Q_OBJECT
public:
    explicit TrayController(TremlaAppDelegate& app, QObject* parent = nullptr);
    ~TrayController() override;

    // Whether the desktop has a tray (a StatusNotifierItem watcher, or an XEmbed tray).
    static bool trayAvailable();

    // A start with --background: the window stays hidden in the tray, if there is one; false
    // when there is none (the caller shows the window).
    bool startHidden();
    // Shows and raises the main window (the icon, a second run, a notification).
    void showWindow();
    // The icon was activated: hides a window that is shown, shows one that is not.
    void toggleWindow();
    // Later runs and the desktop's calls: the window shown, a reload, the end.
    void listenTo(SingleInstance& instance);

    // Whether closing the main window leaves the program running.
    bool closeHides() const;

    QSystemTrayIcon* trayIcon() const { return m_icon.get(); }
    QMenu* menu() const { return m_menu.get(); }
    QAction* showAction() const { return m_show; }
    QAction* reloadAction() const { return m_reload; }
    QAction* notificationsAction() const { return m_notifications; }
    QAction* quitAction() const { return m_quit; }
    // The marks on the icon: new earthquakes over the thresholds since the window was last
    // shown; a failed download whose alert waits for the window.
    bool newEarthquakesMarked() const { return m_newEarthquakes > 0; }
    bool failureMarked() const;
    QString toolTip() const;
    // The icon as it is drawn now, marks included.
    QIcon currentIcon() const { return m_currentIcon; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void settingsChanged();
    void windowShown();
    void windowHidden();
    void hideToTray();
    void updateIconVisibility();
    void updateToolTip();
    void updateIcon();
    void tellStillRunning();

    TremlaAppDelegate& m_app;
    std::unique_ptr<QMenu> m_menu;
    std::unique_ptr<QSystemTrayIcon> m_icon;
    QAction* m_show = nullptr;
    QAction* m_reload = nullptr;
    QAction* m_notifications = nullptr;
    QAction* m_quit = nullptr;
    QIcon m_baseIcon;
    QIcon m_currentIcon;
    int m_newEarthquakes = 0;
    // Started with --background, the window has not been shown yet.
    bool m_waitingInTray = false;
    bool m_quitting = false;
};
