/*
 * Offers the watched places as exclusive menu choices and passes the stored one to the table
 * model. A choice made in the menu is only written to WatchedPlaces; the model follows through the
 * notification that attach observes, so menu and model never call each other.
 */
#include "app/DistanceSourceMenu.h"

#include "app/EarthquakeTableModel.h"
#include "app/ListColumnsMenu.h"
#include "platform/NotificationCenter.h"
#include "settings/WatchedPlaces.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

void DistanceSourceMenu::fill(QMenu* menu)
{
    const std::optional<WatchedPlace> chosen = WatchedPlaces::distanceSource();
    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    for (const WatchedPlace& place : WatchedPlaces::stored()) {
        QAction* action = menu->addAction(
            place.myPosition
                ? QCoreApplication::translate("DistanceSourceMenu", "Distance from My Position")
                : QCoreApplication::translate("DistanceSourceMenu", "Distance from %1")
                      .arg(place.displayName()));
        action->setCheckable(true);
        // With no stored choice, the entry for the user's own position is the checked one.
        action->setChecked(chosen ? chosen->id == place.id : place.myPosition);
        action->setActionGroup(group);
        // An empty id stands for the user's position. The lambda keeps its own copy, since place
        // ends with the loop.
        const QString id = place.myPosition ? QString() : place.id;
        QObject::connect(action, &QAction::triggered, menu,
                         [id] { WatchedPlaces::setDistanceSource(id); });
    }
}

void DistanceSourceMenu::attach(ListColumnsMenu* headerMenu, EarthquakeTableModel* model)
{
    headerMenu->addMenuPart([](QMenu& menu, int) { fill(&menu); });
    const auto follow = [model](const platform::Notification& = {}) {
        model->setDistanceSource(WatchedPlaces::distanceSource());
    };
    platform::NotificationCenter::defaultCenter().addObserver(
        model, notifications::TremlaWatchedPlacesChanged, follow);
    // The observer hears only later changes, so the choice already stored is applied once here.
    follow();
}

std::optional<platform::Coordinate2D> DistanceSourceMenu::sortOrigin()
{
    if (const std::optional<WatchedPlace> place = WatchedPlaces::distanceSource()) {
        return place->coordinate;
    }
    return std::nullopt;
}
