#include "list/ListExport.h"

#include "feed/CoordinateText.h"
#include "feed/JsonScanner.h"
#include "timezone/EpicentreZone.h"

#include <QDateTime>
#include <QHash>
#include <QTimeZone>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>

namespace {

// Room for "%.6f" of the largest double.
constexpr std::size_t fixedTextCapacity = 320;

// "%.*f" of a value below 10^12 and at most nine decimals, worked out exactly in integers:
// the value is m * 2^e, so value * 10^decimals is m * 10^decimals (below 2^83) shifted by e, and
// the bits shifted out tell the rounding, a tie going away from zero. Nothing for other values.
__extension__ typedef unsigned __int128 Wide;

std::optional<std::size_t> shortFixedText(double value, int decimals, char* out)
{
    if (!(std::fabs(value) < 1e12) || decimals < 0 || decimals > 9) {
        return std::nullopt;
    }
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const bool negative = (bits >> 63) != 0;
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    std::uint64_t mantissa = bits & ((std::uint64_t(1) << 52) - 1);
    int exponent = -1074;
    if (biased != 0) {
        mantissa |= std::uint64_t(1) << 52;
        exponent = biased - 1075;
    }
    static constexpr std::uint32_t powersOfTen[] = {
        1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};
    Wide scaled = static_cast<Wide>(mantissa) * powersOfTen[decimals];
    std::uint64_t whole = 0;
    if (exponent >= 0) {
        // Below 10^12, so a whole number of at most 40 bits: exponent is small.
        whole = static_cast<std::uint64_t>(scaled << exponent);
    } else if (-exponent < 100) {
        const int shift = -exponent;
        const Wide rest = scaled & ((Wide(1) << shift) - 1);
        const Wide half = Wide(1) << (shift - 1);
        whole = static_cast<std::uint64_t>(scaled >> shift) + (rest >= half ? 1 : 0);
    } // else far below the last decimal: 0
    // The digits from the last, two at a time, then zeros up to the one before the point.
    static constexpr char pairs[] = "00010203040506070809101112131415161718192021222324252627282930"
                                    "31323334353637383940414243444546474849505152535455565758596061"
                                    "62636465666768697071727374757677787980818283848586878889909192"
                                    "93949596979899";
    char digits[24];
    int count = 0;
    while (whole >= 100) {
        const auto pair = static_cast<std::size_t>(whole % 100) * 2;
        whole /= 100;
        digits[count++] = pairs[pair + 1];
        digits[count++] = pairs[pair];
    }
    digits[count++] = static_cast<char>('0' + whole % 10);
    if (whole >= 10) {
        digits[count++] = static_cast<char>('0' + whole / 10);
    }
    while (count <= decimals) {
        digits[count++] = '0';
    }
    char* p = out;
    if (negative) {
        *p++ = '-';
    }
    while (count > decimals) {
        *p++ = digits[--count];
    }
    if (decimals > 0) {
        *p++ = '.';
        while (count > 0) {
            *p++ = digits[--count];
        }
    }
    return static_cast<std::size_t>(p - out);
}

// "%.*f" as the list has always written it (Qt's asprintf): an exact tie goes away from zero
// (1.125 with two decimals gives "1.13"), negative zero has no sign, NaN is "nan". Returns the
// length written.
std::size_t fixedText(double value, int decimals, char* out)
{
    if (std::isnan(value)) {
        std::memcpy(out, "nan", 3);
        return 3;
    }
    if (value == 0.0) {
        value = 0.0;
    }
    if (const auto length = shortFixedText(value, decimals, out)) {
        return *length;
    }
    // A tie at the digit after the last has that many binary fractional digits at most, so
    // value * 2^(decimals + 1) is whole; only then can the text with one more decimal, which is
    // exact, end in 5. std::to_chars would give a tie to the even neighbour: the next double away
    // from zero rounds the way Qt does.
    const double scaled = std::ldexp(value, decimals + 1);
    if (std::isfinite(scaled) && scaled == std::trunc(scaled)) {
        char longer[fixedTextCapacity];
        const auto exact = std::to_chars(longer, longer + sizeof longer, value,
                                         std::chars_format::fixed, decimals + 1);
        if (exact.ec == std::errc() && exact.ptr[-1] == '5') {
            value = std::nextafter(value, value < 0 ? -HUGE_VAL : HUGE_VAL);
        }
    }
    const auto result =
        std::to_chars(out, out + fixedTextCapacity, value, std::chars_format::fixed, decimals);
    return result.ec == std::errc() ? static_cast<std::size_t>(result.ptr - out) : 0;
}

QString fixed(double value, int decimals)
{
    char text[fixedTextCapacity];
    return QString::fromLatin1(text, static_cast<qsizetype>(fixedText(value, decimals, text)));
}

// Kilometres with two decimals, "3150.26", whatever the user's locale: the distance of the
// window's list (metres / 1000 in 32 bits), as a plain number that other programs read.
double distanceKilometres(float metres)
{
    return static_cast<double>(metres / 1000.0f);
}

QString distanceNumberText(const TremlaDetails& record)
{
    return record.isUnknownDistance() ? QString()
                                      : fixed(distanceKilometres(record.distanceFromHere()), 2);
}

// The feed's text of a number, or, where that was too long to keep, the value written so that
// it reads back the same; empty for a null, a missing value or one that is no finite number.
QByteArray feedNumberBytes(const FeedNumber& number)
{
    const std::string_view text = number.textUtf8();
    if (!text.empty() || !number.isNumber() || !std::isfinite(number.value())) {
        return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
    }
    return QByteArray::number(number.value(), 'g', 17);
}

QString feedNumberText(const FeedNumber& number)
{
    return QString::fromLatin1(feedNumberBytes(number));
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
//
// Written straight into one buffer of UTF-8, a row at a time, with no text of each cell made on
// the way; the cells are those of listRowTexts all the same.

enum class Delimited
{
    Csv,
    Tsv
};

// One growing buffer with a write position: room is made before each cell, so that the bytes
// are then stored without a check each.
class RowBuffer
{
public:
    explicit RowBuffer(qsizetype expected) { m_bytes.resize(expected); }

    char* room(qsizetype needed)
    {
        if (m_size + needed > m_bytes.size()) {
            m_bytes.resize(std::max(m_bytes.size() * 2, m_size + needed));
        }
        return m_bytes.data() + m_size;
    }
    void wrote(char* end) { m_size = end - m_bytes.constData(); }
    void append(const char* text, qsizetype size)
    {
        std::memcpy(room(size), text, static_cast<std::size_t>(size));
        m_size += size;
    }
    void append(char c) { *room(1) = c, ++m_size; }

    // Hands what is written so far to write once it has reached pieceSize, and starts over in
    // the same room.
    void handOver(const ListWriter& write, qsizetype pieceSize)
    {
        if (m_size >= pieceSize) {
            write(QByteArrayView(m_bytes.constData(), m_size));
            m_size = 0;
        }
    }
    void handOverRest(const ListWriter& write) { handOver(write, 1); }

    QByteArray take()
    {
        m_bytes.truncate(m_size);
        return std::move(m_bytes);
    }

private:
    QByteArray m_bytes;
    qsizetype m_size = 0;
};

// A control character that the formats have no use for: all of C0 but tab, line feed and
// carriage return, DEL, and C1. A feed could send a terminal escape sequences, bells and the
// like through them; csv and tsv write each as U+FFFD instead.
constexpr bool isStrayControl(unsigned c)
{
    return (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || (c >= 0x7f && c <= 0x9f);
}

// The length of a stray control character at text[i] in the text's own units: one in UTF-16
// (or ASCII), two in UTF-8 for C1; 0 for anything else.
template <typename Unit> qsizetype strayControlAt(const Unit* text, qsizetype size, qsizetype i)
{
    if constexpr (sizeof(Unit) == 1) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == 0xc2 && i + 1 < size) {
            const auto next = static_cast<unsigned char>(text[i + 1]);
            return next >= 0x80 && next <= 0x9f ? 2 : 0;
        }
        return c < 0x80 && isStrayControl(c) ? 1 : 0;
    } else {
        return isStrayControl(static_cast<unsigned>(text[i])) ? 1 : 0;
    }
}

char* appendReplacementCharacter(char* p)
{
    *p++ = '\xef';
    *p++ = '\xbf';
    *p++ = '\xbd';
    return p;
}

// A cell's bytes, in csv quoted (and its quotes doubled) when they hold a comma, a quote or a
// line break, in tsv with tabs and line breaks made spaces; stray control characters become
// U+FFFD in both. Every byte that matters here is ASCII or C1, so the bytes of UTF-8 can be
// looked at one by one.
template <typename Byte>
void appendCellBytes(RowBuffer& out, const Byte* text, qsizetype size, Delimited style)
{
    // A control character of one byte takes three as U+FFFD.
    char* p = out.room(3 * size + 2);
    if (style == Delimited::Tsv) {
        for (qsizetype i = 0; i < size; ++i) {
            if (const qsizetype stray = strayControlAt(text, size, i)) {
                p = appendReplacementCharacter(p);
                i += stray - 1;
                continue;
            }
            const char c = static_cast<char>(text[i]);
            *p++ = c == '\t' || c == '\n' || c == '\r' ? ' ' : c;
        }
        out.wrote(p);
        return;
    }
    bool quoted = false;
    for (qsizetype i = 0; i < size && !quoted; ++i) {
        const auto c = text[i];
        quoted = c == ',' || c == '"' || c == '\n' || c == '\r';
    }
    if (quoted) {
        *p++ = '"';
    }
    for (qsizetype i = 0; i < size; ++i) {
        if (const qsizetype stray = strayControlAt(text, size, i)) {
            p = appendReplacementCharacter(p);
            i += stray - 1;
            continue;
        }
        const char c = static_cast<char>(text[i]);
        if (c == '"') {
            *p++ = '"';
        }
        *p++ = c;
    }
    if (quoted) {
        *p++ = '"';
    }
    out.wrote(p);
}

// What a cell's UTF-16 text holds that decides how it is written.
enum CellChars : unsigned
{
    NonAscii = 1,
    Quote = 2,
    Comma = 4,
    LineBreak = 8,
    Tab = 16,
    Control = 32, // a stray control character, or perhaps one: the bytes are looked at then
};

unsigned cellChars(const char16_t* text, qsizetype size)
{
    unsigned found = 0;
    qsizetype i = 0;
#if defined(__SSE2__)
    // Eight code units at a time: most cells are dozens of ASCII characters without any of these.
    const __m128i highBits = _mm_set1_epi16(static_cast<short>(0xff80));
    const __m128i quote = _mm_set1_epi16('"');
    const __m128i comma = _mm_set1_epi16(',');
    const __m128i lineFeed = _mm_set1_epi16('\n');
    const __m128i carriageReturn = _mm_set1_epi16('\r');
    const __m128i tab = _mm_set1_epi16('\t');
    const __m128i lastC0 = _mm_set1_epi16(0x1f);
    const __m128i zero = _mm_setzero_si128();
    const __m128i del = _mm_set1_epi16(0x7f);
    __m128i high = _mm_setzero_si128();
    __m128i quotes = _mm_setzero_si128();
    __m128i commas = _mm_setzero_si128();
    __m128i breaks = _mm_setzero_si128();
    __m128i tabs = _mm_setzero_si128();
    __m128i controls = _mm_setzero_si128();
    for (; size - i >= 8; i += 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
        high = _mm_or_si128(high, _mm_and_si128(units, highBits));
        quotes = _mm_or_si128(quotes, _mm_cmpeq_epi16(units, quote));
        commas = _mm_or_si128(commas, _mm_cmpeq_epi16(units, comma));
        breaks = _mm_or_si128(breaks, _mm_or_si128(_mm_cmpeq_epi16(units, lineFeed),
                                                   _mm_cmpeq_epi16(units, carriageReturn)));
        tabs = _mm_or_si128(tabs, _mm_cmpeq_epi16(units, tab));
        // Up to 0x1f (tab and line breaks too) or DEL; C1 is beyond ASCII, looked at anyway.
        controls = _mm_or_si128(controls,
                                _mm_or_si128(_mm_cmpeq_epi16(_mm_subs_epu16(units, lastC0), zero),
                                             _mm_cmpeq_epi16(units, del)));
    }
    const auto any = [](__m128i lanes) {
        return _mm_movemask_epi8(_mm_cmpeq_epi16(lanes, _mm_setzero_si128())) != 0xffff;
    };
    found |= (any(high) ? NonAscii : 0u) | (any(quotes) ? Quote : 0u) | (any(commas) ? Comma : 0u) |
             (any(breaks) ? LineBreak : 0u) | (any(tabs) ? Tab : 0u) |
             (any(controls) ? Control : 0u);
#endif
    for (; i < size; ++i) {
        const char16_t c = text[i];
        found |= (c >= 0x80 ? NonAscii : 0u) | (c == '"' ? Quote : 0u) | (c == ',' ? Comma : 0u) |
                 (c == '\n' || c == '\r' ? LineBreak : 0u) | (c == '\t' ? Tab : 0u) |
                 (isStrayControl(c) ? Control : 0u);
    }
    return found;
}

// ASCII code units as bytes, at p; returns the end.
char* narrowedAscii(const char16_t* text, qsizetype size, char* p)
{
    qsizetype i = 0;
#if defined(__SSE2__)
    for (; size - i >= 8; i += 8, p += 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(p), _mm_packus_epi16(units, units));
    }
#endif
    for (; i < size; ++i) {
        *p++ = static_cast<char>(text[i]);
    }
    return p;
}

