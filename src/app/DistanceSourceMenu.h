#pragma once

#include "platform/Location.h"

#include <QObject>

#include <optional>

class EarthquakeTableModel;
class ListColumnsMenu;
class QMenu;

// Where the list and the detail window measure distances from: the user's position, or one
// of the watched places. The choice is stored (TremlaDistanceSource) and offered in the list's
// header menu.
class DistanceSourceMenu final
{
public:
    // Adds the choices to the menu: "Distance from My Position" and one for each watched
    // place, the stored one checked. Choosing one stores it.
    static void fill(QMenu* menu);

    // Adds the choices to the header's menu, and keeps the model's Distance column on the
    // stored choice.
    static void attach(ListColumnsMenu* headerMenu, EarthquakeTableModel* model);

    // The point the list sorts distances from; none for the user's position.
    static std::optional<platform::Coordinate2D> sortOrigin();
};
