/*
 * Orders and narrows lists of earthquake records, and works out a few small answers that go with
 * them: the alert level, the criteria after a click, the distance text. A sort first turns every
 * criterion into an array of keys, one per record, as numbers, collation keys or plain variants,
 * then stable-sorts positions and moves the records into that order. Collation keys live in one
 * cache that outlasts the sort and has no lock, so text sorts must not overlap. The filters leave
 * their input alone and return the matches in their original order.
 */
#include "list/EarthquakeList.h"

#include "platform/Formatters.h"
#include "platform/TextMatch.h"
#include "settings/DisplaySettings.h"
#include "timezone/EpicentreZone.h"

#include <unicode/ucol.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// A number made ready for comparison: absent values first, then numbers, then NaN, so the
// order stays strict and weak even with NaN magnitudes.
struct NumberKey
{
    qint8 rank = 0; // 0 absent, 1 a number, 2 NaN
    // Stays 0.0 for ranks 0 and 2, so two absent values, or two NaNs, compare as equal.
    double value = 0.0;

    static NumberKey of(double v) { return std::isnan(v) ? NumberKey{2, 0.0} : NumberKey{1, v}; }
    static NumberKey of(const std::optional<platform::Date>& d)
    {
        return d ? of(d->secondsSince1970) : NumberKey{};
    }
    // A null, a missing key and a string where the number belongs all come first.
    static NumberKey of(const FeedNumber& n) { return n.isNumber() ? of(n.value()) : NumberKey{}; }

    int compare(const NumberKey& other) const
    {
        // Differing ranks settle it without looking at the values: NaN against 9.1 is 2 against 1,
        // so NaN comes later. Past this point neither value is NaN, which the comparison below
        // relies on.
        if (rank != other.rank) {
            return rank < other.rank ? -1 : 1;
        }
        return value < other.value ? -1 : (other.value < value ? 1 : 0);
    }
};

// For keys that are neither numbers nor collated text. An invalid variant comes before a valid
// one, and two invalid ones tie.
int compareVariants(const QVariant& a, const QVariant& b)
{
    if (!a.isValid() || !b.isValid()) {
        return a.isValid() == b.isValid() ? 0 : (a.isValid() ? 1 : -1);
    }
    const auto order = QVariant::compare(a, b);
    if (order == QPartialOrdering::Less) {
        return -1;
    }
    if (order == QPartialOrdering::Greater) {
        return 1;
    }
    // Equal values and pairs QVariant cannot order both end here as a tie, which leaves the
    // decision to the next criterion.
    return 0;
}

using NumberOf = NumberKey (*)(const TremlaDetails&);

// Returns null for a key that is not numeric, which is how sortRecords knows to try text next. The
// table is built once, on the first call. "localTime" uses the same instant as "time", so both
// keys give the same order.
NumberOf numberOfKey(const QString& key)
{
    static const std::unordered_map<QString, NumberOf> extractors{
        {QStringLiteral("magnitude"),
         [](const TremlaDetails& r) { return NumberKey::of(static_cast<double>(r.magnitude())); }},
        {QStringLiteral("time"), [](const TremlaDetails& r) { return NumberKey::of(r.time()); }},
        {QStringLiteral("timeUpdated"),
         [](const TremlaDetails& r) { return NumberKey::of(r.timeUpdated()); }},
        {QStringLiteral("timeZoneOffset"),
         [](const TremlaDetails& r) {
             return NumberKey::of(static_cast<double>(r.timeZoneOffset()));
         }},
        {QStringLiteral("felt"),
         [](const TremlaDetails& r) { return NumberKey::of(static_cast<double>(r.felt())); }},
        {QStringLiteral("cdi"),
         [](const TremlaDetails& r) { return NumberKey::of(static_cast<double>(r.cdi())); }},
        {QStringLiteral("mmi"),
         [](const TremlaDetails& r) { return NumberKey::of(static_cast<double>(r.mmi())); }},
        {QStringLiteral("depth"),
         [](const TremlaDetails& r) { return NumberKey::of(static_cast<double>(r.depth())); }},
        {QStringLiteral("distanceFromHere"),
         [](const TremlaDetails& r) {
             return NumberKey::of(static_cast<double>(r.distanceFromHere()));
         }},
        {QStringLiteral("latitude"),
         [](const TremlaDetails& r) { return NumberKey::of(r.latitude()); }},
        {QStringLiteral("longitude"),
         [](const TremlaDetails& r) { return NumberKey::of(r.longitude()); }},
        {QStringLiteral("feedFelt"), [](const TremlaDetails& r) { return NumberKey::of(r.feedFelt()); }},
        {QStringLiteral("feedCdi"), [](const TremlaDetails& r) { return NumberKey::of(r.feedCdi()); }},
        {QStringLiteral("feedMmi"), [](const TremlaDetails& r) { return NumberKey::of(r.feedMmi()); }},
        {QStringLiteral("significance"),
         [](const TremlaDetails& r) { return NumberKey::of(r.significance()); }},
        {QStringLiteral("localTime"), [](const TremlaDetails& r) { return NumberKey::of(r.time()); }},
        // By the level's rank, none first: green, yellow, orange, red.
        {QStringLiteral("alertColor"),
         [](const TremlaDetails& r) {
             // No alert at all (-1) becomes an absent key, while an unknown level (0) stays a
             // number. Ascending order is therefore none, unknown, green, yellow, orange, red.
             const int level = pagerAlertLevel(r.alertColor());
             return level < 0 ? NumberKey{} : NumberKey::of(static_cast<double>(level));
         }},
    };
    const auto it = extractors.find(key);
    return it == extractors.end() ? nullptr : it->second;
}