void appendCell(RowBuffer& out, QStringView text, Delimited style)
{
    const char16_t* chars = text.utf16();
    const unsigned found = cellChars(chars, text.size());
    if (found & NonAscii) {
        const QByteArray utf8 = text.toUtf8();
        appendCellBytes(out, utf8.constData(), utf8.size(), style);
        return;
    }
    // Quotes to double, or tabs and breaks to replace: byte by byte. Otherwise the text goes as
    // it is, in csv quoted when it holds a comma or a line break.
    const unsigned changed =
        (style == Delimited::Csv ? unsigned(Quote) : LineBreak | Tab) | Control;
    if (found & changed) {
        appendCellBytes(out, chars, text.size(), style);
        return;
    }
    const bool quoted = style == Delimited::Csv && (found & (Comma | LineBreak)) != 0;
    char* p = out.room(text.size() + 2);
    if (quoted) {
        *p++ = '"';
    }
    p = narrowedAscii(chars, text.size(), p);
    if (quoted) {
        *p++ = '"';
    }
    out.wrote(p);
}

void appendFixed(RowBuffer& out, double value, int decimals)
{
    char* p = out.room(fixedTextCapacity);
    out.wrote(p + fixedText(value, decimals, p));
}

void appendRow(RowBuffer& out, const TremlaDetails& record, char separator, Delimited style)
{
    const std::optional<EpicentreZone> zone = EpicentreZone::of(record);
    appendCell(out, record.eventID(), style);
    out.append(separator);
    if (record.time()) {
        char* p = out.room(platform::isoDateTimeLength + 1);
        const std::optional<qint64> ms = record.time()->wholeMilliseconds();
        if (ms && platform::isoDateTimeText(*ms, p)) {
            p[platform::isoDateTimeLength] = 'Z';
            out.wrote(p + platform::isoDateTimeLength + 1);
        } else {
            appendCell(out, isoTimeText(record.time()), style);
        }
    }
    out.append(separator);
    appendFixed(out, static_cast<double>(record.magnitude()), 2);
    out.append(separator);
    if (record.placeDescription()) {
        appendCell(out, *record.placeDescription(), style);
    }
    out.append(separator);
    char coordinates[coordinateTextUtf8Capacity];
    if (const auto size = record.pendingGpsPositionUtf8(coordinates)) {
        appendCellBytes(out, coordinates, *size, style);
    } else {
        appendCell(out, record.gpsPosition(), style);
    }
    out.append(separator);
    appendFixed(out, record.latitude(), 6);
    out.append(separator);
    appendFixed(out, record.longitude(), 6);
    out.append(separator);
    appendFixed(out, static_cast<double>(record.depth()), 2);
    out.append(separator);
    if (!record.isUnknownDistance()) {
        appendFixed(out, distanceKilometres(record.distanceFromHere()), 2);
    }
    out.append(separator);
    out.append(record.hasTsunamiAlert() ? '1' : '0');
    out.append(separator);
    appendCell(out, alertText(record.alertColor()), style);
    out.append(separator);
    appendCell(out, record.quakeInfoURL(), style);
    out.append(separator);
    if (zone) {
        char* p = out.room(localIsoTimeCapacity);
        out.wrote(p + localIsoTimeText(record.time(), *zone, p));
        out.append(separator);
        const std::string_view name = zone->nameUtf8();
        appendCellBytes(out, name.data(), static_cast<qsizetype>(name.size()), style);
    } else {
        out.append(separator);
    }
    out.append(separator);
    appendCell(out, record.magnitudeType(), style);
    out.append(separator);
    appendCell(out, record.status(), style);
    out.append(separator);
    appendCell(out, record.eventType(), style);
    for (const FeedNumber* number :
         {&record.feedFelt(), &record.feedCdi(), &record.feedMmi(), &record.significance()}) {
        out.append(separator);
        // A number's text is plain ASCII without anything to quote; one too long to keep is
        // written from its value (rare: the copy costs nothing in the common case).
        const std::string_view text = number->textUtf8();
        if (!text.empty() || !number->isNumber()) {
            out.append(text.data(), static_cast<qsizetype>(text.size()));
        } else {
            const QByteArray full = feedNumberBytes(*number);
            out.append(full.constData(), full.size());
        }
    }
    out.append(separator);
    if (record.timeUpdated() && record.feedGaveUpdated()) {
        const std::optional<qint64> ms = record.timeUpdated()->wholeMilliseconds();
        char* p = out.room(platform::isoDateTimeLength + 1);
        if (ms && platform::isoDateTimeText(*ms, p)) {
            p[platform::isoDateTimeLength] = 'Z';
            out.wrote(p + platform::isoDateTimeLength + 1);
        } else {
            appendCell(out, isoTimeText(record.timeUpdated()), style);
        }
    }
    out.append(separator);
    appendCell(out, record.network(), style);
    out.append('\n');
}

