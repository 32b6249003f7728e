#include "app/TremlaAppDelegate.h"

#include "app/CatalogSearchWindow.h"
#include "app/ColourMarkDelegate.h"
#include "app/DistanceSourceMenu.h"
#include "app/EarthquakeTableModel.h"
#include "app/ListColumnsMenu.h"
#include "app/ListLayout.h"
#include "app/PositionStatus.h"
#include "app/SearchAssist.h"
#include "app/SortByMenu.h"
#include "app/StatusModel.h"
#include "app/TableFocus.h"
#include "app/TremlaTextField.h"
#include "app/UnreadableSettings.h"
#include "cli/CommandLine.h"
#include "cli/FeedAlerts.h"
#include "detail/TremlaInfoController.h"
#include "feed/FeedCache.h"
#include "feed/FeedParser.h"
#include "feed/TremlaFetcher.h"
#include "map/MapView.h"
#include "map/TremlaMapController.h"
#include "notify/EarthquakeNotifier.h"
#include "notify/NotificationConditions.h"
#include "notify/NotificationsSwitch.h"
#include "platform/Alerts.h"
#include "platform/Clock.h"
#include "platform/PercentEncoding.h"
#include "preferences/PreferencesController.h"
#include "settings/PreferencesStore.h"
#include "settings/WatchedPlaces.h"
#include "widgets/Accessibility.h"
#include "widgets/AfterPaint.h"
#include "widgets/PaletteIcons.h"
#include "widgets/WindowGeometry.h"
#include "widgets/Workspace.h"

#include "ui_AboutPanel.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLineEdit>
#include <QMainWindow>
#include <QTimer>

#include <utility>

using platform::NotificationCenter;

namespace {
constexpr int tickMilliseconds = 60 * 1000;

double periodFromMinutes(qint64 minutes)
{
    // Minutes times 60 as integers, then as a 64-bit float; saturate rather than overflow.
    constexpr qint64 limit = std::numeric_limits<qint64>::max() / 60;
    const qint64 bounded = std::clamp(minutes, -limit, limit);
    return static_cast<double>(bounded * 60);
}

// The desktop theme's map icon where it has one, else our own.
QIcon mapIcon()
{
    for (const char* name : {"mark-location", "find-location", "map"}) {
        const QIcon themed = QIcon::fromTheme(QLatin1String(name));
        if (!themed.isNull()) {
            return themed;
        }
    }
    QIcon own;
    for (int size : {16, 24, 32, 48, 64}) {
        own.addFile(QStringLiteral(":/icons/map-%1.png").arg(size), QSize(size, size));
    }
    return own;
}
} // namespace

void TremlaAppDelegate::initialize()
{
    static const bool registered = [] {
        PreferencesController::registerDefaults();
        return true;
    }();
    (void)registered;
}

TremlaAppDelegate::TremlaAppDelegate(QNetworkAccessManager& network, QObject* parent)
    : QObject(parent), m_network(network), m_earthquakes(std::make_shared<RecordList>()),
      m_filteredEarthquakes(m_earthquakes), m_searchedEarthquakes(m_earthquakes),
      m_notifier(std::make_unique<notify::EarthquakeNotifier>())
{
    initialize();
    setUpWindow();
    connect(m_notifier.get(), &notify::EarthquakeNotifier::earthquakeActivated, this,
            &TremlaAppDelegate::showEarthquake);
    connect(m_notifier.get(), &notify::EarthquakeNotifier::thresholdsCrossed, this,
            &TremlaAppDelegate::earthquakesAnnounced);
}

TremlaAppDelegate::~TremlaAppDelegate()
{
    NotificationCenter::defaultCenter().removeObserver(this);
}

