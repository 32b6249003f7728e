/*
 * Reads the bar-separated text answer of an event service into TremlaDetails records.
 * readCatalogText() walks the bytes line by line, splits an event line into views and picks the
 * fields by a table of positions. The table starts as the standard column order and is replaced by
 * the first header line that names an event id and a time. Missing and broken values are kept
 * apart: an event without a needed value is skipped, while a number or time that cannot be read
 * fails the whole answer with its line number.
 */
#include "catalog/CatalogTextReader.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>

#include <array>
#include <cmath>

namespace catalog {

namespace {
// The values index a Positions array and ColumnCount gives its size, so it has to stay last.
enum Column
{
    EventId,
    Time,
    Latitude,
    Longitude,
    Depth,
    Magnitude,
    LocationName,
    ColumnCount
};

// The standard's column names, lower case, and the columns we read among them.
constexpr std::array<std::pair<const char*, int>, 14> standardColumns{{
    {"eventid", EventId},
    {"time", Time},
    {"latitude", Latitude},
    {"longitude", Longitude},
    {"depth/km", Depth},
    {"author", -1},
    {"catalog", -1},
    {"contributor", -1},
    {"contributorid", -1},
    {"magtype", -1},
    {"magnitude", Magnitude},
    {"magauthor", -1},
    {"eventlocationname", LocationName},
    {"eventtype", -1},
}};

using Positions = std::array<qsizetype, ColumnCount>;

// The positions used until a header is found, taken from the order of standardColumns: Latitude is
// 2, Magnitude 10 and LocationName 12.
Positions standardPositions()
{
    Positions positions{};
    for (qsizetype i = 0; i < qsizetype(standardColumns.size()); ++i) {
        if (standardColumns[size_t(i)].second >= 0) {
            positions[size_t(standardColumns[size_t(i)].second)] = i;
        }
    }
    return positions;
}

// The positions the header names, or nothing when the line names no event id and time.
std::optional<Positions> headerPositions(QByteArrayView line)
{
    Positions positions;
    // A column the header does not name stays at -1, which field() turns into an empty value.
    positions.fill(-1);
    const QList<QByteArray> names = line.toByteArray().split('|');
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QByteArray name = names[i].trimmed().toLower();
        for (const auto& [standardName, column] : standardColumns) {
            if (column >= 0 && name == standardName) {
                positions[size_t(column)] = i;
            }
        }
    }
    // Lines starting with # can also be plain remarks; asking for both names keeps one from being
    // taken for the header.
    if (positions[EventId] < 0 || positions[Time] < 0) {
        return std::nullopt;
    }
    return positions;
}

// A position past the end gives an empty view, so a line with too few fields reads as if the rest
// were empty.
QByteArrayView field(const QList<QByteArrayView>& fields, qsizetype position)
{
    return position >= 0 && position < fields.size() ? fields[position].trimmed()
                                                     : QByteArrayView();
}

// Empty text is a missing value and no error; text that is no finite number, such as "abc" or
// "nan", also sets bad. It is not cleared here, so a caller can read several fields and test it
// once.
std::optional<double> number(QByteArrayView text, bool& bad)
{
    if (text.isEmpty()) {
        return std::nullopt;
    }
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value)) {
        bad = true;
        return std::nullopt;
    }
    return value;
}

