#include "app/ListExport.h"

#include "timezone/EpicentreZone.h"

#include <QDateTime>
#include <QTimeZone>

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

// QDateTime covers far more than this; beyond it no feed time makes sense.
constexpr double maximumMilliseconds = 8.64e15;

std::optional<double> roundedMilliseconds(const platform::Date& date)
{
    const double ms = std::round(date.millisecondsSince1970());
    if (!std::isfinite(ms) || std::fabs(ms) > maximumMilliseconds) {
        return std::nullopt;
    }
    return ms;
}

QString fixed(double value, int decimals)
{
    return QString::asprintf("%.*f", decimals, value);
}

QString alertText(const FeedValue& value)
{
    if (value.isString()) {
        return value.toString();
    }
    if (value.isNumber()) {
        return QString::number(value.toNumber(), 'g', 17);
    }
    return QString();
}

// ---- csv and tsv --------------------------------------------------------------------------

QString csvField(const QString& text)
{
    const bool quoted = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')) ||
                        text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
    if (!quoted) {
        return text;
    }
    QString escaped = text;
    escaped.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QString tsvField(const QString& field)
{
    QString text = field;
    for (QChar& c : text) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            c = QLatin1Char(' ');
        }
    }
    return text;
}

QByteArray delimited(const RecordList& records, QChar separator, QString (*field)(const QString&))
{
    QString text;
    const auto appendLine = [&](const QStringList& values) {
        for (qsizetype i = 0; i < values.size(); ++i) {
            if (i > 0) {
                text += separator;
            }
            text += field(values[i]);
        }
        text += QLatin1Char('\n');
    };
    appendLine(listColumnNames());
    for (const RecordPtr& record : records) {
        appendLine(listRowTexts(*record));
    }
    return text.toUtf8();
}

// ---- geojson ------------------------------------------------------------------------------