void TremlaAppDelegate::setUpWindow()
{
    m_window = std::make_unique<QMainWindow>();
    m_ui = std::make_unique<Ui::MainWindow>();
    m_ui->setupUi(m_window.get());

    m_searchField = new QLineEdit(m_window.get());
    m_searchField->setObjectName(QStringLiteral("searchField"));
    m_searchField->setPlaceholderText(tr("Search places"));
    m_searchField->setClearButtonEnabled(true);
    m_searchField->setMaximumWidth(280);
    auto* spacer = new QWidget(m_window.get());
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_ui->mainToolBar->addWidget(spacer);
    m_ui->mainToolBar->addWidget(m_searchField);

    // The theme's icons, else ours in the palette's colours (the style's are black on dark).
    m_ui->actionReload->setIcon(
        platform::toolbarIcon(QStringLiteral("view-refresh"), platform::ToolbarSymbol::Reload));
    m_ui->actionAutoReload->setIcon(platform::toolbarIcon(QStringLiteral("media-playlist-repeat"),
                                                          platform::ToolbarSymbol::AutoReload));
    m_ui->actionMap->setIcon(mapIcon());
    notify::attachNotificationsSwitch(m_ui->actionNotifications);

    m_model = new EarthquakeTableModel(this);
    m_model->setRecords(m_filteredEarthquakes);
    m_model->setSortHandler([this](const QString& key, bool ascending) { sortBy(key, ascending); });
    QTableView* table = m_ui->tableView;
    table->setModel(m_model);
    QHeaderView* header = table->horizontalHeader();
    ListLayoutKeeper::setDefaultColumns(header);
    // Widths, order and sort order as the user left them at the last run.
    m_listLayout = new ListLayoutKeeper(header, EarthquakeTableModel::columnIdentifiers());
    m_columnsMenu = new ListColumnsMenu(header);
    m_sortDescriptors = m_listLayout->restoredSortDescriptors(defaultSortDescriptors());
    header->setSortIndicator(
        static_cast<int>(
            EarthquakeTableModel::columnIdentifiers().indexOf(m_sortDescriptors.first().key)),
        m_sortDescriptors.first().ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    table->setItemDelegate(new ColourMarkDelegate(table));
    DistanceSourceMenu::attach(m_columnsMenu, m_model);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    m_ui->progressIndicatorMain->setVisible(false);
    platform::WindowGeometryKeeper::attach(m_window.get(),
                                           QStringLiteral("TremlaMainWindowGeometry"));
    new SearchAssist(m_searchField, table);
    m_status = std::make_unique<StatusModel>();
    connect(m_status.get(), &StatusModel::changed, this, &TremlaAppDelegate::showStatus);
    showStatus();

    connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { tableViewSelectionDidChange(); });
    connect(m_searchField, &QLineEdit::textChanged, this, [this] { updateFilter(); });
    connect(m_ui->actionReload, &QAction::triggered, this, &TremlaAppDelegate::reload);
    connect(m_ui->actionAutoReload, &QAction::triggered, this,
            &TremlaAppDelegate::toggleAutoReload);
    connect(m_ui->actionCloseWindow, &QAction::triggered, this, &TremlaAppDelegate::closeWindow);
    connect(m_ui->actionQuit, &QAction::triggered, qApp, &QCoreApplication::quit,
            Qt::QueuedConnection);
    connect(m_ui->actionFind, &QAction::triggered, this, [this] {
        m_window->activateWindow();
        m_searchField->setFocus(Qt::ShortcutFocusReason);
        m_searchField->selectAll();
    });
    connect(this, &TremlaAppDelegate::elapsedTimeChanged, this,
            &TremlaAppDelegate::showElapsedTime);
    connect(m_ui->actionAbout, &QAction::triggered, this, &TremlaAppDelegate::showAboutPanel);
    connect(m_ui->actionSendFeedback, &QAction::triggered, this,
            &TremlaAppDelegate::emailDeveloperAction);
    connect(m_ui->actionStorePage, &QAction::triggered, this, &TremlaAppDelegate::openMASAction);
    connect(m_ui->actionExport, &QAction::triggered, this,
            &TremlaAppDelegate::exportShownEarthquakes);
    connect(m_ui->actionSearchPastEarthquakes, &QAction::triggered, this,
            &TremlaAppDelegate::showCatalogSearch);
    connect(m_ui->actionPreferences, &QAction::triggered, this,
            &TremlaAppDelegate::showPreferencePanel);

    connect(m_ui->actionMap, &QAction::triggered, this, &TremlaAppDelegate::showMap);

    // The detail window opens on a double-click on a row, or Return on the selected one.
    connect(m_ui->actionShowDetails, &QAction::triggered, this, &TremlaAppDelegate::showInfoPanel);
    connect(table, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        tableDoubleClickAction(index.isValid() ? index.row() : -1);
    });

    // The keyboard and screen readers: Tab leaves the table instead of stepping through its
    // cells, View > Sort By sorts without the headers, and the parts have names and roles.
    table->setTabKeyNavigation(false);
    new TableFocus(table);
    table->setAccessibleName(tr("Earthquakes"));
    m_searchField->setAccessibleName(tr("Search places"));
    platform::setAccessibleRole(m_ui->numberOfEarthquakesLabel, QAccessible::StatusBar);
    platform::setAccessibleRole(m_ui->elapsedTimeLabel, QAccessible::StatusBar);
    new SortByMenu(m_ui->menuView, table);
    m_columnsMenu->offerIn(m_ui->menuView);
}

QMainWindow* TremlaAppDelegate::window() const
{
    return m_window.get();
}

QTableView* TremlaAppDelegate::tableView() const
{
    return m_ui->tableView;
}

QProgressBar* TremlaAppDelegate::progressIndicatorMain() const
{
    return m_ui->progressIndicatorMain;
}

QAction* TremlaAppDelegate::autoReloadButton() const
{
    return m_ui->actionAutoReload;
}

QLabel* TremlaAppDelegate::numberOfEarthquakesLabel() const
{
    return m_ui->numberOfEarthquakesLabel;
}

QLabel* TremlaAppDelegate::elapsedTimeLabel() const
{
    return m_ui->elapsedTimeLabel;
}

QLabel* TremlaAppDelegate::feedLabel() const
{
    return m_ui->feedLabel;
}

void TremlaAppDelegate::applicationDidFinishLaunching()
{
    m_fetcher = std::make_unique<TremlaFetcher>(PreferencesController::preferenceHistoricalData(),
                                                m_network);
    if (!m_feedBaseUrl.isEmpty()) {
        m_fetcher->setBaseUrl(m_feedBaseUrl);
    }
    m_periodInSeconds = periodFromMinutes(PreferencesController::preferenceReloadMinutes());
    if (PreferencesController::preferenceAutoReload()) {
        stopGo();
    }
    if (PreferencesController::preferenceMagnitudeFilter()) {
        m_fetcher->setMinMagnitude(
            QVariant::fromValue(PreferencesController::preferenceMagnitudeFilterValue()));
    }

    NotificationCenter& center = NotificationCenter::defaultCenter();
    center.addObserver(this, notifications::ZKVfetchFinished,
                       [this](const platform::Notification& n) { fetchComplete(n); });
    center.addObserver(this, notifications::ZKVfetchError,
                       [this](const platform::Notification& n) { fetchFailed(n); });
    center.addObserver(this, notifications::ZKVPreferenceChangedNotification,
                       [this](const platform::Notification& n) { handlePreferenceChange(n); });
    // The Keep watching group announces its own keys; the kept list's copies go when it is
    // turned off, as they do from any other change of the key.
    center.addObserver(
        this, notifications::TremlaKeepWatchingChanged,
        [this](const platform::Notification& n) { keptListSettingChanged(n.userInfo); });
    center.addObserver(this, notifications::TremlaPositionSourceChanged,
                       [this](const platform::Notification& n) { positionSourceChanged(n); });
    // Another place to measure from sorts the list again and redraws the detail window.
    center.addObserver(
        this, notifications::TremlaWatchedPlacesChanged,
        [this](const platform::Notification&) { tableViewSortDescriptorsDidChange(); });
    // The table follows a new distance unit or clock by itself; the detail window redraws.
    center.addObserver(this, notifications::TremlaDisplayChanged,
                       [this](const platform::Notification&) { selectionHandOver(); });

    m_ui->tableView->setAlternatingRowColors(PreferencesController::preferenceAlternateTableRows());
    m_ui->numberOfEarthquakesLabel->setText(QString());
    m_ui->progressIndicatorMain->setVisible(true);
    m_status->downloadStarted();
    m_fetcher->setSavedCopies(savedCopies());
    showSavedCopy();
    m_fetcher->fetchData();
    setUpLocation();
    setAsideUnreadableSettings();
}