// Keys listed here are compared by the user's collation. One that is neither here nor in the
// numeric table falls through to compareVariants.
bool isTextKey(const QString& key)
{
    return key == QLatin1String("placeDescription") || key == QLatin1String("eventID") ||
           key == QLatin1String("quakeInfoURL") || key == QLatin1String("gpsPosition") ||
           key == QLatin1String("magnitudeType") || key == QLatin1String("status") ||
           key == QLatin1String("eventType") || key == QLatin1String("network") ||
           key == QLatin1String("timeZone");
}

// No text (nullopt) is kept apart from an empty text: it becomes a null pointer in the sort and
// comes before every text, the empty one included.
std::optional<QString> textOf(const TremlaDetails& record, const QString& key)
{
    if (key == QLatin1String("placeDescription")) {
        return record.placeDescription();
    }
    if (key == QLatin1String("timeZone")) {
        // The zone's name is derived from the record through EpicentreZone rather than looked up
        // by key. A record without a zone counts as having no text.
        const std::optional<EpicentreZone> zone = EpicentreZone::of(record);
        return zone ? std::optional<QString>(zone->name()) : std::nullopt;
    }
    const QVariant value = record.valueForKey(key);
    return value.isValid() ? std::optional<QString>(value.toString()) : std::nullopt;
}

// The user's collation as byte keys: comparing two keys bytewise orders their texts as the
// collator would, and makes each key once per sort instead of once per comparison.
class Collator final
{
public:
    explicit Collator(const QString& locale) : m_locale(locale)
    {
        UErrorCode status = U_ZERO_ERROR;
        m_collator = ucol_open(locale.toUtf8().constData(), &status);
        // Only real errors count: ICU reports a fallback to another locale's rules as a warning,
        // and the collator is then still used. Without a collator, sortKey falls back to the UTF-8
        // bytes, which order by code point.
        if (U_FAILURE(status)) {
            m_collator = nullptr;
        }
    }
    ~Collator()
    {
        if (m_collator) {
            ucol_close(m_collator);
        }
    }
    // The destructor closes the ICU handle, so a copy would close it a second time.
    Collator(const Collator&) = delete;
    Collator& operator=(const Collator&) = delete;

    const QString& locale() const { return m_locale; }

    std::string sortKey(const QString& text)
    {
        if (!m_collator) {
            const QByteArray utf8 = text.toUtf8();
            return std::string(utf8.constData(), static_cast<size_t>(utf8.size()));
        }
        const auto* chars = reinterpret_cast<const UChar*>(text.utf16());
        const auto length = static_cast<int32_t>(text.size());
        // ICU returns the full key length, final zero byte included, even when the buffer is too
        // small. A key of 300 bytes against the first 256 thus enlarges the buffer to 300 and is
        // made again; the larger buffer then serves later texts. A result of 0 means failure and
        // gives an empty key.
        int32_t needed = ucol_getSortKey(m_collator, chars, length, m_buffer.data(),
                                         static_cast<int32_t>(m_buffer.size()));
        if (needed > static_cast<int32_t>(m_buffer.size())) {
            m_buffer.resize(static_cast<size_t>(needed));
            needed = ucol_getSortKey(m_collator, chars, length, m_buffer.data(), needed);
        }
        // The key ends with a zero byte, which is left out.
        return std::string(reinterpret_cast<const char*>(m_buffer.data()),
                           needed > 0 ? static_cast<size_t>(needed - 1) : 0);
    }

private:
    QString m_locale;
    UCollator* m_collator = nullptr;
    std::vector<uint8_t> m_buffer = std::vector<uint8_t>(256);
};

