#pragma once

#include <QGroupBox>

class QComboBox;

// The preferences' choice of distance unit and of the clock the list's times follow, under
// keys of our own (TremlaDistanceUnit, TremlaTimeDisplay). A choice is stored at once and
// announced with TremlaDisplayChanged; at their defaults (kilometres, UTC) the windows show
// what they always showed.
class DisplayPreferencesGroup final : public QGroupBox
{
    Q_OBJECT
public:
    explicit DisplayPreferencesGroup(QWidget* parent = nullptr);

    QComboBox* distanceUnitBox() const { return m_unit; }
    QComboBox* timeDisplayBox() const { return m_time; }

    // Shows the stored choices.
    void refill();

signals:
    // After a choice was stored and announced.
    void changed();

private:
    void chooseUnit(int index);
    void chooseTime(int index);

    QComboBox* m_unit;
    QComboBox* m_time;
};