void TremlaAppDelegate::closeWindow()
{
    if (QWidget* key = QApplication::activeWindow()) {
        key->close();
    }
}

void TremlaAppDelegate::reload()
{
    m_manualDownload = true;
    refreshLocation();
    // Its failure is told even while the last list stays (a download under way when asked
    // counts as this one).
    m_manualReload = true;
    doReload();
}

void TremlaAppDelegate::toggleAutoReload()
{
    const bool on = !PreferencesController::preferenceAutoReload();
    PreferencesController::setPreferenceAutoReload(on);
    NotificationCenter::defaultCenter().post(notifications::ZKVPreferenceChangedNotification, this,
                                             {{keys::ZKVprefAutoReload, on}});
}

void TremlaAppDelegate::setAutoReloadButton(bool on)
{
    m_ui->actionAutoReload->setChecked(on);
    m_ui->actionAutoReload->setToolTip(
        on ? QCoreApplication::translate("TremlaAppDelegate", "Disable automatic reload")
           : QCoreApplication::translate("TremlaAppDelegate", "Enable automatic reload"));
}

void TremlaAppDelegate::stopGo()
{
    resetElapsedTime();
    if (PreferencesController::preferenceAutoReload()) {
        if (!m_timer) {
            m_timer = std::make_unique<QTimer>();
            m_timer->setInterval(tickMilliseconds);
            // A coarse timer may fire up to 5% early, just short of the period, and the
            // reload would slip to the next tick.
            m_timer->setTimerType(Qt::PreciseTimer);
            connect(m_timer.get(), &QTimer::timeout, this, &TremlaAppDelegate::updateTime);
            m_timer->start();
        }
        m_periodInSeconds = periodFromMinutes(PreferencesController::preferenceReloadMinutes());
        setAutoReloadButton(true);
    } else {
        setAutoReloadButton(false);
        m_timer.reset();
    }
}

void TremlaAppDelegate::updateTime()
{
    // A modal alert runs its own event loop; the reload cycle waits until it is dismissed.
    if (platform::Alerts::isAlertOpen()) {
        return;
    }
    updateElapsedTime();
    // The period decides, unless failures hand that to the server's Retry-After or back-off.
    if (m_fetcher &&
        m_fetcher->pollingPolicy().mayReloadAutomatically(
            platform::Clock::timeIntervalSinceReferenceDate(), m_elapsedTime, m_periodInSeconds)) {
        m_manualDownload = false;
        resetElapsedTime();
        doReload();
    }
}

void TremlaAppDelegate::resetElapsedTime()
{
    m_startTime = platform::Clock::timeIntervalSinceReferenceDate();
    updateElapsedTime();
}

void TremlaAppDelegate::updateElapsedTime()
{
    m_elapsedTime = platform::Clock::timeIntervalSinceReferenceDate() - m_startTime;
    emit elapsedTimeChanged(m_elapsedTime);
}

void TremlaAppDelegate::showElapsedTime()
{
    // The stored setting, not the timer: stopGo resets the count before it makes the timer.
    // After failures the back-off or the server's Retry-After sets the next reload.
    const double now = platform::Clock::timeIntervalSinceReferenceDate();
    const double next =
        m_fetcher
            ? m_fetcher->pollingPolicy().nextAutomaticReload(now, m_elapsedTime, m_periodInSeconds)
            : now + m_periodInSeconds - m_elapsedTime;
    m_status->setSchedule(PreferencesController::preferenceAutoReload(), next - now);
}

void TremlaAppDelegate::showStatus()
{
    // A word of what was just done stands there for a few seconds.
    m_ui->elapsedTimeLabel->setText(m_transientStatus.isEmpty() ? m_status->statusText()
                                                                : m_transientStatus);
    m_ui->elapsedTimeLabel->setToolTip(m_status->statusToolTip());
    m_ui->feedLabel->setText(m_status->feedText());
}

void TremlaAppDelegate::noteDownloadEnd(const platform::Alert* failure,
                                        std::optional<platform::Date> listShownFrom)
{
    if (failure) {
        m_status->downloadFailed(*failure, listShownFrom);
        m_model->setNewEventIDs({});
        m_model->setRevisions({});
    } else {
        // The server's "not modified" after a new position is still a new list: its distances
        // are.
        m_status->downloadSucceeded(m_lastDownloadUnchanged && !m_positionMovedSinceList);
        m_manualDownload = false;
        if (m_heldAlert) {
            m_heldAlert.reset();
            emit heldAlertChanged(false);
        }
        m_model->setNewEventIDs(
            m_newArrivals.downloadFinished(*m_earthquakes, m_status->chosenFeed()));
        m_model->setRevisions(m_revisions.downloadFinished(*m_earthquakes, m_status->chosenFeed(),
                                                           platform::Clock::now()));
    }
    m_positionMovedSinceList = false;
    showElapsedTime(); // the end of a download can move the next reload
}

void TremlaAppDelegate::runAlert(const platform::Alert& alert)
{
    const bool manual = std::exchange(m_manualDownload, false);
    if (m_alertsHeld && !manual) {
        // Nobody looks at a hidden window: the tray and the status line tell of the failure,
        // the alert itself comes when the window is shown again.
        m_heldAlert = alert;
        emit heldAlertChanged(true);
        return;
    }
    showAlert(alert);
}

void TremlaAppDelegate::showAlert(const platform::Alert& alert)
{
    m_status->setAlertOpen(true);
    platform::Alerts::shared().run(alert);
    m_status->setAlertOpen(false);
    showElapsedTime(); // the wait may have passed the moment of the next reload
}

void TremlaAppDelegate::doReload()
{
    updateElapsedTime();
    m_ui->progressIndicatorMain->setVisible(true);
    if (m_fetcher) {
        m_status->downloadStarted();
        m_fetcher->setSavedCopies(savedCopies());
        m_fetcher->fetchData();
    }
}

