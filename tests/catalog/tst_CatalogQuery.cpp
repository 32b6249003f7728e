/*
 * Checks how a catalog query is turned into the address of a service request, with no network
 * involved. The data rows pair a query, a request kind and a format with the exact query string
 * expected, and one test function builds and compares the address for each row. The remaining
 * tests cover the helpers around it: kilometres to degrees, the format chosen from the service's
 * host, the names of the sort orders, and the service address read from the settings. That last
 * test points the standard settings at a temporary file before it reads or writes them.
 */
#include "catalog/CatalogQuery.h"

#include "platform/UserDefaults.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <QUrlQuery>

using namespace catalog;

// QFETCH and addColumn carry values through QVariant, so each type used as a column needs its
// metatype declared at global scope.
Q_DECLARE_METATYPE(catalog::CatalogQuery)
Q_DECLARE_METATYPE(catalog::CatalogRequest)
Q_DECLARE_METATYPE(catalog::CatalogFormat)

class tst_CatalogQuery : public QObject
{
    Q_OBJECT
private slots:
    void requestUrl_data();
    void requestUrl();
    void radiusInDegrees();
    void serviceAddressWithoutSlash();
    void defaultFormat_data();
    void defaultFormat();
    void orderNames();
    void serviceAddressFromSettings();
};

namespace {
// The time parts default to zero, so a bare date means midnight UTC. Milliseconds are separate
// because the query string shows them only when they are not zero.
QDateTime utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), QTimeZone::utc());
}
} // namespace

void tst_CatalogQuery::requestUrl_data()
{
    QTest::addColumn<CatalogQuery>("query");
    QTest::addColumn<CatalogRequest>("request");
    QTest::addColumn<CatalogFormat>("format");
    QTest::addColumn<QString>("expected");

    QTest::newRow("nothing set: only the format")
        << CatalogQuery{} << CatalogRequest::Query << CatalogFormat::GeoJson << "format=geojson";
    // A count answers with a bare number, so even an explicit Text format leaves the query string
    // empty.
    QTest::newRow("count sends no format")
        << CatalogQuery{} << CatalogRequest::Count << CatalogFormat::Text << "";
    {
        CatalogQuery q;
        q.start = utc(2011, 3, 1);
        // The 250 ms must appear as "05.250", while the start time, with no milliseconds, ends in
        // plain "00:00:00". In the same way 6.0 is written as "6" and 9.5 keeps its fraction.
        q.end = utc(2011, 4, 1, 12, 30, 5, 250);
        q.minMagnitude = 6.0;
        q.maxMagnitude = 9.5;
        q.minDepth = -2.5;
        q.maxDepth = 700;
        q.eventType = QStringLiteral("earthquake");
        q.order = CatalogOrder::MagnitudeAscending;
        q.limit = 100;
        q.offset = 201;
        QTest::newRow("every filter")
            << q << CatalogRequest::Query << CatalogFormat::Text
            << "starttime=2011-03-01T00:00:00&endtime=2011-04-01T12:30:05.250&minmagnitude=6"
               "&maxmagnitude=9.5&mindepth=-2.5&maxdepth=700&eventtype=earthquake"
               "&orderby=magnitude-asc&limit=100&offset=201&format=text";
        // The same q as in the row above. The order is still sent with a count; limit, offset and
        // format are dropped.
        QTest::newRow("count of every filter: no limit, offset or format")
            << q << CatalogRequest::Count << CatalogFormat::Text
            << "starttime=2011-03-01T00:00:00&endtime=2011-04-01T12:30:05.250&minmagnitude=6"
               "&maxmagnitude=9.5&mindepth=-2.5&maxdepth=700&eventtype=earthquake"
               "&orderby=magnitude-asc";
    }
    {
        CatalogQuery q;
        // 14:46 at nine hours east of UTC is 05:46 UTC on the same day. The text carries no zone,
        // so sending the local time would move the window by nine hours.
        q.start = QDateTime(QDate(2011, 3, 11), QTime(14, 46), QTimeZone(9 * 3600));
        QTest::newRow("a time in another zone is sent in UTC")
            << q << CatalogRequest::Count << CatalogFormat::GeoJson
            << "starttime=2011-03-11T05:46:00";
    }
    {
        CatalogQuery q;
        q.box = CatalogBox{30.0, 46.0, 128.0, 146.5};
        QTest::newRow("box") << q << CatalogRequest::Count << CatalogFormat::GeoJson
                             << "minlatitude=30&maxlatitude=46&minlongitude=128&maxlongitude=146.5";
        // The west edge 160 is greater than the east edge -170, which marks a box across the
        // antimeridian. The east edge is sent as -170 + 360 = 190, so that the minimum stays below
        // the maximum.
        q.box = CatalogBox{-50.0, -10.0, 160.0, -170.0};
        QTest::newRow("box across the antimeridian")
            << q << CatalogRequest::Count << CatalogFormat::GeoJson
            << "minlatitude=-50&maxlatitude=-10&minlongitude=160&maxlongitude=190";
    }
    {
        CatalogQuery q;
        // The circle holds its radius in kilometres. Twice the length of one degree must come out
        // as exactly "2", with no rounding digits behind it.
        q.circle = CatalogCircle{37.77, -122.42, 2 * 111.1950802335329};
        q.order = CatalogOrder::Time;
        QTest::newRow("circle: the radius in degrees")
            << q << CatalogRequest::Query << CatalogFormat::GeoJson
            << "latitude=37.77&longitude=-122.42&maxradius=2&orderby=time&format=geojson";
    }
}

