#include "detail/TremlaInfoController.h"

#include "detail/FeedDetailRows.h"
#include "map/TremlaMapController.h"
#include "platform/Formatters.h"
#include "platform/UserDefaults.h"
#include "settings/DisplaySettings.h"
#include "settings/SettingsKeys.h"
#include "settings/WatchedPlaces.h"
#include "timezone/EpicentreZone.h"
#include "widgets/Accessibility.h"
#include "widgets/WindowGeometry.h"
#include "widgets/Workspace.h"

#include "ui_TremlaInfo.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QIcon>
#include <QKeySequence>
#include <QScopeGuard>
#include <QStyle>
#include <QUrl>

// The images live in this static library; nothing would pull them in otherwise. (The
// resource initialiser must be declared outside any namespace.)
static void initDetailResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(detail);
        return true;
    }();
    (void)done;
}

namespace {
// Degrees of latitude and of longitude that a freshly opened map shows around its centre.
constexpr double mapDelta = 90.0;

QString mapTitle(const TremlaDetails& record)
{
    return QCoreApplication::translate("TremlaInfoController", "Earthquake: %1")
        .arg(record.placeDescription().value_or(QString()));
}

// An icon drawn at the image view's own size, sharp on screens with more pixels per point.
QPixmap pixmapFor(const QIcon& icon, const QLabel* view)
{
    return icon.pixmap(view->maximumSize(), view->devicePixelRatioF());
}

QIcon cautionIcon(const QWidget* window)
{
    return QIcon::fromTheme(QStringLiteral("dialog-warning"),
                            window->style()->standardIcon(QStyle::SP_MessageBoxWarning));
}

QIcon tsunamiHazardSign()
{
    // Both drawings, so the icon picks the one that fits the screen's pixel ratio.
    QIcon icon;
    icon.addFile(QStringLiteral(":/detail/TsunamiHazardSign.png"));
    icon.addFile(QStringLiteral(":/detail/TsunamiHazardSign@2x.png"));
    return icon;
}

// Only web pages are opened: the address comes from the downloaded feed, and anything else
// (file:, custom schemes, a malformed address) could hand an outside text to some other
// handler on the user's machine.
bool isWebPage(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty()) {
        return false;
    }
    const QString scheme = url.scheme();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}
} // namespace

TremlaInfoController::TremlaInfoController(QNetworkAccessManager* network)
    : m_window(std::make_unique<QWidget>()), m_ui(std::make_unique<Ui::TremlaInfo>()),
      m_network(network)
{
    initDetailResources();
    m_ui->setupUi(m_window.get());
    // A line of its own below the fields, for what the feed revised.
    m_revisionTitle =
        new QLabel(QCoreApplication::translate("TremlaInfoController", "Revised:"), m_window.get());
    m_revisionTitle->setAlignment(Qt::AlignRight | Qt::AlignTop);
    m_revisionNote = new QLabel(m_window.get());
    m_revisionNote->setObjectName(QStringLiteral("revisionNote"));
    m_revisionNote->setTextFormat(Qt::PlainText);
    m_revisionNote->setTextInteractionFlags(Qt::TextSelectableByKeyboard |
                                            Qt::TextSelectableByMouse);
    const int row = m_ui->fieldsLayout->rowCount();
    m_ui->fieldsLayout->addWidget(m_revisionTitle, row, 0);
    m_ui->fieldsLayout->addWidget(m_revisionNote, row, 1, 1, 2);
    m_revisionTitle->hide();
    m_revisionNote->hide();
    m_feedRows = new FeedDetailRows(m_window.get(), m_ui->fieldsLayout);
    platform::WindowGeometryKeeper::attach(m_window.get(),
                                           QStringLiteral("TremlaDetailWindowGeometry"));
    // Ctrl+W as in the main window, and Escape as in any panel.
    m_ui->actionCloseWindow->setShortcuts(
        {m_ui->actionCloseWindow->shortcut(), QKeySequence(Qt::Key_Escape)});
    m_window->installEventFilter(this);
    // Read as a window of its own, each value labelled by its caption; the warning marks are
    // named by what they warn of, and only while that applies.
    platform::setAccessibleRole(m_window.get(), QAccessible::Window);
    platform::labelValuesByCaptions(m_window.get());
    m_magnitudeMarkName = m_ui->shakeImage->toolTip();
    m_distanceMarkName = m_ui->distanceWarningImage->toolTip();

    connect(m_ui->actionCloseWindow, &QAction::triggered, this, &TremlaInfoController::closeWindow);
    connect(m_ui->mapButton, &QPushButton::clicked, this, &TremlaInfoController::showMap);
    connect(m_ui->showInBrowserButton, &QPushButton::clicked, this,
            &TremlaInfoController::showInBrowser);

    platform::NotificationCenter::defaultCenter().addObserver(
        this, notifications::ZKVselectionChanged,
        [this](const platform::Notification& n) { setWindowContentWithNotification(n); });

    windowDidLoad();
}

