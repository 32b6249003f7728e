#include "feed/FeedParser.h"

#include <simdjson.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>

namespace {

namespace od = simdjson::ondemand;
using simdjson::error_code;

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

// -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
bool isJsonNumber(std::string_view token)
{
    std::size_t i = 0;
    const auto digit = [&](std::size_t at) {
        return at < token.size() && token[at] >= '0' && token[at] <= '9';
    };
    const auto digits = [&] {
        const std::size_t start = i;
        while (digit(i)) {
            ++i;
        }
        return i > start;
    };
    if (i < token.size() && token[i] == '-') {
        ++i;
    }
    if (digit(i) && token[i] == '0') {
        ++i;
    } else if (!digits()) {
        return false;
    }
    if (i < token.size() && token[i] == '.') {
        ++i;
        if (!digits()) {
            return false;
        }
    }
    if (i < token.size() && (token[i] == 'e' || token[i] == 'E')) {
        ++i;
        if (i < token.size() && (token[i] == '+' || token[i] == '-')) {
            ++i;
        }
        if (!digits()) {
            return false;
        }
    }
    return i == token.size();
}

std::string_view trimmedToken(std::string_view token)
{
    while (!token.empty() && (token.back() == ' ' || token.back() == '\t' || token.back() == '\n' ||
                              token.back() == '\r')) {
        token.remove_suffix(1);
    }
    return token;
}

// Any JSON number as a double. Integers beyond 64 bits are fine with simdjson; a well-formed
// number beyond the double range (1e400) is refused by it, but is still JSON: it reads as an
// infinity, the way strtod would read it.
error_code readDouble(od::value& value, double& out)
{
    const error_code error = value.get_double().get(out);
    if (error != simdjson::NUMBER_ERROR) {
        return error;
    }
    const std::string_view token = trimmedToken(value.raw_json_token());
    if (!isJsonNumber(token)) {
        return error;
    }
    out = token.front() == '-' ? -std::numeric_limits<double>::infinity()
                               : std::numeric_limits<double>::infinity();
    return simdjson::SUCCESS;
}

// ---- one looked-up key -----------------------------------------------------------------------

// A key's value as far as the parser cares: missing, null, a number, a boolean, a string, or
// something else (an object or an array, which the iterator skips).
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
    double number = 0.0;
    // Points into the parser's string buffer, which lives until the document is done.
    std::string_view text;
};

error_code readScalar(od::value& value, Scalar& out)
{
    od::json_type type{};
    if (const error_code error = value.type().get(type)) {
        return error;
    }
    out = Scalar{};
    switch (type) {
    case od::json_type::null: {
        bool isNull = false;
        if (const error_code error = value.is_null().get(isNull)) {
            return error;
        }
        if (!isNull) {
            return simdjson::N_ATOM_ERROR;
        }
        out.kind = Scalar::Kind::Null;
        return simdjson::SUCCESS;
    }
    case od::json_type::number:
        out.kind = Scalar::Kind::Number;
        return readDouble(value, out.number);
    case od::json_type::boolean: {
        bool flag = false;
        if (const error_code error = value.get_bool().get(flag)) {
            return error;
        }
        out.kind = Scalar::Kind::Boolean;
        out.number = flag ? 1.0 : 0.0;
        return simdjson::SUCCESS;
    }
    case od::json_type::string: {
        out.kind = Scalar::Kind::String;
        // Without escapes the text is the document's own bytes (stage 1 has checked their
        // UTF-8 and found the closing quote), so there is nothing to copy.
        const std::string_view token = trimmedToken(value.raw_json_token());
        if (token.size() >= 2 && token.back() == '"') {
            const std::string_view inner = token.substr(1, token.size() - 2);
            if (std::memchr(inner.data(), '\\', inner.size()) == nullptr) {
                out.text = inner;
                return simdjson::SUCCESS;
            }
        }
        return value.get_string().get(out.text);
    }
    case od::json_type::object:
    case od::json_type::array:
        out.kind = Scalar::Kind::Other;
        return simdjson::SUCCESS;
    }
    return simdjson::INCORRECT_TYPE;
}

