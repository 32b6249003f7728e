/*
 * Turns the program's arguments into a CommandLineOptions record, then settles which position
 * source a run uses. parseCommandLine works in stages: help and version answer first, options that
 * clash with the chosen mode (window, --list or --query) are refused next, and values are
 * converted last. The first problem ends the reading and leaves its text in error, which callers
 * must check first. Position texts are merely copied there; choosePositionSource reads them later
 * from the finished record, along with the environment and the stored setting.
 * positionSourceSetForRun repeats its order of precedence without parsing, so the two must change
 * together.
 */
#include "cli/CommandLine.h"

#include "platform/BundleInfo.h"
#include "settings/PreferencesStore.h"

#include "feed/TremlaDetails.h"
#include "feed/TremlaFetcher.h"
#include "list/ListExport.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <cmath>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("CommandLine", text);
}

// "KEY", "KEY:asc" or "KEY:desc", KEY an output column or a record property: the descriptors the list has after
// one click on that column, so the window's default order still breaks ties.
std::optional<SortDescriptors> parseSort(const QString& text, QString* error)
{
    // Only the first colon splits the text: "time:desc" gives "time" and "desc", while
    // "time:desc:x" leaves "desc:x" as the direction, which is refused below. Without a colon the
    // direction is empty.
    const QString name = text.section(QLatin1Char(':'), 0, 0);
    const QString direction = text.section(QLatin1Char(':'), 1);
    const std::optional<QString> key = sortKeyForName(name);
    if (!key) {
        *error = tr("--sort: \"%1\" is no column or record property; use one of %2.")
                     .arg(name, sortKeyNames().join(QStringLiteral(", ")));
        return std::nullopt;
    }
    // An empty direction, from "time" or "time:", counts as ascending. The comparison is
    // case-sensitive, so "DESC" is refused.
    if (!direction.isEmpty() && direction != QLatin1String("asc") &&
        direction != QLatin1String("desc")) {
        *error = tr("--sort: the direction \"%1\" is neither asc nor desc.").arg(direction);
        return std::nullopt;
    }
    return sortDescriptorsAfterClick(defaultSortDescriptors(), *key,
                                     direction != QLatin1String("desc"));
}

// The feed folder as an address: http, https and file addresses as they are; a plain path,
// absolute, relative or from ~/, as the file address of that folder. Other schemes are refused.
// Errors name where the text came from (the option or the environment variable).
std::optional<QString> feedBaseUrlFromArgument(const QString& text, const QString& source,
                                               QString* error)
{
    const QString scheme = QUrl(text).scheme().toLower();
    if (scheme.isEmpty()) {
        QString path = text;
        // Only the user's own home is expanded; a text such as "~other/feeds" stays a relative
        // path. Replacing just the tilde keeps the slash, so with the home /home/u "~/feeds"
        // becomes "/home/u/feeds".
        if (path == QLatin1String("~") || path.startsWith(QLatin1String("~/"))) {
            path.replace(0, 1, QDir::homePath());
        }
        return QUrl::fromLocalFile(QDir::cleanPath(QDir::current().absoluteFilePath(path)))
            .toString();
    }
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
        scheme == QLatin1String("file")) {
        return text;
    }
    *error = tr("%1: \"%2\" is no address Tremla can read feeds from; use an http, "
                "https or file address, or the path of a folder.")
                 .arg(source, text);
    return std::nullopt;
}

// What is wrong with the file an NMEA position source is to read, if anything.
std::optional<QString> nmeaFileProblem(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        return tr("the NMEA file \"%1\" does not exist.").arg(path);
    }
    QFile file(path);
    // Opening the file is the actual test of whether this user may read it, and a folder fails
    // here too. The handle closes when file goes out of scope, and the file can still change or
    // vanish afterwards.
    if (!file.open(QIODevice::ReadOnly)) {
        return tr("the NMEA file \"%1\" cannot be read.").arg(path);
    }
    return std::nullopt;
}