// The whole document, or with write set, handed over in pieces of about pieceSize bytes.
QByteArray delimited(const RecordList& records, Delimited style, const ListWriter* write,
                     qsizetype pieceSize)
{
    const char separator = style == Delimited::Csv ? ',' : '\t';
    // A row of a summary feed takes about 250 bytes; a guess too small only costs a regrowth.
    const qsizetype expected = static_cast<qsizetype>(records.size()) * 320 + 256;
    RowBuffer out(write ? std::min(expected, pieceSize + 4096) : expected);
    const QStringList& names = listColumnNames();
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (i > 0) {
            out.append(separator);
        }
        appendCell(out, names[i], style);
    }
    out.append('\n');
    for (const RecordPtr& record : records) {
        appendRow(out, *record, separator, style);
        if (write) {
            out.handOver(*write, pieceSize);
        }
    }
    if (write) {
        out.handOverRest(*write);
        return {};
    }
    return out.take();
}

// ---- geojson ------------------------------------------------------------------------------

// A JSON string of UTF-8 bytes, or of UTF-16 code units that are all ASCII.
template <typename Char> void appendJsonChars(QByteArray& out, const Char* text, qsizetype size)
{
    out += '"';
    for (qsizetype i = 0; i < size; ++i) {
        const char c = static_cast<char>(text[i]);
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
        default: {
            // Every control character escaped, DEL and C1 (0xc2 0x80 to 0xc2 0x9f in UTF-8) as
            // well, which JSON allows as they are but a terminal may act on.
            unsigned control = u < 0x20 || u == 0x7f ? u : 0x100;
            if (sizeof(Char) == 1 && u == 0xc2 && i + 1 < size) {
                const auto next = static_cast<unsigned char>(text[i + 1]);
                if (next >= 0x80 && next <= 0x9f) {
                    control = next;
                    ++i;
                }
            }
            if (control < 0x100) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", control);
                out += escape;
            } else {
                out += c;
            }
        }
        }
    }
    out += '"';
}

