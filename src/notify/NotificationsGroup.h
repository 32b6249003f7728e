#pragma once

#include <QGroupBox>

class QCheckBox;

namespace notify {

// The "Notifications" group of the preferences window: its check box is the switch, and it
// holds the three rules. Each click is stored and applies at once; the group follows changes made
// elsewhere (the main window's switch, the warning thresholds).
class NotificationsGroup final : public QGroupBox
{
    Q_OBJECT
public:
    explicit NotificationsGroup(QWidget* parent = nullptr);

    QCheckBox* magnitudeCheckBox() const { return m_magnitude; }
    QCheckBox* distanceCheckBox() const { return m_distance; }
    QCheckBox* tsunamiCheckBox() const { return m_tsunami; }

    // Shows the stored settings.
    void refill();

private:
    QCheckBox* m_magnitude = nullptr;
    QCheckBox* m_distance = nullptr;
    QCheckBox* m_tsunami = nullptr;
};

} // namespace notify