void tst_CatalogQuery::requestUrl()
{
    QFETCH(CatalogQuery, query);
    QFETCH(CatalogRequest, request);
    QFETCH(CatalogFormat, format);
    QFETCH(QString, expected);
    const QUrl url = catalogRequestUrl(
        QUrl(QStringLiteral("https://service.example/fdsnws/event/1/")), query, request, format);
    // Only the request kind chooses the last path segment; the filters and the format affect the
    // query string alone.
    QCOMPARE(url.path(), request == CatalogRequest::Count
                             ? QStringLiteral("/fdsnws/event/1/count")
                             : QStringLiteral("/fdsnws/event/1/query"));
    // Decoded fully, so that the expected strings can be written plainly whatever characters the
    // address escapes.
    QCOMPARE(url.query(QUrl::FullyDecoded), expected);
}

void tst_CatalogQuery::radiusInDegrees()
{
    // A degree of arc on the mean radius 6371.0088 km is 111.19508 km.
    QVERIFY(qAbs(kilometresToDegrees(111.19508) - 1.0) < 1e-6);
    // 200 / 111.19508 = 1.79864, a value that is not a whole degree.
    QVERIFY(qAbs(kilometresToDegrees(200.0) - 1.79864) < 1e-5);
    QCOMPARE(kilometresToDegrees(0.0), 0.0);
}

void tst_CatalogQuery::serviceAddressWithoutSlash()
{
    // Plain relative resolution against an address without a final slash would replace the "1" and
    // give /fdsnws/event/count. The segment has to survive.
    const QUrl url = catalogRequestUrl(QUrl(QStringLiteral("http://127.0.0.1:8080/fdsnws/event/1")),
                                       CatalogQuery{}, CatalogRequest::Count, CatalogFormat::Text);
    QCOMPARE(url.toString(), QStringLiteral("http://127.0.0.1:8080/fdsnws/event/1/count"));
}

void tst_CatalogQuery::defaultFormat_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<CatalogFormat>("format");
    QTest::newRow("USGS") << "https://earthquake.usgs.gov/fdsnws/event/1/"
                          << CatalogFormat::GeoJson;
    // Host names do not depend on case, so this must be recognised as the same service.
    QTest::newRow("USGS, other case")
        << "https://Earthquake.USGS.gov/fdsnws/event/1/" << CatalogFormat::GeoJson;
    QTest::newRow("EMSC") << "https://www.seismicportal.eu/fdsnws/event/1/" << CatalogFormat::Text;
    QTest::newRow("local") << "http://127.0.0.1:8080/fdsnws/event/1/" << CatalogFormat::Text;
}

void tst_CatalogQuery::defaultFormat()
{
    QFETCH(QString, address);
    QFETCH(CatalogFormat, format);
    QCOMPARE(defaultCatalogFormat(QUrl(address)), format);
}

void tst_CatalogQuery::orderNames()
{
    // Each name must survive the way to the enum and back, which also shows that no two of them
    // share a value.
    for (const char* name : {"time", "time-asc", "magnitude", "magnitude-asc"}) {
        const auto order = catalogOrderFromName(QString::fromLatin1(name));
        QVERIFY2(order.has_value(), name);
        QCOMPARE(catalogOrderName(*order), QString::fromLatin1(name));
    }
    // Names match by exact case, and an unknown or null name gives no value rather than a default
    // order.
    QVERIFY(!catalogOrderFromName(QStringLiteral("Time")));
    QVERIFY(!catalogOrderFromName(QStringLiteral("depth")));
    QVERIFY(!catalogOrderFromName(QString()));
}

void tst_CatalogQuery::serviceAddressFromSettings()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    platform::UserDefaults::setStandardFile(dir.filePath(QStringLiteral("Tremla.conf")));
    QCOMPARE(defaultCatalogUrl(), QStringLiteral("https://earthquake.usgs.gov/fdsnws/event/1/"));
    // setValue takes the value first and the key second.
    platform::UserDefaults::standard().setValue(
        QStringLiteral("http://127.0.0.1:9/fdsnws/event/1/"), QStringLiteral("TremlaCatalogURL"));
    QCOMPARE(defaultCatalogUrl(), QStringLiteral("http://127.0.0.1:9/fdsnws/event/1/"));
    // A value of blanks alone counts as not set, so the built-in address returns.
    platform::UserDefaults::standard().setValue(QStringLiteral("  "),
                                                QStringLiteral("TremlaCatalogURL"));
    QCOMPARE(defaultCatalogUrl(), QStringLiteral("https://earthquake.usgs.gov/fdsnws/event/1/"));
}

QTEST_GUILESS_MAIN(tst_CatalogQuery)
#include "tst_CatalogQuery.moc"
