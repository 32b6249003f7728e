/*
 * Turns the list of watched places into JSON text and back, and keeps that text in the user
 * defaults. Reading is strict: one bad entry refuses the whole text, and stored() then answers
 * with the default list. Writing checks nothing, so a list that breaks the reader's rules is
 * stored but comes back as the default. The distance source is kept apart as a bare id and looked
 * up in the list at each call. Both setters write first and post afterwards, so an observer that
 * reads in its handler finds the new value.
 */
#include "settings/WatchedPlaces.h"

#include "platform/Formatters.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "settings/DisplaySettings.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QUuid>

#include <cmath>

namespace {
const QString idKey = QStringLiteral("id");
const QString nameKey = QStringLiteral("name");
const QString myPositionKey = QStringLiteral("myPosition");
const QString latitudeKey = QStringLiteral("latitude");
const QString longitudeKey = QStringLiteral("longitude");
const QString radiusKey = QStringLiteral("radius");
const QString onKey = QStringLiteral("on");

// Half the Earth's circumference: every point lies within it.
constexpr double longestRadiusKilometres = 20038.0;

// Reads one entry. A missing flag takes its default, but a key of the wrong type refuses the
// entry; keys not read here are ignored.
std::optional<WatchedPlace> placeFrom(const QJsonValue& value)
{
    if (!value.isObject()) {
        return std::nullopt;
    }
    const QJsonObject object = value.toObject();
    WatchedPlace place;
    const QJsonValue on = object.value(onKey);
    // toBool gives the default for any other type, so the type is tested first: "on": 1 is
    // refused, not read as true.
    if (!on.isUndefined() && !on.isBool()) {
        return std::nullopt;
    }
    place.on = on.toBool(true);
    const QJsonValue myPosition = object.value(myPositionKey);
    if (!myPosition.isUndefined() && !myPosition.isBool()) {
        return std::nullopt;
    }
    place.myPosition = myPosition.toBool(false);
    const QJsonValue radius = object.value(radiusKey);
    if (!radius.isUndefined()) {
        const double kilometres = radius.toDouble(-1.0);
        // 0 and 20038.5 are refused, 20038 itself is accepted.
        if (!radius.isDouble() || !(kilometres > 0.0) || kilometres > longestRadiusKilometres) {
            return std::nullopt;
        }
        place.radiusKilometres = kilometres;
    }
    // The user's own position ends here: an id, name or coordinate in its entry is ignored, and
    // the radius may be missing.
    if (place.myPosition) {
        return place;
    }
    const QJsonValue id = object.value(idKey);
    const QJsonValue name = object.value(nameKey);
    const QJsonValue latitude = object.value(latitudeKey);
    const QJsonValue longitude = object.value(longitudeKey);
    // Any other place needs its own radius. The name may be empty, the id may not.
    if (!id.isString() || id.toString().isEmpty() || !name.isString() || !latitude.isDouble() ||
        !longitude.isDouble() || !place.radiusKilometres) {
        return std::nullopt;
    }
    place.id = id.toString();
    place.name = name.toString();
    place.coordinate = {latitude.toDouble(), longitude.toDouble()};
    if (!(std::abs(place.coordinate.latitude) <= 90.0) ||
        !(std::abs(place.coordinate.longitude) <= 180.0)) {
        return std::nullopt;
    }
    return place;
}
} // namespace

QString WatchedPlace::displayName() const
{
    return myPosition ? QCoreApplication::translate("WatchedPlaces", "My position") : name;
}

WatchedPlace WatchedPlaces::myPosition()
{
    WatchedPlace place;
    place.myPosition = true;
    return place;
}

WatchedPlaceList WatchedPlaces::defaultList()
{
    return {myPosition()};
}

