/*
 * Edits a copy of one watched place and hands back the result through place(); nothing is stored
 * here. The constructor fills the fields from the place and then hides or disables those that do
 * not apply to the user's own position. The map is reached through a function set once for all
 * dialogs, so this code needs no map of its own. The radius is shown as a whole number in the
 * user's unit, while the exact kilometres are kept beside it. The caller runs the dialog, checks
 * its result, and then reads the place.
 */
#include "notify/WatchedPlaceDialog.h"

#include "settings/DisplaySettings.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <cmath>

namespace notify {

namespace {
WatchedPlaceDialog::MapPicker& mapPicker()
{
    // A static inside the function is built on first use, so a picker can be set at any time, even
    // during start-up. Until then it is empty and tests as false.
    static WatchedPlaceDialog::MapPicker picker;
    return picker;
}
// Half the Earth's circumference: a larger radius holds nothing more.
constexpr int longestRadiusKilometres = 20000;
} // namespace

void WatchedPlaceDialog::setMapPicker(MapPicker picker)
{
    mapPicker() = std::move(picker);
}

WatchedPlaceDialog::WatchedPlaceDialog(const WatchedPlace& place, qint64 warningKilometres,
                                       QWidget* parent)
    : QDialog(parent), m_place(place)
{
    // An empty id marks a place that is still being added; the same test further down decides
    // whether there is a Remove button.
    setWindowTitle(place.myPosition     ? tr("My Position")
                   : place.id.isEmpty() ? tr("Add Watched Place")
                                        : tr("Edit Watched Place"));
    m_name = new QLineEdit(place.displayName(), this);
    m_name->setObjectName(QStringLiteral("watchedPlaceName"));
    m_name->setPlaceholderText(tr("Home, Family, Office…"));
    m_latitude = new QDoubleSpinBox(this);
    m_latitude->setObjectName(QStringLiteral("watchedPlaceLatitude"));
    // Its caption names a row of several fields; screen readers need each field's own name.
    m_latitude->setAccessibleName(tr("Latitude"));
    // Range and decimals must come before the value: a QDoubleSpinBox starts with 0 to 99.99 and
    // two decimals, so a latitude of -33.8688 set first would become 0. Four decimals are steps of
    // about 11 m north to south.
    m_latitude->setRange(-90.0, 90.0);
    m_latitude->setDecimals(4);
    m_latitude->setSuffix(QStringLiteral("°"));
    m_latitude->setToolTip(tr("Degrees north; south is negative"));
    m_latitude->setValue(place.coordinate.latitude);
    m_longitude = new QDoubleSpinBox(this);
    m_longitude->setObjectName(QStringLiteral("watchedPlaceLongitude"));
    m_longitude->setAccessibleName(tr("Longitude"));
    m_longitude->setRange(-180.0, 180.0);
    m_longitude->setDecimals(4);
    m_longitude->setSuffix(QStringLiteral("°"));
    m_longitude->setToolTip(tr("Degrees east; west is negative"));
    m_longitude->setValue(place.coordinate.longitude);
    m_pickOnMap = new QPushButton(tr("Pick on Map…"), this);
    m_pickOnMap->setObjectName(QStringLiteral("watchedPlacePickOnMap"));
    m_pickOnMap->setToolTip(tr("Choose the position with a click on a map"));
    m_radius = new QSpinBox(this);
    m_radius->setObjectName(QStringLiteral("watchedPlaceRadius"));
    m_radius->setAccessibleName(tr("Radius"));
    // Shown and entered in the user's distance unit, kept in kilometres.
    const display::DistanceUnit unit = display::distanceUnit();
    // The limit is converted like the value: in a unit of 1.609344 km, 20000 km gives a highest
    // entry of 12427.
    m_radius->setRange(1, static_cast<int>(std::lround(
                              display::inUnit(double(longestRadiusKilometres), unit))));
    m_radius->setSuffix(WatchedPlaces::distanceUnitSuffix());
    m_radiusKilometres = std::min(WatchedPlaces::radiusKilometres(place, warningKilometres),
                                  double(longestRadiusKilometres));
    m_radius->setValue(static_cast<int>(std::lround(display::inUnit(m_radiusKilometres, unit))));
    // Read back from the field rather than computed, because the field rounds and clamps: a radius
    // of 0.3 km shows as 1. Comparing with what is really shown tells later whether the user
    // changed it.
    m_radiusShown = m_radius->value();
    m_warningDistance = new QCheckBox(tr("Same as the warning distance"), this);
    m_warningDistance->setObjectName(QStringLiteral("watchedPlaceWarningDistance"));
    // The own position without a radius of its own follows the warning distance; for other places
    // the box stays unchecked and hidden.
    m_warningDistance->setChecked(place.myPosition && !place.radiusKilometres);
    m_on = new QCheckBox(tr("Notify of earthquakes within the radius"), this);
    m_on->setObjectName(QStringLiteral("watchedPlaceOn"));
    m_on->setChecked(place.on);

    auto* form = new QFormLayout;
    form->addRow(tr("Name:"), m_name);
    auto* position = new QHBoxLayout;
    position->addWidget(m_latitude);
    position->addWidget(m_longitude);
    position->addWidget(m_pickOnMap);
    form->addRow(tr("Latitude, longitude:"), position);
    auto* radius = new QHBoxLayout;
    radius->addWidget(m_radius);
    radius->addWidget(m_warningDistance);
    radius->addStretch(1);
    form->addRow(tr("Radius:"), radius);
    form->addRow(QString(), m_on);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    if (!place.myPosition && !place.id.isEmpty()) {
        m_remove = m_buttons->addButton(tr("Remove Place"), QDialogButtonBox::DestructiveRole);
        m_remove->setObjectName(QStringLiteral("watchedPlaceRemove"));
        // Ends with a result of its own, distinct from QDialog's Rejected (0) and Accepted (1), so
        // that the caller can tell removal from both.
        connect(m_remove, &QPushButton::clicked, this, [this] { done(removeResult); });
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_buttons);

    // The user's own position moves with the user, and keeps its name.
    m_name->setEnabled(!place.myPosition);
    for (QWidget* field : {static_cast<QWidget*>(m_latitude), static_cast<QWidget*>(m_longitude),
                           static_cast<QWidget*>(m_pickOnMap)}) {
        field->setVisible(!place.myPosition);
    }
    // Hiding the fields leaves their row's caption standing, so it is hidden separately.
    if (place.myPosition) {
        form->labelForField(position)->hide();
    }
    m_warningDistance->setVisible(place.myPosition);
    // Decided once, as the dialog opens: a picker set later shows only in the next dialog.
    m_pickOnMap->setVisible(!place.myPosition && mapPicker());

    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_pickOnMap, &QPushButton::clicked, this, &WatchedPlaceDialog::pickOnMap);
    connect(m_name, &QLineEdit::textChanged, this, &WatchedPlaceDialog::enableOk);
    connect(m_warningDistance, &QCheckBox::toggled, m_radius,
            [this](bool same) { m_radius->setEnabled(!same); });
    // The box was checked before its signal was connected, so the starting state has to be applied
    // by hand.
    m_radius->setEnabled(!m_warningDistance->isChecked());
    enableOk();
}