TremlaInfoController::~TremlaInfoController()
{
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    if (m_window) {
        m_window->removeEventFilter(this);
    }
}

void TremlaInfoController::setShakeDetails(TremlaDetailsPtr record)
{
    m_shake = std::move(record);
}

void TremlaInfoController::setWindowContentWithNotification(const platform::Notification&)
{
    setWindowContent();
}

void TremlaInfoController::setWindowContent()
{
    const auto marks = qScopeGuard([this] { showWarningMarks(); });
    // 1. Blank the window and let no field keep a selection.
    for (QLabel* image : {m_ui->shakeImage, m_ui->tsunamiImage, m_ui->distanceWarningImage}) {
        image->clear();
    }
    for (QLabel* field : {m_ui->eventID, m_ui->magnitude, m_ui->placeDescription, m_ui->coordinates,
                          m_ui->depth, m_ui->timeUTC, m_ui->timeUpdated, m_ui->timeLocal,
                          m_ui->tsunamiInfo, m_ui->distanceFromHere}) {
        field->setText(QString());
    }
    m_ui->timeLocal->setToolTip(QString());
    m_revisionNote->clear();
    m_revisionNote->hide();
    m_revisionTitle->hide();
    m_feedRows->show(nullptr);
    if (QWidget* focused = m_window->focusWidget()) {
        focused->clearFocus();
    }

    // 2. No record: the window stays blank and its map shows no pin. The map keeps its title.
    const TremlaDetailsPtr record = m_shake;
    if (!record) {
        if (m_earthquakeMapController) {
            m_earthquakeMapController->setEarthquakes({});
            m_earthquakeMapController->setCenterAndDelta({0.0, 0.0}, mapDelta);
            m_earthquakeMapController->update();
        }
        return;
    }

    // 3. and 4. Settings are read at every redraw, so a change shows at once.
    const float magnitudeWarning =
        platform::UserDefaults::standard().floatForKey(keys::ZKVprefMagnitudeWarningValue);

    // 5. and 6.
    m_ui->eventID->setText(record->eventID());
    if (record->magnitude() >= magnitudeWarning) {
        m_ui->shakeImage->setPixmap(pixmapFor(cautionIcon(m_window.get()), m_ui->shakeImage));
    }
    m_ui->magnitude->setText(QStringLiteral("M") + platform::magnitudeText(record->magnitude()));
    if (const QString notes = m_revisionNotes ? m_revisionNotes(*record) : QString();
        !notes.isEmpty()) {
        m_revisionNote->setText(notes);
        m_revisionNote->show();
        m_revisionTitle->show();
    }

    // 7.
    const std::optional<QString>& place = record->placeDescription();
    if (place && !place->isEmpty()) {
        m_ui->placeDescription->setText(*place);
    }
    if (!record->gpsPosition().isEmpty()) {
        m_ui->coordinates->setText(record->gpsPosition());
    }

    m_feedRows->show(record.get());

    // 8.
    m_ui->depth->setText(display::distanceText(static_cast<double>(record->depth())));

    // 9. One formatter, first in UTC; the update time is told in UTC as well. The local time
    // is the feed's fixed offset where it gives one, else the time in the epicentre's zone
    // (current feeds give none).
    platform::DateFormatter dateFormat(platform::DateStyle::Long, platform::DateStyle::Long);
    dateFormat.setTimeZoneUtc();
    if (const std::optional<platform::Date>& time = record->time()) {
        m_ui->timeUTC->setText(dateFormat.format(*time));
        if (const std::optional<EpicentreZone> zone = EpicentreZone::of(*record)) {
            zone->applyTo(dateFormat, *time);
            m_ui->timeLocal->setText(dateFormat.format(*time));
            m_ui->timeLocal->setToolTip(zone->description(*time));
        }
        dateFormat.setTimeZoneUtc();
    }
    if (const std::optional<platform::Date>& updated = record->timeUpdated()) {
        m_ui->timeUpdated->setText(dateFormat.format(*updated));
    }

    // 10.
    if (record->hasTsunamiAlert()) {
        m_ui->tsunamiInfo->setText(
            QCoreApplication::translate("TremlaInfoController", "Tsunami Alert"));
        m_ui->tsunamiImage->setPixmap(pixmapFor(tsunamiHazardSign(), m_ui->tsunamiImage));
    } else {
        m_ui->tsunamiInfo->setText(QString());
        m_ui->tsunamiImage->clear();
    }

    // 11. Measured from a watched place where the user chose one in the list.
    const std::optional<WatchedPlace> source = WatchedPlaces::distanceSource();
    m_ui->distanceFromHereLabel->setText(
        source ? tr("Distance from %1:").arg(source->displayName())
               : QCoreApplication::translate("TremlaInfo", "Distance from here:"));
    if (source) {
        const double kilometres =
            *WatchedPlaces::metresFrom(*source, record->latitude(), record->longitude()) / 1000.0;
        m_ui->distanceFromHere->setText(display::distanceText(kilometres));
        setTextColor(m_ui->distanceFromHere, QPalette::Active);
        // Within the place's radius, as the notifications count it.
        if (kilometres <= WatchedPlaces::radiusKilometres(*source, 0)) {
            m_ui->distanceWarningImage->setPixmap(
                pixmapFor(cautionIcon(m_window.get()), m_ui->distanceWarningImage));
        } else {
            m_ui->distanceWarningImage->clear();
        }
    } else if (record->isUnknownDistance()) {
        setTextColor(m_ui->distanceFromHere, QPalette::Disabled);
        m_ui->distanceFromHere->setText(
            QCoreApplication::translate("TremlaInfoController", "Current Location Unknown"));
        m_ui->distanceWarningImage->clear();
    } else {
        const float kilometres = record->distanceFromHere() / 1000.0f;
        m_ui->distanceFromHere->setText(display::distanceText(static_cast<double>(kilometres)));
        setTextColor(m_ui->distanceFromHere, QPalette::Active);
        const auto distanceWarning = static_cast<float>(
            platform::UserDefaults::standard().integerForKey(keys::ZKVprefDistanceWarning));
        if (distanceWarning >= kilometres) {
            m_ui->distanceWarningImage->setPixmap(
                pixmapFor(cautionIcon(m_window.get()), m_ui->distanceWarningImage));
        } else {
            m_ui->distanceWarningImage->clear();
        }
    }

    // 12. The map follows the record, moving its centre but keeping the user's zoom.
    if (m_earthquakeMapController) {
        m_earthquakeMapController->setWindowTitle(mapTitle(*record));
        m_earthquakeMapController->setEarthquakes({record});
        m_earthquakeMapController->setGPSLatGPSLon(static_cast<float>(record->latitude()),
                                                   static_cast<float>(record->longitude()));
        m_earthquakeMapController->update();
    }
}

