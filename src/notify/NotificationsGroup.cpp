#include "notify/NotificationsGroup.h"

#include "notify/NotificationSettings.h"
#include "notify/NotificationTexts.h"
#include "platform/Formatters.h"
#include "platform/NotificationCenter.h"
#include "preferences/PreferencesController.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace notify {

NotificationsGroup::NotificationsGroup(QWidget* parent) : QGroupBox(tr("Notifications"), parent)
{
    m_enabled = new QCheckBox(tr("Notify me of new earthquakes"), this);
    m_enabled->setObjectName(QStringLiteral("notifyEnabledCheckBox"));
    m_enabled->setToolTip(tr("Earthquakes that were not in the previous download, shown as "
                             "desktop notifications"));
    m_magnitude = new QCheckBox(this);
    m_magnitude->setObjectName(QStringLiteral("notifyMagnitudeCheckBox"));
    m_distance = new QCheckBox(this);
    m_distance->setObjectName(QStringLiteral("notifyDistanceCheckBox"));
    m_distance->setToolTip(tr("Only while your position is known"));
    m_tsunami = new QCheckBox(tr("With a tsunami flag"), this);
    m_tsunami->setObjectName(QStringLiteral("notifyTsunamiCheckBox"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_enabled);
    auto* rules = new QVBoxLayout;
    // The rules sit under the switch they depend on.
    rules->setContentsMargins(m_enabled->sizeHint().height(), 0, 0, 0);
    rules->addWidget(m_magnitude);
    rules->addWidget(m_distance);
    rules->addWidget(m_tsunami);
    layout->addLayout(rules);

    connect(m_enabled, &QCheckBox::clicked, this, &NotificationSettings::setEnabled);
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
    m_enabled->setChecked(rules.enabled);
    m_magnitude->setChecked(rules.magnitude);
    m_distance->setChecked(rules.distance);
    m_tsunami->setChecked(rules.tsunami);
    for (QCheckBox* rule : {m_magnitude, m_distance, m_tsunami}) {
        rule->setEnabled(rules.enabled);
    }
    m_magnitude->setText(tr("Magnitude %1 or more").arg(magnitudeText(rules.magnitudeWarning)));
    const platform::NumberFormatter kilometres(QStringLiteral("#,##0 km"));
    m_distance->setText(
        tr("Within %1 of your position")
            .arg(kilometres.format(static_cast<double>(rules.distanceWarningKilometres))));
}

} // namespace notify
