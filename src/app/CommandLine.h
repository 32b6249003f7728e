#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What the command line asks for. Unusable values are reported in error.
struct CommandLineOptions
{
    QString feedBaseUrl;       // empty: the environment's or the build's
    QString position;          // "LAT,LON", checked by the location layer
    QString positionSource;    // "system", "nmea:FILE", "fixed:LAT,LON" or "off"
    bool demo = false;
    bool noTiles = false;
    bool helpShown = false;    // --help or --version was answered; exit 0
    QString error;             // non-empty: print with usage and exit 64
    QString output;            // text for standard output (help, version)
};

CommandLineOptions parseCommandLine(const QStringList& arguments);
