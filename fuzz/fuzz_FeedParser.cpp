// libFuzzer target for the feed parser: any bytes a server sends must give either records or a
// refusal with a reason, never a crash, undefined behaviour or a leak, and what is read or
// refused must agree with two other JSON readers (FeedOracles.h).
#include "FeedOracles.h"
#include "feed/FeedParser.h"
#include "feed/TremlaDetails.h"
#include "platform/Location.h"

#include <QByteArray>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

void checkResult(const ParseResult& parsed, bool filterOn, float filterValue, bool withPosition)
{
    require(parsed.result == ParseResult::read || parsed.result == ParseResult::notJson);
    if (parsed.result == ParseResult::notJson) {
        require(parsed.records.empty());
        require(!parsed.errorDescription.isEmpty());
        return;
    }
    require(parsed.errorDescription.isEmpty());
    for (const auto& record : parsed.records) {
        require(record != nullptr);
        // Strict and ordered: what the filter lets through is never below it.
        require(!(filterOn && filterValue > record->magnitude()));
        require(record->time().has_value());
        require(!record->gpsPosition().isEmpty());
        require(withPosition ? !record->isUnknownDistance() : record->isUnknownDistance());
        // Every field as the table and the detail window read it, dates included.
        for (const QString& key : TremlaDetails::propertyNames()) {
            (void)record->valueForKey(key);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto length = static_cast<qsizetype>(size);
    const char* bytes = reinterpret_cast<const char*>(data);

    // A buffer without spare room is copied into a padded one by the parser...
    const QByteArray tight(bytes, length);
    const ParseResult plain = parseFeed(tight, false, 0.0f, std::nullopt);
    checkResult(plain, false, 0.0f, false);

    // ...one with room to spare (as a download buffer usually has) is read in place.
    QByteArray roomy;
    roomy.reserve(length + 256);
    roomy.append(bytes, length);
    const float filterValue = 2.5f;
    const ParseResult filtered =
        parseFeed(roomy, true, filterValue, platform::Location(37.7749, -122.4194));
    checkResult(filtered, true, filterValue, true);

    // Both readings see the same document.
    require(plain.result == filtered.result);
    require(filtered.records.size() <= plain.records.size());

    // Result 0 only for what Qt's reader also takes for JSON, with the same features kept; and
    // "not JSON" never for what simdjson reads.
    require(!oracle::disagreement(tight, plain, false, 0.0f));
    require(!oracle::disagreement(tight, filtered, true, filterValue));
    return 0;
}
