#pragma once

#include "TestHttpServer.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

#include <functional>
#include <optional>

namespace testsupport {

// An FDSN event service of the tests' own on 127.0.0.1: `query` and `count` over the features
// of a real feed document, with every parameter checked (an unknown one or an unusable value is
// a 400, as services answer) and applied: time range (both ends inclusive), magnitude and depth
// ranges, a box (longitudes past 180 for one across the antimeridian), a circle in degrees,
// eventtype, orderby, limit, offset, format geojson or text. A query that matches more than the
// largest answer without a limit is refused with a 400 and a message, as the USGS service does.
class TestFdsnService final
{
public:
    // A test's own answer for a request before the service's; nothing lets the service answer.
    using Override = std::function<std::optional<HttpResponse>(const HttpRequest&)>;

    explicit TestFdsnService(const QByteArray& featureCollection);

    bool listen();
    // The service's address, ending in a slash, e.g. http://127.0.0.1:PORT/fdsnws/event/1/
    QUrl url() const;
    TestHttpServer& server() { return m_server; }
    void clearRequests() { m_server.clearRequests(); }

    void setLargestAnswer(qint64 events) { m_largest = events; }
    void setOverride(Override override) { m_override = std::move(override); }
    // Events with these properties added (ids must be new); for events at one moment.
    void addFeature(const QJsonObject& feature) { m_features.append(feature); }

    // The requests' methods ("query", "count") and parameters, in order.
    QList<QPair<QString, QUrlQuery>> requests() const;
    // The text form of these features, header line included, LF line ends.
    static QByteArray textAnswer(const QList<QJsonObject>& features);

    // The ids of the features that the parameters select, in the order asked; an error text
    // for parameters the service refuses.
    QList<QJsonObject> select(const QUrlQuery& parameters, QString* error) const;
    const QList<QJsonObject>& features() const { return m_features; }

private:
    HttpResponse answer(const HttpRequest& request);

    TestHttpServer m_server;
    QList<QJsonObject> m_features;
    qint64 m_largest = 20000;
    Override m_override;
};

} // namespace testsupport
