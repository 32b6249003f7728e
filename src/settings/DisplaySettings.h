#pragma once

#include <QString>
#include <QStringList>

// How the windows show distances and the list's times, under keys of our own. At their
// defaults (kilometres, UTC) the windows show what they always showed. Read afresh at every
// use, like every setting; the command line's output never follows them.
namespace display {

// keys::TremlaDistanceUnit: "km" (the default) or "mi".
enum class DistanceUnit
{
    Kilometres,
    Miles,
};

// keys::TremlaTimeDisplay: "utc" (the default), "local" (the user's clock), "epicentre" (the
// local time at the epicentre) or "relative" ("12 min ago").
enum class TimeDisplay
{
    Utc,
    Local,
    Epicentre,
    Relative,
};

inline constexpr double kilometresPerMile = 1.609344;

// The stored choice; anything unreadable is the default.
DistanceUnit distanceUnit();
void setDistanceUnit(DistanceUnit unit);
QString distanceUnitName(DistanceUnit unit); // "km", "mi"

TimeDisplay timeDisplay();
void setTimeDisplay(TimeDisplay display);
QString timeDisplayName(TimeDisplay display); // "utc", "local", "epicentre", "relative"

// Kilometres in the unit, and back.
double inUnit(double kilometres, DistanceUnit unit);
double kilometresFrom(double value, DistanceUnit unit);

// The text of a distance given in kilometres, in the chosen unit, through the distance number
// format of the user's locale: "1,234.57 km" or "767.12 mi", with at least minimumFractionDigits
// and at most maximumFractionDigits decimals. Every distance the windows and the notifications
// show is made here.
QString distanceText(double kilometres, int minimumFractionDigits = 0,
                     int maximumFractionDigits = 2);
// The same in a given unit.
QString distanceText(double kilometres, DistanceUnit unit, int minimumFractionDigits,
                     int maximumFractionDigits);

} // namespace display
