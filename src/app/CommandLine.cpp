#include "app/CommandLine.h"

#include "platform/BundleInfo.h"
#include "platform/UserDefaults.h"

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

std::optional<platform::PositionSource> choosePositionSource(const CommandLineOptions& options,
                                                             QString* error)
{
    if (!options.position.isEmpty()) {
        const auto coordinate = platform::parseCoordinate(options.position, error);
        if (!coordinate) {
            if (error) {
                *error = QStringLiteral("--position: %1").arg(*error);
            }
            return std::nullopt;
        }
        return platform::PositionSource{platform::PositionSource::Kind::Fixed, {}, *coordinate};
    }
    if (!options.positionSource.isEmpty()) {
        auto source = platform::parsePositionSource(options.positionSource, error);
        if (!source && error) {
            *error = QStringLiteral("--position-source: %1").arg(*error);
        }
        return source;
    }
    const QString fromEnvironment = qEnvironmentVariable("TREMLA_POSITION_SOURCE");
    if (!fromEnvironment.isEmpty()) {
        auto source = platform::parsePositionSource(fromEnvironment, error);
        if (!source && error) {
            *error = QStringLiteral("TREMLA_POSITION_SOURCE: %1").arg(*error);
        }
        return source;
    }
    if (options.demo) {
        return platform::PositionSource{platform::PositionSource::Kind::Fixed, {}, {37.7749, -122.4194}};
    }
    // A stored choice that no longer reads (edited by hand) falls back to the desktop's service.
    const QString stored =
        platform::UserDefaults::standard().valueForKey(positionSourceSettingKey).toString();
    if (!stored.isEmpty()) {
        if (auto source = platform::parsePositionSource(stored, nullptr)) {
            return source;
        }
    }
    return platform::PositionSource{};
}

bool positionSourceSetForRun(const CommandLineOptions& options)
{
    return !options.position.isEmpty() || !options.positionSource.isEmpty() ||
           !qEnvironmentVariable("TREMLA_POSITION_SOURCE").isEmpty() || options.demo;
}
