#include "app/CommandLine.h"

#include "platform/BundleInfo.h"

#include <QCommandLineParser>
#include <QCoreApplication>

CommandLineOptions parseCommandLine(const QStringList& arguments)
{
    CommandLineOptions options;
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Lists the earthquakes of the USGS real-time GeoJSON summary feeds."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption feedOption(
        QStringLiteral("feed-base-url"),
        QCoreApplication::translate("CommandLine",
                                    "Directory of the feed documents (http, https or file)."),
        QStringLiteral("URL"));
    const QCommandLineOption positionOption(
        QStringLiteral("position"),
        QCoreApplication::translate("CommandLine", "Your position in degrees, e.g. 37.77,-122.42."),
        QStringLiteral("LAT,LON"));
    const QCommandLineOption sourceOption(
        QStringLiteral("position-source"),
        QCoreApplication::translate("CommandLine",
                                    "Where your position comes from: system, nmea:FILE, "
                                    "fixed:LAT,LON or off."),
        QStringLiteral("SOURCE"));
    const QCommandLineOption demoOption(
        QStringLiteral("demo"),
        QCoreApplication::translate("CommandLine",
                                    "Run on a bundled feed document with a fixed position, "
                                    "without network."));
    const QCommandLineOption noTilesOption(
        QStringLiteral("no-tiles"),
        QCoreApplication::translate("CommandLine", "Draw maps from the built-in outlines only."));
    parser.addOptions({feedOption, positionOption, sourceOption, demoOption, noTilesOption});

    if (!parser.parse(arguments)) {
        options.error = parser.errorText();
        options.output = parser.helpText();
        return options;
    }
    if (parser.isSet(helpOption)) {
        options.helpShown = true;
        options.output = parser.helpText();
        return options;
    }
    if (parser.isSet(versionOption)) {
        options.helpShown = true;
        options.output = QStringLiteral("%1 %2 (%3)\n")
                             .arg(QCoreApplication::applicationName(),
                                  platform::bundleShortVersionString(), platform::bundleVersion());
        return options;
    }
    if (!parser.positionalArguments().isEmpty()) {
        options.error = QCoreApplication::translate("CommandLine", "Unexpected argument: %1")
                            .arg(parser.positionalArguments().first());
        options.output = parser.helpText();
        return options;
    }
    options.feedBaseUrl = parser.value(feedOption);
    options.position = parser.value(positionOption);
    options.positionSource = parser.value(sourceOption);
    options.demo = parser.isSet(demoOption);
    options.noTiles = parser.isSet(noTilesOption);
    return options;
}
