#include "notify/NotificationsGroup.h"

#include "notify/NotificationConditions.h"
#include "notify/NotificationSettings.h"
#include "notify/NotificationSound.h"
#include "notify/NotificationTexts.h"
#include "notify/WatchedPlacesEditor.h"
#include "platform/Formatters.h"
#include "platform/NotificationCenter.h"
#include "settings/DisplaySettings.h"
#include "settings/PreferencesStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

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

    auto* alertLabel = new QLabel(tr("PAGER alert level at least:"), this);
    m_alertLevel = new QComboBox(this);
    m_alertLevel->setObjectName(QStringLiteral("notifyAlertLevelComboBox"));
    for (int rank = 0; rank <= highestAlertRank; ++rank) {
        m_alertLevel->addItem(
            QCoreApplication::translate("AlertLevel", alertLevelName(rank).toUtf8().constData()),
            rank);
    }
    alertLabel->setBuddy(m_alertLevel);
    m_alertLevel->setToolTip(tr("The impact alert of the USGS PAGER system, which often comes "
                                "some time after the first report; none: no alert level counts"));

    m_positionNote = new QLabel(this);
    m_positionNote->setObjectName(QStringLiteral("notifyPositionNote"));
    m_positionNote->setWordWrap(true);
    m_positionSettings = new QPushButton(tr("Position Settings…"), this);
    m_positionSettings->setObjectName(QStringLiteral("notifyPositionSettingsButton"));
    m_serviceNote = new QLabel(NotificationConditions::noServiceText(), this);
    m_serviceNote->setObjectName(QStringLiteral("notifyServiceNote"));
    m_serviceNote->setWordWrap(true);

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_magnitude, 0, 0);
    layout->addWidget(m_tsunami, 0, 1);
    layout->addWidget(m_distance, 1, 0, 1, 2);
    layout->addWidget(m_positionNote, 2, 0);
    layout->addWidget(m_positionSettings, 2, 1, Qt::AlignRight | Qt::AlignVCenter);
    auto* alertRow = new QHBoxLayout;
    alertRow->addWidget(alertLabel);
    alertRow->addWidget(m_alertLevel);
    alertRow->addStretch(1);
    layout->addLayout(alertRow, 3, 0, 1, 2);
    layout->addWidget(m_serviceNote, 4, 0, 1, 2);
    m_watchedPlaces = new WatchedPlacesEditor(this);
    layout->addWidget(m_watchedPlaces, 5, 0, 1, 2);
    m_sound = new QCheckBox(tr("Play a sound with each notification"), this);
    m_sound->setObjectName(QStringLiteral("notifySoundCheckBox"));
    m_sound->setToolTip(tr("A warning sound for a tsunami flag, a message sound for the rest, "
                           "where the notification service plays sounds"));
    layout->addWidget(m_sound, 6, 0, 1, 2);
    connect(m_sound, &QCheckBox::clicked, this, &NotificationSound::setEnabled);
    connect(m_alertLevel, &QComboBox::activated, this,
            [this](int index) { NotificationSettings::setAlertLevelRule(index); });
    connect(m_positionSettings, &QPushButton::clicked, this,
            &NotificationsGroup::positionSettingsRequested);

    connect(this, &QGroupBox::clicked, this, &NotificationSettings::setEnabled);
    connect(m_magnitude, &QCheckBox::clicked, this, &NotificationSettings::setMagnitudeRule);
    connect(m_distance, &QCheckBox::clicked, this, &NotificationSettings::setDistanceRule);
    connect(m_tsunami, &QCheckBox::clicked, this, &NotificationSettings::setTsunamiRule);

    platform::NotificationCenter& center = platform::NotificationCenter::defaultCenter();
    center.addObserver(this, notifications::TremlaNotificationSettingsChanged,
                       [this](const platform::Notification&) { refill(); });
    center.addObserver(this, notifications::TremlaWatchedPlacesChanged,
                       [this](const platform::Notification&) {
                           refill();
                           showConditions();
                       });
    // The thresholds are the warning settings, which the labels name.
    center.addObserver(this, notifications::ZKVPreferenceChangedNotification,
                       [this](const platform::Notification&) { refill(); });
    // The distance's label follows the unit.
    center.addObserver(this, notifications::TremlaDisplayChanged,
                       [this](const platform::Notification&) { refill(); });
    connect(&NotificationConditions::shared(), &NotificationConditions::changed, this,
            &NotificationsGroup::showConditions);
    refill();
    showConditions();
}

void NotificationsGroup::showConditions()
{
    const NotificationConditions& conditions = NotificationConditions::shared();
    m_serviceNote->setVisible(!conditions.serviceAvailable());
    // The rule stays chosen, for when a position comes; meanwhile it cannot fire.
    const QString problem = conditions.positionProblem();
    m_positionNote->setVisible(!problem.isEmpty());
    m_positionSettings->setVisible(!problem.isEmpty());
    m_positionNote->setText(otherPlacesWatched()
                                ? tr("My position is inactive while your position is unknown; "
                                     "the other watched places count. %1")
                                      .arg(problem)
                                : tr("Inactive while your position is unknown. %1").arg(problem));
    m_distance->setToolTip(problem.isEmpty() ? tr("Only while your position is known")
                                             : tr("Inactive: %1").arg(problem));
    if (otherPlacesWatched()) {
        m_distance->setToolTip(tr("Each checked watched place within its radius; My position "
                                  "only while your position is known"));
    }
}

void NotificationsGroup::refill()
{
    const NotificationRules rules = NotificationSettings::rules();
    setChecked(rules.enabled);
    m_magnitude->setChecked(rules.magnitude);
    m_distance->setChecked(rules.distance);
    m_tsunami->setChecked(rules.tsunami);
    m_alertLevel->setCurrentIndex(rules.alertLevel);
    m_magnitude->setText(tr("Magnitude %1 or more").arg(magnitudeText(rules.magnitudeWarning)));
    m_distance->setText(tr("Within %1 of your position")
                            .arg(display::distanceText(
                                static_cast<double>(rules.distanceWarningKilometres), 0, 0)));
    if (otherPlacesWatched()) {
        m_distance->setText(tr("Within the radius of a watched place"));
    }
    m_sound->setChecked(NotificationSound::enabled());
}

bool NotificationsGroup::otherPlacesWatched()
{
    const WatchedPlaceList places = WatchedPlaces::stored();
    return std::any_of(places.begin(), places.end(),
                       [](const WatchedPlace& place) { return !place.myPosition && place.on; });
}

} // namespace notify
