#pragma once

// Feed documents made up for a test: one feature for each earthquake, with the properties
// the controller reads, its time some seconds before the test's "now".

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QString>

namespace testsupport {

struct FeedQuake
{
    QString id;
    double magnitude = 3.0;
    QString place = QStringLiteral("somewhere");
    double secondsAgo = 600.0;
    double latitude = 50.0;
    double longitude = 50.0;
    bool tsunami = false;
    QString alert = {}; // the PAGER level, none when empty
};

// nowSince1970: the test's clock, in seconds since 1970.
inline QByteArray feedDocument(const QList<FeedQuake>& quakes, double nowSince1970)
{
    QJsonArray features;
    for (const FeedQuake& q : quakes) {
        const double time = (nowSince1970 - q.secondsAgo) * 1000.0;
        features.append(QJsonObject{
            {"type", "Feature"},
            {"id", q.id},
            {"properties",
             QJsonObject{{"mag", q.magnitude},
                         {"place", q.place},
                         {"time", time},
                         {"updated", time},
                         {"tz", 0},
                         {"url", "https://earthquake.usgs.gov/earthquakes/eventpage/" + q.id},
                         {"tsunami", q.tsunami ? 1 : 0},
                         {"alert", q.alert.isEmpty() ? QJsonValue() : QJsonValue(q.alert)},
                         {"type", "earthquake"}}},
            {"geometry", QJsonObject{{"type", "Point"},
                                     {"coordinates", QJsonArray{q.longitude, q.latitude, 10.0}}}},
        });
    }
    return QJsonDocument(QJsonObject{{"type", "FeatureCollection"}, {"features", features}})
        .toJson(QJsonDocument::Compact);
}

} // namespace testsupport
