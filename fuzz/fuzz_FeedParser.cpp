// libFuzzer target for the feed parser: any bytes a server sends must give either records or a
// refusal with a reason, never a crash, undefined behaviour or a leak, and what is read or
// refused must agree with two other JSON readers (FeedOracles.h). Both ways in are read: the
// plain one, and the releasing ones that the window and `tremla --list` use, which give memory
// back while they read and must come to the same result.
#include "FeedOracles.h"
#include "feed/FeedParser.h"
#include "feed/MappedDocument.h"
#include "feed/TremlaDetails.h"
#include "platform/Location.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include <unistd.h>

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

// The same reading: the same outcome, the same reason, the same records in the same order.
void requireSame(const ParseResult& a, const ParseResult& b)
{
    require(a.result == b.result);
    require(a.errorDescription == b.errorDescription);
    require(a.records.size() == b.records.size());
    for (std::size_t i = 0; i < a.records.size(); ++i) {
        const auto& x = *a.records[i];
        const auto& y = *b.records[i];
        require(x.eventID() == y.eventID());
        for (const QString& key : TremlaDetails::propertyNames()) {
            const QVariant u = x.valueForKey(key);
            const QVariant v = y.valueForKey(key);
            // NaN, a distance from a position at infinity, is never equal to itself.
            const bool floating = u.typeId() == QMetaType::Double || u.typeId() == QMetaType::Float;
            const bool bothNaN = floating && u.typeId() == v.typeId() && std::isnan(u.toDouble()) &&
                                 std::isnan(v.toDouble());
            require(bothNaN || u == v);
        }
    }
}

// One file for every input, rewritten each time: the mapped reading of `tremla --list`.
const QString& mappedInputPath()
{
    static const QString path =
        QDir::temp().filePath(QStringLiteral("fuzz_FeedParser-%1.json").arg(::getpid()));
    return path;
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

    // The releasing reading of a buffer that nothing else holds, as the window hands over its
    // download: tight, and with room to spare.
    {
        QByteArray own(bytes, length);
        requireSame(parseFeedReleasing(std::move(own), false, 0.0f, std::nullopt), plain);
        QByteArray ownRoomy;
        ownRoomy.reserve(length + 256);
        ownRoomy.append(bytes, length);
        requireSame(parseFeedReleasing(std::move(ownRoomy), true, filterValue,
                                       platform::Location(37.7749, -122.4194)),
                    filtered);
        // A buffer that is shared is read as it is, and keeps its bytes.
        const QByteArray shared = tight;
        requireSame(parseFeedReleasing(shared, false, 0.0f, std::nullopt), plain);
        require(shared == tight);
    }

    // The releasing reading of a mapped file (an empty file is not mapped, and read otherwise).
    if (length > 0) {
        QFile file(mappedInputPath());
        require(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        require(file.write(tight) == length);
        file.close();
        std::shared_ptr<const MappedDocument> document =
            MappedDocument::open(mappedInputPath(), 64LL * 1024 * 1024);
        require(document != nullptr);
        requireSame(parseFeedReleasing(std::move(document), true, filterValue,
                                       platform::Location(37.7749, -122.4194)),
                    filtered);
    }
    return 0;
}
