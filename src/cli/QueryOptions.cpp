/*
 * Defines the options of a catalogue query and turns their text into a checked QueryOptions. The
 * caller registers options() with a parser, lets it parse the arguments, and then calls read(),
 * which fills in the default dates, checks each value and then the pairs that depend on each
 * other, and stops with a translated message when something is unusable. The small helpers at the
 * top refuse malformed text by returning nothing, which read() turns into a message naming the
 * option.
 */
#include "cli/QueryOptions.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTimeZone>
#include <QUrl>

#include <cmath>

namespace {
QString tr(const char* text)
{
    return QCoreApplication::translate("CommandLine", text);
}

// Numbers separated by commas, each finite; nothing when the count differs.
std::optional<QList<double>> numbers(const QString& text, qsizetype count)
{
    // Empty parts are kept by split(), so "1,,2" counts as three and then fails at the empty one
    // instead of passing as two numbers.
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != count) {
        return std::nullopt;
    }
    QList<double> values;
    for (const QString& part : parts) {
        bool ok = false;
        const double value = part.trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(value)) {
            return std::nullopt;
        }
        values.append(value);
    }
    return values;
}

std::optional<double> number(const QString& text)
{
    // Going through numbers() means "5,3" is refused as two parts, not read as a decimal comma.
    const auto values = numbers(text, 1);
    return values ? std::optional<double>(values->first()) : std::nullopt;
}
} // namespace

