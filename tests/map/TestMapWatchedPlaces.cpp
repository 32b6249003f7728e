// The watched places on the map: each the area within its radius, drawn in the map's
// projection, and the places the map windows draw.
#include "map/MapView.h"
#include "map/TremlaMapController.h"
#include "map/WatchedPlacesOnMap.h"
#include "platform/Location.h"
#include "platform/NotificationCenter.h"
#include "settings/PreferencesStore.h"
#include "settings/SettingsKeys.h"
#include "settings/WatchedPlaces.h"

#include "TestEnvironment.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>

class TestMapWatchedPlaces final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::useTemporarySettings(); }

    // Every point of a grid over the view is inside the drawn outline exactly when it lies
    // within the radius along the ellipsoid (points within 3 % of the edge are left out, where
    // the outline's straight pieces cut the curve).
    void theOutlineHoldsWhatLiesWithinTheRadius_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<double>("kilometres");
        QTest::addColumn<double>("viewLatitude");

        QTest::newRow("at the equator") << 0.0 << 0.0 << 1000.0 << 0.0;
        // Mercator stretches the north: a circle on the screen would be wrong here.
        QTest::newRow("Anchorage, far north") << 61.2 << -149.9 << 500.0 << 61.2;
        QTest::newRow("Fiji, across the antimeridian") << -17.7 << 179.6 << 400.0 << -17.7;
        QTest::newRow("round the North Pole") << 84.0 << 30.0 << 1200.0 << 72.0;
        QTest::newRow("round the South Pole") << -84.0 << 30.0 << 1200.0 << -72.0;
    }
    void theOutlineHoldsWhatLiesWithinTheRadius()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(double, kilometres);
        QFETCH(double, viewLatitude);
        MapView view;
        view.resize(800, 600);
        const double span = kilometres / 111.0 * 2.6;
        view.setRegion(viewLatitude, longitude, std::min(span * 2.0, 160.0),
                       std::min(span / std::cos(qDegreesToRadians(latitude)) * 1.2, 359.0));
        view.setWatchedPlaces({MapWatchedPlace{platform::Coordinate2D{latitude, longitude},
                                               kilometres * 1000.0, QStringLiteral("P")}});
        const QPainterPath outline = view.watchedPlaceOutline(0);
        QVERIFY(!outline.isEmpty());
        const platform::Location centre(latitude, longitude);
        int inside = 0;
        int outside = 0;
        for (int x = 0; x < view.width(); x += 8) {
            for (int y = 0; y < view.height(); y += 8) {
                const platform::Coordinate2D at = view.coordinateForPoint(QPointF(x, y));
                if (std::abs(at.latitude) > 85.0) {
                    continue;
                }
                const double km =
                    centre.distanceFromLocation(platform::Location(at.latitude, at.longitude)) /
                    1000.0;
                if (std::abs(km - kilometres) < 0.03 * kilometres) {
                    continue;
                }
                const bool within = km < kilometres;
                QVERIFY2(outline.contains(QPointF(x, y)) == within,
                         qPrintable(QStringLiteral("(%1, %2): %3 km")
                                        .arg(at.latitude)
                                        .arg(at.longitude)
                                        .arg(km)));
                ++(within ? inside : outside);
            }
        }
        // The grid saw both sides of the edge.
        QVERIFY(inside > 50);
        QVERIFY(outside > 50);
    }

    // The user's own position is drawn where the user is, while that is shown.
    void myPositionFollowsTheUser()
    {
        MapView view;
        view.resize(400, 300);
        view.setWatchedPlaces({MapWatchedPlace{std::nullopt, 300000.0, QStringLiteral("Me")}});
        QVERIFY(view.watchedPlaceOutline(0).isEmpty());
        view.setUserLocation(platform::Coordinate2D{10.0, 10.0});
        QVERIFY(view.watchedPlaceOutline(0).isEmpty()); // not shown
        view.setShowsUserLocation(true);
        QVERIFY(view.watchedPlaceOutline(0).contains(view.pointForCoordinate(10.0, 10.0)));
        QVERIFY(!view.watchedPlaceOutline(0).contains(view.pointForCoordinate(10.0, 20.0)));
    }

    void theMapDrawsThePlacesThatAreOn()
    {
        WatchedPlace home;
        home.id = QStringLiteral("h");
        home.name = QStringLiteral("Home");
        home.coordinate = {47.0, 8.0};
        home.radiusKilometres = 50.0;
        WatchedPlace off = home;
        off.id = QStringLiteral("o");
        off.name = QStringLiteral("Off");
        off.on = false;
        const std::vector<MapWatchedPlace> shown =
            mapWatchedPlaces({WatchedPlaces::myPosition(), home, off}, 800);
        QCOMPARE(shown.size(), size_t(2));
        QVERIFY(!shown[0].centre);
        QCOMPARE(shown[0].radiusMetres, 800000.0); // the warning distance
        QCOMPARE(shown[0].name, QStringLiteral("My position"));
        QCOMPARE(shown[1].centre->latitude, 47.0);
        QCOMPARE(shown[1].radiusMetres, 50000.0);
        QCOMPARE(shown[1].name, QStringLiteral("Home"));

        // A map window follows the stored list and the warning distance.
        TremlaMapController controller;
        QCOMPARE(controller.mapView()->watchedPlaces().size(), size_t(1));
        WatchedPlaces::store({WatchedPlaces::myPosition(), home, off});
        QCOMPARE(controller.mapView()->watchedPlaces().size(), size_t(2));
        QCOMPARE(controller.mapView()->watchedPlaces()[1].name, QStringLiteral("Home"));
        PreferencesStore::setPreferenceDistanceWarning(250);
        platform::NotificationCenter::defaultCenter().post(
            notifications::ZKVPreferenceChangedNotification, nullptr,
            {{keys::ZKVprefDistanceWarning, qint64(250)}});
        QCOMPARE(controller.mapView()->watchedPlaces()[0].radiusMetres, 250000.0);

        // Drawn: the place's mark at its centre.
        MapView* view = controller.mapView();
        view->resize(600, 400);
        view->setRegion(47.0, 8.0, 4.0, 4.0);
        QImage image(view->size(), QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        view->render(painter, view->size());
        painter.end();
        const QPoint centre = view->pointForCoordinate(47.0, 8.0).toPoint();
        const QColor mark = image.pixelColor(centre);
        QVERIFY2(mark.blue() > mark.green() + 60 && mark.red() > mark.green(),
                 qPrintable(mark.name()));
    }
};

QTEST_MAIN(TestMapWatchedPlaces)
#include "TestMapWatchedPlaces.moc"
