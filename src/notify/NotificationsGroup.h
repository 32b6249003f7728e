#pragma once

#include <QGroupBox>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace notify {

class WatchedPlacesEditor;

// The "Notifications" group of the preferences window: its check box is the switch, and it
// holds the rules. Each click is stored and applies at once; the group follows changes made
// elsewhere (the main window's switch, the warning thresholds). It says when notifications
// cannot work: no notification service, or no position for the distance rule (with a way to
// the position settings).
class NotificationsGroup final : public QGroupBox
{
    Q_OBJECT
public:
    explicit NotificationsGroup(QWidget* parent = nullptr);

    QCheckBox* magnitudeCheckBox() const { return m_magnitude; }
    QCheckBox* distanceCheckBox() const { return m_distance; }
    QCheckBox* tsunamiCheckBox() const { return m_tsunami; }
    // The lowest PAGER alert level to tell of: none, green, yellow, orange, red (by rank).
    QComboBox* alertLevelComboBox() const { return m_alertLevel; }
    QLabel* serviceNote() const { return m_serviceNote; }
    QLabel* positionNote() const { return m_positionNote; }
    QPushButton* positionSettingsButton() const { return m_positionSettings; }
    WatchedPlacesEditor* watchedPlacesEditor() const { return m_watchedPlaces; }
    QCheckBox* soundCheckBox() const { return m_sound; }

    // Shows the stored settings.
    void refill();

signals:
    // The user asks for the position settings, from the note of an inactive distance rule.
    void positionSettingsRequested();

private:
    void showConditions();
    // A place other than the user's own position is watched: the distance rule is more than
    // the warning distance.
    static bool otherPlacesWatched();

    QCheckBox* m_magnitude = nullptr;
    QCheckBox* m_distance = nullptr;
    QCheckBox* m_tsunami = nullptr;
    QComboBox* m_alertLevel = nullptr;
    QLabel* m_serviceNote = nullptr;
    QLabel* m_positionNote = nullptr;
    QPushButton* m_positionSettings = nullptr;
    WatchedPlacesEditor* m_watchedPlaces = nullptr;
    QCheckBox* m_sound = nullptr;
};

} // namespace notify