void TremlaAppDelegate::fetchComplete(const platform::Notification& notification)
{
    m_ui->progressIndicatorMain->setVisible(false);
    const bool manual = std::exchange(m_manualReload, false);
    const TremlaFetcher::EndedDownload ended = takeEndedDownload(notification);
    const QUrl& url = ended.url;
    // The list shown, should this download not read: it may have to stay.
    RecordList previous;
    if (savedCopies() && m_listUrl.isValid() && url == m_listUrl) {
        previous = *m_earthquakes;
    }
    retireRecords();
    // The document of the download that finished, which the notification carries; the
    // client's own buffer may already belong to the next download.
    m_shakeData = TremlaFetcher::finishedDocument(notification);
    const int httpStatus = TremlaFetcher::finishedHttpStatus(notification);
    m_lastDownloadUnchanged = httpStatus == 304;
    QString error;
    const qint32 result = parseDataWithError(m_shakeData, &error);
    // An error status is a failure of the server's even when its body reads as a feed.
    const bool succeeded = result == 0 && httpStatus < 400;
    tellPollingPolicy(succeeded, TremlaFetcher::finishedRetryAfter(notification));
    if (result != 0) {
        m_earthquakes->clear();
        // The body of an HTTP error is handed to the parser like any document; when it is
        // no JSON the user should still learn what the server said, and when it asked us to
        // slow down, when the next automatic reload may come.
        const platform::Alert alert = parseErrorAlert(
            error, httpStatus,
            isRateLimitStatus(httpStatus) ? automaticReloadsHeldUntil() : std::nullopt);
        if (keepLastList(url, std::move(previous))) {
            noteDownloadEnd(&alert, m_listFrom);
            if (alertsKeptListFailure(manual)) {
                runAlert(alert);
            }
        } else {
            m_listUrl.clear();
            noteDownloadEnd(&alert);
            runAlert(alert);
        }
    } else {
        if (succeeded) {
            m_listUrl = url;
            m_listFrom = platform::Clock::now();
            if (FeedCache* copies = savedCopies()) {
                if (httpStatus == 200) {
                    copies->save(url, ended.etag, ended.lastModified, m_shakeData, m_listFrom);
                } else if (httpStatus == 304) {
                    copies->confirm(url, m_listFrom);
                }
            }
        } else {
            m_listUrl.clear();
        }
        noteDownloadEnd(nullptr);
    }
    sortRecords(*m_earthquakes, m_sortDescriptors, DistanceSourceMenu::sortOrigin());
    updateFilter();
    reloadTable();
    selectionHandOver();
    if (succeeded) {
        // Once the list is on the screen: the desktop's notifications can wait that long, the
        // list should not wait for them.
        platform::callAfterPendingPaints(this, [this, records = *m_earthquakes,
                                                feed = m_fetcher->buildURL(),
                                                period = m_fetcher->timePeriodIndex()] {
            m_notifier->downloadFinished(records, feed, period);
        });
    }
}

void TremlaAppDelegate::retireRecords()
{
    if (m_retired.empty()) {
        // Taking a month of records apart takes a while: after the new ones are painted.
        platform::callAfterPendingPaints(this, [this] { m_retired.clear(); });
    }
    // Their document need not wait for them: it would stand beside the next one.
    for (const RecordPtr& record : *m_earthquakes) {
        record->releaseFeedText();
    }
    m_retired.push_back(std::make_shared<RecordList>(std::exchange(*m_earthquakes, {})));
    // A search's shown list holds the same records; it is replaced once the new ones are in.
    if (m_filteredEarthquakes != m_earthquakes) {
        m_retired.push_back(m_filteredEarthquakes);
    }
    if (m_searchedEarthquakes != m_earthquakes && m_searchedEarthquakes != m_filteredEarthquakes) {
        m_retired.push_back(m_searchedEarthquakes);
    }
}

void TremlaAppDelegate::tellPollingPolicy(bool succeeded, std::optional<double> retryAt)
{
    if (m_fetcher) {
        m_fetcher->pollingPolicy().downloadEnded(
            succeeded, platform::Clock::timeIntervalSinceReferenceDate(), retryAt);
    }
}

std::optional<double> TremlaAppDelegate::automaticReloadsHeldUntil() const
{
    if (!m_fetcher || !m_timer) {
        return std::nullopt;
    }
    const platform::PollingPolicy& policy = m_fetcher->pollingPolicy();
    if (policy.consecutiveFailures() == 0) {
        return std::nullopt;
    }
    return policy.nextAutomaticReload(platform::Clock::timeIntervalSinceReferenceDate(),
                                      m_elapsedTime, m_periodInSeconds);
}

void TremlaAppDelegate::fetchFailed(const platform::Notification& notification)
{
    m_lastDownloadUnchanged = false;
    tellPollingPolicy(false, std::nullopt);
    m_ui->progressIndicatorMain->setVisible(false);
    const bool manual = std::exchange(m_manualReload, false);
    const QUrl url = takeEndedDownload(notification).url;
    if (savedCopies()) {
        // The list, the search text and the open windows stay as they are.
        const bool listed = m_listUrl.isValid() && url == m_listUrl;
        if (listed || listSavedCopy(url)) {
            const platform::Alert alert = fetchErrorAlert(notification.userInfo);
            noteDownloadEnd(&alert, m_listFrom);
            if (alertsKeptListFailure(manual)) {
                runAlert(alert);
            }
            return;
        }
    }
    m_listUrl.clear();
    m_earthquakes->clear();
    m_filteredEarthquakes = m_earthquakes;
    m_searchedEarthquakes = m_earthquakes;
    {
        // Clearing the field is no user edit: the list is already what it must be.
        const QSignalBlocker blocker(m_searchField);
        m_searchField->clear();
    }
    reloadTable();
    if (m_infoController) {
        m_infoController->close();
    }
    if (m_tremlaMapController) {
        m_tremlaMapController->close();
    }
    const platform::Alert alert = fetchErrorAlert(notification.userInfo);
    noteDownloadEnd(&alert);
    runAlert(alert);
}

