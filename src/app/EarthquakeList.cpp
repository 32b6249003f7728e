#include "app/EarthquakeList.h"

#include "platform/Formatters.h"
#include "platform/TextMatch.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {

// Orders two values, absent ones first; NaN sorts after every number, so the order stays
// strict and weak even with NaN magnitudes.
template <typename T>
int compareNumbers(T a, T b)
{
    const bool aNan = std::isnan(static_cast<double>(a));
    const bool bNan = std::isnan(static_cast<double>(b));
    if (aNan || bNan) {
        return aNan == bNan ? 0 : (aNan ? 1 : -1);
    }
    return a < b ? -1 : (b < a ? 1 : 0);
}

template <typename T>
int compareOptional(const std::optional<T>& a, const std::optional<T>& b)
{
    if (!a || !b) {
        return a.has_value() == b.has_value() ? 0 : (a ? 1 : -1);
    }
    return *a < *b ? -1 : (*b < *a ? 1 : 0);
}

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
    return 0;
}

using Comparator = int (*)(const TremlaDetails&, const TremlaDetails&);

Comparator comparatorFor(const QString& key)
{
    static const std::unordered_map<QString, Comparator> comparators{
        {QStringLiteral("magnitude"),
         [](const TremlaDetails& a, const TremlaDetails& b) {
             return compareNumbers(a.magnitude(), b.magnitude());
         }},
        {QStringLiteral("time"),
         [](const TremlaDetails& a, const TremlaDetails& b) {
             return compareOptional(a.time(), b.time());
         }},
        {QStringLiteral("timeUpdated"),
         [](const TremlaDetails& a, const TremlaDetails& b) {
             return compareOptional(a.timeUpdated(), b.timeUpdated());
         }},
        {QStringLiteral("depth"),
         [](const TremlaDetails& a, const TremlaDetails& b) {
             return compareNumbers(a.depth(), b.depth());
         }},
        {QStringLiteral("distanceFromHere"),
         [](const TremlaDetails& a, const TremlaDetails& b) {
             return compareNumbers(a.distanceFromHere(), b.distanceFromHere());
         }},
        {QStringLiteral("latitude"),
         [](const TremlaDetails& a, const TremlaDetails& b) {
             return compareNumbers(a.latitude(), b.latitude());
         }},
        {QStringLiteral("longitude"),
         [](const TremlaDetails& a, const TremlaDetails& b) {
             return compareNumbers(a.longitude(), b.longitude());
         }},
    };
    const auto it = comparators.find(key);
    return it == comparators.end() ? nullptr : it->second;
}

bool isTextKey(const QString& key)
{
    return key == QLatin1String("placeDescription") || key == QLatin1String("eventID") ||
           key == QLatin1String("quakeInfoURL") || key == QLatin1String("gpsPosition");
}

std::optional<QString> textOf(const TremlaDetails& record, const QString& key)
{
    if (key == QLatin1String("placeDescription")) {
        return record.placeDescription();
    }
    const QVariant value = record.valueForKey(key);
    return value.isValid() ? std::optional<QString>(value.toString()) : std::nullopt;
}

// One criterion made ready for many comparisons: text keys get their collation keys once per
// sort instead of once per comparison.
struct PreparedDescriptor
{
    QString key;
    bool ascending = true;
    Comparator comparator = nullptr;
    std::unordered_map<const TremlaDetails*, std::optional<QCollatorSortKey>> sortKeys;

    int compare(const TremlaDetails& a, const TremlaDetails& b) const
    {
        int order = 0;
        if (comparator) {
            order = comparator(a, b);
        } else if (!sortKeys.empty() || isTextKey(key)) {
            const auto& ka = sortKeys.at(&a);
            const auto& kb = sortKeys.at(&b);
            if (!ka || !kb) {
                order = ka.has_value() == kb.has_value() ? 0 : (ka ? 1 : -1);
            } else {
                order = ka->compare(*kb);
            }
        } else {
            order = compareVariants(a.valueForKey(key), b.valueForKey(key));
        }
        return ascending ? order : -order;
    }
};

} // namespace

SortDescriptors defaultSortDescriptors()
{
    return {SortDescriptor{QStringLiteral("time"), false}};
}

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

void sortRecords(RecordList& records, const SortDescriptors& descriptors)
{
    if (descriptors.isEmpty() || records.size() < 2) {
        return;
    }
    std::vector<PreparedDescriptor> prepared;
    prepared.reserve(static_cast<size_t>(descriptors.size()));
    std::optional<QCollator> collator;
    for (const SortDescriptor& d : descriptors) {
        PreparedDescriptor p{d.key, d.ascending, comparatorFor(d.key), {}};
        if (!p.comparator && isTextKey(d.key)) {
            if (!collator) {
                collator.emplace(QLocale(platform::formattingLocale()));
            }
            p.sortKeys.reserve(records.size());
            for (const RecordPtr& r : records) {
                const auto text = textOf(*r, d.key);
                p.sortKeys.emplace(r.get(), text ? std::optional<QCollatorSortKey>(
                                                       collator->sortKey(*text))
                                                 : std::nullopt);
            }
        }
        prepared.push_back(std::move(p));
    }
    std::stable_sort(records.begin(), records.end(), [&](const RecordPtr& a, const RecordPtr& b) {
        for (const PreparedDescriptor& p : prepared) {
            const int order = p.compare(*a, *b);
            if (order != 0) {
                return order < 0;
            }
        }
        return false;
    });
}

RecordList filterRecords(const RecordList& records, const QString& searchText)
{
    const QString needle = platform::foldForSearch(searchText);
    RecordList matches;
    for (const RecordPtr& r : records) {
        if (r->placeDescription() && platform::foldedContains(r->foldedPlace(), needle)) {
            matches.push_back(r);
        }
    }
    return matches;
}

QString distanceCellText(float metres)
{
    if (metres == -1.0f) {
        return QString();
    }
    // Built once per locale, not per cell.
    struct Cached
    {
        QString locale;
        std::unique_ptr<platform::NumberFormatter> formatter;
    };
    static Cached cached;
    const QString locale = platform::formattingLocale();
    if (!cached.formatter || cached.locale != locale) {
        cached.formatter = std::make_unique<platform::NumberFormatter>(QStringLiteral("#,##0.## km"), locale);
        cached.formatter->setMaximumFractionDigits(2);
        cached.formatter->setMinimumFractionDigits(2);
        cached.locale = locale;
    }
    return cached.formatter->format(static_cast<double>(metres / 1000.0f));
}
