#pragma once

#include "platform/Location.h"
#include "settings/WatchedPlaces.h"

#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QDialogButtonBox;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace notify {

// Adds or edits one watched place: its name, its position (typed, or picked on a map where
// the window side offers one), its radius and whether it is on. The user's own position has
// neither a name nor a position to edit, and may keep the warning distance as its radius.
class WatchedPlaceDialog final : public QDialog
{
    Q_OBJECT
public:
    // Shows a map to pick a point on, starting at the given one with a circle of the radius in
    // kilometres round it; none when the user cancels.
    using MapPicker = std::function<std::optional<platform::Coordinate2D>(
        QWidget* parent, const platform::Coordinate2D& start, double radiusKilometres)>;
    // The window side offers its map; without one the position is typed only.
    static void setMapPicker(MapPicker picker);

    WatchedPlaceDialog(const WatchedPlace& place, qint64 warningKilometres,
                       QWidget* parent = nullptr);
    ~WatchedPlaceDialog() override;

    // The place as the fields say now.
    WatchedPlace place() const;

    QLineEdit* nameField() const { return m_name; }
    QDoubleSpinBox* latitudeField() const { return m_latitude; }
    QDoubleSpinBox* longitudeField() const { return m_longitude; }
    QSpinBox* radiusField() const { return m_radius; }
    QCheckBox* warningDistanceCheckBox() const { return m_warningDistance; }
    QCheckBox* onCheckBox() const { return m_on; }
    QPushButton* pickOnMapButton() const { return m_pickOnMap; }
    QPushButton* okButton() const;
    // Removes the place: the dialog ends with removeResult. Null for the user's own position
    // and for a place still being added.
    QPushButton* removeButton() const { return m_remove; }
    static constexpr int removeResult = 2;

private:
    void pickOnMap();
    void enableOk();
    // The radius field's value in kilometres.
    double radiusKilometres() const;

    WatchedPlace m_place;
    QLineEdit* m_name = nullptr;
    QDoubleSpinBox* m_latitude = nullptr;
    QDoubleSpinBox* m_longitude = nullptr;
    QSpinBox* m_radius = nullptr;
    // The radius as the dialog opened, in kilometres and as the field showed it.
    double m_radiusKilometres = 0.0;
    int m_radiusShown = 0;
    QCheckBox* m_warningDistance = nullptr;
    QCheckBox* m_on = nullptr;
    QPushButton* m_pickOnMap = nullptr;
    QPushButton* m_remove = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
};

} // namespace notify
