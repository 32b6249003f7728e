#pragma once

#include "settings/PreferencesStore.h"

#include <QObject>
#include <QVariantMap>

#include <memory>

class DisplayPreferencesGroup;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QSlider;
class QWidget;
class Stepper;

namespace platform {
struct Notification;
}

namespace Ui {
class Preferences;
}

// Runs the preferences window. The settings store's class-level operations are its own
// (PreferencesController::preferenceReloadMinutes() and the rest), inherited from the store.
class KeepWatchingGroup;

class PreferencesController : public QObject, public PreferencesStore
{
    Q_OBJECT
public:
    using PreferencesStore::resetPreferences;

    // The window comes from the interface file "Preferences" and is loaded the first time it
    // is needed (window(), showWindow()); until then the controller holds no controls.
    explicit PreferencesController(QObject* parent = nullptr);
    ~PreferencesController() override;

    QWidget* window();
    bool isWindowLoaded() const { return m_window != nullptr; }
    // Loads the window when needed, shows it and brings it to the front.
    void showWindow();
    void close();

    // Fills every control from the store; does nothing before the window is loaded.
    void setPreferenceWindowOptions();
    // Posts ZKVPreferenceChangedNotification synchronously with this controller as object.
    void sendNotification(const QVariantMap& userInfo);

    // Actions of the controls. The value changes take their value from the sending control,
    // a stepper or its text field.
    void togglePeriodicReload();
    void periodicReloadValueChaned(QObject* sender);
    void selectHistoricalData();
    void toggleAlternatingTableRows();
    void toggleMagnitudeFilter();
    void magnitudeFilterValueChanged(QObject* sender);
    void setMagnitudeWarning();
    void distanceWarningChanged(QObject* sender);
    // The reset button: the store's reset, the window refilled, one announcement of all keys.
    void resetPreferences(QObject* sender);
    void okButtonAction();

    // A text field's edit has ended; the notification's object is that field. Other objects
    // are ignored.
    void textDidChange(const platform::Notification& notification);

    // The position source chosen for this run on the command line or in the environment
    // wins over the setting; the window then shows the setting's group disabled.
    void setPositionSourceOverridden(bool overridden);
    bool positionSourceOverridden() const { return m_positionSourceOverridden; }
    // Fills the position group from its own setting (kept apart from the eight settings).
    void setPositionSourceOptions();
    // The position group's actions: a choice of source, and an edited fixed coordinate.
    void selectPositionSource();
    void fixedPositionChanged();

    // The controls of the loaded window (null before it is loaded).
    QLabel* minutesLabel() const;
    QLineEdit* periodTextField() const;
    Stepper* periodicStepper() const;
    QButtonGroup* periodicOnOff() const { return m_periodicOnOff; }
    QButtonGroup* historicalData() const { return m_historicalData; }
    QCheckBox* alternateRowsCheckBox() const;
    QButtonGroup* magnitudeFilter() const { return m_magnitudeFilter; }
    Stepper* magnitudeStepper() const;
    QLineEdit* magnitudeTextField() const;
    QLabel* mLabel() const;
    QLabel* magnitudeWarningLabel() const;
    QSlider* magnitudeWarningSlider() const;
    Stepper* distanceWarningStepper() const;
    // The group of the distance unit and the list's clock; null before the window exists.
    DisplayPreferencesGroup* displayGroup() const { return m_displayGroup; }
    QLineEdit* distanceTextField() const;

    QButtonGroup* positionSource() const { return m_positionSource; }
    QLineEdit* latitudeTextField() const;
    QLineEdit* longitudeTextField() const;
    QLabel* positionNote() const;
    QWidget* resetButton() const;
    QWidget* okButton() const;
    // The "Keep watching" group (made with the window).
    KeepWatchingGroup* keepWatchingGroup() const { return m_keepWatching; }

    // Radio ids of the position group.
    enum PositionChoice
    {
        PositionSystem = 0,
        PositionFixed = 1,
        PositionOff = 2
    };

    // How the magnitude warning slider's integer positions map to magnitudes.
    static constexpr int sliderStepsPerMagnitude = 10;

private:
    // The warning distance in the chosen unit, and what an entry in that unit stands for in
    // kilometres.
    static qint64 distanceInUnit(qint64 kilometres);
    static qint64 kilometresOfEntry(qint64 entered);

    void windowDidLoad();
    // The groups in two columns, Tab going down the left one, then the right one.
    void arrangeInColumns();
    void wireControls();
    // Hands an edited field's text to its action once, when its editing ends.
    void endEditing(QLineEdit* field);
    void setLabelEnabledColour(QLabel* label, bool enabled);
    void setPeriodControls(qint64 minutes);
    void setMagnitudeControls(float value);
    void setDistanceControls(qint64 kilometres);
    void setFixedFieldsEnabled();
    void storePositionSource(const QString& text);

    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<Ui::Preferences> m_ui;
    DisplayPreferencesGroup* m_displayGroup = nullptr; // owned by the window
    QButtonGroup* m_periodicOnOff = nullptr;
    QButtonGroup* m_historicalData = nullptr;
    QButtonGroup* m_magnitudeFilter = nullptr;
    QButtonGroup* m_positionSource = nullptr;
    bool m_positionSourceOverridden = false;
    KeepWatchingGroup* m_keepWatching = nullptr;
};