void TremlaAppDelegate::handlePreferenceChange(const platform::Notification& notification)
{
    const QVariantMap& info = notification.userInfo;
    if (info.contains(keys::ZKVprefAlternateTableRows)) {
        m_ui->tableView->setAlternatingRowColors(
            info.value(keys::ZKVprefAlternateTableRows).toBool());
    }
    if (info.contains(keys::ZKVprefReloadMinutes)) {
        m_periodInSeconds = periodFromMinutes(info.value(keys::ZKVprefReloadMinutes).toLongLong());
        resetElapsedTime();
    }
    if (info.contains(keys::ZKVprefAutoReload)) {
        setAutoReloadButton(info.value(keys::ZKVprefAutoReload).toBool());
        stopGo();
    }
    bool reloadDue = false;
    if (info.contains(keys::ZKVprefHistoricalData) && m_fetcher) {
        m_fetcher->setTimePeriodIndex(info.value(keys::ZKVprefHistoricalData).toLongLong());
        reloadDue = true;
    }
    if (info.contains(keys::ZKVprefMagnitudeFiter) &&
        info.value(keys::ZKVprefMagnitudeFiter).toBool() !=
            PreferencesController::preferenceMagnitudeFilter()) {
        reloadDue = true;
    }
    if (info.contains(keys::ZKVprefMagnitudeValue) && m_fetcher) {
        if (PreferencesController::preferenceMagnitudeFilter()) {
            m_fetcher->setMinMagnitude(info.value(keys::ZKVprefMagnitudeValue));
        } else {
            m_fetcher->setMinMagnitude(QVariant::fromValue(0.0));
        }
        reloadDue = true;
    }
    keptListSettingChanged(info);
    if (reloadDue || info.contains(keys::ZKVprefMagnitudeWarningValue)) {
        m_manualDownload = true;
        doReload();
    }
    if (m_preferencesController) {
        m_preferencesController->setPreferenceWindowOptions();
    }
    selectionHandOver();
}

qint32 TremlaAppDelegate::parseDataWithError(const QByteArray& data, QString* error)
{
    const std::optional<platform::Location> last =
        m_locationManager ? m_locationManager->location() : std::nullopt;
    ParseResult parsed = parseFeed(data, PreferencesController::preferenceMagnitudeFilter(),
                                   PreferencesController::preferenceMagnitudeFilterValue(), last);
    if (parsed.result != 0) {
        if (error) {
            *error = parsed.errorDescription;
        }
        return parsed.result;
    }
    if (m_earthquakes->empty()) {
        *m_earthquakes = std::move(parsed.records);
    } else {
        m_earthquakes->insert(m_earthquakes->end(), std::make_move_iterator(parsed.records.begin()),
                              std::make_move_iterator(parsed.records.end()));
    }
    setCountLine(static_cast<qsizetype>(m_earthquakes->size()));
    return 0;
}

void TremlaAppDelegate::setCountLine(qsizetype count)
{
    QString text = countLineText(count);
    if (m_tremlaMapController && m_tremlaMapController->isRegionListing()) {
        text = count == 1 ? tr("1 earthquake found in the map's view")
                          : tr("%n earthquakes found in the map's view", nullptr, int(count));
    }
    m_ui->numberOfEarthquakesLabel->setText(text);
}

void TremlaAppDelegate::updateFilter()
{
    const QString text = m_searchField->text();
    if (text.isEmpty()) {
        m_searchedEarthquakes = m_earthquakes;
    } else {
        m_searchedEarthquakes = std::make_shared<RecordList>(filterRecords(*m_earthquakes, text));
    }
    applyMapRegion();
    // The map follows the list also while its window is closed, so it opens up to date. It
    // keeps every record of the search, also those outside its view.
    if (m_tremlaMapController) {
        m_tremlaMapController->setEarthquakes(*m_searchedEarthquakes);
        m_tremlaMapController->update();
    }
}

void TremlaAppDelegate::applyMapRegion()
{
    if (m_tremlaMapController && m_tremlaMapController->isRegionListing()) {
        const MapView::Bounds b = m_tremlaMapController->mapView()->visibleBounds();
        m_filteredEarthquakes = std::make_shared<RecordList>(filterRecordsInBounds(
            *m_searchedEarthquakes, GeoBounds{b.south, b.north, b.west, b.east, b.allLongitudes}));
    } else {
        m_filteredEarthquakes = m_searchedEarthquakes;
    }
    reloadTable();
    setCountLine(static_cast<qsizetype>(m_filteredEarthquakes->size()));
    selectionHandOver();
}

void TremlaAppDelegate::sortBy(const QString& key, bool ascending)
{
    m_sortDescriptors = sortDescriptorsAfterClick(m_sortDescriptors, key, ascending);
    m_listLayout->storeSortDescriptors(m_sortDescriptors);
    tableViewSortDescriptorsDidChange();
}

void TremlaAppDelegate::tableViewSortDescriptorsDidChange()
{
    // The region's list is cut again from the search's as the map moves: both keep the order.
    if (m_searchedEarthquakes != m_filteredEarthquakes) {
        sortRecords(*m_searchedEarthquakes, m_sortDescriptors, DistanceSourceMenu::sortOrigin());
    }
    sortRecords(*m_filteredEarthquakes, m_sortDescriptors, DistanceSourceMenu::sortOrigin());
    reloadTable();
    selectionHandOver();
}

void TremlaAppDelegate::tableViewSelectionDidChange()
{
    const RecordPtr selected = selectedRecord();
    m_keptSelectionID = selected ? selected->eventID() : QString();
    selectionHandOver();
}

void TremlaAppDelegate::reloadTable()
{
    // The selection stays on its row index, as long as that row still exists; while
    // TremlaKeepSelection is on, on its earthquake wherever it now stands, if it is listed.
    const int row = selectedRow();
    m_model->setRecords(m_filteredEarthquakes);
    int target = row;
    if (!m_keptSelectionID.isEmpty() && PreferencesStore::preferenceKeepSelection()) {
        const auto found = std::find_if(
            m_filteredEarthquakes->begin(), m_filteredEarthquakes->end(),
            [this](const RecordPtr& record) { return record->eventID() == m_keptSelectionID; });
        if (found != m_filteredEarthquakes->end()) {
            target = static_cast<int>(found - m_filteredEarthquakes->begin());
        }
    }
    if (target >= 0 && target < m_model->rowCount()) {
        const QSignalBlocker blocker(m_ui->tableView->selectionModel());
        m_ui->tableView->selectRow(target);
        if (target != row) {
            m_ui->tableView->scrollTo(m_model->index(target, 0));
        }
        m_keptSelectionID = (*m_filteredEarthquakes)[static_cast<size_t>(target)]->eventID();
    }
    m_ui->tableView->viewport()->update();
}