// Missing keys, null and anything that is no number read as 0; a boolean as 1 or 0.
double numberReading(const Scalar& scalar)
{
    const bool numeric =
        scalar.kind == Scalar::Kind::Number || scalar.kind == Scalar::Kind::Boolean;
    return numeric ? scalar.number : 0.0;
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
    // Feed texts are nearly always ASCII, which widens straight into a string of the right size;
    // the UTF-8 decoder would size for the worst case and shrink afterwards.
    unsigned char any = 0;
    for (const char c : text) {
        any |= static_cast<unsigned char>(c);
    }
    const auto size = static_cast<qsizetype>(text.size());
    if (any >= 0x80) {
        return QString::fromUtf8(text.data(), size);
    }
    QString ascii(size, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(ascii.data());
    for (const char c : text) {
        *out++ = static_cast<char16_t>(c);
    }
    return ascii;
}

// "id" and "url": the string as it is; a null QString when the key is missing, and an empty
// string for null or any other kind of value.
QString identifierText(const Scalar& scalar)
{
    switch (scalar.kind) {
    case Scalar::Kind::Missing:
        return {};
    case Scalar::Kind::String:
        return utf8Text(scalar.text);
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
        return FeedValue::number(scalar.number);
    case Scalar::Kind::String:
        return FeedValue::string(utf8Text(scalar.text));
    case Scalar::Kind::Missing:
    case Scalar::Kind::Other:
        break;
    }
    return {};
}

// ---- keys --------------------------------------------------------------------------------------

// Where the first quote or backslash is. Sixteen bytes at a time: there is no telling how long a
// key is, and a byte loop mispredicts its end at nearly every key. The document is padded, and a
// key is always followed by more of it, so reading up to 15 bytes beyond the quote is safe.
std::size_t quoteOrBackslash(const char* text)
{
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    for (std::size_t at = 0;; at += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at));
        const int hits = _mm_movemask_epi8(
            _mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, backslash)));
        if (hits != 0) {
            return at + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(hits)));
        }
    }
#else
    std::size_t at = 0;
    while (text[at] != '"' && text[at] != '\\') {
        ++at;
    }
    return at;
#endif
}

// The key of a field. Keys without escapes (all of them in practice) are compared in place; a
// key with an escape is unescaped first, so that "m\u0061g" is still "mag".
error_code readKey(od::field& field, std::string_view& key)
{
    const char* raw = field.key().raw();
    const std::size_t length = quoteOrBackslash(raw);
    if (raw[length] == '"') {
        key = std::string_view(raw, length);
        return simdjson::SUCCESS;
    }
    return field.unescaped_key().get(key);
}

// ---- one feature -------------------------------------------------------------------------------

struct Properties
{
    static constexpr int count = 11;
    Scalar mag, time, place, updated, tz, felt, cdi, mmi, alert, tsunami, url;
};

// Where a key occurs more than once in an object, its first occurrence counts: that lets the
// reader leave an object as soon as it has what it needs.
struct Feature
{
    Scalar id;
    bool propertiesSeen = false;
    bool hasProperties = false;
    Properties properties;
    bool geometrySeen = false;
    bool hasGeometry = false;
    bool coordinatesSeen = false;
    bool hasCoordinates = false;
    bool coordinatesAreNumbers = true;
    std::size_t coordinateCount = 0;
    double coordinates[3] = {0.0, 0.0, 0.0};
};

Scalar* propertySlot(Properties& properties, std::string_view key)
{
    switch (key.size()) {
    case 2:
        return key == "tz" ? &properties.tz : nullptr;
    case 3:
        if (key == "mag") {
            return &properties.mag;
        }
        if (key == "cdi") {
            return &properties.cdi;
        }
        if (key == "mmi") {
            return &properties.mmi;
        }
        if (key == "url") {
            return &properties.url;
        }
        return nullptr;
    case 4:
        if (key == "time") {
            return &properties.time;
        }
        if (key == "felt") {
            return &properties.felt;
        }
        return nullptr;
    case 5:
        if (key == "place") {
            return &properties.place;
        }
        if (key == "alert") {
            return &properties.alert;
        }
        return nullptr;
    case 7:
        if (key == "updated") {
            return &properties.updated;
        }
        if (key == "tsunami") {
            return &properties.tsunami;
        }
        return nullptr;
    default:
        return nullptr;
    }
}

