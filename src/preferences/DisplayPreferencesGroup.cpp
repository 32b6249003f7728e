/*
 * Offers two combo boxes whose row numbers are cast straight to and from the display enumerations.
 * Refilling copies the current settings into the boxes without signals. A pick by the user goes
 * the other way: it is compared with the current setting, stored, posted to the notification
 * center and then signalled through changed().
 */
#include "preferences/DisplayPreferencesGroup.h"

#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "settings/DisplaySettings.h"
#include "settings/SettingsKeys.h"

#include <QComboBox>
#include <QFormLayout>
#include <QSignalBlocker>

DisplayPreferencesGroup::DisplayPreferencesGroup(QWidget* parent)
    : QGroupBox(tr("Units and clock"), parent), m_unit(new QComboBox(this)),
      m_time(new QComboBox(this))
{
    setObjectName(QStringLiteral("displayGroup"));
    m_unit->setObjectName(QStringLiteral("distanceUnitBox"));
    m_time->setObjectName(QStringLiteral("timeDisplayBox"));
    // In the order of the enumerations.
    m_unit->addItem(tr("Kilometres (km)"));
    m_unit->addItem(tr("Miles (mi)"));
    m_time->addItem(tr("UTC"));
    m_time->addItem(tr("Your clock"));
    m_time->addItem(tr("Local time at the epicentre"));
    m_time->addItem(tr("How long ago"));
    m_unit->setAccessibleName(tr("Distances in"));
    m_time->setAccessibleName(tr("Times of the list"));

    auto* layout = new QFormLayout(this);
    layout->addRow(tr("Distances in:"), m_unit);
    layout->addRow(tr("Times of the list:"), m_time);

    refill();
    // activated fires only for a pick by the user, also when the row picked is the one already
    // shown, so the slots have to sort out repeats themselves.
    connect(m_unit, &QComboBox::activated, this, &DisplayPreferencesGroup::chooseUnit);
    connect(m_time, &QComboBox::activated, this, &DisplayPreferencesGroup::chooseTime);
}

void DisplayPreferencesGroup::refill()
{
    // Code outside can reach the boxes through the accessors; the blockers keep a refill from
    // looking like a change to whatever listens to them.
    const QSignalBlocker blockUnit(m_unit);
    const QSignalBlocker blockTime(m_time);
    m_unit->setCurrentIndex(static_cast<int>(display::distanceUnit()));
    m_time->setCurrentIndex(static_cast<int>(display::timeDisplay()));
}

void DisplayPreferencesGroup::chooseUnit(int index)
{
    const auto unit = static_cast<display::DistanceUnit>(index);
    // A repeat is dropped only when the key is already stored. With nothing stored and kilometres
    // in effect, picking row 0 still writes the key, which makes the default an explicit choice.
    if (unit == display::distanceUnit() &&
        platform::UserDefaults::standard().hasStoredValue(keys::TremlaDistanceUnit)) {
        return;
    }
    // Stored before it is announced, so a listener that reads the setting back gets the new unit.
    display::setDistanceUnit(unit);
    platform::NotificationCenter::defaultCenter().post(notifications::TremlaDisplayChanged, this);
    emit changed();
}

void DisplayPreferencesGroup::chooseTime(int index)
{
    const auto time = static_cast<display::TimeDisplay>(index);
    // The same rule as for the unit: confirming the clock shown is stored once, and later picks of
    // the same row do nothing.
    if (time == display::timeDisplay() &&
        platform::UserDefaults::standard().hasStoredValue(keys::TremlaTimeDisplay)) {
        return;
    }
    display::setTimeDisplay(time);
    platform::NotificationCenter::defaultCenter().post(notifications::TremlaDisplayChanged, this);
    emit changed();
}
