#include "feed/FeedParser.h"

#include "feed/JsonScanner.h"
#include "feed/MappedDocument.h"

#include <QCoreApplication>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace {

// ---- number readings -------------------------------------------------------------------------

// The nearest 32-bit float. Converting a double outside the float range is undefined in C++, so
// the overflow is done by hand the way IEEE rounding does it.
float toFloat32(double value)
{
    constexpr double largest = std::numeric_limits<float>::max();
    // Halfway between the largest float and 2^128: from there on the nearest float is infinity.
    constexpr double overflow = 0x1.ffffffp127;
    if (std::isnan(value)) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    if (std::fabs(value) > largest) {
        const float limit = std::fabs(value) >= overflow ? std::numeric_limits<float>::infinity()
                                                         : std::numeric_limits<float>::max();
        return value < 0 ? -limit : limit;
    }
    return static_cast<float>(value);
}

// Cut toward zero; NaN gives 0 and values beyond the range give its ends.
qint32 toInt32(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= 2147483648.0) {
        return std::numeric_limits<qint32>::max();
    }
    if (value <= -2147483649.0) {
        return std::numeric_limits<qint32>::min();
    }
    return static_cast<qint32>(value);
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A number beyond the double range either way (1e400, 1e-400) is still JSON: it reads as an
// infinity or a zero, the way strtod reads it. Which one depends on the power of ten of its
// first significant digit.
double outOfRangeReading(std::string_view token)
{
    const bool negative = token.front() == '-';
    std::size_t i = negative ? 1 : 0;
    qint64 power = -1;
    bool significant = false;
    for (; i < token.size() && isDigit(token[i]); ++i) {
        significant = significant || token[i] != '0';
        power += significant ? 1 : 0;
    }
    if (i < token.size() && token[i] == '.') {
        for (++i; i < token.size() && isDigit(token[i]); ++i) {
            if (!significant) {
                significant = token[i] != '0';
                --power;
            }
        }
    }
    if (i < token.size()) { // the exponent
        ++i;
        const bool down = token[i] == '-';
        i += token[i] == '-' || token[i] == '+' ? 1 : 0;
        qint64 exponent = 0;
        for (; i < token.size(); ++i) {
            exponent = std::min<qint64>(exponent * 10 + (token[i] - '0'), qint64(1) << 40);
        }
        power += down ? -exponent : exponent;
    }
    const double limit = power > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -limit : limit;
}