// The help with "tremla" as the program's name, however the program file is called.
QString helpText(const QCommandLineParser& parser)
{
    QString text = parser.helpText();
    const QString usage = QStringLiteral("Usage: ");
    // Only the first line is rewritten. Searching backwards from its end finds the last "
    // [options]", so a program path that contains the same text is still cut in the right place:
    // "Usage: ./build/app [options]" becomes "Usage: tremla [options]".
    const qsizetype end = text.indexOf(QLatin1Char('\n'));
    const qsizetype options = text.lastIndexOf(QLatin1String(" [options]"), end);
    // A translated help text may begin with another word than "Usage: "; then it is returned as Qt
    // made it, program name included.
    if (text.startsWith(usage) && options > 0) {
        text.replace(0, options, usage + QStringLiteral("tremla"));
    }
    return text;
}

} // namespace

CommandLineOptions parseCommandLine(const QStringList& arguments)
{
    CommandLineOptions options;
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Lists the earthquakes of the USGS real-time GeoJSON summary feeds."));
    // Not addHelpOption(): its --help-all would list Qt's own options, which are read by the
    // application object, not here, and would be refused.
    const QCommandLineOption helpOption(
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("CommandLine", "Displays help on commandline options."));
    parser.addOption(helpOption);
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption feedOption(
        QStringLiteral("feed-base-url"),
        QCoreApplication::translate("CommandLine",
                                    "Folder of the feed documents: an http, https or file "
                                    "address, or the folder's path."),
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
    const QCommandLineOption backgroundOption(
        QStringLiteral("background"),
        QCoreApplication::translate("CommandLine",
                                    "Start with the window hidden in the tray (shown when the "
                                    "desktop has no tray); when Tremla runs already, leave it "
                                    "as it is."));
    QCommandLineOption showAboutOption(QStringLiteral("show-about"),
                                       QStringLiteral("Open the about panel at start."));
    showAboutOption.setFlags(QCommandLineOption::HiddenFromHelp);
    const QCommandLineOption listOption(
        QStringLiteral("list"),
        tr("Print the shown list instead of opening the window: one download, searched and "
           "sorted as the window's list, on standard output; the count line on standard error."));
    const QCommandLineOption periodOption(
        QStringLiteral("period"),
        tr("With --list: the feed's time period, hour, day, week or month."),
        QStringLiteral("PERIOD"));
    const QCommandLineOption minMagnitudeOption(
        QStringLiteral("min-magnitude"),
        tr("With --list: turn the magnitude filter on with this value; with --query: the least "
           "magnitude (a negative one as --min-magnitude=-1)."),
        QStringLiteral("M"));
    const QCommandLineOption noMagnitudeFilterOption(
        QStringLiteral("no-magnitude-filter"), tr("With --list: turn the magnitude filter off."));
    const QCommandLineOption searchOption(
        QStringLiteral("search"),
        tr("With --list or --query: show only places that contain TEXT, ignoring case and "
           "accents."),
        QStringLiteral("TEXT"));
    const QCommandLineOption sortOption(
        QStringLiteral("sort"),
        tr("With --list or --query: sort by an output column or a record property, ascending "
           "unless :desc follows (default time:desc)."),
        QStringLiteral("KEY[:asc|:desc]"));
    const QCommandLineOption formatOption(
        QStringLiteral("format"), tr("With --list or --query: csv (the default), tsv or geojson."),
        QStringLiteral("FORMAT"));
    parser.addOptions({feedOption, positionOption, sourceOption, demoOption, noTilesOption,
                       listOption, periodOption, minMagnitudeOption, noMagnitudeFilterOption,
                       searchOption, sortOption, formatOption, showAboutOption});
    parser.addOption(backgroundOption);
    // Kept for the whole function: the same set registers the --query options here, then names the
    // one that starts the mode, finds misplaced ones and reads their values.
    const QueryOptionSet queryOptions;
    parser.addOptions(queryOptions.options());

    // parse() only reports a failure, where process() would print a message and end the program
    // itself. An unknown option or a missing value stops here, even when --help is among the
    // arguments.
    if (!parser.parse(arguments)) {
        options.error = parser.errorText();
        return options;
    }
    // Help and version come before the checks below, so "--help --list --query" prints the help
    // and no conflict; with both given, help wins.
    if (parser.isSet(helpOption)) {
        options.helpShown = true;
        options.output = helpText(parser);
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
        return options;
    }
    const auto fail = [&](const QString& error) {
        options.error = error;
        return options;
    };
    options.list = parser.isSet(listOption);
    options.query.query = parser.isSet(queryOptions.queryOption());
    if (options.list && options.query.query) {
        return fail(tr("--list and --query exclude each other."));
    }
    if (!options.query.query) {
        if (const QString name = queryOptions.firstQueryOnlyOptionSet(parser); !name.isEmpty()) {
            return fail(tr("--%1 is only valid with --query.").arg(name));
        }
    } else {
        // Both belong to the feed's list. The minimum magnitude, search, sort and format options
        // are left out because a query takes them as well.
        for (const QCommandLineOption* option : {&periodOption, &noMagnitudeFilterOption}) {
            if (parser.isSet(*option)) {
                return fail(tr("--%1 is only valid with --list.").arg(option->names().first()));
            }
        }
        // A search asks the catalogue, never the feed: its address is --catalog-url.
        for (const QCommandLineOption* option : {&feedOption, &demoOption}) {
            if (parser.isSet(*option)) {
                return fail(tr("--%1 does not go with --query.").arg(option->names().first()));
            }
        }
    }
    if ((options.list || options.query.query) && parser.isSet(backgroundOption)) {
        // The listing opens no window to keep hidden.
        return fail(tr("--background does not go with --%1.")
                        .arg(options.list ? QStringLiteral("list") : QStringLiteral("query")));
    }
    // Neither mode was asked for, so each option that shapes a printed list is refused. A new
    // option of that kind has to be added to this array, or it would be accepted silently.
    if (!options.list && !options.query.query) {
        for (const QCommandLineOption* option :
             {&periodOption, &minMagnitudeOption, &noMagnitudeFilterOption, &searchOption,
              &sortOption, &formatOption}) {
            if (parser.isSet(*option)) {
                return fail(tr("--%1 is only valid with --list.").arg(option->names().first()));
            }
        }
    }
    if (parser.isSet(periodOption)) {
        // The match is exact and case-sensitive, and indexOf gives -1 for an unknown name. What is
        // stored is the place in periodNames(), so reordering that list changes the meaning of the
        // number.
        const qsizetype index = TremlaFetcher::periodNames().indexOf(parser.value(periodOption));
        if (index < 0) {
            return fail(tr("--period: \"%1\" is none of hour, day, week or month.")
                            .arg(parser.value(periodOption)));
        }
        options.timePeriodIndex = index;
    }
    // With --query the second option was refused further up, so this clash can only come from
    // --list.
    if (parser.isSet(minMagnitudeOption) && parser.isSet(noMagnitudeFilterOption)) {
        return fail(tr("--min-magnitude and --no-magnitude-filter exclude each other."));
    }
    if (parser.isSet(minMagnitudeOption)) {
        bool ok = false;
        const QString text = parser.value(minMagnitudeOption);
        // toFloat reads "nan" and "inf" as valid numbers, hence the second test. It follows the C
        // locale whatever the desktop's language: "2.5" is read, "2,5" is refused.
        const float value = text.trimmed().toFloat(&ok);
        if (!ok || !std::isfinite(value)) {
            return fail(tr("--min-magnitude: \"%1\" is not a number.").arg(text));
        }
        options.minMagnitude = value;
    }
    options.noMagnitudeFilter = parser.isSet(noMagnitudeFilterOption);
    options.searchText = parser.value(searchOption);
    if (parser.isSet(sortOption)) {
        QString error;
        const auto descriptors = parseSort(parser.value(sortOption), &error);
        if (!descriptors) {
            return fail(error);
        }
        options.sortDescriptors = *descriptors;
    }
    if (parser.isSet(formatOption)) {
        const auto format = listFormatFromName(parser.value(formatOption));
        if (!format) {
            return fail(tr("--format: \"%1\" is none of csv, tsv or geojson.")
                            .arg(parser.value(formatOption)));
        }
        options.format = *format;
    }
    // This step has to follow the one for --min-magnitude, whose result it tests. The stored float
    // 2.7 widened to double would be 2.7000000476837158, so the text is converted anew; it has
    // already been accepted as a number, so no second check is made. An empty answer from read
    // means success.
    if (options.query.query) {
        const QString error = queryOptions.read(
            parser,
            // The text read again at full precision: 2.7 is sent as 2.7.
            options.minMagnitude
                ? std::optional<double>(parser.value(minMagnitudeOption).trimmed().toDouble())
                : std::nullopt,
            QDateTime::currentDateTimeUtc(), options.query);
        if (!error.isEmpty()) {
            return fail(error);
        }
    }

    // The value is tested, not isSet(), so "--feed-base-url=" counts as not given and the
    // environment gets its turn. When the option has a value, the variable is not looked at, not
    // even if it is unusable.
    if (!parser.value(feedOption).isEmpty()) {
        QString error;
        const std::optional<QString> url = feedBaseUrlFromArgument(
            parser.value(feedOption), QStringLiteral("--feed-base-url"), &error);
        if (!url) {
            return fail(error);
        }
        options.feedBaseUrl = *url;
    } else if (const QString fromEnvironment = qEnvironmentVariable("TREMLA_FEED_BASE_URL");
               !fromEnvironment.isEmpty()) {
        // The environment takes what the option takes, a folder's path ("~", "feeds/") too; the
        // feed client itself would take such a path for an address and fail to download.
        QString error;
        const std::optional<QString> url = feedBaseUrlFromArgument(
            fromEnvironment, QStringLiteral("TREMLA_FEED_BASE_URL"), &error);
        if (!url) {
            return fail(error);
        }
        options.feedBaseUrl = *url;
    }
    options.position = parser.value(positionOption);
    options.positionSource = parser.value(sourceOption);
    options.demo = parser.isSet(demoOption);
    options.noTiles = parser.isSet(noTilesOption);
    options.showAbout = parser.isSet(showAboutOption);
    options.background = parser.isSet(backgroundOption);
    return options;
}

// The first source that is set decides. If its text is unusable the result is empty and no lower
// source is tried, so a typing error cannot quietly give another position. Only the stored setting
// may fail and be passed over.
std::optional<platform::PositionSource> choosePositionSource(const CommandLineOptions& options,
                                                             QString* error)
{
    if (!options.position.isEmpty()) {
        // The parser's reason arrives in error and the option's name is then put before it; the
        // right-hand *error is read before the assignment. --position is taken even when
        // --position-source is set too.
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
        QString problem;
        auto source = platform::parsePositionSource(options.positionSource, &problem);
        // Only a file named by the option is tried at once; one from the environment or the
        // settings is returned as parsed. reset() turns the good parse into a failure that the
        // next branch reports.
        if (source && source->kind == platform::PositionSource::Kind::Nmea) {
            if (const auto fileProblem = nmeaFileProblem(source->nmeaFile)) {
                problem = *fileProblem;
                source.reset();
            }
        }
        if (!source && error) {
            *error = QStringLiteral("--position-source: %1").arg(problem);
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
    // The demo's fixed place ranks below an explicit option or the environment but above the
    // stored setting, so a saved choice does not alter the demo's position.
    if (options.demo) {
        return platform::PositionSource{
            platform::PositionSource::Kind::Fixed, {}, {37.7749, -122.4194}};
    }
    // A stored choice that no longer reads (edited by hand) falls back to the desktop's service.
    const QString stored = PreferencesStore::positionSourceText();
    if (!stored.isEmpty()) {
        if (auto source = platform::parsePositionSource(stored, nullptr)) {
            return source;
        }
    }
    return platform::PositionSource{};
}

// Asks whether one of the first four sources in choosePositionSource is set, not whether it can be
// used. A source added there ahead of the stored setting belongs here too.
bool positionSourceSetForRun(const CommandLineOptions& options)
{
    return !options.position.isEmpty() || !options.positionSource.isEmpty() ||
           !qEnvironmentVariable("TREMLA_POSITION_SOURCE").isEmpty() || options.demo;
}
