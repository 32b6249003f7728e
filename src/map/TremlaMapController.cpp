/*
 * Turns earthquake records into map pins and connects the map view of one window to the rest of
 * the application through signals. The constructor creates the widgets first, then the menus and
 * connections, and ends by attaching the watched places. setEarthquakes() fills the pins and
 * m_pinRecords side by side, so the index that comes back with an activated pin finds its record.
 * Region listing is optional: after offerRegionListing(), its check, the window's open state as
 * eventFilter() tracks it, and a single-shot timer decide together when listeners are told. Both
 * checks keep their state in the user defaults.
 */
#include "map/TremlaMapController.h"

#include "map/MapView.h"
#include "map/WatchedPlacesOnMap.h"
#include "platform/Formatters.h"
#include "platform/UserDefaults.h"
#include "widgets/Accessibility.h"

#include "ui_TremlaMapController.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolBar>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

// Only marked for translation here; setWindowTitle() looks it up at each use, since a static
// initialiser runs before any translator is installed.
const char* const defaultTitle = QT_TRANSLATE_NOOP("TremlaMapController", "Earthquakes Map");
// The list follows a moving map at most this often.
constexpr int regionUpdateMs = 250;
const QString timePattern = QStringLiteral("yyyy-MM-dd HH:mm:ss 'UTC'");
// The pattern is fixed, so its digits and calendar must not follow the user's locale.
const QString timeLocale = QStringLiteral("en_US_POSIX");

// Fills from the last digit backwards, padding with zeros, then moves the pointer past them: 7
// with count 2 writes '7' at index 1 and '0' at index 0. Digits beyond count would be dropped, so
// the value has to fit.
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
    // Rounding down rather than towards zero puts moments before 1970 on the right day: -1 ms
    // gives day -1 and 86399999 ms into it, which is 23:59:59.
    const double day = std::floor(ms / msPerDay);
    // Written as a negated range so that NaN, which fails every comparison, is refused too, before
    // the cast to int below.
    if (!(day >= firstDay && day < endDay)) {
        return false;
    }
    // A moment a tiny fraction before midnight can round up to a full day in the subtraction;
    // without the upper limit, second 86400 would print as 24:00:00.
    const double msInDay = std::clamp(ms - day * msPerDay, 0.0, msPerDay - 1.0);
    const auto secondsInDay = static_cast<unsigned>(msInDay / 1000.0);
    const year_month_day ymd{sys_days{days{static_cast<int>(day)}}};

    // Exactly the 23 characters of "yyyy-MM-dd HH:mm:ss UTC", with no terminator, hence the
    // explicit length in the append.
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
    appendDigits(at, secondsInDay / 60 % 60, 2);
    *at++ = u':';
    appendDigits(at, secondsInDay % 60, 2);
    *at++ = u' ';
    *at++ = u'U';
    *at++ = u'T';
    *at++ = u'C';
    out.append(reinterpret_cast<const QChar*>(text), at - text);
    return true;
}

// Builds the subtitle line by line: magnitude, time, event id and, if there is an alert, the
// tsunami text, which brings its own line break. A missing place or distance leaves that field of
// the pin as MapPin initialises it.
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
    if (!record.isUnknownDistance()) {
        // Metres to kilometres: 12500 becomes 12.5.
        pin.distanceKm = static_cast<double>(record.distanceFromHere()) / 1000.0;
    }

    QString& subtitle = pin.subtitle;
    subtitle.reserve(64 + record.eventID().size());
    subtitle += QCoreApplication::translate("TremlaMapController", "magnitude: ");
    platform::appendMagnitudeText(subtitle, record.magnitude());
    subtitle += QLatin1Char('\n');
    if (const std::optional<platform::Date>& time = record.time()) {
        // On false nothing has been appended yet, so the formatter can write the whole time. A
        // record without a time leaves this line empty, which keeps the event id on the third
        // line.
        if (!appendUtcTime(subtitle, *time)) {
            subtitle += timeFormatter.format(*time);
        }
    }
    subtitle += QLatin1Char('\n');
    subtitle += record.eventID();
    if (pin.tsunami) {
        subtitle += QCoreApplication::translate("TremlaMapController", "\nTsunami Alert");
    }
    return pin;
}

} // namespace

const QString TremlaMapController::listMapRegionKey = QStringLiteral("TremlaListMapRegion");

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
    platform::setAccessibleRole(m_window.get(), QAccessible::Window);
    m_ui->mapView->setNetworkAccessManager(network);
    m_ui->mapView->showWholeWorld();

    // The main window's menu is out of reach here, so the window closes on its own shortcuts:
    // Ctrl+W, and Escape as any secondary window.
    auto* closeAction = new QAction(m_window.get());
    closeAction->setShortcuts(platform::closeKeys());
    closeAction->setShortcutContext(Qt::WindowShortcut);
    // The shortcut works only once the action belongs to a widget; with the window context it then
    // fires whichever child has the focus.
    m_window->addAction(closeAction);
    connect(closeAction, &QAction::triggered, this, &TremlaMapController::close);
    buildMenus();
    connect(m_ui->mapView, &MapView::pinActivated, this, &TremlaMapController::pinActivated);
    connect(m_ui->mapView, &MapView::boxDrawn, this, &TremlaMapController::boxDrawn);

    m_ui->mapView->setCenterCoordinate(center.latitude, center.longitude);
    m_ui->mapView->showWholeWorld();
    update();
    windowDidLoad();
}

// Defined here because the header only forward-declares the types behind two of the unique_ptrs,
// and deleting them needs the full definitions.
TremlaMapController::~TremlaMapController() = default;