error_code readProperties(od::object& object, Properties& properties)
{
    int wanted = Properties::count;
    for (auto item : object) {
        if (const error_code error = item.error()) {
            return error;
        }
        od::field& field = item.value_unsafe();
        std::string_view key;
        if (const error_code error = readKey(field, key)) {
            return error;
        }
        Scalar* slot = propertySlot(properties, key);
        if (slot == nullptr || slot->kind != Scalar::Kind::Missing) {
            continue;
        }
        if (const error_code error = readScalar(field.value(), *slot)) {
            return error;
        }
        // The dozen or more keys after these are skipped in one go, not field by field.
        if (--wanted == 0) {
            break;
        }
    }
    return simdjson::SUCCESS;
}

error_code readCoordinates(od::value& value, Feature& feature)
{
    od::json_type type{};
    if (const error_code error = value.type().get(type)) {
        return error;
    }
    feature.hasCoordinates = type == od::json_type::array;
    if (!feature.hasCoordinates) {
        return simdjson::SUCCESS;
    }
    od::array array;
    if (const error_code error = value.get_array().get(array)) {
        return error;
    }
    feature.coordinateCount = 0;
    feature.coordinatesAreNumbers = true;
    for (auto item : array) {
        if (const error_code error = item.error()) {
            return error;
        }
        od::value& entry = item.value_unsafe();
        if (feature.coordinateCount < 3) {
            Scalar scalar;
            if (const error_code error = readScalar(entry, scalar)) {
                return error;
            }
            if (scalar.kind == Scalar::Kind::Number) {
                feature.coordinates[feature.coordinateCount] = scalar.number;
            } else {
                feature.coordinatesAreNumbers = false;
            }
        }
        ++feature.coordinateCount;
    }
    return simdjson::SUCCESS;
}

error_code readGeometry(od::object& object, Feature& feature)
{
    for (auto item : object) {
        if (const error_code error = item.error()) {
            return error;
        }
        od::field& field = item.value_unsafe();
        std::string_view key;
        if (const error_code error = readKey(field, key)) {
            return error;
        }
        if (key == "coordinates" && !feature.coordinatesSeen) {
            feature.coordinatesSeen = true;
            if (const error_code error = readCoordinates(field.value(), feature)) {
                return error;
            }
        }
    }
    return simdjson::SUCCESS;
}

// Reads "value" as an object when it is one; isObject tells whether it was.
template <typename Reader>
error_code readIfObject(od::value& value, bool& isObject, Reader&& reader)
{
    od::json_type type{};
    if (const error_code error = value.type().get(type)) {
        return error;
    }
    isObject = type == od::json_type::object;
    if (!isObject) {
        return simdjson::SUCCESS;
    }
    od::object object;
    if (const error_code error = value.get_object().get(object)) {
        return error;
    }
    return reader(object);
}

error_code readFeature(od::value& value, Feature& feature, bool& isObject)
{
    return readIfObject(value, isObject, [&feature](od::object& object) {
        for (auto item : object) {
            if (const error_code error = item.error()) {
                return error;
            }
            od::field& field = item.value_unsafe();
            std::string_view key;
            if (const error_code error = readKey(field, key)) {
                return error;
            }
            error_code error = simdjson::SUCCESS;
            if (key == "id" && feature.id.kind == Scalar::Kind::Missing) {
                error = readScalar(field.value(), feature.id);
            } else if (key == "properties" && !feature.propertiesSeen) {
                feature.propertiesSeen = true;
                error = readIfObject(field.value(), feature.hasProperties,
                                     [&feature](od::object& properties) {
                                         return readProperties(properties, feature.properties);
                                     });
            } else if (key == "geometry" && !feature.geometrySeen) {
                feature.geometrySeen = true;
                error = readIfObject(
                    field.value(), feature.hasGeometry,
                    [&feature](od::object& geometry) { return readGeometry(geometry, feature); });
            }
            if (error) {
                return error;
            }
        }
        return simdjson::SUCCESS;
    });
}