// An absent radius is left out rather than written as 0, which placeFrom would refuse; reading the
// text back then gives none again.
QString WatchedPlaces::toJson(const WatchedPlaceList& places)
{
    QJsonArray array;
    for (const WatchedPlace& place : places) {
        QJsonObject object;
        if (place.myPosition) {
            object.insert(myPositionKey, true);
        } else {
            object.insert(idKey, place.id);
            object.insert(nameKey, place.name);
            object.insert(latitudeKey, place.coordinate.latitude);
            object.insert(longitudeKey, place.coordinate.longitude);
        }
        if (place.radiusKilometres) {
            object.insert(radiusKey, *place.radiusKilometres);
        }
        object.insert(onKey, place.on);
        array.append(object);
    }
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

std::optional<WatchedPlaceList> WatchedPlaces::fromJson(const QString& text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray()) {
        return std::nullopt;
    }
    WatchedPlaceList places;
    QSet<QString> ids;
    for (const QJsonValue& value : document.array()) {
        // places is empty only while the first entry is read, so comparing the flag with that
        // refuses both an ordinary place at the front and an own position further down.
        std::optional<WatchedPlace> place = placeFrom(value);
        // The user's own position is first and only there.
        if (!place || place->myPosition != places.isEmpty()) {
            return std::nullopt;
        }
        // The own position has no id to compare. For the others a repeated id would make the
        // lookup in distanceSource ambiguous.
        if (!place->myPosition) {
            if (ids.contains(place->id)) {
                return std::nullopt;
            }
            ids.insert(place->id);
        }
        places.append(*place);
    }
    // "[]" is a valid array but lacks the user's own position.
    if (places.isEmpty()) {
        return std::nullopt;
    }
    return places;
}

// Parses the stored text at each call; nothing is cached, so a caller that needs the list
// repeatedly should hold on to the result.
WatchedPlaceList WatchedPlaces::stored()
{
    // Whatever is stored that gives no such text (a number, a list) gives none.
    const QVariant value =
        platform::UserDefaults::standard().valueForKey(keys::TremlaWatchedPlaces);
    return fromJson(value.toString()).value_or(defaultList());
}

void WatchedPlaces::store(const WatchedPlaceList& places)
{
    platform::UserDefaults::standard().setValue(toJson(places), keys::TremlaWatchedPlaces);
    platform::NotificationCenter::defaultCenter().post(notifications::TremlaWatchedPlacesChanged,
                                                       nullptr, {});
}

// A random UUID as 36 characters, so ids need no check against the list.
QString WatchedPlaces::newId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

std::optional<WatchedPlace> WatchedPlaces::distanceSource()
{
    const QString id =
        platform::UserDefaults::standard().valueForKey(keys::TremlaDistanceSource).toString();
    if (id.isEmpty()) {
        return std::nullopt;
    }
    for (const WatchedPlace& place : stored()) {
        if (!place.myPosition && place.id == id) {
            return place;
        }
    }
    return std::nullopt;
}

// The id is not checked against the list: an empty or unknown one makes distanceSource give none.
// The notification is the one store posts, so observers cannot tell which of the two changed.
void WatchedPlaces::setDistanceSource(const QString& id)
{
    platform::UserDefaults::standard().setValue(id, keys::TremlaDistanceSource);
    platform::NotificationCenter::defaultCenter().post(notifications::TremlaWatchedPlacesChanged,
                                                       nullptr, {});
}

// The result is in metres while the radii are in kilometres: divide by 1000 before comparing them.
std::optional<double> WatchedPlaces::metresFrom(const WatchedPlace& place, double latitude,
                                                double longitude)
{
    if (place.myPosition) {
        return std::nullopt;
    }
    return platform::Location(place.coordinate.latitude, place.coordinate.longitude)
        .distanceFromLocation(platform::Location(latitude, longitude));
}

double WatchedPlaces::radiusKilometres(const WatchedPlace& place, qint64 warningKilometres)
{
    return place.radiusKilometres.value_or(static_cast<double>(warningKilometres));
}

QString WatchedPlaces::distanceText(double kilometres)
{
    return display::distanceText(kilometres, 0, 0);
}

// Begins with a space, so that it can directly follow a number.
QString WatchedPlaces::distanceUnitSuffix()
{
    return QLatin1Char(' ') + display::distanceUnitName(display::distanceUnit());
}