// Days from 1970-01-01 to the date of the proleptic Gregorian calendar.
qint64 daysFromCivil(qint64 y, unsigned m, unsigned d)
{
    // Years run from March, so that a leap day falls at the end, and January and February belong
    // to the year before. 1970-01-01 becomes year 1969, which is era 4 and year 369 of it, with
    // day 306: 584388 + 135080 - 719468 gives 0.
    y -= m <= 2;
    const qint64 era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = unsigned(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + qint64(doe) - 719468;
}

// The usual form, YYYY-MM-DDTHH:MM:SS with up to three fraction digits and an optional Z, read
// without QDateTime (a large answer has tens of thousands of them): milliseconds since 1970.
std::optional<qint64> plainTimeValue(QByteArrayView t)
{
    // Gives -1 when a character is no digit. It does not check bounds, so the length test below
    // has to come before the first call.
    const auto digits = [&t](qsizetype from, qsizetype count) -> int {
        int value = 0;
        for (qsizetype i = from; i < from + count; ++i) {
            if (t[i] < '0' || t[i] > '9') {
                return -1;
            }
            value = value * 10 + (t[i] - '0');
        }
        return value;
    };
    if (t.size() < 19 || t[4] != '-' || t[7] != '-' || (t[10] != 'T' && t[10] != ' ') ||
        t[13] != ':' || t[16] != ':') {
        return std::nullopt;
    }
    const int year = digits(0, 4), month = digits(5, 2), day = digits(8, 2);
    const int hour = digits(11, 2), minute = digits(14, 2), second = digits(17, 2);
    // The month is checked before QDate is asked for its length, which turns away dates such as 30
    // February.
    if (year < 0 || month < 1 || month > 12 || day < 1 || hour < 0 || hour > 23 || minute < 0 ||
        minute > 59 || second < 0 || second > 59 || day > QDate(year, month, 1).daysInMonth()) {
        return std::nullopt;
    }
    qsizetype at = 19;
    int millis = 0;
    if (at < t.size() && t[at] == '.') {
        ++at;
        const qsizetype start = at;
        while (at < t.size() && t[at] >= '0' && t[at] <= '9' && at - start < 3) {
            millis = millis * 10 + (t[at] - '0');
            ++at;
        }
        if (at == start || (at < t.size() && t[at] >= '0' && t[at] <= '9')) {
            return std::nullopt; // no digit, or more than three: left to QDateTime
        }
        // The digits are scaled to milliseconds: ".5" is read as 5 and becomes 500, ".25" becomes
        // 250.
        for (qsizetype n = at - start; n < 3; ++n) {
            millis *= 10;
        }
    }
    if (at < t.size() && t[at] == 'Z') {
        ++at;
    }
    // Text left over, such as an offset of +02:00, is passed up for timeValue() to read with
    // QDateTime.
    if (at != t.size()) {
        return std::nullopt;
    }
    // 1970-01-02T00:00:01.5 is one day, 86400000, plus 1000 and 500: 86401500.
    return ((daysFromCivil(year, unsigned(month), unsigned(day)) * 24 + hour) * 60 + minute) *
               60000LL +
           second * 1000LL + millis;
}

// ISO 8601, with or without fraction and zone; a time without a zone is UTC.
std::optional<qint64> timeValue(QByteArrayView text)
{
    if (const std::optional<qint64> ms = plainTimeValue(text)) {
        return ms;
    }
    QString string = QString::fromLatin1(text);
    string.replace(QLatin1Char(' '), QLatin1Char('T'));
    QDateTime moment = QDateTime::fromString(string, Qt::ISODateWithMs);
    if (!moment.isValid()) {
        return std::nullopt;
    }
    // Text without a zone is parsed as local time. setTimeZone() keeps the clock reading and
    // changes only the zone, where toUTC() would shift it by the machine's offset.
    if (moment.timeSpec() == Qt::LocalTime) {
        moment.setTimeZone(QTimeZone::utc());
    }
    return moment.toMSecsSinceEpoch();
}

// Builds a fresh result, so events read from earlier lines are not returned. notJson serves here
// for text that is no event list; CatalogSearch tests only for read and passes errorDescription
// on.
ParseResult unreadable(qsizetype lineNumber, const QString& what)
{
    ParseResult result;
    result.result = ParseResult::notJson;
    result.errorDescription =
        QStringLiteral("not an event list: %1 at line %2").arg(what).arg(lineNumber);
    return result;
}
} // namespace