// Records keep their texts until the next download, and a user sorts the same list again and
// again: remember the keys of the texts seen, for one locale. The map's values stay where
// they are as it grows, so a sort can point at them; it is emptied only between sorts.
class SortKeyCache final
{
public:
    // Must run before the first keyFor of a sort and not again during it, since clearing the map
    // leaves the pointers already handed out dangling. The size limit is checked only here, so a
    // single sort may go past it.
    void prepare(const QString& locale)
    {
        if (locale != m_locale || m_keys.size() > 200000) {
            m_keys.clear();
            m_locale = locale;
        }
    }
    // The map is keyed by text alone, so the collator must be for the locale last given to
    // prepare; otherwise keys of two locales would mix. The pointer returned holds until prepare
    // next clears the map.
    const std::string* keyFor(Collator& collator, const QString& text)
    {
        auto it = m_keys.find(text);
        if (it == m_keys.end()) {
            it = m_keys.emplace(text, collator.sortKey(text)).first;
        }
        return &it->second;
    }

private:
    QString m_locale;
    std::unordered_map<QString, std::string> m_keys;
};

SortKeyCache& sortKeyCache()
{
    static SortKeyCache cache;
    return cache;
}

// One criterion made ready for many comparisons: each record's key is taken once per sort
// and kept in a plain array by the record's position, so comparing touches no record.
struct PreparedDescriptor
{
    QString key;
    bool ascending = true;
    std::vector<NumberKey> numbers;
    std::vector<const std::string*> texts; // null: no text
    std::vector<QVariant> others;

    // Exactly one of the three arrays is filled, with one entry per record, and the one that is
    // not empty tells how to compare. This needs at least one record, which sortRecords ensures by
    // returning early for short lists.
    int compare(size_t a, size_t b) const
    {
        int order = 0;
        if (!numbers.empty()) {
            order = numbers[a].compare(numbers[b]);
        } else if (!texts.empty()) {
            const std::string* ka = texts[a];
            const std::string* kb = texts[b];
            if (!ka || !kb) {
                order = (ka != nullptr) == (kb != nullptr) ? 0 : (ka ? 1 : -1);
            } else {
                // std::string compares its characters as unsigned bytes, which is the order
                // collation keys are made for.
                const int c = ka->compare(*kb);
                order = c < 0 ? -1 : (c > 0 ? 1 : 0);
            }
        } else {
            order = compareVariants(others[a], others[b]);
        }
        // Descending reverses the whole order, not just the numbers: NaN comes first, then numbers
        // from high to low, then absent values.
        return ascending ? order : -order;
    }
};

} // namespace

// Gives -1 when the alert is not a string, 1 to 4 for the known levels and 0 for other strings;
// "orange", at index 2, gives 3.
int pagerAlertLevel(const FeedValue& alert)
{
    if (!alert.isString()) {
        return -1;
    }
    static const char* const levels[] = {"green", "yellow", "orange", "red"};
    for (int i = 0; i < 4; ++i) {
        if (alert.toString() == QLatin1String(levels[i])) {
            return i + 1;
        }
    }
    return 0; // a level this program does not know: below green
}

// Newest first; records without a time come last, because descending order also reverses the place
// of absent values.
SortDescriptors defaultSortDescriptors()
{
    return {SortDescriptor{QStringLiteral("time"), false}};
}

// The clicked key leads and the earlier criteria stay behind it as tie-breakers, with each other
// key keeping its place. From time, depth a click on magnitude gives magnitude, time, depth; a
// click on depth gives depth, time, with the old depth entry dropped so its direction cannot
// linger.
SortDescriptors sortDescriptorsAfterClick(const SortDescriptors& current, const QString& key,
                                          bool ascending)
{
    SortDescriptors result{SortDescriptor{key, ascending}};
    for (const SortDescriptor& d : current) {
        if (d.key != key) {
            result.append(d);
        }
    }
    return result;
}