struct Settings
{
    bool magnitudeFilterOn;
    float magnitudeFilterValue;
    std::optional<platform::Location> here;
};

// The record of a kept feature, or nothing for a dropped one.
std::shared_ptr<TremlaDetails> makeRecord(const Feature& feature, const Settings& settings)
{
    if (!feature.hasProperties || !feature.hasGeometry || !feature.hasCoordinates ||
        feature.coordinateCount < 3 || !feature.coordinatesAreNumbers) {
        return nullptr;
    }
    const Properties& p = feature.properties;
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
        record->setPlaceDescription(utf8Text(p.place.text));
    }
    record->setTime(dateReading(p.time));
    if (p.updated.kind != Scalar::Kind::Null) {
        record->setTimeUpdated(dateReading(p.updated));
    }
    record->setTimeZoneOffset(toInt32(numberReading(p.tz)));
    record->setHasTimeZoneOffset(p.tz.kind == Scalar::Kind::Number);
    record->setFelt(toInt32(numberReading(p.felt)));
    record->setCdi(toInt32(numberReading(p.cdi)));
    record->setMmi(toInt32(numberReading(p.mmi)));
    record->setAlertColor(feedValue(p.alert));
    record->setTsunamiAlert(feedValue(p.tsunami));
    record->setQuakeInfoURL(identifierText(p.url));

    const float longitude = toFloat32(feature.coordinates[0]);
    const float latitude = toFloat32(feature.coordinates[1]);
    record->setLatitude(latitude);
    record->setLongitude(longitude);
    record->setDepth(toFloat32(feature.coordinates[2]));
    record->setGpsPositionFromCoordinates();

    if (settings.here) {
        const platform::Location there(record->latitude(), record->longitude());
        record->setDistanceFromHere(toFloat32(settings.here->distanceFromLocation(there)));
    } else {
        record->setDistanceFromHere(TremlaDetails::unknownDistance);
    }
    return record;
}

// ---- the document ------------------------------------------------------------------------------

QString jsonTypeName(od::json_type type)
{
    switch (type) {
    case od::json_type::array:
        return QStringLiteral("an array");
    case od::json_type::object:
        return QStringLiteral("an object");
    case od::json_type::number:
        return QStringLiteral("a number");
    case od::json_type::string:
        return QStringLiteral("a string");
    case od::json_type::boolean:
        return QStringLiteral("a boolean");
    case od::json_type::null:
        return QStringLiteral("null");
    }
    return QStringLiteral("something else");
}

QString notJsonDescription(error_code error, std::optional<qsizetype> offset)
{
    QString what;
    switch (error) {
    case simdjson::EMPTY:
        what = QStringLiteral("The data is empty.");
        break;
    case simdjson::UTF8_ERROR:
        what = QStringLiteral("The data is not valid UTF-8 text.");
        break;
    case simdjson::CAPACITY:
        what = QStringLiteral("The data is too large to read.");
        break;
    default:
        what = QStringLiteral("The data is not valid JSON: %1")
                   .arg(QString::fromUtf8(simdjson::error_message(error)));
        if (!what.endsWith(QLatin1Char('.'))) {
            what += QLatin1Char('.');
        }
        break;
    }
    if (offset) {
        what += QStringLiteral(" The error is near byte %1.").arg(*offset);
    }
    return what;
}

QString notFeatureCollectionDescription(const QString& detail)
{
    return QStringLiteral("The data is not a GeoJSON feature collection: %1.").arg(detail);
}

class DocumentReader
{
public:
    DocumentReader(const char* begin, const Settings& settings, ParseResult& result)
        : m_begin(begin), m_settings(settings), m_result(result)
    {
    }