// A number token that has passed the scanner, as the nearest double.
double numberValue(std::string_view token)
{
    // Feed numbers have few digits and no exponent. With at most 15 digits and 22 decimals the
    // digits as an integer and the power of ten are both exact doubles, so one division rounds
    // correctly (Clinger's fast path), as from_chars would.
    static constexpr double powersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                             1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const bool negative = token.front() == '-';
    std::size_t i = negative ? 1 : 0;
    std::uint64_t digits = 0;
    int count = 0;
    int decimals = 0;
    for (; i < token.size() && isDigit(token[i]); ++i, ++count) {
        digits = digits * 10 + static_cast<std::uint64_t>(token[i] - '0');
    }
    if (i < token.size() && token[i] == '.') {
        for (++i; i < token.size() && isDigit(token[i]); ++i, ++count, ++decimals) {
            digits = digits * 10 + static_cast<std::uint64_t>(token[i] - '0');
        }
    }
    if (i == token.size() && count <= 15 && decimals <= 22) {
        const double value = static_cast<double>(digits) / powersOfTen[decimals];
        return negative ? -value : value;
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (error == std::errc::result_out_of_range) {
        return outOfRangeReading(token);
    }
    return value;
}

// ---- one value of a key that is read -----------------------------------------------------------

// A key's value as far as the parser cares: missing, null, a number, a boolean, a string, or
// something else (an object or an array).
struct Scalar
{
    enum class Kind : quint8
    {
        Missing,
        Null,
        Number,
        Boolean,
        String,
        Other
    };
    Kind kind = Kind::Missing;
    bool flag = false;    // a boolean's value
    bool escaped = false; // a string with escapes
    // A number's token or a string's contents, in the document, which outlives the parse.
    std::string_view text;
};

// Missing keys, null and anything that is no number read as 0; a boolean as 1 or 0.
double numberReading(const Scalar& scalar)
{
    switch (scalar.kind) {
    case Scalar::Kind::Number:
        return numberValue(scalar.text);
    case Scalar::Kind::Boolean:
        return scalar.flag ? 1.0 : 0.0;
    default:
        return 0.0;
    }
}

platform::Date dateReading(const Scalar& scalar)
{
    return platform::Date::fromSecondsSince1970(numberReading(scalar) / 1000.0);
}

QString utf8Text(std::string_view text)
{
    if (text.empty()) {
        return QStringLiteral("");
    }
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString stringText(const Scalar& scalar)
{
    return scalar.escaped ? utf8Text(unescapedJsonString(scalar.text)) : utf8Text(scalar.text);
}

// "id" and "url": the string as it is; a null QString when the key is missing, and an empty
// string for null or any other kind of value.
QString identifierText(const Scalar& scalar)
{
    switch (scalar.kind) {
    case Scalar::Kind::Missing:
        return {};
    case Scalar::Kind::String:
        return stringText(scalar);
    default:
        return QStringLiteral("");
    }
}

FeedValue feedValue(const Scalar& scalar)
{
    switch (scalar.kind) {
    case Scalar::Kind::Null:
        return FeedValue::null();
    case Scalar::Kind::Number:
    case Scalar::Kind::Boolean:
        return FeedValue::number(numberReading(scalar));
    case Scalar::Kind::String:
        return FeedValue::string(stringText(scalar));
    case Scalar::Kind::Missing:
    case Scalar::Kind::Other:
        break;
    }
    return {};
}

// ---- one feature -------------------------------------------------------------------------------

struct Properties
{
    Scalar mag, time, place, updated, tz, felt, cdi, mmi, alert, tsunami, url;
    Scalar magType, status, type, sig, net;

    // A scalar's kind says what it holds; the rest is written with it.
    void clear()
    {
        for (Scalar* scalar : {&mag, &time, &place, &updated, &tz, &felt, &cdi, &mmi, &alert,
                               &tsunami, &url, &magType, &status, &type, &sig, &net}) {
            scalar->kind = Scalar::Kind::Missing;
        }
    }
};

// A key of at most seven bytes and its length as one word, so that telling the keys that are
// read from the dozen others of every feature is one switch over words.
constexpr std::uint64_t packedKey(std::string_view key)
{
    if (key.size() > 7) {
        return 0;
    }
    std::uint64_t word = key.size();
    for (std::size_t i = 0; i < key.size(); ++i) {
        word |= std::uint64_t(static_cast<unsigned char>(key[i])) << (8 * (i + 1));
    }
    return word;
}

// The same for a key in the text, in one load where eight bytes of the text are left from the
// key on.
std::uint64_t packedKey(std::string_view key, const char* textEnd)
{
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    if (key.size() <= 7 && textEnd - key.data() >= 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, key.data(), sizeof word);
        word &= (std::uint64_t(1) << (8 * key.size())) - 1;
        return (word << 8) | key.size();
    }
#endif
    return packedKey(key);
}

// The keys that are read, each with its place in Properties.
struct ReadKey
{
    std::uint64_t word;
    Scalar Properties::*slot;
};

constexpr std::array<ReadKey, 16> readKeys{{
    {packedKey("mag"), &Properties::mag},         {packedKey("time"), &Properties::time},
    {packedKey("place"), &Properties::place},     {packedKey("updated"), &Properties::updated},
    {packedKey("tz"), &Properties::tz},           {packedKey("felt"), &Properties::felt},
    {packedKey("cdi"), &Properties::cdi},         {packedKey("mmi"), &Properties::mmi},
    {packedKey("alert"), &Properties::alert},     {packedKey("tsunami"), &Properties::tsunami},
    {packedKey("url"), &Properties::url},         {packedKey("magType"), &Properties::magType},
    {packedKey("status"), &Properties::status},   {packedKey("type"), &Properties::type},
    {packedKey("sig"), &Properties::sig},         {packedKey("net"), &Properties::net},
}};

// The read keys in a table of 64 slots, each key in the slot its word multiplied by a factor
// gives: telling a key from the dozen others of every feature is one multiplication and one
// comparison. The factor is the first one under which no two keys share a slot.
constexpr int keySlotBits = 6;
constexpr std::size_t keySlotCount = std::size_t(1) << keySlotBits;
// No word of a key: its first byte, the length, is above seven.
constexpr std::uint64_t noKey = ~std::uint64_t(0);

constexpr std::size_t keySlot(std::uint64_t word, std::uint64_t factor)
{
    return static_cast<std::size_t>((word * factor) >> (64 - keySlotBits));
}

constexpr std::uint64_t keySlotFactor()
{
    for (std::uint64_t factor = 0x9E3779B97F4A7C15ull;; factor += 0x2545F4914F6CDD1Dull) {
        std::array<bool, keySlotCount> taken{};
        bool collides = false;
        for (const ReadKey& key : readKeys) {
            const std::size_t slot = keySlot(key.word, factor);
            collides = collides || taken[slot];
            taken[slot] = true;
        }
        if (!collides) {
            return factor;
        }
    }
}

constexpr std::uint64_t keyFactor = keySlotFactor();

struct KeySlot
{
    std::uint64_t word = noKey;
    Scalar Properties::*slot = nullptr;
};

constexpr std::array<KeySlot, keySlotCount> makeKeySlots()
{
    std::array<KeySlot, keySlotCount> table{};
    for (const ReadKey& key : readKeys) {
        KeySlot& slot = table.at(keySlot(key.word, keyFactor));
        slot.word = key.word;
        slot.slot = key.slot;
    }
    return table;
}

constexpr std::array<KeySlot, keySlotCount> keySlots = makeKeySlots();

Scalar* propertySlot(Properties& properties, std::uint64_t key)
{
    const KeySlot& slot = keySlots[keySlot(key, keyFactor)];
    return slot.word == key ? &(properties.*slot.slot) : nullptr;
}

// Whether a key is there, and whether its value is an object (or, for "coordinates", an array).
enum class Shape : quint8
{
    Missing,
    Expected,
    Other
};

// What one feature object held. Where a key occurs more than once, the last occurrence counts,
// as in a dictionary made from the object.
struct Feature
{
    Scalar id;
    Shape properties = Shape::Missing;
    Properties values;
    Shape geometry = Shape::Missing;
    Shape coordinates = Shape::Missing;
    std::size_t coordinateCount = 0;
    bool coordinatesAreNumbers = true;
    std::array<std::string_view, 3> coordinateTokens;
    // The text of the "properties" and "geometry" objects, braces included.
    const char* propertiesStart = nullptr;
    std::string_view propertiesText;
    const char* geometryStart = nullptr;
    std::string_view geometryText;

    void clearCoordinates()
    {
        coordinates = Shape::Missing;
        coordinateCount = 0;
        coordinatesAreNumbers = true;
    }

    void clear()
    {
        id.kind = Scalar::Kind::Missing;
        properties = Shape::Missing;
        values.clear();
        propertiesText = {};
        geometry = Shape::Missing;
        geometryText = {};
        clearCoordinates();
    }
};

// A text of at most fifteen bytes and its length as two words, so that telling it from another
// is two comparisons.
struct ShortText
{
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    friend bool operator==(const ShortText&, const ShortText&) = default;
};

constexpr std::size_t shortTextCapacity = 15;

// The words of a text of at most shortTextCapacity bytes.
ShortText shortText(std::string_view text)
{
    ShortText words;
    const std::size_t size = text.size();
    for (std::size_t i = 0; i < size; ++i) {
        const std::uint64_t byte = static_cast<unsigned char>(text[i]);
        if (i < 8) {
            words.low |= byte << (8 * i);
        } else {
            words.high |= byte << (8 * (i - 8));
        }
    }
    words.high |= std::uint64_t(size) << 56;
    return words;
}

#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
// The same in two loads, for a text with at least sixteen bytes from its start to textEnd.
bool hasRoomForTwoLoads(std::string_view text, const char* textEnd)
{
    return text.size() <= shortTextCapacity && textEnd - text.data() >= 16;
}

ShortText shortTextInTwoLoads(std::string_view text)
{
    ShortText words;
    const std::size_t size = text.size();
    std::memcpy(&words.low, text.data(), sizeof words.low);
    std::memcpy(&words.high, text.data() + 8, sizeof words.high);
    if (size < 8) {
        words.low &= (std::uint64_t(1) << (8 * size)) - 1;
        words.high = 0;
    } else {
        words.high &= (std::uint64_t(1) << (8 * (size - 8))) - 1;
    }
    words.high |= std::uint64_t(size) << 56;
    return words;
}
#else
bool hasRoomForTwoLoads(std::string_view, const char*)
{
    return false;
}

ShortText shortTextInTwoLoads(std::string_view text)
{
    return shortText(text);
}
#endif

// The few texts of one of the feed's short strings ("mww", "reviewed", "earthquake", "us") are
// made once per document, kept in the reading's share and named there by their place, instead
// of once per record. A text seen before is mostly found at once in its slot of the recent ones.
class StringInterner
{
public:
    // The place of the text in texts, appended when it is new; 0 for no string. textEnd is the
    // end of the document the scalar's text lies in.
    quint32 place(const Scalar& scalar, std::vector<QString>& texts, const char* textEnd)
    {
        if (scalar.kind != Scalar::Kind::String) {
            return 0;
        }
        if (!scalar.escaped && hasRoomForTwoLoads(scalar.text, textEnd)) {
            const ShortText words = shortTextInTwoLoads(scalar.text);
            const Known& recent = m_recent[recentSlot(words)];
            if (recent.place != 0 && recent.words == words) {
                return recent.place;
            }
        }
        return placeOfString(scalar, texts);
    }

private:
    [[gnu::noinline]] quint32 placeOfString(const Scalar& scalar, std::vector<QString>& texts)
    {
        if (scalar.escaped) {
            const std::string unescaped = unescapedJsonString(scalar.text);
            return placeOfText(unescaped, texts);
        }
        return placeOfText(scalar.text, texts);
    }

    quint32 placeOfText(std::string_view raw, std::vector<QString>& texts)
    {
        const bool isShort = raw.size() <= shortTextCapacity;
        const ShortText words = isShort ? shortText(raw) : ShortText();
        if (isShort) {
            Known& recent = m_recent[recentSlot(words)];
            if (recent.place != 0 && recent.words == words) {
                return recent.place;
            }
            for (const Known& known : m_known) {
                if (known.words == words) {
                    recent = known;
                    return known.place;
                }
            }
        }
        const auto place = static_cast<quint32>(texts.size());
        texts.push_back(utf8Text(raw));
        // A feed with many different values here would make a long search of every one. A
        // longer text is made anew each time.
        if (m_known.size() < maxKnown && isShort) {
            m_known.push_back({words, place});
            m_recent[recentSlot(words)] = m_known.back();
        }
        return place;
    }

    struct Known
    {
        ShortText words;
        quint32 place = 0; // 0: an empty slot of m_recent
    };
    static constexpr std::size_t maxKnown = 32;
    static constexpr int recentBits = 6;

    static std::size_t recentSlot(const ShortText& words)
    {
        return static_cast<std::size_t>(((words.low ^ words.high) * 0x9E3779B97F4A7C15ull) >>
                                        (64 - recentBits));
    }

    std::vector<Known> m_known;
    std::array<Known, std::size_t(1) << recentBits> m_recent{};
};

struct FeedStrings
{
    StringInterner magnitudeType, status, eventType, network;
};

// A number of the feed as written, or what stands there instead.
FeedNumber feedNumber(const Scalar& scalar, const char* textEnd)
{
    switch (scalar.kind) {
    case Scalar::Kind::Missing:
        return {};
    case Scalar::Kind::Null:
        return FeedNumber::null();
    case Scalar::Kind::Number:
        return FeedNumber::numberInText(scalar.text, textEnd);
    default:
        return FeedNumber::other();
    }
}

QByteArrayView byteView(std::string_view text)
{
    return QByteArrayView(text.data(), static_cast<qsizetype>(text.size()));
}

struct Settings
{
    bool magnitudeFilterOn;
    float magnitudeFilterValue;
    std::optional<platform::Location> here;
};

// The record of a kept feature, or nothing for a dropped one. A feature without "properties"
// reads every property as missing; one whose "properties" is null or no object is dropped.
std::shared_ptr<TremlaDetails> makeRecord(const Feature& feature, const Settings& settings,
                                          FeedStrings& strings,
                                          const std::shared_ptr<FeedShare>& share,
                                          const char* textEnd)
{
    if (feature.properties == Shape::Other || feature.geometry != Shape::Expected ||
        feature.coordinates != Shape::Expected || feature.coordinateCount < 3 ||
        !feature.coordinatesAreNumbers) {
        return nullptr;
    }
    const Properties& p = feature.values;
    if (p.mag.kind == Scalar::Kind::Null || p.time.kind == Scalar::Kind::Null) {
        return nullptr;
    }
    const float magnitude = toFloat32(numberReading(p.mag));
    // Strict and ordered: an equal magnitude passes, and so does NaN.
    if (settings.magnitudeFilterOn && settings.magnitudeFilterValue > magnitude) {
        return nullptr;
    }

    auto record = std::make_shared<TremlaDetails>();
    record->setMagnitude(magnitude);
    record->setEventID(identifierText(feature.id));
    if (p.place.kind == Scalar::Kind::String) {
        record->setPlaceDescription(stringText(p.place));
    }
    record->setTime(dateReading(p.time));
    if (p.updated.kind != Scalar::Kind::Null) {
        record->setTimeUpdated(dateReading(p.updated));
        record->setFeedGaveUpdated(p.updated.kind == Scalar::Kind::Number);
    }
    record->setTimeZoneOffset(toInt32(numberReading(p.tz)));
    record->setHasTimeZoneOffset(p.tz.kind == Scalar::Kind::Number);
    record->setFelt(toInt32(numberReading(p.felt)));
    record->setCdi(toInt32(numberReading(p.cdi)));
    record->setMmi(toInt32(numberReading(p.mmi)));
    record->setAlertColor(feedValue(p.alert));
    record->setTsunamiAlert(feedValue(p.tsunami));
    record->setQuakeInfoURL(identifierText(p.url));
    std::vector<QString>& texts = share->texts;
    record->setFeedShare(share, {strings.magnitudeType.place(p.magType, texts, textEnd),
                                 strings.status.place(p.status, texts, textEnd),
                                 strings.eventType.place(p.type, texts, textEnd),
                                 strings.network.place(p.net, texts, textEnd)});
    record->setFeedFelt(feedNumber(p.felt, textEnd));
    record->setFeedCdi(feedNumber(p.cdi, textEnd));
    record->setFeedMmi(feedNumber(p.mmi, textEnd));
    record->setSignificance(feedNumber(p.sig, textEnd));
    if (share->document) {
        record->setFeedTextInShare(byteView(feature.propertiesText),
                                   byteView(feature.geometryText));
    }

    const float longitude = toFloat32(numberValue(feature.coordinateTokens[0]));
    const float latitude = toFloat32(numberValue(feature.coordinateTokens[1]));
    record->setLatitude(latitude);
    record->setLongitude(longitude);
    record->setDepth(toFloat32(numberValue(feature.coordinateTokens[2])));
    record->setGpsPositionFromCoordinates();

    if (settings.here) {
        record->setDistanceFromPosition(settings.here->latitude(), settings.here->longitude());
    } else {
        record->setDistanceFromHere(TremlaDetails::unknownDistance);
    }
    return record;
}

// ---- the document ------------------------------------------------------------------------------

enum class ValueKind : quint8
{
    None,
    Object,
    Array,
    String,
    Number,
    Boolean,
    Null
};

QString valueKindName(ValueKind kind)
{
    switch (kind) {
    case ValueKind::Object:
        return QStringLiteral("an object");
    case ValueKind::Array:
        return QStringLiteral("an array");
    case ValueKind::String:
        return QStringLiteral("a string");
    case ValueKind::Number:
        return QStringLiteral("a number");
    case ValueKind::Boolean:
        return QStringLiteral("a boolean");
    case ValueKind::Null:
        return QStringLiteral("null");
    case ValueKind::None:
        break;
    }
    return QStringLiteral("nothing");
}

// Gives the memory of a document's text back to the system behind the reading, in steps of at
// least a mebibyte of whole pages. For a text that nothing else reads.
//
// The bytes of an ordinary buffer are gone once given back, so the line and column where the
// given-back part ends are kept for a description of an error further on. A mapped file's pages
// are read again from the file should the description need them: nothing is counted then.
template <bool KeepsPlace> class ReadTextReleaser
{
public:
    static constexpr bool releases = true;

    explicit ReadTextReleaser(std::string_view text)
        : m_text(text), m_mark(jsonTextStart(text)), m_pageSize(systemPageSize()),
          m_releasedUntil(pageAbove(text.data()))
    {
    }

    // The text before at has been read and nothing points into it any more.
    void readUpTo(const char* at)
    {
        const qsizetype offset = at - m_text.data();
        if (offset - m_readUntil < minimumStep) {
            return;
        }
        m_readUntil = offset;
        if constexpr (KeepsPlace) {
            m_mark = advancedJsonTextMark(m_text, m_mark, offset);
        }
        const std::uintptr_t until = reinterpret_cast<std::uintptr_t>(at) & ~(m_pageSize - 1);
        if (until > m_releasedUntil) {
#if defined(MADV_DONTNEED)
            ::madvise(reinterpret_cast<void*>(m_releasedUntil), until - m_releasedUntil,
                      MADV_DONTNEED);
#endif
            m_releasedUntil = until;
        }
    }

    // Where the text may still be read from.
    const JsonTextMark& mark() const
    {
        return m_mark;
    }

private:
    static constexpr qsizetype minimumStep = 1 << 20;

    static std::uintptr_t systemPageSize()
    {
#if defined(_SC_PAGESIZE)
        const long size = ::sysconf(_SC_PAGESIZE);
        if (size > 0 && (size & (size - 1)) == 0) {
            return static_cast<std::uintptr_t>(size);
        }
#endif
        return 4096;
    }

    std::uintptr_t pageAbove(const char* p) const
    {
        return (reinterpret_cast<std::uintptr_t>(p) + m_pageSize - 1) & ~(m_pageSize - 1);
    }

    std::string_view m_text;
    JsonTextMark m_mark;
    qsizetype m_readUntil = m_mark.offset;
    std::uintptr_t m_pageSize;
    std::uintptr_t m_releasedUntil;
};

using BufferReleaser = ReadTextReleaser<true>;
using MappingReleaser = ReadTextReleaser<false>;

// For a text the caller still reads: nothing is given back.
struct NoRelease
{
    static constexpr bool releases = false;
    void readUpTo(const char*) {}
};

// Hears the scanner go through the document and keeps what the records are made of: the
// top-level object's last "features" array, each feature object in it, and in a feature the
// keys that are read. Everything else is passed over, checked by the scanner all the same.
template <typename Releaser> class FeedReader
{
public:
    // With textOwner, each record keeps the text of its feature's two objects, which textOwner
    // keeps alive.
    FeedReader(std::string_view text, const Settings& settings, ParseResult& result,
               Releaser& releaser, std::shared_ptr<const void> textOwner)
        : m_textEnd(text.data() + text.size()), m_settings(settings), m_result(result),
          m_releaser(releaser), m_share(std::make_shared<FeedShare>())
    {
        m_share->document = std::move(textOwner);
    }

    void beginObject()
    {
        const Slot slot = m_slot;
        switch (slot) {
        case Slot::TopLevel:
            m_topLevel = ValueKind::Object;
            push(Context::Top);
            return;
        case Slot::Feature:
            m_feature.clear();
            push(Context::Feature);
            return;
        case Slot::Properties:
            m_feature.properties = Shape::Expected;
            m_feature.propertiesStart = m_objectStart;
            push(Context::Properties);
            return;
        case Slot::Geometry:
            m_feature.geometry = Shape::Expected;
            m_feature.geometryStart = m_objectStart;
            push(Context::Geometry);
            return;
        default:
            otherValue(slot, ValueKind::Object);
            push(Context::Passed);
            return;
        }
    }

    void objectOpensAt(const char* at) { m_objectStart = at; }
    void objectClosesAt(const char* after) { m_objectEnd = after; }

    void endObject()
    {
        const Context context = pop();
        if (context == Context::Properties) {
            m_feature.propertiesText = std::string_view(
                m_feature.propertiesStart,
                static_cast<std::size_t>(m_objectEnd - m_feature.propertiesStart));
        } else if (context == Context::Geometry) {
            m_feature.geometryText = std::string_view(
                m_feature.geometryStart,
                static_cast<std::size_t>(m_objectEnd - m_feature.geometryStart));
        } else if (context == Context::Feature) {
            if (auto record = makeRecord(m_feature, m_settings, m_strings, m_share, m_textEnd)) {
                m_result.records.push_back(std::move(record));
            }
            // What the feature's values pointed to is in its record now.
            if constexpr (Releaser::releases) {
                if (m_lastKey != nullptr) {
                    m_releaser.readUpTo(m_lastKey);
                }
            }
        }
    }

    void beginArray()
    {
        const Slot slot = m_slot;
        switch (slot) {
        case Slot::Features:
            m_features = ValueKind::Array;
            push(Context::Features);
            return;
        case Slot::Coordinates:
            m_feature.coordinates = Shape::Expected;
            push(Context::Coordinates);
            return;
        default:
            otherValue(slot, ValueKind::Array);
            push(Context::Passed);
            return;
        }
    }

    void endArray() { pop(); }

    void key(std::string_view contents, bool escaped)
    {
        if constexpr (Releaser::releases) {
            m_lastKey = contents.data();
        }
        const Context context = m_contexts[m_depth];
        if (context == Context::Passed) {
            return;
        }
        if (escaped) {
            // "m\u0061g" is still "mag".
            const std::string unescaped = unescapedJsonString(contents);
            key(context, unescaped, false);
            return;
        }
        key(context, contents, true);
    }

    void string(std::string_view contents, bool escaped)
    {
        if (m_slot == Slot::None) {
            return;
        }
        Scalar scalar;
        scalar.kind = Scalar::Kind::String;
        scalar.text = contents;
        scalar.escaped = escaped;
        scalarValue(scalar, ValueKind::String);
    }

    void number(std::string_view token)
    {
        if (m_slot == Slot::None) {
            return;
        }
        Scalar scalar;
        scalar.kind = Scalar::Kind::Number;
        scalar.text = token;
        scalarValue(scalar, ValueKind::Number);
    }

    void literal(JsonLiteral literal)
    {
        if (m_slot == Slot::None) {
            return;
        }
        Scalar scalar;
        if (literal == JsonLiteral::Null) {
            scalar.kind = Scalar::Kind::Null;
            scalarValue(scalar, ValueKind::Null);
            return;
        }
        scalar.kind = Scalar::Kind::Boolean;
        scalar.flag = literal == JsonLiteral::True;
        scalarValue(scalar, ValueKind::Boolean);
    }

    // Why a document that is JSON is still no feature collection, or nothing.
    std::optional<QString> refusal() const
    {
        if (m_topLevel != ValueKind::Object) {
            return QStringLiteral("the top level is %1, not an object")
                .arg(valueKindName(m_topLevel));
        }
        if (m_features != ValueKind::None && m_features != ValueKind::Array) {
            return QStringLiteral("\"features\" is %1, not an array")
                .arg(valueKindName(m_features));
        }
        return std::nullopt;
    }

private:
    // What the values at one level of nesting are to the parser.
    enum class Context : quint8
    {
        Outside, // around the top-level value
        Top,
        Features,
        Feature,
        Properties,
        Geometry,
        Coordinates,
        Passed, // read by nobody
    };

    // What the value that starts next is for.
    enum class Slot : quint8
    {
        None,
        TopLevel,
        Features,
        Feature,
        Id,
        Properties,
        Property,
        Geometry,
        Coordinates,
        Coordinate,
    };

    // inText: contents are a view into the text, not a copy.
    void key(Context context, std::string_view contents, bool inText)
    {
        m_slot = Slot::None;
        switch (context) {
        case Context::Top:
            if (contents == "features") {
                // A later "features" replaces an earlier one, records and all.
                m_slot = Slot::Features;
                m_features = ValueKind::None;
                m_result.records.clear();
            }
            return;
        case Context::Feature:
            if (contents == "id") {
                m_slot = Slot::Id;
            } else if (contents == "properties") {
                m_slot = Slot::Properties;
                m_feature.properties = Shape::Missing;
                m_feature.values.clear();
                m_feature.propertiesText = {};
            } else if (contents == "geometry") {
                m_slot = Slot::Geometry;
                m_feature.geometry = Shape::Missing;
                m_feature.geometryText = {};
                m_feature.clearCoordinates();
            }
            return;
        case Context::Properties:
            m_property = propertySlot(m_feature.values, inText ? packedKey(contents, m_textEnd)
                                                               : packedKey(contents));
            if (m_property != nullptr) {
                m_slot = Slot::Property;
            }
            return;
        case Context::Geometry:
            if (contents == "coordinates") {
                m_slot = Slot::Coordinates;
                m_feature.clearCoordinates();
            }
            return;
        default:
            return;
        }
    }

    // In an object each key names the slot of its value; in an array, and around the top-level
    // value, the place does, the same for every element.
    static Slot elementSlot(Context context)
    {
        switch (context) {
        case Context::Outside:
            return Slot::TopLevel;
        case Context::Features:
            return Slot::Feature;
        case Context::Coordinates:
            return Slot::Coordinate;
        default:
            return Slot::None;
        }
    }

    void push(Context context)
    {
        m_contexts[++m_depth] = context;
        m_slot = elementSlot(context);
    }

    Context pop()
    {
        const Context context = m_contexts[m_depth--];
        m_slot = elementSlot(m_contexts[m_depth]);
        return context;
    }

    void scalarValue(const Scalar& scalar, ValueKind kind)
    {
        const Slot slot = m_slot;
        switch (slot) {
        case Slot::Property:
            *m_property = scalar;
            return;
        case Slot::Id:
            m_feature.id = scalar;
            return;
        case Slot::Coordinate:
            if (m_feature.coordinateCount < 3) {
                if (kind == ValueKind::Number) {
                    m_feature.coordinateTokens[m_feature.coordinateCount] = scalar.text;
                } else {
                    m_feature.coordinatesAreNumbers = false;
                }
            }
            ++m_feature.coordinateCount;
            return;
        default:
            otherValue(slot, kind);
            return;
        }
    }

    // A value of a kind its slot does not read.
    void otherValue(Slot slot, ValueKind kind)
    {
        switch (slot) {
        case Slot::TopLevel:
            m_topLevel = kind;
            return;
        case Slot::Features:
            m_features = kind;
            return;
        case Slot::Id:
            m_feature.id = Scalar{Scalar::Kind::Other, false, false, {}};
            return;
        case Slot::Properties:
            m_feature.properties = Shape::Other;
            return;
        case Slot::Property:
            *m_property = Scalar{Scalar::Kind::Other, false, false, {}};
            return;
        case Slot::Geometry:
            m_feature.geometry = Shape::Other;
            return;
        case Slot::Coordinates:
            m_feature.coordinates = Shape::Other;
            return;
        case Slot::Coordinate:
            if (m_feature.coordinateCount < 3) {
                m_feature.coordinatesAreNumbers = false;
            }
            ++m_feature.coordinateCount;
            return;
        case Slot::None:
        case Slot::Feature: // a feature that is no object is passed over
            return;
        }
    }

    const char* const m_textEnd;
    const Settings& m_settings;
    ParseResult& m_result;
    Releaser& m_releaser;
    // The contents of the last key heard, in the text: everything before it has been read.
    const char* m_lastKey = nullptr;
    std::array<Context, maxJsonDepth + 1> m_contexts{};
    int m_depth = 0;
    Slot m_slot = Slot::TopLevel;
    Scalar* m_property = nullptr;
    Feature m_feature;
    FeedStrings m_strings;
    std::shared_ptr<FeedShare> m_share;
    // Where the last object heard opened, and where the last one closed.
    const char* m_objectStart = nullptr;
    const char* m_objectEnd = nullptr;
    ValueKind m_topLevel = ValueKind::None;
    ValueKind m_features = ValueKind::None;
};

ParseResult refused(QString description)
{
    ParseResult result;
    result.result = ParseResult::notJson;
    result.errorDescription = std::move(description);
    return result;
}

} // namespace

