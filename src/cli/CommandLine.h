#pragma once

#include "cli/QueryOptions.h"
#include "list/EarthquakeList.h"
#include "list/ListExport.h"
#include "platform/LocationManager.h"
#include "settings/SettingsKeys.h"

#include <QString>
#include <QStringList>

#include <optional>

// What the command line asks for. Unusable values are reported in error.
struct CommandLineOptions
{
    QString feedBaseUrl;    // an address; empty: the environment's or the build's
    QString position;       // "LAT,LON", checked by the location layer
    QString positionSource; // "system", "nmea:FILE", "fixed:LAT,LON" or "off"
    bool demo = false;
    bool noTiles = false;
    bool showAbout = false; // open the about panel at start (screenshots); not in --help
    bool background = false; // start with the window hidden in the tray (shown without one)
    bool helpShown = false; // --help or --version was answered; exit 0

    // --list and the options only it takes.
    bool list = false;
    std::optional<qint64> timePeriodIndex;                      // --period
    std::optional<float> minMagnitude;                          // --min-magnitude
    bool noMagnitudeFilter = false;                             // --no-magnitude-filter
    QString searchText;                                         // --search
    SortDescriptors sortDescriptors = defaultSortDescriptors(); // --sort
    ListFormat format = ListFormat::Csv;                        // --format

    // --query and the options only it takes; it shares --min-magnitude, --search, --sort and
    // --format with --list.
    QueryOptions query;

    QString error;  // non-empty: print with a pointer at --help and exit 64
    QString output; // text for standard output (help, version)
};

CommandLineOptions parseCommandLine(const QStringList& arguments);

// The settings key of the position source the user chose in the preferences window.
inline const QString positionSourceSettingKey = keys::TremlaPositionSource;

// What follows an option error: where to learn the usable options.
inline const char* const usageHint = "Try 'tremla --help' for more information.";

// Where the user's position comes from, by precedence: --position, --position-source, the
// environment's TREMLA_POSITION_SOURCE, the stored setting, then the desktop's service (with
// --demo: a fixed position in San Francisco). Nothing, with error set, for unusable values,
// among them an NMEA file named by --position-source that does not exist or cannot be read.
std::optional<platform::PositionSource> choosePositionSource(const CommandLineOptions& options,
                                                             QString* error);
// Whether this run's position source comes from the command line or the environment, so
// that the stored setting does not apply until the next start.
bool positionSourceSetForRun(const CommandLineOptions& options);