QWidget* TremlaMapController::window() const
{
    return m_window.get();
}

MapView* TremlaMapController::mapView() const
{
    return m_ui->mapView;
}

// Needs the layout that setupUi() creates. Menu and toolbar share one action, so their checks
// cannot disagree.
void TremlaMapController::buildMenus()
{
    m_menuBar = new QMenuBar(m_window.get());
    m_ui->mapLayout->setMenuBar(m_menuBar);
    QMenu* view = m_menuBar->addMenu(tr("&View"));
    m_viewMenu = view;
    m_toolBar = new QToolBar(tr("Map"), m_window.get());
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_ui->mapLayout->insertWidget(0, m_toolBar);

    m_platesAction = new QAction(tr("&Plate Boundaries"), m_window.get());
    m_platesAction->setCheckable(true);
    m_platesAction->setToolTip(tr("Draw the boundaries of the tectonic plates"));
    // Set before the connection below, so that restoring the state does not store it again.
    m_platesAction->setChecked(m_ui->mapView->platesShown());
    view->addAction(m_platesAction);
    m_toolBar->addAction(m_platesAction);
    connect(m_platesAction, &QAction::toggled, this, [this](bool on) {
        platform::UserDefaults::standard().setBool(on, MapView::platesShownKey);
        m_ui->mapView->update();
    });
}

// Further calls return at once; a second pass would add another action and double the connections.
// The stored check is restored before toggled is connected, so no regionListingChanged() follows,
// and the caller has to ask isRegionListing() for the initial state.
void TremlaMapController::offerRegionListing()
{
    if (m_regionAction) {
        return;
    }
    m_regionAction = new QAction(tr("&List Only What the Map Shows"), m_window.get());
    m_regionAction->setCheckable(true);
    m_regionAction->setToolTip(tr("The main list shows only the earthquakes in the map's view"));
    m_regionAction->setChecked(platform::UserDefaults::standard().boolForKey(listMapRegionKey));
    m_viewMenu->addAction(m_regionAction);
    m_toolBar->addAction(m_regionAction);
    connect(m_regionAction, &QAction::toggled, this, [this](bool on) {
        platform::UserDefaults::standard().setBool(on, listMapRegionKey);
        emit regionListingChanged();
    });

    m_regionTimer = new QTimer(this);
    m_regionTimer->setSingleShot(true);
    m_regionTimer->setInterval(regionUpdateMs);
    connect(m_regionTimer, &QTimer::timeout, this, [this] {
        // Asked again because the check may have been turned off, or the window closed, while the
        // timer ran.
        if (isRegionListing()) {
            emit visibleRegionChanged();
        }
    });
    // The first change of a burst waits for the interval; the ones within it ride along.
    connect(m_ui->mapView, &MapView::regionChanged, this, [this] {
        // A running timer is not restarted, so a long drag still reports: changes at 0, 100 and
        // 200 ms give one signal at about 250 ms, and the next change starts a new wait.
        if (isRegionListing() && !m_regionTimer->isActive()) {
            m_regionTimer->start();
        }
    });
    m_window->installEventFilter(this);
    // The filter sees only later events, so a window that is already open has to be noted here.
    m_windowOpen = m_window->isVisible();
}

bool TremlaMapController::isRegionListing() const
{
    return m_regionAction && m_regionAction->isChecked() && m_windowOpen;
}

bool TremlaMapController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window.get() &&
        (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
        const bool open = event->type() == QEvent::Show;
        // The flag is updated before the signal, so a listener that calls isRegionListing() gets
        // the new state; a repeated Show or Hide emits nothing. The event itself is passed on to
        // the base class.
        if (open != m_windowOpen) {
            m_windowOpen = open;
            if (m_regionAction && m_regionAction->isChecked()) {
                emit regionListingChanged();
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

// An index outside the current records is ignored, as is a record that has since been released.
// The locked pointer keeps the record alive while the signal's direct receivers run.
void TremlaMapController::pinActivated(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= m_pinRecords.size()) {
        return;
    }
    if (const TremlaDetailsPtr record = m_pinRecords[static_cast<size_t>(index)].lock()) {
        emit earthquakeActivated(record);
    }
}

void TremlaMapController::windowDidLoad()
{
    followWatchedPlaces(m_ui->mapView);
    update();
}

void TremlaMapController::setWindowTitle(const QString& title)
{
    m_window->setWindowTitle(
        title.isEmpty() ? QCoreApplication::translate("TremlaMapController", defaultTitle) : title);
}

void TremlaMapController::setEarthquakes(const std::vector<TremlaDetailsPtr>& earthquakes)
{
    std::vector<MapPin> pins;
    pins.reserve(earthquakes.size());
    m_pinRecords.clear();
    m_pinRecords.reserve(earthquakes.size());
    for (const TremlaDetailsPtr& record : earthquakes) {
        // Nulls are skipped in both vectors alike, which keeps the indexes equal: A, null, B gives
        // pins 0 and 1, and m_pinRecords[1] is B.
        if (record) {
            pins.push_back(pinFor(*record, *m_timeFormatter));
            m_pinRecords.push_back(record);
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
    {
        // Another map window may have changed the stored choice meanwhile.
        const QSignalBlocker blocker(m_platesAction);
        // With signals blocked the toggled handler does not run, so the value just read is not
        // written back to the defaults.
        m_platesAction->setChecked(m_ui->mapView->platesShown());
    }
    // Where region listing is offered, the Show event from this call reaches eventFilter(), which
    // may announce the listing.
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void TremlaMapController::close()
{
    m_window->close();
}
