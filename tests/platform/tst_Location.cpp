#include "platform/Location.h"

#include <QtTest>

using platform::Location;

class tst_Location final : public QObject
{
    Q_OBJECT
private slots:
    void distance_data();
    void distance();
    void samePointIsZero_data();
    void samePointIsZero();
    void coordinateIsKept();
};

void tst_Location::distance_data()
{
    QTest::addColumn<double>("lat1");
    QTest::addColumn<double>("lon1");
    QTest::addColumn<double>("lat2");
    QTest::addColumn<double>("lon2");
    QTest::addColumn<double>("metres");

    // WGS84 reference lengths: a degree of the equator is a * pi / 180, the quarter meridian
    // 10001965.7293 m.
    QTest::newRow("1 degree of longitude on the equator")
        << 0.0 << 0.0 << 0.0 << 1.0 << 111319.4908;
    QTest::newRow("across the antimeridian") << 0.0 << 179.5 << 0.0 << -179.5 << 111319.4908;
    QTest::newRow("equator to pole") << 0.0 << 10.0 << 90.0 << 10.0 << 10001965.7293;
    QTest::newRow("pole to pole") << -90.0 << 0.0 << 90.0 << 0.0 << 20003931.4586;
    QTest::newRow("antipodes on the equator") << 0.0 << 0.0 << 0.0 << 180.0 << 20003931.4586;
}

void tst_Location::distance()
{
    QFETCH(double, lat1);
    QFETCH(double, lon1);
    QFETCH(double, lat2);
    QFETCH(double, lon2);
    QFETCH(double, metres);
    const Location a(lat1, lon1);
    const Location b(lat2, lon2);

    const double there = a.distanceFromLocation(b);
    const double back = b.distanceFromLocation(a);

    QVERIFY2(std::abs(there - metres) < 1e-3, qPrintable(QString::number(there, 'f', 6)));
    QCOMPARE(back, there);
}

void tst_Location::samePointIsZero_data()
{
    QTest::addColumn<double>("lat");
    QTest::addColumn<double>("lon");
    QTest::newRow("origin") << 0.0 << 0.0;
    QTest::newRow("Anza") << 33.555 << -116.674;
    QTest::newRow("north pole") << 90.0 << 0.0;
    QTest::newRow("south pacific") << -45.1 << 179.99;
}

void tst_Location::samePointIsZero()
{
    QFETCH(double, lat);
    QFETCH(double, lon);
    QCOMPARE(Location(lat, lon).distanceFromLocation(Location(lat, lon)), 0.0);
}

void tst_Location::coordinateIsKept()
{
    const Location place(-33.87, 151.21);
    QCOMPARE(place.coordinate().latitude, -33.87);
    QCOMPARE(place.coordinate().longitude, 151.21);
    QCOMPARE(place.latitude(), -33.87);
    QCOMPARE(place.longitude(), 151.21);
}

QTEST_GUILESS_MAIN(tst_Location)
#include "tst_Location.moc"