int TremlaAppDelegate::selectedRow() const
{
    const QModelIndexList rows = m_ui->tableView->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

RecordPtr TremlaAppDelegate::selectedRecord() const
{
    const int row = selectedRow();
    if (row < 0 || static_cast<size_t>(row) >= m_filteredEarthquakes->size()) {
        return nullptr;
    }
    return (*m_filteredEarthquakes)[static_cast<size_t>(row)];
}

void TremlaAppDelegate::selectionHandOver()
{
    // The detail window's controller is made when that window is first opened; until then
    // nothing is handed over and nothing is posted.
    if (!m_infoController) {
        return;
    }
    m_infoController->setShakeDetails(selectedRecord());
    NotificationCenter::defaultCenter().post(notifications::ZKVselectionChanged, this);
}

void TremlaAppDelegate::tableDoubleClickAction(int clickedRow)
{
    // Headers and the empty space below the last row are no rows.
    if (clickedRow < 0 || static_cast<size_t>(clickedRow) >= m_filteredEarthquakes->size()) {
        return;
    }
    // The first click of the double-click has already selected the clicked row.
    showInfoPanel();
}

void TremlaAppDelegate::showCatalogSearch()
{
    if (!m_catalogSearch) {
        m_catalogSearch = std::make_unique<CatalogSearchWindow>(m_network, [this] {
            return m_locationManager ? m_locationManager->location() : std::nullopt;
        });
    }
    m_catalogSearch->show();
    m_catalogSearch->raise();
    m_catalogSearch->activateWindow();
}

void TremlaAppDelegate::showInfoPanel()
{
    if (m_filteredEarthquakes->empty()) {
        return;
    }
    if (!m_infoController) {
        m_infoController = std::make_unique<TremlaInfoController>(&m_network);
        m_infoController->setRevisionNotes(
            [this](const TremlaDetails& record) { return m_model->revisionNotes(record); });
        // Its map's pin leads to the earthquake as the all-earthquakes map's pins do.
        connect(m_infoController.get(), &TremlaInfoController::earthquakeActivated, this,
                [this](const TremlaDetailsPtr& record) { showEarthquake(record->eventID()); });
    }
    const RecordPtr record = selectedRecord();
    if (!record) {
        return;
    }
    // No ZKVselectionChanged here: the window draws the record as it becomes active.
    m_infoController->setShakeDetails(record);
    m_infoController->showWindow();
}

void TremlaAppDelegate::showEarthquake(const QString& eventId)
{
    m_window->setWindowState(m_window->windowState() & ~Qt::WindowMinimized);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    if (eventId.isEmpty()) {
        return;
    }
    const auto isIt = [&eventId](const RecordPtr& record) { return record->eventID() == eventId; };
    const auto find = [this, &isIt] {
        return std::find_if(m_filteredEarthquakes->begin(), m_filteredEarthquakes->end(), isIt);
    };
    auto found = find();
    // A search that hides the earthquake gives way to it.
    if (found == m_filteredEarthquakes->end() &&
        std::any_of(m_earthquakes->begin(), m_earthquakes->end(), isIt)) {
        m_searchField->clear();
        found = find();
    }
    if (found == m_filteredEarthquakes->end()) {
        return; // no longer listed
    }
    const int row = static_cast<int>(found - m_filteredEarthquakes->begin());
    m_ui->tableView->selectRow(row);
    m_ui->tableView->scrollTo(m_model->index(row, 0));
    showInfoPanel();
}

void TremlaAppDelegate::showPreferencePanel()
{
    if (!m_preferencesController) {
        m_preferencesController = std::make_unique<PreferencesController>();
        m_preferencesController->setPositionSourceOverridden(m_positionSourceOverridden);
        QWidget* preferences = m_preferencesController->window();
        platform::setAccessibleRole(preferences, QAccessible::Dialog);
        platform::addCloseKeys(preferences);
        platform::WindowGeometryKeeper::keepWithinScreens(preferences);
    }
    m_preferencesController->setPreferenceWindowOptions();
    m_preferencesController->showWindow();
}

void TremlaAppDelegate::positionSourceChanged(const platform::Notification&)
{
    if (m_positionSourceOverridden) {
        return; // this run keeps the source it was started with
    }
    // Read as at start without options: the stored choice, or the desktop's service.
    m_positionSource =
        choosePositionSource(CommandLineOptions{}, nullptr).value_or(platform::PositionSource{});
    m_locationManager.reset();
    // Neither must the old source's position on the map; the new one's first fix draws it.
    if (m_tremlaMapController) {
        m_tremlaMapController->showUserLocation(false);
        m_tremlaMapController->setUserLocation(std::nullopt);
    }
    setUpLocation();
    // Distances from the old source must not outlive it: the list is made again with what
    // the new one knows (nothing yet, until its first fix reloads once more).
    doReload();
}

void TremlaAppDelegate::setLocationManager(std::unique_ptr<platform::LocationManager> manager)
{
    m_locationManager = std::move(manager);
}

void TremlaAppDelegate::setUpLocation()
{
    if (!m_locationManager) {
        m_locationManager = std::make_unique<platform::LocationManager>(m_positionSource);
        m_locationServiceMissing = false;
        m_locationServiceProbe.reset();
        if (m_positionSource.kind == platform::PositionSource::Kind::System &&
            m_locationManager->hasSource()) {
            m_locationServiceProbe = std::make_unique<LocationServiceProbe>();
            connect(m_locationServiceProbe.get(), &LocationServiceProbe::answered, this,
                    [this](bool present) {
                        m_locationServiceMissing = !present;
                        showPositionStatus();
                    });
        }
    }
    m_locationManager->setDelegate(this);
    m_locationManager->setPurpose(
        QStringLiteral("Tremla needs to access your location to calculate distances from here to "
                       "each of the earthquakes"));
    // Qt asks for no permission of its own; the status follows what the source does.
    m_locationManager->setDesiredAccuracy(1000.0);
    m_locationManager->startUpdatingLocation();
    showPositionStatus();
}

void TremlaAppDelegate::showPositionStatus()
{
    const PositionStatus status =
        positionStatus(m_positionSource, m_locationManager.get(), m_locationServiceMissing);
    m_status->setPositionProblem(status.chosen ? QString() : status.reason);
    m_model->setPositionProblem(status.reason);
    notify::NotificationConditions::shared().setPositionProblem(status.reason);
}

void TremlaAppDelegate::locationManagerDidUpdateLocations(
    platform::LocationManager&, const std::vector<platform::Location>& locations)
{
    if (!locations.empty()) {
        newPosition(locations.back());
    }
}

void TremlaAppDelegate::locationManagerDidUpdateToLocationFromLocation(
    platform::LocationManager&, const platform::Location& newLocation, const platform::Location&)
{
    newPosition(newLocation);
}

void TremlaAppDelegate::newPosition(const platform::Location& location)
{
    recalculateDistanceToEarthquakesFrom(location);
    m_positionMovedSinceList = true;
    showPositionStatus();
    if (m_tremlaMapController) {
        m_tremlaMapController->setUserLocation(location.coordinate());
        m_tremlaMapController->showUserLocation(true);
    }
    doReload();
}

void TremlaAppDelegate::locationManagerDidFailWithError(platform::LocationManager& manager,
                                                        qint32 code)
{
    using Code = platform::LocationErrorCode;
    if (code == static_cast<qint32>(Code::LocationUnknown)) {
        return; // the service keeps trying
    }
    manager.stopUpdatingLocation();
    showPositionStatus();
    if (code == static_cast<qint32>(Code::Network)) {
        platform::Alerts::shared().run(
            {QCoreApplication::translate("TremlaAppDelegate", "Network Error"),
             QStringLiteral("Error determining location: Network connection is unavailable or "
                            "network error occurred"),
             platform::AlertStyle::Warning});
    }
}

void TremlaAppDelegate::locationManagerDidChangeAuthorizationStatus(
    platform::LocationManager& manager, qint32 status)
{
    using Status = platform::AuthorizationStatus;
    if (status == static_cast<qint32>(Status::Restricted) ||
        status == static_cast<qint32>(Status::Denied)) {
        manager.stopUpdatingLocation();
    } else if (status == static_cast<qint32>(Status::AuthorizedAlways)) {
        manager.startUpdatingLocation();
    }
    showPositionStatus();
}

void TremlaAppDelegate::recalculateDistanceToEarthquakesFrom(const platform::Location& location)
{
    for (const RecordPtr& record : *m_earthquakes) {
        record->setDistanceFromPosition(location.latitude(), location.longitude());
    }
}

void TremlaAppDelegate::refreshLocation()
{
    if (!m_locationManager) {
        return;
    }
    if (m_locationManager->authorizationStatus() ==
        platform::AuthorizationStatus::AuthorizedAlways) {
        m_locationManager->requestLocation();
    }
    // Apart from the check above: after a denial the location layer asks again, quietly, so
    // access granted later brings the distances back without a restart.
    m_locationManager->retryIfDenied();
}

QDialog* TremlaAppDelegate::aboutPanel() const
{
    return m_aboutPanel;
}

QLabel* TremlaAppDelegate::versionLabel() const
{
    return m_versionLabel;
}

TremlaTextField* TremlaAppDelegate::tremlaURLLabel() const
{
    return m_tremlaURLLabel;
}

TremlaTextField* TremlaAppDelegate::nasaURLLabel() const
{
    return m_nasaURLLabel;
}

TremlaTextField* TremlaAppDelegate::usgsURLLabel() const
{
    return m_usgsURLLabel;
}

void TremlaAppDelegate::showAboutPanel()
{
    // Even behind other windows a visible panel stays where it is.
    if (m_aboutPanel && m_aboutPanel->isVisible()) {
        return;
    }
    // A hidden panel is never shown again: a fresh one takes its place.
    delete m_aboutPanel.data();

    auto* panel = new QDialog(m_window.get());
    panel->setAttribute(Qt::WA_DeleteOnClose);
    Ui::AboutPanel ui;
    ui.setupUi(panel);
    connect(ui.buttonBox, &QDialogButtonBox::rejected, this, &TremlaAppDelegate::closeAboutPanel);
    platform::addCloseKeys(panel);
    platform::WindowGeometryKeeper::keepWithinScreens(panel);
    m_aboutPanel = panel;
    m_versionLabel = ui.versionLabel;
    m_tremlaURLLabel = ui.tremlaURLLabel;
    m_nasaURLLabel = ui.nasaURLLabel;
    m_usgsURLLabel = ui.usgsURLLabel;

    m_versionLabel->setText(
        QCoreApplication::translate("TremlaAppDelegate", "Version %1 (%2)")
            .arg(platform::bundleShortVersionString(), platform::bundleVersion()));

    const QString lucida = QStringLiteral("Lucida Grande");
    const QFont linkFont = QFontDatabase::hasFamily(lucida)
                               ? QFont(lucida, 11)
                               : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    const std::pair<TremlaTextField*, QString> links[] = {
        {m_tremlaURLLabel, m_linkAddresses.productSite},
        {m_nasaURLLabel, m_linkAddresses.visibleEarth},
        {m_usgsURLLabel, m_linkAddresses.usgsSite},
    };
    for (const auto& [label, address] : links) {
        label->setLink(QUrl(address), address, linkFont);
    }

    panel->show();
    panel->raise();
    panel->activateWindow();
}

void TremlaAppDelegate::closeAboutPanel()
{
    if (m_aboutPanel) {
        m_aboutPanel->close();
    }
}

void TremlaAppDelegate::emailDeveloperAction()
{
    platform::openUrlOrExplain(
        QUrl(platform::feedbackMailtoString(m_linkAddresses.feedback,
                                            platform::bundleShortVersionString(),
                                            platform::bundleVersion())),
        QCoreApplication::translate("TremlaAppDelegate", "the feedback mail"));
}

void TremlaAppDelegate::openMASAction()
{
    platform::openUrlOrExplain(
        QUrl(m_linkAddresses.storePage),
        QCoreApplication::translate("TremlaAppDelegate", "Tremla's page in the software centre"));
}

// ---- export of the shown list ---------------------------------------------------------------

void TremlaAppDelegate::exportShownEarthquakes()
{
    const std::optional<ExportTarget> target =
        m_exportTargetChooser ? m_exportTargetChooser() : chooseExportTarget(m_window.get());
    if (target && exportRecords(*m_filteredEarthquakes, *target)) {
        showForAWhile(savedStatusText(static_cast<qsizetype>(m_filteredEarthquakes->size()),
                                      target->path));
    }
}

void TremlaAppDelegate::showForAWhile(const QString& text)
{
    if (!m_transientStatusTimer) {
        m_transientStatusTimer = new QTimer(this);
        m_transientStatusTimer->setObjectName(QStringLiteral("transientStatusTimer"));
        m_transientStatusTimer->setSingleShot(true);
        m_transientStatusTimer->setInterval(5000);
        connect(m_transientStatusTimer, &QTimer::timeout, this, [this] {
            m_transientStatus.clear();
            showStatus();
        });
    }
    m_transientStatus = text;
    m_transientStatusTimer->start();
    showStatus();
}

// --- the all-earthquakes map ---------------------------------------------------------------

void TremlaAppDelegate::showMap()
{
    // The reload's filter update brings the fresh records; the map opens with the shown ones.
    doReload();
    const std::optional<platform::Location> last =
        m_locationManager ? m_locationManager->location() : std::nullopt;
    const platform::Coordinate2D center = last ? last->coordinate() : platform::Coordinate2D{};
    if (!m_tremlaMapController) {
        m_tremlaMapController = std::make_unique<TremlaMapController>(&m_network);
        platform::WindowGeometryKeeper::attach(m_tremlaMapController->window(),
                                               QStringLiteral("TremlaMapWindowGeometry"));
        // A pin leads to its earthquake: its row selected and its detail window open.
        connect(m_tremlaMapController.get(), &TremlaMapController::earthquakeActivated, this,
                [this](const TremlaDetailsPtr& record) { showEarthquake(record->eventID()); });
        // A box drawn on it is where a search of past earthquakes looks.
        connect(m_tremlaMapController.get(), &TremlaMapController::boxDrawn, this,
                [this](double south, double north, double west, double east) {
                    showCatalogSearch();
                    m_catalogSearch->setBox(south, north, west, east);
                });
        // "List only what the map shows": the shown list follows the map's view.
        m_tremlaMapController->offerRegionListing();
        connect(m_tremlaMapController.get(), &TremlaMapController::regionListingChanged, this,
                &TremlaAppDelegate::applyMapRegion);
        connect(m_tremlaMapController.get(), &TremlaMapController::visibleRegionChanged, this,
                &TremlaAppDelegate::applyMapRegion);
        if (last) {
            m_tremlaMapController->setUserLocation(last->coordinate());
        }
    }
    m_tremlaMapController->setEarthquakes(*m_filteredEarthquakes);
    m_tremlaMapController->setWindowTitle(
        QCoreApplication::translate("TremlaAppDelegate", "All Earthquakes Map"));
    m_tremlaMapController->setCenterAndDelta(center, 90.0);
    m_tremlaMapController->update();
    m_tremlaMapController->showWindow(this);
}

// --- the last list kept ----------------------------------------------------------------------

void TremlaAppDelegate::keptListSettingChanged(const QVariantMap& info)
{
    if (info.contains(keys::TremlaKeepLastList) && !info.value(keys::TremlaKeepLastList).toBool()) {
        // Turned off: the copies it kept go too.
        if (m_fetcher) {
            m_fetcher->setSavedCopies(nullptr);
        }
        m_savedCopies.reset();
        FeedCache().clear();
    }
}

FeedCache* TremlaAppDelegate::savedCopies()
{
    if (!PreferencesStore::preferenceKeepLastList()) {
        return nullptr;
    }
    if (!m_savedCopies) {
        m_savedCopies = std::make_unique<FeedCache>(
            FeedCache::defaultDirectory(),
            m_fetcher ? m_fetcher->maximumBodySize() : platform::UrlConnection::maximumBodySize);
    }
    return m_savedCopies.get();
}

void TremlaAppDelegate::showSavedCopy()
{
    if (!savedCopies() || !listSavedCopy(QUrl(m_fetcher->buildURL()))) {
        return;
    }
    m_status->showingSavedList(m_listFrom);
}

bool TremlaAppDelegate::listSavedCopy(const QUrl& url)
{
    FeedCache* copies = savedCopies();
    std::optional<FeedCache::Entry> saved = copies ? copies->load(url) : std::nullopt;
    if (!saved) {
        return false;
    }
    retireRecords();
    QString error;
    if (parseDataWithError(saved->body, &error) != 0) {
        // Never to be shown: no later run should read it again either.
        m_earthquakes->clear();
        copies->remove(url);
        return false;
    }
    // The next request for it asks whether it is still current, without reading it again.
    m_fetcher->pollingPolicy().rememberAnswer(url, saved->etag, saved->lastModified, saved->body);
    sortRecords(*m_earthquakes, m_sortDescriptors, DistanceSourceMenu::sortOrigin());
    updateFilter();
    m_listUrl = url;
    m_listFrom = saved->savedAt;
    return true;
}

bool TremlaAppDelegate::keepLastList(const QUrl& url, RecordList previous)
{
    if (!savedCopies()) {
        return false;
    }
    if (m_listUrl.isValid() && url == m_listUrl) {
        *m_earthquakes = std::move(previous);
        return true;
    }
    return listSavedCopy(url);
}

bool TremlaAppDelegate::alertsKeptListFailure(bool manual) const
{
    return manual || !m_fetcher || m_fetcher->pollingPolicy().consecutiveFailures() <= 1;
}

TremlaFetcher::EndedDownload
TremlaAppDelegate::takeEndedDownload(const platform::Notification& notification)
{
    // Another client's announcement says nothing of ours; its address stays unknown.
    if (!m_fetcher || notification.object != m_fetcher.get()) {
        return {};
    }
    return m_fetcher->takeEndedDownload().value_or(TremlaFetcher::EndedDownload{});
}

void TremlaAppDelegate::setAlertsHeld(bool held)
{
    m_alertsHeld = held;
    if (held || !m_heldAlert) {
        return;
    }
    // After the window has come up, and outside whatever showed it (a click in the tray, a
    // call on the bus): the alert runs an event loop of its own.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_alertsHeld || !m_heldAlert) {
                return;
            }
            const platform::Alert alert = *std::exchange(m_heldAlert, std::nullopt);
            emit heldAlertChanged(false);
            showAlert(alert);
        },
        Qt::QueuedConnection);
}