void appendJsonString(QByteArray& out, const QString& text)
{
    out += '"';
    const QByteArray utf8 = text.toUtf8();
    for (const char c : utf8) {
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (u < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", u);
                out += escape;
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

// The shortest text that reads back as exactly this double; null for what JSON cannot hold.
void appendJsonNumber(QByteArray& out, double value)
{
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr - buffer);
}

// The parser reads numbers as doubles and narrows them to 32 bits; the shortest float text
// usually survives that, and where it would not the exact double of the float is written.
void appendJsonFloat(QByteArray& out, float value)
{
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    double back = 0.0;
    std::from_chars(buffer, result.ptr, back);
    if (static_cast<float>(back) == value) {
        out.append(buffer, result.ptr - buffer);
    } else {
        appendJsonNumber(out, static_cast<double>(value));
    }
}

// A column text that is a plain decimal number goes out as a JSON number with its decimals;
// anything else ("inf", "nan") as null.
void appendJsonDecimal(QByteArray& out, const QString& text, double value)
{
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    out += text.toLatin1();
}

// Feed times are whole milliseconds: those are written as integers, other moments exactly.
void appendJsonTime(QByteArray& out, const platform::Date& date)
{
    const std::optional<double> ms = roundedMilliseconds(date);
    if (ms && *ms / 1000.0 == date.secondsSince1970) {
        out += QByteArray::number(static_cast<qint64>(*ms));
    } else {
        appendJsonNumber(out, date.millisecondsSince1970());
    }
}

void appendFeedValue(QByteArray& out, const char* key, const FeedValue& value)
{
    if (value.isAbsent()) {
        return;
    }
    out += ",\"";
    out += key;
    out += "\":";
    if (value.isString()) {
        appendJsonString(out, value.toString());
    } else if (value.isNumber()) {
        appendJsonNumber(out, value.toNumber());
    } else {
        out += "null";
    }
}

void appendFeature(QByteArray& out, const TremlaDetails& record)
{
    const QStringList texts = listRowTexts(record);
    out += "{\"type\":\"Feature\"";
    if (!record.eventID().isNull()) {
        out += ",\"id\":";
        appendJsonString(out, record.eventID());
    }
    // First the feed's own keys with the feed's values, so that the document reads back
    // as a summary document; then the list's columns that the feed has no key for.
    out += ",\"properties\":{\"mag\":";
    appendJsonFloat(out, record.magnitude());
    out += ",\"place\":";
    if (record.placeDescription()) {
        appendJsonString(out, *record.placeDescription());
    } else {
        out += "null";
    }
    out += ",\"time\":";
    if (record.time()) {
        appendJsonTime(out, *record.time());
    } else {
        out += '0';
    }
    out += ",\"updated\":";
    if (record.timeUpdated()) {
        appendJsonTime(out, *record.timeUpdated());
    } else {
        out += "null";
    }
    // A feed without "tz" (null in current feeds) must read back as one without it: a 0 here
    // would fix the zone to UTC.
    out += ",\"tz\":";
    out += record.hasTimeZoneOffset() ? QByteArray::number(record.timeZoneOffset()) : "null";
    out += ",\"felt\":" + QByteArray::number(record.felt());
    out += ",\"cdi\":" + QByteArray::number(record.cdi());
    out += ",\"mmi\":" + QByteArray::number(record.mmi());
    appendFeedValue(out, "alert", record.alertColor());
    appendFeedValue(out, "tsunami", record.tsunamiAlert());
    if (!record.quakeInfoURL().isNull()) {
        out += ",\"url\":";
        appendJsonString(out, record.quakeInfoURL());
    }
    out += ",\"id\":";
    appendJsonString(out, texts[0]);
    out += ",\"isoTime\":";
    appendJsonString(out, texts[1]);
    out += ",\"magnitude\":";
    appendJsonDecimal(out, texts[2], static_cast<double>(record.magnitude()));
    out += ",\"coordinates\":";
    appendJsonString(out, texts[4]);
    out += ",\"latitude\":";
    appendJsonDecimal(out, texts[5], record.latitude());
    out += ",\"longitude\":";
    appendJsonDecimal(out, texts[6], record.longitude());
    out += ",\"depth\":";
    appendJsonDecimal(out, texts[7], static_cast<double>(record.depth()));
    out += ",\"distance\":";
    if (record.isUnknownDistance()) {
        out += "null";
    } else {
        appendJsonString(out, texts[8]);
    }
    out += ",\"tsunamiFlag\":";
    out += record.hasTsunamiAlert() ? '1' : '0';
    out += ",\"localTime\":";
    appendJsonString(out, texts[12]);
    out += ",\"timeZone\":";
    appendJsonString(out, texts[13]);
    out += "},\"geometry\":{\"type\":\"Point\",\"coordinates\":[";
    appendJsonFloat(out, static_cast<float>(record.longitude()));
    out += ',';
    appendJsonFloat(out, static_cast<float>(record.latitude()));
    out += ',';
    appendJsonFloat(out, record.depth());
    out += "]}}";
}

QByteArray geoJson(const RecordList& records)
{
    QByteArray out = "{\"type\":\"FeatureCollection\",\"features\":[";
    bool first = true;
    for (const RecordPtr& record : records) {
        out += first ? "\n" : ",\n";
        first = false;
        appendFeature(out, *record);
    }
    out += "\n]}\n";
    return out;
}

} // namespace

std::optional<ListFormat> listFormatFromName(QStringView name)
{
    if (name == u"csv") {
        return ListFormat::Csv;
    }
    if (name == u"tsv") {
        return ListFormat::Tsv;
    }
    if (name == u"geojson") {
        return ListFormat::GeoJson;
    }
    return std::nullopt;
}

const QStringList& listColumnNames()
{
    static const QStringList names{
        QStringLiteral("id"),        QStringLiteral("time"),        QStringLiteral("magnitude"),
        QStringLiteral("place"),     QStringLiteral("coordinates"), QStringLiteral("latitude"),
        QStringLiteral("longitude"), QStringLiteral("depth"),       QStringLiteral("distance"),
        QStringLiteral("tsunami"),   QStringLiteral("alert"),       QStringLiteral("url"),
        QStringLiteral("localTime"), QStringLiteral("timeZone")};
    return names;
}

QStringList listRowTexts(const TremlaDetails& record)
{
    const std::optional<EpicentreZone> zone = EpicentreZone::of(record);
    return {record.eventID(),
            isoTimeText(record.time()),
            fixed(static_cast<double>(record.magnitude()), 2),
            record.placeDescription().value_or(QString()),
            record.gpsPosition(),
            fixed(record.latitude(), 6),
            fixed(record.longitude(), 6),
            fixed(static_cast<double>(record.depth()), 2),
            distanceCellText(record.distanceFromHere()),
            record.hasTsunamiAlert() ? QStringLiteral("1") : QStringLiteral("0"),
            alertText(record.alertColor()),
            record.quakeInfoURL(),
            zone ? localIsoTimeText(record.time(), *zone) : QString(),
            zone ? zone->name() : QString()};
}

QString isoTimeText(const std::optional<platform::Date>& date)
{
    if (!date) {
        return QString();
    }
    const std::optional<double> ms = roundedMilliseconds(*date);
    if (!ms) {
        return QString();
    }
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(*ms), QTimeZone::utc())
        .toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz'Z'"));
}

QByteArray listDocument(const RecordList& records, ListFormat format)
{
    switch (format) {
    case ListFormat::Csv:
        return delimited(records, QLatin1Char(','), csvField);
    case ListFormat::Tsv:
        return delimited(records, QLatin1Char('\t'), tsvField);
    case ListFormat::GeoJson:
        return geoJson(records);
    }
    return {};
}