void TremlaInfoController::showWarningMarks()
{
    platform::showMark(m_ui->shakeImage, !m_ui->shakeImage->pixmap().isNull(),
                       m_magnitudeMarkName);
    platform::showMark(m_ui->distanceWarningImage, !m_ui->distanceWarningImage->pixmap().isNull(),
                       m_distanceMarkName);
    platform::showMark(m_ui->tsunamiImage, !m_ui->tsunamiImage->pixmap().isNull(),
                       tr("Tsunami hazard sign"));
}

void TremlaInfoController::setTextColor(QLabel* field, QPalette::ColorGroup group)
{
    // The window's palette follows the desktop theme; the field takes one of its colours.
    QPalette palette = field->palette();
    palette.setColor(QPalette::WindowText, m_window->palette().color(group, QPalette::WindowText));
    field->setPalette(palette);
}

void TremlaInfoController::windowDidLoad()
{
    setWindowContent();
}

void TremlaInfoController::windowDidBecomeKey()
{
    setWindowContent();
}

void TremlaInfoController::windowWillClose()
{
    // However the window closes, its map goes with it.
    if (m_earthquakeMapController) {
        m_earthquakeMapController->close();
    }
}

void TremlaInfoController::closeWindow()
{
    if (m_earthquakeMapController) {
        m_earthquakeMapController->close();
    }
    close();
}

