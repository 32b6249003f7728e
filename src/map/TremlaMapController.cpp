/*
 * Turns earthquake records into map pins and runs the one window that shows them. Each record goes
 * through pinFor, which writes the callout text with a quick date routine and falls back on the
 * controller's formatter, and the finished list is handed to the MapView in one go. The view holds
 * the pins, region and user position; the other map operations mostly pass their values on to it.
 * Window, widgets and formatter are all made during construction, so no later call has to test for
 * them.
 */
#include "map/TremlaMapController.h"

#include "map/MapView.h"
#include "platform/Formatters.h"

#include "ui_TremlaMapController.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

const QString defaultTitle = QStringLiteral("Earthquakes Map");
// appendUtcTime writes this same layout by hand, so a change here must be made there too. The
// quotes make UTC literal text, not a computed zone name.
const QString timePattern = QStringLiteral("yyyy-MM-dd HH:mm:ss 'UTC'");
// The pattern is fixed, so its digits and calendar must not follow the user's locale.
const QString timeLocale = QStringLiteral("en_US_POSIX");

// Fills the field from its last digit backwards, so short values get leading zeros (7 with count 2
// gives "07"), then moves the caller's pointer past it. Digits beyond count are dropped.
void appendDigits(char16_t*& at, unsigned value, int count)
{
    for (int i = count - 1; i >= 0; --i) {
        at[i] = static_cast<char16_t>(u'0' + value % 10);
        value /= 10;
    }
    at += count;
}

// The time pattern written directly, as ICU writes it, for the Gregorian years of four
// digits: a whole month feed is many thousand pins, and ICU takes most of the time of a
// hand-over. False for any other moment, which is then left to ICU.
bool appendUtcTime(QString& out, const platform::Date& date)
{
    using namespace std::chrono;
    constexpr double msPerDay = 86400000.0;
    const double ms = date.millisecondsSince1970();
    // 1583-01-01 and 10000-01-01, in days since 1970.
    constexpr double firstDay = -141349.0;
    constexpr double endDay = 2932897.0;
    // Floor, not truncation, keeps times before 1970 on the right day: -1 ms gives day -1 and
    // 86399999 ms into it, 23:59:59.
    const double day = std::floor(ms / msPerDay);
    // Written as a negated range so that NaN also ends here, before the cast to int.
    if (!(day >= firstDay && day < endDay)) {
        return false;
    }
    const double msInDay = std::clamp(ms - day * msPerDay, 0.0, msPerDay - 1.0);
    const auto secondsInDay = static_cast<unsigned>(msInDay / 1000.0);
    const year_month_day ymd{sys_days{days{static_cast<int>(day)}}};

    char16_t text[23];
    char16_t* at = text;
    appendDigits(at, static_cast<unsigned>(static_cast<int>(ymd.year())), 4);
    *at++ = u'-';
    appendDigits(at, static_cast<unsigned>(ymd.month()), 2);
    *at++ = u'-';
    appendDigits(at, static_cast<unsigned>(ymd.day()), 2);
    *at++ = u' ';
    appendDigits(at, secondsInDay / 3600, 2);
    *at++ = u':';
    // For 45296 seconds: 45296 / 3600 = 12, 754 % 60 = 34 and 45296 % 60 = 56, so 12:34:56.
    appendDigits(at, secondsInDay / 60 % 60, 2);
    *at++ = u':';
    appendDigits(at, secondsInDay % 60, 2);
    *at++ = u' ';
    *at++ = u'U';
    *at++ = u'T';
    *at++ = u'C';
    // The buffer is exactly 23 characters with no terminator, so the length has to be passed.
    out.append(reinterpret_cast<const QChar*>(text), at - text);
    return true;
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
    pin.tsunami = record.hasTsunamiAlert();

    QString& subtitle = pin.subtitle;
    subtitle.reserve(64 + record.eventID().size());
    subtitle += QLatin1String("magnitude: ");
    platform::appendMagnitudeText(subtitle, record.magnitude());
    subtitle += QLatin1Char('\n');
    if (const std::optional<platform::Date>& time = record.time()) {
        if (!appendUtcTime(subtitle, *time)) {
            subtitle += timeFormatter.format(*time);
        }
    }
    // Added even when the record has no time: the empty line keeps the event id on the third line.
    subtitle += QLatin1Char('\n');
    subtitle += record.eventID();
    if (pin.tsunami) {
        subtitle += QLatin1String("\nTsunami Alert");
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

// Defined here because the header only forward-declares the types its unique_ptr members must
// delete.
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
        // Skipped entries shift later pins down: with a null second record, the third becomes pin
        // 1. Pin indices therefore match list positions only when nothing is null.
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
    // A float near longitude 180 moves in steps of about 0.000015 degrees, so the centre is good
    // to a metre or two.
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
    // The unique_ptr owns the window, so it must not be given Qt::WA_DeleteOnClose, or it would be
    // deleted twice.
    m_window->close();
}
