/*
 * Shows four switches for background behaviour and saves each as the user toggles it. Three go
 * straight to store(), which writes the value and posts a notification carrying the key and its
 * new state. Starting at login first has to be applied to the desktop, and is stored only if that
 * succeeds. refresh() runs at construction and at every show, and sets the boxes with their
 * signals blocked so that displaying a setting never saves it.
 */
#include "preferences/KeepWatchingGroup.h"

#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "preferences/LoginAutostart.h"
#include "settings/PreferencesStore.h"
#include "settings/SettingsKeys.h"

#include <QCheckBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSystemTrayIcon>
#include <QVBoxLayout>

KeepWatchingGroup::KeepWatchingGroup(QWidget* parent)
    : QGroupBox(tr("Keep watching"), parent),
      m_runInBackground(new QCheckBox(tr("Keep running in the background"), this)),
      m_startAtLogin(new QCheckBox(tr("Start at login"), this)),
      m_keepLastList(new QCheckBox(tr("Keep the last list when a download fails"), this)),
      m_keepSelection(new QCheckBox(tr("Keep the selection on the same earthquake"), this)),
      m_problem(new QLabel(this))
{
    setObjectName(QStringLiteral("keepWatchingGroup"));
    m_runInBackground->setObjectName(QStringLiteral("runInBackground"));
    m_startAtLogin->setObjectName(QStringLiteral("startAtLogin"));
    m_keepLastList->setObjectName(QStringLiteral("keepLastList"));
    m_keepSelection->setObjectName(QStringLiteral("keepSelection"));
    m_problem->setObjectName(QStringLiteral("keepWatchingProblem"));
    m_problem->setWordWrap(true);
    m_problem->setVisible(false);
    m_startAtLogin->setToolTip(tr("Start Tremla in the background when you log in"));

    auto* layout = new QVBoxLayout(this);
    // The casts give the braced list a single element type; with checkboxes and a label mixed, it
    // could not be deduced.
    for (QWidget* widget :
         {static_cast<QWidget*>(m_runInBackground), static_cast<QWidget*>(m_startAtLogin),
          static_cast<QWidget*>(m_keepLastList), static_cast<QWidget*>(m_keepSelection),
          static_cast<QWidget*>(m_problem)}) {
        layout->addWidget(widget);
    }

    // toggled also fires for setChecked() in code, unlike clicked, so whatever sets these boxes
    // without meaning a choice must block their signals.
    connect(m_runInBackground, &QCheckBox::toggled, this,
            [this](bool on) { store(keys::TremlaRunInBackground, on); });
    connect(m_startAtLogin, &QCheckBox::toggled, this, &KeepWatchingGroup::startAtLoginToggled);
    connect(m_keepLastList, &QCheckBox::toggled, this,
            [this](bool on) { store(keys::TremlaKeepLastList, on); });
    connect(m_keepSelection, &QCheckBox::toggled, this,
            [this](bool on) { store(keys::TremlaKeepSelection, on); });
    refresh();
}

void KeepWatchingGroup::refresh()
{
    const std::pair<QCheckBox*, bool> states[] = {
        {m_runInBackground, PreferencesStore::runInBackground()},
        {m_startAtLogin, PreferencesStore::startAtLogin()},
        {m_keepLastList, PreferencesStore::preferenceKeepLastList()},
        {m_keepSelection, PreferencesStore::preferenceKeepSelection()},
    };
    for (const auto& [box, on] : states) {
        // Without this, a box whose state differs from the setting would run its toggled handler,
        // and for the login box that means applying the autostart again.
        const QSignalBlocker blocker(box);
        box->setChecked(on);
    }
    // Without a tray there is nothing to keep running in: closing the window quits.
    const bool tray = QSystemTrayIcon::isSystemTrayAvailable();
    // Only the box is disabled; its tick and the stored value stay, and it can be used again once
    // a refresh finds a tray.
    m_runInBackground->setEnabled(tray);
    m_runInBackground->setToolTip(
        tray ? tr("Closing the main window leaves Tremla running in the tray")
             : tr("No tray on this desktop: closing the main window quits"));
}

void KeepWatchingGroup::showEvent(QShowEvent* event)
{
    // Picks up settings changed elsewhere and a tray that came or went while the group was hidden.
    refresh();
    QGroupBox::showEvent(event);
}

void KeepWatchingGroup::store(const QString& key, bool on)
{
    // Written first, so a listener finds the new value in the defaults as well as in the
    // notification's map.
    platform::UserDefaults::standard().setBool(on, key);
    platform::NotificationCenter::defaultCenter().post(notifications::TremlaKeepWatchingChanged,
                                                       this, {{key, on}});
}

void KeepWatchingGroup::startAtLoginToggled(bool on)
{
    QString error;
    // Nothing is stored on failure. If ticking the box fails, on is true, the box goes back to
    // unticked and the error appears below.
    if (!LoginAutostart::apply(on, &error)) {
        // The box tells what the desktop will do at the next login.
        const QSignalBlocker blocker(m_startAtLogin);
        m_startAtLogin->setChecked(!on);
        m_problem->setText(error);
        m_problem->setVisible(true);
        return;
    }
    // A success clears the message left by an earlier failed attempt.
    m_problem->setVisible(false);
    store(keys::TremlaStartAtLogin, on);
}