void sortRecords(RecordList& records, const SortDescriptors& descriptors,
                 const std::optional<platform::Coordinate2D>& distanceOrigin)
{
    if (descriptors.isEmpty() || records.size() < 2) {
        return;
    }
    std::vector<PreparedDescriptor> prepared;
    prepared.reserve(static_cast<size_t>(descriptors.size()));
    // Opened at the first text criterion and shared by later ones, so a purely numeric sort opens
    // none.
    std::unique_ptr<Collator> collator;
    for (const SortDescriptor& d : descriptors) {
        PreparedDescriptor p{d.key, d.ascending, {}, {}, {}};
        // A given origin replaces the distance stored in the record; without one, the numeric
        // table below supplies the record's own.
        if (distanceOrigin && d.key == QLatin1String("distanceFromHere")) {
            // Narrowed as the record's own distance is, so that the cells sort as they read.
            const platform::Location origin(distanceOrigin->latitude, distanceOrigin->longitude);
            p.numbers.reserve(records.size());
            for (const RecordPtr& r : records) {
                const double metres =
                    origin.distanceFromLocation(platform::Location(r->latitude(), r->longitude()));
                // Near 10,000 km a float steps by 1 m, so 10000000.2 and 10000000.4 tie here and
                // the next criterion decides.
                p.numbers.push_back(NumberKey::of(static_cast<double>(static_cast<float>(metres))));
            }
        } else if (const NumberOf numberOf = numberOfKey(d.key)) {
            p.numbers.reserve(records.size());
            for (const RecordPtr& r : records) {
                p.numbers.push_back(numberOf(*r));
            }
        } else if (isTextKey(d.key)) {
            if (!collator) {
                collator = std::make_unique<Collator>(platform::formattingLocale());
                // Tied to the collator's creation so that it runs once per sort: a second text
                // criterion must not clear keys the first already points at.
                sortKeyCache().prepare(collator->locale());
            }
            p.texts.reserve(records.size());
            for (const RecordPtr& r : records) {
                const auto text = textOf(*r, d.key);
                p.texts.push_back(text ? sortKeyCache().keyFor(*collator, *text) : nullptr);
            }
        } else {
            p.others.reserve(records.size());
            for (const RecordPtr& r : records) {
                p.others.push_back(r->valueForKey(d.key));
            }
        }
        prepared.push_back(std::move(p));
    }
    // Sort positions, so precomputed keys stay aligned with their records.
    std::vector<size_t> order(records.size());
    for (size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    // The first criterion that tells two records apart decides. If none does, the stable sort
    // keeps their incoming order.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        for (const PreparedDescriptor& p : prepared) {
            const int result = p.compare(a, b);
            if (result != 0) {
                return result < 0;
            }
        }
        return false;
    });
    RecordList sorted;
    sorted.reserve(records.size());
    for (size_t i : order) {
        // Every position occurs once in the order, so no record is moved from twice. The old list
        // holds moved-from entries until it is replaced below.
        sorted.push_back(std::move(records[i]));
    }
    records = std::move(sorted);
}

RecordList filterRecords(const RecordList& records, const QString& searchText)
{
    // Folded once for the whole list. When folding leaves nothing to search for, the result is an
    // empty list, not the full one.
    const std::optional<QString> needle = platform::foldSearchText(searchText);
    RecordList matches;
    if (!needle) {
        return matches;
    }
    for (const RecordPtr& r : records) {
        // Records without a place are skipped before their folded place is asked for.
        if (r->placeDescription() && platform::foldedContains(r->foldedPlace(), *needle)) {
            matches.push_back(r);
        }
    }
    return matches;
}

bool boundsContain(const GeoBounds& bounds, double latitude, double longitude)
{
    // The finite check has to be explicit: NaN fails both latitude comparisons and would otherwise
    // pass as inside. Both edges belong to the bounds.
    if (!std::isfinite(latitude) || !std::isfinite(longitude) || latitude < bounds.south ||
        latitude > bounds.north) {
        return false;
    }
    if (bounds.allLongitudes) {
        return true;
    }
    // Longitudes as the feed may give them (0 to 360, say) are brought into -180 to 180.
    double lon = std::fmod(longitude + 180.0, 360.0);
    // fmod keeps the sign of its first argument, hence the added turn for negatives: -190 gives
    // -10, then 350, then 170. From the other side, 190 gives 10, then -170.
    lon = (lon < 0.0 ? lon + 360.0 : lon) - 180.0;
    // A longitude of 180 has just been wrapped to -180, which a box from 170 to 180 would miss.
    // When the box reaches 180 in the east, the point is put back on that side.
    if (lon == -180.0 && bounds.east >= 180.0) {
        lon = 180.0;
    }
    if (bounds.west <= bounds.east) {
        return lon >= bounds.west && lon <= bounds.east;
    }
    // West is greater than east here, so passing either edge is enough: with west 170 and east
    // -170, both 175 and -175 are inside and 0 is not.
    return lon >= bounds.west || lon <= bounds.east; // across the antimeridian
}

RecordList filterRecordsInBounds(const RecordList& records, const GeoBounds& bounds)
{
    RecordList inside;
    inside.reserve(records.size());
    for (const RecordPtr& r : records) {
        if (boundsContain(bounds, r->latitude(), r->longitude())) {
            inside.push_back(r);
        }
    }
    return inside;
}

QString distanceCellText(float metres)
{
    // Exactly -1 stands for no distance and leaves the cell empty. The value is representable in a
    // float, so testing for equality works.
    if (metres == -1.0f) {
        return QString();
    }
    // Metres become kilometres before formatting: 12345 is passed on as about 12.345.
    return display::distanceText(static_cast<double>(metres / 1000.0f), 2, 2);
}
