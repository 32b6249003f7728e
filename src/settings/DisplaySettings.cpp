/*
 * Keeps two display choices, the distance unit and the time display, as short names in the user
 * defaults, and turns kilometres into finished distance text. Reading goes through storedText(),
 * which reduces a missing or wrongly typed entry to an empty string, so both getters end at their
 * default. The names written by the setters are the ones the getters compare against.
 * distanceText() converts to the unit first and then formats with a small cache of formatters
 * shared by its calls.
 */
#include "settings/DisplaySettings.h"

#include "platform/Formatters.h"
#include "platform/UserDefaults.h"
#include "settings/SettingsKeys.h"

#include <QVariant>

#include <array>
#include <memory>

namespace display {

namespace {

// The type is checked before converting, because QVariant would turn a stored number into text;
// here it yields an empty string instead.
QString storedText(const QString& key)
{
    const QVariant value = platform::UserDefaults::standard().valueForKey(key);
    return value.typeId() == QMetaType::QString ? value.toString().trimmed() : QString();
}

} // namespace

DistanceUnit distanceUnit()
{
    // The match is exact after trimming: " mi " gives miles, while "MI" gives kilometres.
    return storedText(keys::TremlaDistanceUnit) == QLatin1String("mi") ? DistanceUnit::Miles
                                                                       : DistanceUnit::Kilometres;
}

void setDistanceUnit(DistanceUnit unit)
{
    platform::UserDefaults::standard().setValue(distanceUnitName(unit), keys::TremlaDistanceUnit);
}

// Also the stored form: changing "mi" here without changing distanceUnit() would make a saved
// choice of miles read back as kilometres.
QString distanceUnitName(DistanceUnit unit)
{
    return unit == DistanceUnit::Miles ? QStringLiteral("mi") : QStringLiteral("km");
}

TimeDisplay timeDisplay()
{
    const QString text = storedText(keys::TremlaTimeDisplay);
    // Utc is left out because the fallback below covers it, along with empty and unknown text. A
    // new display must join this list, or its stored name reads back as Utc.
    for (TimeDisplay display :
         {TimeDisplay::Local, TimeDisplay::Epicentre, TimeDisplay::Relative}) {
        if (text == timeDisplayName(display)) {
            return display;
        }
    }
    return TimeDisplay::Utc;
}

void setTimeDisplay(TimeDisplay display)
{
    platform::UserDefaults::standard().setValue(timeDisplayName(display), keys::TremlaTimeDisplay);
}

QString timeDisplayName(TimeDisplay display)
{
    switch (display) {
    // Leaves the switch for the shared return at the end, which also serves a value outside the
    // enumeration.
    case TimeDisplay::Utc:
        break;
    case TimeDisplay::Local:
        return QStringLiteral("local");
    case TimeDisplay::Epicentre:
        return QStringLiteral("epicentre");
    case TimeDisplay::Relative:
        return QStringLiteral("relative");
    }
    return QStringLiteral("utc");
}

double inUnit(double kilometres, DistanceUnit unit)
{
    return unit == DistanceUnit::Miles ? kilometres / kilometresPerMile : kilometres;
}

double kilometresFrom(double value, DistanceUnit unit)
{
    return unit == DistanceUnit::Miles ? value * kilometresPerMile : value;
}

QString distanceText(double kilometres, int minimumFractionDigits, int maximumFractionDigits)
{
    // The unit is read from the settings on each call, so a changed choice shows in the next text
    // made.
    return distanceText(kilometres, distanceUnit(), minimumFractionDigits, maximumFractionDigits);
}

QString distanceText(double kilometres, DistanceUnit unit, int minimumFractionDigits,
                     int maximumFractionDigits)
{
    // A formatter is dear to make and cells are many: one per unit and digits, remade when the
    // locale changes.
    struct Cached
    {
        QString locale;
        DistanceUnit unit = DistanceUnit::Kilometres;
        int minimum = -1;
        int maximum = -1;
        std::unique_ptr<platform::NumberFormatter> formatter;
    };
    static std::array<Cached, 4> cache;
    static std::size_t next = 0;
    const QString locale = platform::formattingLocale();
    Cached* found = nullptr;
    for (Cached& c : cache) {
        if (c.formatter && c.unit == unit && c.minimum == minimumFractionDigits &&
            c.maximum == maximumFractionDigits && c.locale == locale) {
            found = &c;
            break;
        }
    }
    if (!found) {
        // Slots are replaced in turn, not by last use: the fifth distinct combination takes the
        // first slot again. Entries of a former locale no longer match and are overwritten the
        // same way.
        found = &cache[next++ % cache.size()];
        found->formatter = std::make_unique<platform::NumberFormatter>(
            unit == DistanceUnit::Miles ? QStringLiteral("#,##0.## mi")
                                        : QStringLiteral("#,##0.## km"),
            locale);
        // The pattern alone says at most two decimals; only what differs is set.
        if (maximumFractionDigits != 2) {
            found->formatter->setMaximumFractionDigits(maximumFractionDigits);
        }
        if (minimumFractionDigits != 0) {
            found->formatter->setMinimumFractionDigits(minimumFractionDigits);
        }
        // The slot's key must be updated together with its formatter, or a later lookup would
        // return a formatter made for other settings.
        found->locale = locale;
        found->unit = unit;
        found->minimum = minimumFractionDigits;
        found->maximum = maximumFractionDigits;
    }
    // The pattern only appends the unit's name, so the number is converted here: 100 km in miles
    // is formatted from about 62.137.
    return found->formatter->format(inUnit(kilometres, unit));
}

} // namespace display
