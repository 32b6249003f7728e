// Draws the world map with the earthquakes of a real feed document into a PNG, offscreen and
// without tiles: map_snapshot [output.png] [width height] [latitude longitude delta [ratio]]
#include "map/MapView.h"
#include "platform/UserDefaults.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimeZone>

#include <algorithm>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString output = args.value(1, QStringLiteral("map-view.png"));
    const QSize size(args.value(2, QStringLiteral("1280")).toInt(),
                     args.value(3, QStringLiteral("800")).toInt());

    QTemporaryDir settings;
    platform::UserDefaults::setStandardFile(settings.filePath(QStringLiteral("settings.conf")));
    MapView::setTilesDisabledForRun(true);

    QFile feed(QStringLiteral(TREMLA_BENCH_DATA "/all_day.geojson"));
    if (!feed.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(feed.fileName()));
        return 1;
    }
    std::vector<MapPin> pins;
    const QJsonArray features =
        QJsonDocument::fromJson(feed.readAll()).object().value("features").toArray();
    int strongest = -1;
    for (const QJsonValue& f : features) {
        const QJsonObject props = f.toObject().value("properties").toObject();
        const QJsonArray c =
            f.toObject().value("geometry").toObject().value("coordinates").toArray();
        if (props.value("mag").isNull() || c.size() < 2) {
            continue;
        }
        MapPin pin;
        pin.longitude = c.at(0).toDouble();
        pin.latitude = c.at(1).toDouble();
        pin.magnitude = static_cast<float>(props.value("mag").toDouble());
        pin.title = props.value("place").toString();
        pin.tsunami = props.value("tsunami").toInt() == 1;
        const QDateTime time = QDateTime::fromMSecsSinceEpoch(
            static_cast<qint64>(props.value("time").toDouble()), QTimeZone::utc());
        pin.subtitle = QStringLiteral("magnitude: %1\n%2\n%3")
                           .arg(pin.magnitude, 0, 'f', 1)
                           .arg(time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss 'UTC'")),
                                f.toObject().value("id").toString());
        if (pin.tsunami) {
            pin.subtitle += QStringLiteral("\nTsunami Alert");
        }
        if (strongest < 0 || pin.magnitude > pins[strongest].magnitude) {
            strongest = static_cast<int>(pins.size());
        }
        pins.push_back(std::move(pin));
    }

    MapView view;
    view.resize(size);
    if (args.size() > 6) {
        const double delta = args.at(6).toDouble();
        view.setRegion(args.at(4).toDouble(), args.at(5).toDouble(), delta, delta);
    } else {
        view.showWholeWorld();
    }
    view.setPins(std::move(pins));
    view.selectPin(strongest);
    view.setUserLocation(platform::Coordinate2D{48.2082, 16.3738});
    view.setShowsUserLocation(true);

    const double ratio = std::max(1.0, args.value(7, QStringLiteral("1")).toDouble());
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    view.render(painter, size);
    painter.end();
    if (!image.save(output)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(output));
        return 1;
    }
    std::printf("%s: %d pins\n", qPrintable(output), static_cast<int>(view.pins().size()));
    return 0;
}