void TremlaInfoController::showMap()
{
    // With no record shown there is nothing to put on a map.
    const TremlaDetailsPtr record = m_shake;
    if (!record) {
        return;
    }
    if (!m_earthquakeMapController) {
        m_earthquakeMapController = std::make_unique<TremlaMapController>(m_network);
        platform::WindowGeometryKeeper::attach(m_earthquakeMapController->window(),
                                               QStringLiteral("TremlaDetailMapWindowGeometry"));
        connect(m_earthquakeMapController.get(), &TremlaMapController::earthquakeActivated, this,
                &TremlaInfoController::earthquakeActivated);
    }
    TremlaMapController& map = *m_earthquakeMapController;
    map.setWindowTitle(mapTitle(*record));
    map.setEarthquakes({record});
    map.update();
    map.setCenterAndDelta({record->latitude(), record->longitude()}, mapDelta);
    map.showWindow(this);
}

void TremlaInfoController::showInBrowser()
{
    const TremlaDetailsPtr record = m_shake;
    if (!record) {
        return;
    }
    const QUrl url(record->quakeInfoURL(), QUrl::StrictMode);
    if (isWebPage(url)) {
        platform::openUrlOrExplain(
            url, QCoreApplication::translate("TremlaInfoController", "the event page"));
    }
}

void TremlaInfoController::showWindow()
{
    // The window redraws when it becomes active, but a window manager may keep it from
    // becoming active (focus-stealing prevention, Wayland): it must not show a stale record.
    if (!m_window->isActiveWindow()) {
        setWindowContent();
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void TremlaInfoController::close()
{
    m_window->close();
}

bool TremlaInfoController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window.get()) {
        if (event->type() == QEvent::WindowActivate) {
            windowDidBecomeKey();
        } else if (event->type() == QEvent::Close) {
            windowWillClose();
        }
    }
    return QObject::eventFilter(watched, event);
}

QLabel* TremlaInfoController::eventID() const
{
    return m_ui->eventID;
}
QLabel* TremlaInfoController::shakeImage() const
{
    return m_ui->shakeImage;
}
QLabel* TremlaInfoController::magnitude() const
{
    return m_ui->magnitude;
}
QLabel* TremlaInfoController::placeDescription() const
{
    return m_ui->placeDescription;
}
QLabel* TremlaInfoController::coordinates() const
{
    return m_ui->coordinates;
}
QLabel* TremlaInfoController::depth() const
{
    return m_ui->depth;
}
QLabel* TremlaInfoController::timeUTC() const
{
    return m_ui->timeUTC;
}
QLabel* TremlaInfoController::timeLocal() const
{
    return m_ui->timeLocal;
}
QLabel* TremlaInfoController::timeUpdated() const
{
    return m_ui->timeUpdated;
}
QLabel* TremlaInfoController::tsunamiInfo() const
{
    return m_ui->tsunamiInfo;
}
QLabel* TremlaInfoController::tsunamiImage() const
{
    return m_ui->tsunamiImage;
}
QLabel* TremlaInfoController::distanceFromHere() const
{
    return m_ui->distanceFromHere;
}
QLabel* TremlaInfoController::distanceWarningImage() const
{
    return m_ui->distanceWarningImage;
}
QPushButton* TremlaInfoController::mapButton() const
{
    return m_ui->mapButton;
}
QPushButton* TremlaInfoController::showInBrowserButton() const
{
    return m_ui->showInBrowserButton;
}