WatchedPlaceDialog::~WatchedPlaceDialog() = default;

QPushButton* WatchedPlaceDialog::okButton() const
{
    return m_buttons->button(QDialogButtonBox::Ok);
}

// A name of nothing but spaces counts as empty, since place() trims it. The own position is exempt
// because its name cannot be edited here.
void WatchedPlaceDialog::enableOk()
{
    okButton()->setEnabled(m_place.myPosition || !m_name->text().trimmed().isEmpty());
}

void WatchedPlaceDialog::pickOnMap()
{
    if (!mapPicker()) {
        return;
    }
    // The map starts from what the fields say now, including edits not yet accepted. When the user
    // cancels, the fields stay as they were.
    if (const std::optional<platform::Coordinate2D> picked =
            mapPicker()(this, {m_latitude->value(), m_longitude->value()},
                        radiusKilometres())) {
        m_latitude->setValue(picked->latitude);
        m_longitude->setValue(picked->longitude);
    }
}

double WatchedPlaceDialog::radiusKilometres() const
{
    // A radius left as it was shown keeps its kilometres, whatever the rounding to the unit.
    if (m_radius->value() == m_radiusShown) {
        // With miles, 100 km shows as 62; converting 62 back would give about 99.8 km, so merely
        // opening and accepting the dialog would shrink the radius.
        return m_radiusKilometres;
    }
    return display::kilometresFrom(static_cast<double>(m_radius->value()),
                                   display::distanceUnit());
}

// Starts from the place the dialog was given, so whatever the fields do not cover, such as its id,
// survives. For the own position an unset radius means the warning distance, so checking the box
// clears the radius instead of copying today's value. Its name and coordinate are passed through
// untouched.
WatchedPlace WatchedPlaceDialog::place() const
{
    WatchedPlace place = m_place;
    place.on = m_on->isChecked();
    if (place.myPosition && m_warningDistance->isChecked()) {
        place.radiusKilometres.reset();
    } else {
        place.radiusKilometres = radiusKilometres();
    }
    if (!place.myPosition) {
        place.name = m_name->text().trimmed();
        place.coordinate = {m_latitude->value(), m_longitude->value()};
    }
    return place;
}

} // namespace notify