std::optional<QDateTime> queryDateFromText(const QString& text)
{
    // The pattern fixes the shape only, so that the length alone can tell a bare date (10
    // characters) from a full moment below.
    static const QRegularExpression form(
        QStringLiteral("^\\d{4}-\\d{2}-\\d{2}(T\\d{2}:\\d{2}:\\d{2})?$"));
    if (!form.match(text).hasMatch()) {
        return std::nullopt;
    }
    const QString full = text.size() == 10 ? text + QStringLiteral("T00:00:00") : text;
    QDateTime moment = QDateTime::fromString(full, QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    // A text of the right shape can still name no real day: "2024-02-30" passes the pattern and is
    // refused here.
    if (!moment.isValid()) {
        return std::nullopt;
    }
    // setTimeZone() keeps the date and the clock reading and replaces the zone; toUTC() would
    // instead shift the reading by the machine's offset.
    moment.setTimeZone(QTimeZone::utc());
    return moment;
}

// An option with a value name, such as DATE, takes a value; --query has none and is a plain
// switch. The defaults named in the help texts are not given to the parser but applied in read(),
// so a change there, such as to the 30 days, has to be made in the text too.
QueryOptionSet::QueryOptionSet()
    : m_query(QStringLiteral("query"),
              tr("Print the past earthquakes that the catalogue of an FDSN event service finds "
                 "instead of opening the window, in the columns and formats of the listing.")),
      m_start(QStringLiteral("start"),
              tr("With --query: from this UTC date, YYYY-MM-DD or YYYY-MM-DDTHH:MM:SS (default "
                 "the 30 days before the end)."),
              QStringLiteral("DATE")),
      m_end(QStringLiteral("end"), tr("With --query: up to this UTC date (default now)."),
            QStringLiteral("DATE")),
      m_maxMagnitude(QStringLiteral("max-magnitude"), tr("With --query: the largest magnitude."),
                     QStringLiteral("M")),
      m_minDepth(QStringLiteral("min-depth"), tr("With --query: the least depth in km."),
                 QStringLiteral("KM")),
      m_maxDepth(QStringLiteral("max-depth"), tr("With --query: the greatest depth in km."),
                 QStringLiteral("KM")),
      m_around(QStringLiteral("around"),
               tr("With --query: within KM kilometres of the point LAT,LON."),
               QStringLiteral("LAT,LON,KM")),
      m_box(QStringLiteral("box"),
            tr("With --query: within the edges in degrees; WEST greater than EAST crosses the "
               "antimeridian."),
            QStringLiteral("SOUTH,NORTH,WEST,EAST")),
      m_eventType(QStringLiteral("event-type"),
                  tr("With --query: only events of this type, e.g. earthquake."),
                  QStringLiteral("TYPE")),
      m_order(QStringLiteral("order"),
              tr("With --query: the service's order, time, time-asc, magnitude or "
                 "magnitude-asc; the list keeps it."),
              QStringLiteral("ORDER")),
      m_limit(QStringLiteral("limit"),
              tr("With --query: the first N in the service's order (default all)."),
              QStringLiteral("N")),
      m_catalogUrl(QStringLiteral("catalog-url"),
                   tr("With --query: the address of the FDSN event service."),
                   QStringLiteral("URL")),
      m_catalogFormat(QStringLiteral("catalog-format"),
                      tr("With --query: geojson (the default for the USGS service) or text (for "
                         "any other)."),
                      QStringLiteral("FORMAT"))
{
}

// m_query has to stay first, because firstQueryOnlyOptionSet() skips index 0. An option missing
// from this list is neither registered through it nor noticed by that check.
QList<QCommandLineOption> QueryOptionSet::options() const
{
    return {m_query, m_start,     m_end,   m_maxMagnitude, m_minDepth,   m_maxDepth,     m_around,
            m_box,   m_eventType, m_order, m_limit,        m_catalogUrl, m_catalogFormat};
}

QString QueryOptionSet::firstQueryOnlyOptionSet(const QCommandLineParser& parser) const
{
    const QList<QCommandLineOption> all = options();
    // The search follows the order of options(), not that of the command line: "--limit 5 --start
    // 2024-01-01" gives "start". The name comes without its dashes.
    for (qsizetype i = 1; i < all.size(); ++i) {
        if (parser.isSet(all[i])) {
            return all[i].names().first();
        }
    }
    return {};
}

// The first failing check returns its message, and by then out may be partly filled, so it is of
// use only when the returned text is empty. The query switch in out is left as the caller set it.
QString QueryOptionSet::read(const QCommandLineParser& parser, std::optional<double> minMagnitude,
                             const QDateTime& now, QueryOptions& out) const
{
    using namespace catalog;
    CatalogQuery& q = out.catalogQuery;
    // The end is settled before the start, whose default is counted back from it. A bare date
    // means its midnight, so "--end 2024-03-31" closes the range as that day begins.
    if (parser.isSet(m_end)) {
        q.end = queryDateFromText(parser.value(m_end));
        if (!q.end) {
            return tr("--end: \"%1\" is no date YYYY-MM-DD or YYYY-MM-DDTHH:MM:SS.")
                .arg(parser.value(m_end));
        }
    } else {
        q.end = now.toUTC();
    }
    if (parser.isSet(m_start)) {
        q.start = queryDateFromText(parser.value(m_start));
        if (!q.start) {
            return tr("--start: \"%1\" is no date YYYY-MM-DD or YYYY-MM-DDTHH:MM:SS.")
                .arg(parser.value(m_start));
        }
    } else {
        // With "--end 2024-03-31" and no --start, the range begins on 2024-03-01 at 00:00 UTC.
        // q.end holds a value on every path that reaches this line.
        q.start = q.end->addDays(-30);
    }
    // Equal moments pass. A --start in the future without --end fails here as well, since the end
    // is then now.
    if (*q.start > *q.end) {
        return tr("--start is after --end.");
    }
    q.minMagnitude = minMagnitude;
    // An option that is not set leaves its bound untouched. All three are read before the error is
    // looked at, and a later bad value replaces the earlier text, so with several the last one
    // read is reported.
    const auto readNumber = [&parser](const QCommandLineOption& option, std::optional<double>& to,
                                      QString& error) {
        if (!parser.isSet(option)) {
            return;
        }
        to = number(parser.value(option));
        if (!to) {
            error = tr("--%1: \"%2\" is not a number.")
                        .arg(option.names().first(), parser.value(option));
        }
    };
    QString error;
    readNumber(m_maxMagnitude, q.maxMagnitude, error);
    readNumber(m_minDepth, q.minDepth, error);
    readNumber(m_maxDepth, q.maxDepth, error);
    if (!error.isEmpty()) {
        return error;
    }
    // The pairs are compared only when both bounds are given; equal bounds are accepted.
    if (q.minMagnitude && q.maxMagnitude && *q.minMagnitude > *q.maxMagnitude) {
        return tr("--min-magnitude is greater than --max-magnitude.");
    }
    if (q.minDepth && q.maxDepth && *q.minDepth > *q.maxDepth) {
        return tr("--min-depth is greater than --max-depth.");
    }
    if (parser.isSet(m_around) && parser.isSet(m_box)) {
        return tr("--around and --box exclude each other.");
    }
    if (parser.isSet(m_around)) {
        const auto v = numbers(parser.value(m_around), 3);
        // The test for no value comes first and keeps the rest from reading an empty optional. The
        // radius has to be above 0 and may be 20038 itself: "10,20,20038" passes, "10,20,0" does
        // not.
        if (!v || qAbs((*v)[0]) > 90.0 || qAbs((*v)[1]) > 180.0 || (*v)[2] <= 0.0 ||
            (*v)[2] > 20038.0) {
            return tr("--around: \"%1\" is no LAT,LON,KM (a latitude within ±90, a longitude "
                      "within ±180, a radius above 0 km and at most half the equator).")
                .arg(parser.value(m_around));
        }
        q.circle = CatalogCircle{(*v)[0], (*v)[1], (*v)[2]};
    }
    if (parser.isSet(m_box)) {
        const auto v = numbers(parser.value(m_box), 4);
        // South may equal north but not exceed it. West and east are deliberately not compared:
        // "-20,-10,170,-170" is the 20 degrees of longitude across the antimeridian.
        if (!v || qAbs((*v)[0]) > 90.0 || qAbs((*v)[1]) > 90.0 || (*v)[0] > (*v)[1] ||
            qAbs((*v)[2]) > 180.0 || qAbs((*v)[3]) > 180.0) {
            return tr("--box: \"%1\" is no SOUTH,NORTH,WEST,EAST (latitudes within ±90, south "
                      "not above north, longitudes within ±180).")
                .arg(parser.value(m_box));
        }
        q.box = CatalogBox{(*v)[0], (*v)[1], (*v)[2], (*v)[3]};
    }
    if (parser.isSet(m_eventType)) {
        q.eventType = parser.value(m_eventType).trimmed();
        // Checked after trimming, so a value of nothing but spaces is refused too.
        if (q.eventType.isEmpty()) {
            return tr("--event-type: the type is empty.");
        }
    }
    if (parser.isSet(m_order)) {
        const auto order = catalogOrderFromName(parser.value(m_order));
        if (!order) {
            return tr("--order: \"%1\" is none of time, time-asc, magnitude or magnitude-asc.")
                .arg(parser.value(m_order));
        }
        // Any order set here also makes runQueryCommand skip its own sort.
        q.order = *order;
    }
    if (parser.isSet(m_limit)) {
        bool ok = false;
        const qint64 limit = parser.value(m_limit).toLongLong(&ok);
        // toLongLong() fails for "2.5" and for numbers too large for 64 bits, so both get the same
        // message as 0 or a negative number.
        if (!ok || limit < 1) {
            return tr("--limit: \"%1\" is no whole number above 0.").arg(parser.value(m_limit));
        }
        q.limit = limit;
    }
    if (parser.isSet(m_catalogUrl)) {
        const QUrl url(parser.value(m_catalogUrl));
        const QString scheme = url.scheme().toLower();
        // The host is checked as well as the scheme because a bare word such as "localhost" parses
        // as a relative path with neither. The address is then kept as it was typed, not as QUrl
        // would write it.
        if (!url.isValid() || url.host().isEmpty() ||
            (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
            return tr("--catalog-url: \"%1\" is no http or https address.")
                .arg(parser.value(m_catalogUrl));
        }
        out.catalogUrl = parser.value(m_catalogUrl);
    }
    if (parser.isSet(m_catalogFormat)) {
        const QString name = parser.value(m_catalogFormat);
        // The names are matched exactly, so "GeoJSON" is refused. Without the option the format
        // stays unset, and runQueryCommand chooses one from the address.
        if (name == QLatin1String("geojson")) {
            out.catalogFormat = CatalogFormat::GeoJson;
        } else if (name == QLatin1String("text")) {
            out.catalogFormat = CatalogFormat::Text;
        } else {
            return tr("--catalog-format: \"%1\" is neither geojson nor text.").arg(name);
        }
    }
    return {};
}