void appendJsonString(QByteArray& out, QStringView text)
{
    const char16_t* chars = text.utf16();
    if (std::all_of(chars, chars + text.size(), [](char16_t c) { return c < 0x80; })) {
        appendJsonChars(out, chars, text.size());
        return;
    }
    const QByteArray utf8 = text.toUtf8();
    appendJsonChars(out, utf8.constData(), utf8.size());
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

// A column's decimal text goes out as a JSON number with its decimals; "inf" and "nan" as null.
void appendJsonDecimal(QByteArray& out, double value, int decimals)
{
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char text[fixedTextCapacity];
    out.append(text, static_cast<qsizetype>(fixedText(value, decimals, text)));
}

// Feed times are whole milliseconds: those are written as integers, other moments exactly.
void appendJsonTime(QByteArray& out, const platform::Date& date)
{
    const std::optional<qint64> ms = date.wholeMilliseconds();
    if (ms && static_cast<double>(*ms) / 1000.0 == date.secondsSince1970) {
        out += QByteArray::number(*ms);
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

// The feed's text of an object, as it stood, with DEL and C1 escaped as appendJsonChars escapes
// them: the same JSON values, nothing a terminal may act on. In JSON text those bytes can only
// stand inside strings, where an escape means the same character.
void appendFeedJson(QByteArray& out, QByteArrayView text)
{
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end) {
        const char* q = p;
        while (q < end && *q != '\x7f' && *q != '\xc2') {
            ++q;
        }
        out.append(p, q - p);
        if (q == end) {
            return;
        }
        const auto next = q + 1 < end ? static_cast<unsigned char>(q[1]) : 0u;
        if (*q == '\x7f' || (next >= 0x80 && next <= 0x9f)) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", *q == '\x7f' ? 0x7fu : next);
            out += escape;
            p = q + (*q == '\x7f' ? 1 : 2);
        } else {
            out += *q;
            p = q + 1;
        }
    }
}

// The list's columns that a feature's properties carry after the feed's own keys, by the name
// they have there: the feed's "time" and "tsunami" keep their names, so those columns are
// "isoTime" and "tsunamiFlag"; the columns that are themselves keys the feed has (place, alert,
// url, status, felt, cdi, mmi, updated) are the feed's values already.
enum GeoJsonColumn : unsigned
{
    IdColumn = 1u << 0,
    IsoTimeColumn = 1u << 1,
    MagnitudeColumn = 1u << 2,
    CoordinatesColumn = 1u << 3,
    LatitudeColumn = 1u << 4,
    LongitudeColumn = 1u << 5,
    DepthColumn = 1u << 6,
    DistanceColumn = 1u << 7,
    TsunamiFlagColumn = 1u << 8,
    LocalTimeColumn = 1u << 9,
    TimeZoneColumn = 1u << 10,
    MagnitudeTypeColumn = 1u << 11,
    EventTypeColumn = 1u << 12,
    SignificanceColumn = 1u << 13,
    NetworkColumn = 1u << 14,
};

unsigned geoJsonColumnOfKey(std::string_view key)
{
    static const std::pair<std::string_view, unsigned> names[] = {
        {"id", IdColumn},
        {"isoTime", IsoTimeColumn},
        {"magnitude", MagnitudeColumn},
        {"coordinates", CoordinatesColumn},
        {"latitude", LatitudeColumn},
        {"longitude", LongitudeColumn},
        {"depth", DepthColumn},
        {"distance", DistanceColumn},
        {"tsunamiFlag", TsunamiFlagColumn},
        {"localTime", LocalTimeColumn},
        {"timeZone", TimeZoneColumn},
        {"magnitudeType", MagnitudeTypeColumn},
        {"eventType", EventTypeColumn},
        {"significance", SignificanceColumn},
        {"network", NetworkColumn},
    };
    for (const auto& [name, column] : names) {
        if (name == key) {
            return column;
        }
    }
    return 0;
}

// Hears the keys of the object's own members.
struct KeysOfObject
{
    int depth = 0;
    unsigned columns = 0;

    void beginObject() { ++depth; }
    void endObject() { --depth; }
    void beginArray() { ++depth; }
    void endArray() { --depth; }
    void key(std::string_view contents, bool escaped)
    {
        if (depth == 1) {
            columns |= escaped ? geoJsonColumnOfKey(unescapedJsonString(contents))
                               : geoJsonColumnOfKey(contents);
        }
    }
    void string(std::string_view, bool) {}
    void number(std::string_view) {}
    void literal(JsonLiteral) {}
};

// The columns that a feed's properties text already has keys for.
unsigned columnsTheFeedNames(QByteArrayView properties)
{
    KeysOfObject keys;
    scanJson(std::string_view(properties.data(), static_cast<std::size_t>(properties.size())),
             keys);
    return keys.columns;
}

// Nothing for a number the record never had, so that the document reads back as it was.
void appendFeedNumber(QByteArray& out, const char* key, const FeedNumber& number)
{
    if (number.kind() == FeedNumber::Kind::Absent) {
        return;
    }
    out += ",\"";
    out += key;
    out += "\":";
    const QByteArray text = feedNumberBytes(number);
    out += text.isEmpty() ? QByteArray("null") : text;
}

void appendJsonTextOrNull(QByteArray& out, const QString& text)
{
    if (text.isNull()) {
        out += "null";
    } else {
        appendJsonString(out, text);
    }
}

void appendFeedString(QByteArray& out, const char* key, const QString& text)
{
    if (text.isNull()) {
        return;
    }
    out += ",\"";
    out += key;
    out += "\":";
    appendJsonString(out, text);
}

// The feed's keys made from the record, for one that has no feed text of its own (from a
// catalogue's text answer, say), so that the document reads back as a summary document all the
// same. Ends without the closing brace.
void appendPropertiesFromRecord(QByteArray& out, const TremlaDetails& record)
{
    out += "{\"mag\":";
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
    appendFeedNumber(out, "felt", record.feedFelt());
    appendFeedNumber(out, "cdi", record.feedCdi());
    appendFeedNumber(out, "mmi", record.feedMmi());
    appendFeedValue(out, "alert", record.alertColor());
    appendFeedValue(out, "tsunami", record.tsunamiAlert());
    if (!record.quakeInfoURL().isNull()) {
        out += ",\"url\":";
        appendJsonString(out, record.quakeInfoURL());
    }
    appendFeedString(out, "status", record.status());
    appendFeedString(out, "magType", record.magnitudeType());
    appendFeedString(out, "type", record.eventType());
    appendFeedString(out, "net", record.network());
    appendFeedNumber(out, "sig", record.significance());
}

void appendFeature(QByteArray& out, const TremlaDetails& record)
{
    out += "{\"type\":\"Feature\"";
    if (!record.eventID().isNull()) {
        out += ",\"id\":";
        appendJsonString(out, record.eventID());
    }
    // First the feed's own keys with the feed's values, as the feed wrote them, so that the
    // document reads back as the summary document did; then the list's columns that the feed
    // has no key for.
    out += ",\"properties\":";
    const QByteArrayView feedProperties = record.feedPropertiesText();
    unsigned named = 0;
    bool empty = false;
    if (feedProperties.size() >= 2) {
        named = columnsTheFeedNames(feedProperties);
        // All but the closing brace, and whether anything stands between the braces.
        const QByteArrayView open = feedProperties.first(feedProperties.size() - 1);
        appendFeedJson(out, open);
        empty = open.sliced(1).trimmed().isEmpty();
    } else {
        appendPropertiesFromRecord(out, record);
    }
    // The first column written after an empty object takes no comma.
    auto column = [&](GeoJsonColumn which, const char* key) {
        if (named & which) {
            return false;
        }
        out += empty ? "\"" : ",\"";
        empty = false;
        out += key;
        out += "\":";
        return true;
    };
    if (column(IdColumn, "id")) {
        appendJsonString(out, record.eventID());
    }
    if (column(IsoTimeColumn, "isoTime")) {
        const std::optional<qint64> ms =
            record.time() ? record.time()->wholeMilliseconds() : std::nullopt;
        char digits[platform::isoDateTimeLength + 1];
        if (ms && platform::isoDateTimeText(*ms, digits)) {
            digits[platform::isoDateTimeLength] = 'Z';
            appendJsonChars(out, digits, sizeof digits);
        } else {
            appendJsonString(out, isoTimeText(record.time()));
        }
    }
    if (column(MagnitudeColumn, "magnitude")) {
        appendJsonDecimal(out, static_cast<double>(record.magnitude()), 2);
    }
    if (column(CoordinatesColumn, "coordinates")) {
        char coordinates[coordinateTextUtf8Capacity];
        if (const auto size = record.pendingGpsPositionUtf8(coordinates)) {
            appendJsonChars(out, coordinates, *size);
        } else {
            appendJsonString(out, record.gpsPosition());
        }
    }
    if (column(LatitudeColumn, "latitude")) {
        appendJsonDecimal(out, record.latitude(), 6);
    }
    if (column(LongitudeColumn, "longitude")) {
        appendJsonDecimal(out, record.longitude(), 6);
    }
    if (column(DepthColumn, "depth")) {
        appendJsonDecimal(out, static_cast<double>(record.depth()), 2);
    }
    if (column(DistanceColumn, "distance")) {
        if (record.isUnknownDistance()) {
            out += "null";
        } else {
            appendJsonDecimal(out, distanceKilometres(record.distanceFromHere()), 2);
        }
    }
    if (column(TsunamiFlagColumn, "tsunamiFlag")) {
        out += record.hasTsunamiAlert() ? '1' : '0';
    }
    const std::optional<EpicentreZone> zone = EpicentreZone::of(record);
    if (column(LocalTimeColumn, "localTime")) {
        char local[localIsoTimeCapacity];
        appendJsonChars(out, local,
                        zone ? static_cast<qsizetype>(localIsoTimeText(record.time(), *zone, local))
                             : 0);
    }
    if (column(TimeZoneColumn, "timeZone")) {
        const std::string_view zoneName = zone ? zone->nameUtf8() : std::string_view();
        appendJsonChars(out, zoneName.data(), static_cast<qsizetype>(zoneName.size()));
    }
    if (column(MagnitudeTypeColumn, "magnitudeType")) {
        appendJsonTextOrNull(out, record.magnitudeType());
    }
    if (column(EventTypeColumn, "eventType")) {
        appendJsonTextOrNull(out, record.eventType());
    }
    if (column(SignificanceColumn, "significance")) {
        const QByteArray text = feedNumberBytes(record.significance());
        out += text.isEmpty() ? QByteArray("null") : text;
    }
    if (column(NetworkColumn, "network")) {
        appendJsonTextOrNull(out, record.network());
    }
    out += "},\"geometry\":";
    const QByteArrayView feedGeometry = record.feedGeometryText();
    if (!feedGeometry.isEmpty()) {
        appendFeedJson(out, feedGeometry);
    } else {
        out += "{\"type\":\"Point\",\"coordinates\":[";
        appendJsonFloat(out, static_cast<float>(record.longitude()));
        out += ',';
        appendJsonFloat(out, static_cast<float>(record.latitude()));
        out += ',';
        appendJsonFloat(out, record.depth());
        out += "]}";
    }
    out += '}';
}

// The whole document, or with write set, handed over in pieces of about pieceSize bytes.
QByteArray geoJson(const RecordList& records, const ListWriter* write, qsizetype pieceSize)
{
    QByteArray out;
    // A feature takes about 650 bytes. Room made at once spares the regrowths, each of which
    // may copy the whole document written so far; room never written to costs no memory.
    const qsizetype expected = static_cast<qsizetype>(records.size()) * 800 + 64;
    out.reserve(write ? std::min(expected, pieceSize + 4096) : expected);
    out += "{\"type\":\"FeatureCollection\",\"features\":[";
    bool first = true;
    for (const RecordPtr& record : records) {
        out += first ? "\n" : ",\n";
        first = false;
        appendFeature(out, *record);
        if (write && out.size() >= pieceSize) {
            (*write)(out);
            out.resize(0); // keeps the room
        }
    }
    out += "\n]}\n";
    if (write) {
        (*write)(out);
        return {};
    }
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
        QStringLiteral("localTime"), QStringLiteral("timeZone"),    QStringLiteral("magnitudeType"),
        QStringLiteral("status"),    QStringLiteral("eventType"),   QStringLiteral("felt"),
        QStringLiteral("cdi"),       QStringLiteral("mmi"),         QStringLiteral("significance"),
        QStringLiteral("updated"),   QStringLiteral("network")};
    return names;
}