ParseResult readCatalogText(const QByteArray& bytes,
                            const std::optional<platform::Location>& lastLocation)
{
    ParseResult result;
    Positions positions = standardPositions();
    bool headerSeen = false;
    qsizetype lineNumber = 0;
    qsizetype from = 0;
    while (from < bytes.size()) {
        qsizetype to = bytes.indexOf('\n', from);
        if (to < 0) {
            to = bytes.size();
        }
        QByteArrayView line(bytes.constData() + from, to - from);
        // Without a final newline, to is the size, so from passes the end and the loop stops.
        from = to + 1;
        // Blank lines and # lines count too, so a reported number matches the line in the text.
        ++lineNumber;
        if (line.endsWith('\r')) {
            line.chop(1);
        }
        // A UTF-8 byte order mark would otherwise hide the # of a header on the first line.
        if (lineNumber == 1 && line.startsWith("\xEF\xBB\xBF")) {
            line = line.sliced(3);
        }
        if (line.trimmed().isEmpty()) {
            continue;
        }
        if (line.startsWith('#')) {
            if (!headerSeen) {
                if (const auto named = headerPositions(line.sliced(1))) {
                    positions = *named;
                    headerSeen = true;
                }
            }
            continue;
        }
        // Splits into views on the input without copying it. Empty fields are kept, so "a||b"
        // gives three parts and later positions still fit.
        const QList<QByteArrayView> fields = [&line] {
            QList<QByteArrayView> parts;
            qsizetype start = 0;
            while (true) {
                const qsizetype bar = line.indexOf('|', start);
                if (bar < 0) {
                    parts.append(line.sliced(start));
                    break;
                }
                parts.append(line.sliced(start, bar - start));
                start = bar + 1;
            }
            return parts;
        }();
        // Text without a bar, such as the first line of an HTML page, fails here instead of
        // passing for an empty list.
        if (fields.size() < 2) {
            return unreadable(lineNumber, QStringLiteral("no fields separated by '|'"));
        }

        bool bad = false;
        const QByteArrayView timeText = field(fields, positions[Time]);
        const std::optional<double> latitude = number(field(fields, positions[Latitude]), bad);
        const std::optional<double> longitude = number(field(fields, positions[Longitude]), bad);
        const std::optional<double> depth = number(field(fields, positions[Depth]), bad);
        const std::optional<double> magnitude = number(field(fields, positions[Magnitude]), bad);
        if (bad) {
            return unreadable(lineNumber, QStringLiteral("a number field that holds no number"));
        }
        std::optional<qint64> time;
        if (!timeText.isEmpty()) {
            time = timeValue(timeText);
            if (!time) {
                return unreadable(lineNumber, QStringLiteral("a time that cannot be read"));
            }
        }
        // These four values are needed and an event lacking one is left out without an error. A
        // missing depth does not matter: it becomes 0 below.
        if (!time || !magnitude || !latitude || !longitude) {
            continue;
        }

        auto record = std::make_shared<TremlaDetails>();
        record->setEventID(QString::fromUtf8(field(fields, positions[EventId])));
        record->setMagnitude(float(*magnitude));
        const QByteArrayView name = field(fields, positions[LocationName]);
        if (!name.isEmpty()) {
            record->setPlaceDescription(QString::fromUtf8(name));
        }
        record->setTime(platform::Date::fromSecondsSince1970(double(*time) / 1000.0));
        record->setLatitude(float(*latitude));
        record->setLongitude(float(*longitude));
        record->setDepth(float(depth.value_or(0.0)));
        // It is given no arguments, so latitude and longitude have to be set on the record first.
        record->setGpsPositionFromCoordinates();
        if (lastLocation) {
            record->setDistanceFromPosition(lastLocation->latitude(), lastLocation->longitude());
        } else {
            record->setDistanceFromHere(TremlaDetails::unknownDistance);
        }
        result.records.push_back(std::move(record));
    }
    return result;
}

} // namespace catalog
