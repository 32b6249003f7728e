#pragma once
// A month-size feed document made of real features: those of the two week documents in
// bench/data, without repeated ids, repeated (each repeat gets "-r<n>" added to its id) until
// there are as many as asked for.

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QString>

#include <simdjson.h>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace monthdocument {

inline QByteArray readData(const char* name)
{
    QFile file(QStringLiteral(TREMLA_BENCH_DATA "/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(file.fileName()));
        std::exit(1);
    }
    return file.readAll();
}

// The raw text and id of every feature of a document, in order.
inline std::vector<std::pair<QString, QByteArray>> featuresOf(const QByteArray& bytes)
{
    std::vector<std::pair<QString, QByteArray>> features;
    const QJsonArray parsed = QJsonDocument::fromJson(bytes).object().value("features").toArray();
    simdjson::padded_string padded(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    simdjson::ondemand::parser parser;
    simdjson::ondemand::document document = parser.iterate(padded);
    qsizetype index = 0;
    for (auto item : document["features"].get_array()) {
        simdjson::ondemand::object object = item.get_object();
        const std::string_view raw = object.raw_json();
        features.emplace_back(parsed.at(index++).toObject().value("id").toString(),
                              QByteArray(raw.data(), static_cast<qsizetype>(raw.size())));
    }
    return features;
}

// When the document says it was made (milliseconds since 1970): its earthquakes are of the
// week before.
inline constexpr qint64 generatedMilliseconds = 1528967979000;

struct Document
{
    QByteArray bytes;
    int uniqueFeatures = 0;
};

inline Document build(int monthFeatures)
{
    std::vector<std::pair<QString, QByteArray>> unique;
    QSet<QString> seen;
    for (const char* name :
         {"chadspratt__earthquakes__all_week.geojson", "tgomez__Quakes__all_week.geojson"}) {
        for (auto& feature : featuresOf(readData(name))) {
            if (!seen.contains(feature.first)) {
                seen.insert(feature.first);
                unique.push_back(std::move(feature));
            }
        }
    }
    QByteArray document = "{\"type\":\"FeatureCollection\",\"metadata\":{\"generated\":" +
                          QByteArray::number(generatedMilliseconds) +
                          ",\"url\":\"https://earthquake.usgs.gov/earthquakes/feed/v1.0/summary/"
                          "all_month.geojson\",\"title\":\"USGS All Earthquakes, Past Month\","
                          "\"status\":200,\"api\":\"1.5.8\",\"count\":" +
                          QByteArray::number(monthFeatures) + "},\"features\":[";
    for (int i = 0; i < monthFeatures; ++i) {
        const auto& [id, raw] = unique[static_cast<std::size_t>(i) % unique.size()];
        const int round = i / static_cast<int>(unique.size());
        if (i > 0) {
            document += ",\n";
        }
        if (round == 0) {
            document += raw;
        } else {
            QByteArray repeated = raw;
            const QByteArray idField = "\"id\":\"" + id.toUtf8() + "\"";
            repeated.replace(idField,
                             "\"id\":\"" + id.toUtf8() + "-r" + QByteArray::number(round) + "\"");
            document += repeated;
        }
    }
    document += "],\"bbox\":[-179.9,-62.3,-3.5,179.9,85.9,640.9]}";

    return {document, static_cast<int>(unique.size())};
}

} // namespace monthdocument