namespace {
// The record property each column shows, where its name is none.
const QHash<QString, QString>& keysOfColumns()
{
    static const QHash<QString, QString> keys{
        {QStringLiteral("id"), QStringLiteral("eventID")},
        {QStringLiteral("place"), QStringLiteral("placeDescription")},
        {QStringLiteral("coordinates"), QStringLiteral("gpsPosition")},
        {QStringLiteral("distance"), QStringLiteral("distanceFromHere")},
        {QStringLiteral("tsunami"), QStringLiteral("tsunamiAlert")},
        {QStringLiteral("alert"), QStringLiteral("alertColor")},
        {QStringLiteral("url"), QStringLiteral("quakeInfoURL")},
        {QStringLiteral("timeZone"), QStringLiteral("timeZone")},
        {QStringLiteral("updated"), QStringLiteral("timeUpdated")},
    };
    return keys;
}
} // namespace

std::optional<QString> sortKeyForName(const QString& name)
{
    if (TremlaDetails::fieldForKey(name)) {
        return name;
    }
    const auto it = keysOfColumns().constFind(name);
    if (it != keysOfColumns().cend()) {
        return *it;
    }
    return std::nullopt;
}

const QStringList& sortKeyNames()
{
    static const QStringList names = [] {
        QStringList list = TremlaDetails::propertyNames() + TremlaDetails::addedPropertyNames();
        for (const QString& column : listColumnNames()) {
            if (!list.contains(column)) {
                list.append(column);
            }
        }
        return list;
    }();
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
            distanceNumberText(record),
            record.hasTsunamiAlert() ? QStringLiteral("1") : QStringLiteral("0"),
            alertText(record.alertColor()),
            record.quakeInfoURL(),
            zone ? localIsoTimeText(record.time(), *zone) : QString(),
            zone ? zone->name() : QString(),
            record.magnitudeType(),
            record.status(),
            record.eventType(),
            feedNumberText(record.feedFelt()),
            feedNumberText(record.feedCdi()),
            feedNumberText(record.feedMmi()),
            feedNumberText(record.significance()),
            record.feedGaveUpdated() ? isoTimeText(record.timeUpdated()) : QString(),
            record.network()};
}

