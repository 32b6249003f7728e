/*
 * Runs a dialog that holds one picked point and tells clicks from drags by filtering the map's
 * mouse events. Every change of the point goes through pick(), called with the start and then with
 * each click, which keeps the label, the mark on the map and the value of picked() in step.
 * install() gives the places' dialog a function that runs the picker and returns that point, or
 * nothing when it is cancelled.
 */
#include "app/WatchedPlaceMapPicker.h"

#include "map/MapView.h"
#include "notify/WatchedPlaceDialog.h"
#include "notify/WatchedPlacesEditor.h"
#include "settings/WatchedPlaces.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineF>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Farther than this between press and release, the mouse moved the map.
constexpr double clickSlop = 4.0;
} // namespace

WatchedPlaceMapPicker::WatchedPlaceMapPicker(const platform::Coordinate2D& start,
                                             double radiusKilometres,
                                             QNetworkAccessManager* network, QWidget* parent)
    : QDialog(parent), m_radiusKilometres(radiusKilometres)
{
    setWindowTitle(tr("Pick a Place"));
    auto* hint = new QLabel(tr("Click the map where the place is; drag to move the map, scroll "
                               "to zoom."),
                            this);
    hint->setWordWrap(true);
    m_map = new MapView(network, this);
    m_map->setObjectName(QStringLiteral("watchedPlaceMap"));
    m_map->setMinimumSize(560, 360);
    m_position = new QLabel(this);
    m_position->setObjectName(QStringLiteral("watchedPlacePickedPosition"));
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addWidget(m_map, 1);
    layout->addWidget(m_position);
    layout->addWidget(m_buttons);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    m_map->installEventFilter(this);
    // Wide enough round the start to show the radius and the region around it.
    const double span = std::clamp(radiusKilometres / 111.0 * 6.0, 4.0, 180.0);
    // A radius of 100 km gives 100 / 111 * 6, about 5.4; radii below 74 km stay at 4 and those
    // above 3330 km at 180.
    m_map->setRegion(start.latitude, start.longitude, span, span);
    // Needs the label and the map made above. OK without a click then returns the start.
    pick(start);
}

void WatchedPlaceMapPicker::install(QNetworkAccessManager* network)
{
    // The stored function holds just the pointer, so network must outlive every later use of the
    // picker.
    notify::WatchedPlaceDialog::setMapPicker(
        [network](QWidget* parent, const platform::Coordinate2D& start,
                  double radiusKilometres) -> std::optional<platform::Coordinate2D> {
            WatchedPlaceMapPicker picker(start, radiusKilometres, network, parent);
            if (picker.exec() != QDialog::Accepted) {
                return std::nullopt;
            }
            return picker.picked();
        });
}

void WatchedPlaceMapPicker::pick(const platform::Coordinate2D& point)
{
    m_picked = point;
    WatchedPlace place;
    place.coordinate = point;
    m_position->setText(notify::WatchedPlacesEditor::positionText(place));
    // The radius goes from kilometres to metres here: 50 becomes 50000.
    m_map->setWatchedPlaces({MapWatchedPlace{point, m_radiusKilometres * 1000.0, QString()}});
}

bool WatchedPlaceMapPicker::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_map) {
        if (event->type() == QEvent::MouseButtonPress) {
            m_pressedAt = static_cast<QMouseEvent*>(event)->position();
        } else if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // A release 3 across and 2 down from the press is about 3.6 away and picks; 3 and 3 is
            // about 4.2 and counts as a drag.
            if (mouse->button() == Qt::LeftButton &&
                QLineF(m_pressedAt, mouse->position()).length() <= clickSlop) {
                pick(m_map->coordinateForPoint(mouse->position()));
            }
        }
    }
    // A pick does not consume the release, so the map can still finish its own mouse handling.
    return QDialog::eventFilter(watched, event);
}
