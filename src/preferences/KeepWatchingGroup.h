#pragma once

#include <QGroupBox>

class QCheckBox;
class QLabel;

// The preferences' "Keep watching" group: running on in the tray when the window closes,
// starting at login, keeping the last list when a download fails and keeping the selection on
// its earthquake. A change is stored at once and announced with TremlaKeepWatchingChanged.
class KeepWatchingGroup final : public QGroupBox
{
    Q_OBJECT
public:
    explicit KeepWatchingGroup(QWidget* parent = nullptr);

    // Shows the stored settings, and whether the desktop has a tray to run in.
    void refresh();

    QCheckBox* runInBackgroundBox() const { return m_runInBackground; }
    QCheckBox* startAtLoginBox() const { return m_startAtLogin; }
    QCheckBox* keepLastListBox() const { return m_keepLastList; }
    QCheckBox* keepSelectionBox() const { return m_keepSelection; }
    // Why a setting could not be applied (the autostart entry could not be written); hidden
    // while there is nothing to say.
    QLabel* problemLabel() const { return m_problem; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void store(const QString& key, bool on);
    void startAtLoginToggled(bool on);

    QCheckBox* m_runInBackground;
    QCheckBox* m_startAtLogin;
    QCheckBox* m_keepLastList;
    QCheckBox* m_keepSelection;
    QLabel* m_problem;
};