QString isoTimeText(const std::optional<platform::Date>& date)
{
    if (!date) {
        return QString();
    }
    const std::optional<qint64> ms = date->wholeMilliseconds();
    if (!ms) {
        return QString();
    }
    char digits[platform::isoDateTimeLength];
    if (platform::isoDateTimeText(*ms, digits)) {
        return QString::fromLatin1(digits, sizeof digits) + QLatin1Char('Z');
    }
    return QDateTime::fromMSecsSinceEpoch(*ms, QTimeZone::utc())
        .toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz'Z'"));
}

namespace {
QByteArray makeListDocument(const RecordList& records, ListFormat format, const ListWriter* write,
                            qsizetype pieceSize)
{
    switch (format) {
    case ListFormat::Csv:
        return delimited(records, Delimited::Csv, write, pieceSize);
    case ListFormat::Tsv:
        return delimited(records, Delimited::Tsv, write, pieceSize);
    case ListFormat::GeoJson:
        return geoJson(records, write, pieceSize);
    }
    return {};
}
} // namespace

QByteArray listDocument(const RecordList& records, ListFormat format)
{
    return makeListDocument(records, format, nullptr, 0);
}

void writeListDocument(const RecordList& records, ListFormat format, const ListWriter& write,
                       qsizetype pieceSize)
{
    makeListDocument(records, format, &write, std::max<qsizetype>(pieceSize, 1));
}