namespace {

template <typename Releaser>
ParseResult parse(std::string_view text, const Settings& settings, Releaser& releaser,
                  std::shared_ptr<const void> textOwner = nullptr)
{
    ParseResult result;
    FeedReader<Releaser> reader(text, settings, result, releaser, std::move(textOwner));
    if (const auto error = scanJson(text, reader)) {
        if constexpr (Releaser::releases) {
            return refused(describeJsonSyntaxError(text, *error, releaser.mark()));
        } else {
            return refused(describeJsonSyntaxError(text, *error));
        }
    }
    if (const auto why = reader.refusal()) {
        return refused(QStringLiteral("not a GeoJSON feature collection: %1").arg(*why));
    }
    return result;
}

Settings settingsOf(bool magnitudeFilterOn, float magnitudeFilterValue,
                    const std::optional<platform::Location>& lastLocation)
{
    Settings settings{magnitudeFilterOn, magnitudeFilterValue, std::nullopt};
    if (lastLocation) {
        // Only the position counts, not whatever else the last location carries.
        settings.here = platform::Location(lastLocation->latitude(), lastLocation->longitude());
    }
    return settings;
}

std::string_view textOf(const QByteArray& bytes)
{
    return std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace

ParseResult parseFeed(const QByteArray& bytes, bool magnitudeFilterOn, float magnitudeFilterValue,
                      const std::optional<platform::Location>& lastLocation)
{
    NoRelease none;
    // The records keep the feed's own text of their objects: a share of the same bytes.
    auto kept = std::make_shared<const QByteArray>(bytes);
    const std::string_view text = textOf(*kept);
    return parse(text, settingsOf(magnitudeFilterOn, magnitudeFilterValue, lastLocation), none,
                 std::move(kept));
}

ParseResult parseFeedReleasing(QByteArray bytes, bool magnitudeFilterOn, float magnitudeFilterValue,
                               const std::optional<platform::Location>& lastLocation,
                               bool keepFeedText)
{
    const Settings settings = settingsOf(magnitudeFilterOn, magnitudeFilterValue, lastLocation);
    if (keepFeedText) {
        NoRelease none;
        auto kept = std::make_shared<const QByteArray>(std::move(bytes));
        const std::string_view text = textOf(*kept);
        return parse(text, settings, none, std::move(kept));
    }
    // Bytes that anything else holds are read as they are.
    if (!bytes.isDetached()) {
        NoRelease none;
        return parse(textOf(bytes), settings, none);
    }
    const std::string_view text = textOf(bytes);
    BufferReleaser releaser(text);
    return parse(text, settings, releaser);
}

ParseResult parseFeedReleasing(std::shared_ptr<const MappedDocument> document,
                               bool magnitudeFilterOn, float magnitudeFilterValue,
                               const std::optional<platform::Location>& lastLocation,
                               bool keepFeedText)
{
    const Settings settings = settingsOf(magnitudeFilterOn, magnitudeFilterValue, lastLocation);
    const std::string_view text = document->text();
    ParseResult result;
    if (keepFeedText) {
        // A file's pages come back from the file's cache when they are read again: they can be
        // given back all the same.
        const bool released = document.use_count() == 1;
        std::shared_ptr<const void> kept = document;
        if (released) {
            MappingReleaser releaser(text);
            result = parse(text, settings, releaser, std::move(kept));
        } else {
            NoRelease none;
            result = parse(text, settings, none, std::move(kept));
        }
    } else if (document.use_count() == 1) {
        MappingReleaser releaser(text);
        result = parse(text, settings, releaser);
    } else {
        NoRelease none;
        result = parse(text, settings, none);
    }
    if (document->wasCut()) {
        return refused(QStringLiteral("the file got shorter while it was read"));
    }
    return result;
}

QString countLineText(qint64 n)
{
    // Without a translation (always so on the command line) the English texts.
    if (n == 1) {
        return QCoreApplication::translate("FeedParser", "1 earthquake found");
    }
    return QCoreApplication::translate("FeedParser", "%n earthquakes found", nullptr, int(n));
}
