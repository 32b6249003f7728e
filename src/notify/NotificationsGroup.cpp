#include "notify/NotificationsGroup.h"

#include "notify/NotificationSettings.h"
#include "notify/NotificationTexts.h"
#include "platform/Formatters.h"
#include "platform/NotificationCenter.h"
#include "settings/PreferencesStore.h"

#include <QCheckBox>
#include <QGridLayout>

namespace notify {

NotificationsGroup::NotificationsGroup(QWidget* parent) : QGroupBox(tr("Notifications"), parent)
{
    // The group's own check box is the switch; unchecked, it disables the rules inside.
    setCheckable(true);
    setToolTip(tr("Desktop notifications of the earthquakes that were not in the previous "
                  "download and that meet one of the checked rules"));
    m_magnitude = new QCheckBox(this);
    m_magnitude->setObjectName(QStringLiteral("notifyMagnitudeCheckBox"));
    m_distance = new QCheckBox(this);
    m_distance->setObjectName(QStringLiteral("notifyDistanceCheckBox"));
    m_distance->setToolTip(tr("Only while your position is known"));
    m_tsunami = new QCheckBox(tr("A tsunami flag"), this);
    m_tsunami->setObjectName(QStringLiteral("notifyTsunamiCheckBox"));

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_magnitude, 0, 0);
    layout->addWidget(m_tsunami, 0, 1);
    layout->addWidget(m_distance, 1, 0, 1, 2);

    connect(this, &QGroupBox::clicked, this, &NotificationSettings::setEnabled);
    connect(m_magnitude, &QCheckBox::clicked, this, &NotificationSettings::setMagnitudeRule);
    connect(m_distance, &QCheckBox::clicked, this, &NotificationSettings::setDistanceRule);
    connect(m_tsunami, &QCheckBox::clicked, this, &NotificationSettings::setTsunamiRule);

    platform::NotificationCenter& center = platform::NotificationCenter::defaultCenter();
    center.addObserver(this, notifications::TremlaNotificationSettingsChanged,
                       [this](const platform::Notification&) { refill(); });
    // The thresholds are the warning settings, which the labels name.
    center.addObserver(this, notifications::ZKVPreferenceChangedNotification,
                       [this](const platform::Notification&) { refill(); });
    refill();
}

void NotificationsGroup::refill()
{
    const NotificationRules rules = NotificationSettings::rules();
    setChecked(rules.enabled);
    m_magnitude->setChecked(rules.magnitude);
    m_distance->setChecked(rules.distance);
    m_tsunami->setChecked(rules.tsunami);
    m_magnitude->setText(tr("Magnitude %1 or more").arg(magnitudeText(rules.magnitudeWarning)));
    const platform::NumberFormatter kilometres(QStringLiteral("#,##0 km"));
    m_distance->setText(
        tr("Within %1 of your position")
            .arg(kilometres.format(static_cast<double>(rules.distanceWarningKilometres))));
}

} // namespace notify
