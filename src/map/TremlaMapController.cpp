#include "map/TremlaMapController.h"

#include "map/MapView.h"
#include "platform/Formatters.h"

#include "ui_TremlaMapController.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

#include <charconv>

namespace {

const QString defaultTitle = QStringLiteral("Earthquakes Map");
const QString timePattern = QStringLiteral("yyyy-MM-dd HH:mm:ss 'UTC'");
// The pattern is fixed, so its digits and calendar must not follow the user's locale.
const QString timeLocale = QStringLiteral("en_US_POSIX");

// "%.1f" as printf writes it in the C locale, whatever LC_NUMERIC the process runs with.
QString oneDecimal(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::fixed, 1);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

MapPin pinFor(const TremlaDetails& record, const platform::DateFormatter& timeFormatter)
{
    MapPin pin;
    pin.latitude = record.latitude();
    pin.longitude = record.longitude();
    pin.magnitude = record.magnitude();
    if (record.placeDescription()) {
        pin.title = *record.placeDescription();
    }
    const QString time = record.time() ? timeFormatter.format(*record.time()) : QString();
    pin.subtitle = QLatin1String("magnitude: ") +
                   oneDecimal(static_cast<double>(record.magnitude())) + QLatin1Char('\n') +
                   time + QLatin1Char('\n') + record.eventID();
    pin.tsunami = record.hasTsunamiAlert();
    if (pin.tsunami) {
        pin.subtitle += QLatin1String("\nTsunami Alert");
    }
    return pin;
}

} // namespace

TremlaMapController::TremlaMapController(QNetworkAccessManager* network)
    : TremlaMapController(platform::Coordinate2D{0.0, 0.0}, network)
{
}

TremlaMapController::TremlaMapController(platform::Coordinate2D center,
                                         QNetworkAccessManager* network)
    : m_window(std::make_unique<QWidget>()), m_ui(std::make_unique<Ui::TremlaMapController>()),
      m_timeFormatter(std::make_unique<platform::DateFormatter>(timePattern, timeLocale))
{
    m_ui->setupUi(m_window.get());
    m_ui->mapView->setNetworkAccessManager(network);
    m_ui->mapView->showWholeWorld();

    // The main window's menu is out of reach here, so the window closes on its own shortcut.
    auto* closeAction = new QAction(m_window.get());
    closeAction->setShortcut(QKeySequence::Close);
    closeAction->setShortcutContext(Qt::WindowShortcut);
    m_window->addAction(closeAction);
    connect(closeAction, &QAction::triggered, this, &TremlaMapController::close);

    m_ui->mapView->setCenterCoordinate(center.latitude, center.longitude);
    m_ui->mapView->showWholeWorld();
    update();
    windowDidLoad();
}

TremlaMapController::~TremlaMapController() = default;

QWidget* TremlaMapController::window() const
{
    return m_window.get();
}

MapView* TremlaMapController::mapView() const
{
    return m_ui->mapView;
}

void TremlaMapController::windowDidLoad()
{
    update();
}

void TremlaMapController::setWindowTitle(const QString& title)
{
    m_window->setWindowTitle(title.isEmpty() ? defaultTitle : title);
}

void TremlaMapController::setEarthquakes(const std::vector<TremlaDetailsPtr>& earthquakes)
{
    std::vector<MapPin> pins;
    pins.reserve(earthquakes.size());
    for (const TremlaDetailsPtr& record : earthquakes) {
        if (record) {
            pins.push_back(pinFor(*record, *m_timeFormatter));
        }
    }
    m_ui->mapView->setPins(std::move(pins));
}

void TremlaMapController::setCenterAndDelta(platform::Coordinate2D center, double delta)
{
    m_ui->mapView->setRegion(center.latitude, center.longitude, delta, delta);
    update();
}

void TremlaMapController::setGPSLatGPSLon(float latitude, float longitude)
{
    m_ui->mapView->setCenterCoordinate(static_cast<double>(latitude),
                                       static_cast<double>(longitude));
    update();
}

void TremlaMapController::showUserLocation(bool show)
{
    m_ui->mapView->setShowsUserLocation(show);
}

void TremlaMapController::setUserLocation(std::optional<platform::Coordinate2D> location)
{
    m_ui->mapView->setUserLocation(location);
}

void TremlaMapController::setNetworkAccessManager(QNetworkAccessManager* network)
{
    m_ui->mapView->setNetworkAccessManager(network);
}

void TremlaMapController::update()
{
    m_ui->mapView->update();
}

void TremlaMapController::showWindow(QObject*)
{
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void TremlaMapController::close()
{
    m_window->close();
}
