#pragma once

// Two judges of the feed parser that share none of its code, for the fuzz target and the corpus
// test: Qt's JSON reader, which must accept whatever the parser reads and keep the same features
// by the same rules, and simdjson's DOM parser, a strict reader of the grammar, whose every
// document the parser must take for JSON.

#include "feed/FeedParser.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <simdjson.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace oracle {

inline bool isNumberByte(char c)
{
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// QJsonDocument's reading of the bytes, if it has one. Qt refuses numbers beyond the double
// range (1e400, 1e-400), which the grammar allows and the parser reads as infinity or zero; each
// one is replaced by 0 and the bytes are read again, and numbersReplaced says so. Qt reads only
// an object or an array at the top level, so any other value is read inside an array. Qt skips
// a leading byte-order mark and keeps the last of repeated keys, as the parser does.
inline std::optional<QJsonDocument> qtReading(QByteArray bytes, bool& numbersReplaced)
{
    numbersReplaced = false;
    const QByteArray text = bytes.startsWith("\xef\xbb\xbf") ? bytes.mid(3) : bytes;
    const QByteArray start = text.trimmed().left(1);
    if (!text.trimmed().isEmpty() && start != "{" && start != "[") {
        bytes = "[" + text + "]";
    }
    for (;;) {
        QJsonParseError error{};
        QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
        if (error.error == QJsonParseError::NoError) {
            return document;
        }
        if (error.error != QJsonParseError::IllegalNumber) {
            return std::nullopt;
        }
        // Qt reports the end of the number.
        const qsizetype end = error.offset;
        qsizetype start = end;
        while (start > 0 && isNumberByte(bytes.at(start - 1))) {
            --start;
        }
        const QByteArray token = bytes.mid(start, end - start);
        double value = 0.0;
        const auto [rest, status] =
            std::from_chars(token.constData(), token.constData() + token.size(), value);
        if (token.isEmpty() || rest != token.constData() + token.size() ||
            status != std::errc::result_out_of_range) {
            return std::nullopt;
        }
        bytes.replace(start, end - start, "0");
        numbersReplaced = true;
    }
}

// Whether simdjson's DOM parser reads the bytes; it does not skip a byte-order mark.
inline bool simdjsonReads(const QByteArray& bytes)
{
    const QByteArray text = bytes.startsWith("\xef\xbb\xbf") ? bytes.mid(3) : bytes;
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    return parser.parse(text.constData(), static_cast<std::size_t>(text.size())).get(root) ==
           simdjson::SUCCESS;
}

struct KeptFeature
{
    QString id;
    std::optional<QString> place;
    float magnitude;
    float latitude;
};

// Qt keeps a \u escape of half a surrogate pair as that lone code unit; the parser reads it as
// U+FFFD, as UTF-8 has no form for it. The same text with each lone half so replaced.
inline QString withLoneSurrogatesReplaced(const QString& text)
{
    QString out = text;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out.at(i);
        if (c.isHighSurrogate() && i + 1 < out.size() && out.at(i + 1).isLowSurrogate()) {
            ++i;
        } else if (c.isSurrogate()) {
            out[i] = QChar::ReplacementCharacter;
        }
    }
    return out;
}

inline double numberOf(const QJsonValue& value)
{
    return value.isBool() ? (value.toBool() ? 1.0 : 0.0) : value.toDouble();
}

// The nearest float; beyond the float range the cast would be undefined.
inline float nearestFloat(double value)
{
    if (std::fabs(value) <= std::numeric_limits<float>::max()) {
        return static_cast<float>(value);
    }
    const float beyond = std::fabs(value) >= 0x1.ffffffp127 ? std::numeric_limits<float>::infinity()
                                                            : std::numeric_limits<float>::max();
    return value < 0 ? -beyond : beyond;
}

// The features of Qt's reading that the parser's rules keep, in order.
inline std::vector<KeptFeature> keptByQt(const QJsonDocument& document, bool filterOn,
                                         float filterValue)
{
    std::vector<KeptFeature> kept;
    const QJsonArray features = document.object().value(QLatin1String("features")).toArray();
    for (const QJsonValue& item : features) {
        if (!item.isObject()) {
            continue;
        }
        const QJsonObject feature = item.toObject();
        const QJsonValue properties = feature.value(QLatin1String("properties"));
        const QJsonValue geometry = feature.value(QLatin1String("geometry"));
        const QJsonArray coordinates =
            geometry.toObject().value(QLatin1String("coordinates")).toArray();
        const bool located = geometry.isObject() &&
                             geometry.toObject().value(QLatin1String("coordinates")).isArray() &&
                             coordinates.size() >= 3 && coordinates.at(0).isDouble() &&
                             coordinates.at(1).isDouble() && coordinates.at(2).isDouble();
        if (!located || !(properties.isUndefined() || properties.isObject())) {
            continue;
        }
        const QJsonObject p = properties.toObject();
        if (p.value(QLatin1String("mag")).isNull() || p.value(QLatin1String("time")).isNull()) {
            continue;
        }
        const float magnitude = nearestFloat(numberOf(p.value(QLatin1String("mag"))));
        if (filterOn && filterValue > magnitude) {
            continue;
        }
        const QJsonValue id = feature.value(QLatin1String("id"));
        const QJsonValue place = p.value(QLatin1String("place"));
        kept.push_back({id.isUndefined() ? QString()
                        : id.isString()  ? withLoneSurrogatesReplaced(id.toString())
                                         : QStringLiteral(""),
                        place.isString()
                            ? std::optional(withLoneSurrogatesReplaced(place.toString()))
                            : std::nullopt,
                        magnitude, nearestFloat(coordinates.at(1).toDouble())});
    }
    return kept;
}

// What is wrong with the parser's reading of bytes by the two judges; nothing when they agree.
inline std::optional<const char*> disagreement(const QByteArray& bytes, const ParseResult& parsed,
                                               bool filterOn, float filterValue)
{
    const bool saysNotJson = parsed.result == ParseResult::notJson &&
                             parsed.errorDescription.startsWith(QLatin1String("not JSON"));
    if (saysNotJson) {
        return simdjsonReads(bytes) ? std::optional("refused JSON that simdjson reads")
                                    : std::nullopt;
    }
    bool numbersReplaced = false;
    const std::optional<QJsonDocument> qt = qtReading(bytes, numbersReplaced);
    if (!qt) {
        return "took for JSON what Qt does not read";
    }
    if (parsed.result != ParseResult::read) {
        return qt->isObject() && qt->object().value(QLatin1String("features")).isArray()
                   ? std::optional("refused a feature collection")
                   : std::nullopt;
    }
    if (numbersReplaced) {
        return std::nullopt; // Qt read other numbers
    }
    const std::vector<KeptFeature> expected = keptByQt(*qt, filterOn, filterValue);
    if (expected.size() != parsed.records.size()) {
        return "kept other features than Qt's reading";
    }
    const auto same = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const TremlaDetails& record = *parsed.records[i];
        if (record.eventID() != expected[i].id ||
            record.eventID().isNull() != expected[i].id.isNull() ||
            record.placeDescription() != expected[i].place ||
            !same(record.magnitude(), expected[i].magnitude) ||
            !same(record.latitude(), expected[i].latitude)) {
            return "read a feature otherwise than Qt";
        }
    }
    return std::nullopt;
}

} // namespace oracle