    // False when the document was refused; the result then carries the reason.
    bool read(od::document& document)
    {
        od::json_type type{};
        if (const error_code error = document.type().get(type)) {
            return fail(document, error);
        }
        if (type != od::json_type::object) {
            m_result.errorDescription = notFeatureCollectionDescription(
                QStringLiteral("the top level is %1, not an object").arg(jsonTypeName(type)));
            return false;
        }
        od::object top;
        if (const error_code error = document.get_object().get(top)) {
            return fail(document, error);
        }
        bool featuresSeen = false;
        for (auto item : top) {
            if (const error_code error = item.error()) {
                return fail(document, error);
            }
            od::field& field = item.value_unsafe();
            std::string_view key;
            if (const error_code error = readKey(field, key)) {
                return fail(document, error);
            }
            if (key != "features" || featuresSeen) {
                continue;
            }
            featuresSeen = true;
            if (const error_code error = field.value().type().get(type)) {
                return fail(document, error);
            }
            if (type != od::json_type::array) {
                m_result.errorDescription = notFeatureCollectionDescription(
                    QStringLiteral("\"features\" is %1, not an array").arg(jsonTypeName(type)));
                return false;
            }
            od::array features;
            if (const error_code error = field.value().get_array().get(features)) {
                return fail(document, error);
            }
            if (const error_code error = readFeatures(features)) {
                return fail(document, error);
            }
        }
        // simdjson does not look past the end of the top-level value by itself.
        const char* rest = nullptr;
        if (document.current_location().get(rest) == simdjson::SUCCESS) {
            return fail(document, simdjson::TRAILING_CONTENT);
        }
        return true;
    }

private:
    error_code readFeatures(od::array& features)
    {
        for (auto item : features) {
            if (const error_code error = item.error()) {
                return error;
            }
            od::value& value = item.value_unsafe();
            Feature feature;
            bool isObject = false;
            if (const error_code error = readFeature(value, feature, isObject)) {
                return error;
            }
            if (!isObject) {
                continue;
            }
            if (auto record = makeRecord(feature, m_settings)) {
                m_result.records.push_back(std::move(record));
            }
        }
        return simdjson::SUCCESS;
    }

    bool fail(od::document& document, error_code error)
    {
        std::optional<qsizetype> offset;
        const char* location = nullptr;
        if (document.current_location().get(location) == simdjson::SUCCESS && location) {
            offset = static_cast<qsizetype>(location - m_begin);
        }
        m_result.errorDescription = notJsonDescription(error, offset);
        return false;
    }

    const char* m_begin;
    const Settings& m_settings;
    ParseResult& m_result;
};

ParseResult refused(QString description)
{
    ParseResult result;
    result.result = ParseResult::notJson;
    result.errorDescription = std::move(description);
    return result;
}

} // namespace

ParseResult parseFeed(const QByteArray& bytes, bool magnitudeFilterOn, float magnitudeFilterValue,
                      const std::optional<platform::Location>& lastLocation)
{
    Settings settings{magnitudeFilterOn, magnitudeFilterValue, std::nullopt};
    if (lastLocation) {
        // Only the position counts, not whatever else the last location carries.
        settings.here = platform::Location(lastLocation->latitude(), lastLocation->longitude());
    }

    // simdjson reads up to SIMDJSON_PADDING bytes past the end. The download buffer usually has
    // that much spare capacity, which saves copying a month of earthquakes.
    simdjson::padded_string copy;
    simdjson::padded_string_view view;
    const auto size = static_cast<std::size_t>(bytes.size());
    const qsizetype spare = const_cast<QByteArray&>(bytes).data_ptr().freeSpaceAtEnd();
    if (spare >= qsizetype(simdjson::SIMDJSON_PADDING)) {
        view = simdjson::padded_string_view(bytes.constData(), size,
                                            size + static_cast<std::size_t>(spare));
    } else {
        copy = simdjson::padded_string(bytes.constData(), size);
        view = copy;
    }

    // A parser of its own for every document: a kept one would hold several megabytes of
    // buffers between downloads for a few milliseconds saved.
    od::parser parser;
    od::document document;
    if (const error_code error = parser.iterate(view).get(document)) {
        return refused(notJsonDescription(error, std::nullopt));
    }

    ParseResult result;
    DocumentReader reader(view.data(), settings, result);
    if (!reader.read(document)) {
        return refused(std::move(result.errorDescription));
    }
    return result;
}

QString countLineText(qint64 n)
{
    if (n == 1) {
        return QStringLiteral("1 earthquake found");
    }
    return QStringLiteral("%1 earthquakes found").arg(n);
}
