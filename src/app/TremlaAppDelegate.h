#pragma once

#include "app/ExportShownList.h"
#include "feed/TremlaFetcher.h"
#include "list/EarthquakeList.h"
#include "list/NewArrivals.h"
#include "list/Revisions.h"
#include "platform/Alerts.h"
#include "platform/BundleInfo.h"
#include "platform/Date.h"
#include "platform/LocationManager.h"
#include "platform/NotificationCenter.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QDialog;
class QLabel;
class QLineEdit;
class QMainWindow;
class QNetworkAccessManager;
class QProgressBar;
class QTableView;
class QTimer;
class CatalogSearchWindow;
class FeedCache;
class EarthquakeTableModel;
class ListColumnsMenu;
class ListLayoutKeeper;
class LocationServiceProbe;
class StatusModel;
class PreferencesController;
class TremlaFetcher;
class TremlaInfoController;
class TremlaTextField;
class TremlaMapController;

namespace Ui {
class MainWindow;
}
namespace notify {
class EarthquakeNotifier;
}

// The application's controller: launch, the reload cycle, the earthquake list and the
// reactions to settings changes. Lives as long as the process.
class TremlaAppDelegate final : public QObject, public platform::LocationManagerDelegate
{
    Q_OBJECT
    Q_PROPERTY(double elapsedTime READ elapsedTime NOTIFY elapsedTimeChanged)
public:
    // Registers the default settings; runs once per process, before any setting is read.
    static void initialize();

    explicit TremlaAppDelegate(QNetworkAccessManager& network, QObject* parent = nullptr);
    ~TremlaAppDelegate() override;

    // The feed directory to use instead of the environment's or the build's (before launch).
    void setFeedBaseUrl(const QString& baseUrl) { m_feedBaseUrl = baseUrl; }
    // Where the user's position comes from (before launch); the desktop service by default.
    void setPositionSource(const platform::PositionSource& source) { m_positionSource = source; }
    // The position source came from the command line or the environment: the stored choice
    // does not apply during this run.
    void setPositionSourceOverridden(bool overridden) { m_positionSourceOverridden = overridden; }
    // Uses this manager instead of making one at launch (tests drive it with fake sources).
    void setLocationManager(std::unique_ptr<platform::LocationManager> manager);
    void applicationDidFinishLaunching();
    bool applicationShouldTerminateAfterLastWindowClosed() const { return true; }

    // Actions.
    void closeWindow();
    void reload();
    void toggleAutoReload();
    void stopGo();
    void updateTime();
    void resetElapsedTime();
    void updateElapsedTime();
    void doReload();

    // Notification handlers.
    void fetchComplete(const platform::Notification& notification);
    void fetchFailed(const platform::Notification& notification);
    void handlePreferenceChange(const platform::Notification& notification);

    // Turns the document into records appended to earthquakes and writes the count line.
    // 0 when the bytes were read, 1 when they were not (error then holds the description).
    qint32 parseDataWithError(const QByteArray& data, QString* error);

    // Location and distances.
    void setUpLocation();
    void
    locationManagerDidUpdateLocations(platform::LocationManager& manager,
                                      const std::vector<platform::Location>& locations) override;
    void locationManagerDidUpdateToLocationFromLocation(platform::LocationManager& manager,
                                                        const platform::Location& newLocation,
                                                        const platform::Location& oldLocation);
    void locationManagerDidFailWithError(platform::LocationManager& manager, qint32 code) override;
    void locationManagerDidChangeAuthorizationStatus(platform::LocationManager& manager,
                                                     qint32 status) override;
    void recalculateDistanceToEarthquakesFrom(const platform::Location& location);
    platform::LocationManager* locationManager() const { return m_locationManager.get(); }

    // The list.
    void updateFilter();
    // The shown list cut again from the search's records, after the map's view changed.
    void applyMapRegion();
    void tableViewSortDescriptorsDidChange();
    void tableViewSelectionDidChange();
    void selectionHandOver();

    // The detail window.
    // A double-click on a table row; clickedRow is -1 when the click was not on a row.
    void tableDoubleClickAction(int clickedRow);
    void showInfoPanel();
    TremlaInfoController* infoController() const { return m_infoController.get(); }

    // About panel, feedback and store links.
    void showAboutPanel();
    void closeAboutPanel();
    void emailDeveloperAction();
    void openMASAction();
    // The addresses to link to instead of the build's (tests).
    void setLinkAddresses(const platform::LinkAddresses& addresses) { m_linkAddresses = addresses; }
    QDialog* aboutPanel() const;
    QLabel* versionLabel() const;
    TremlaTextField* tremlaURLLabel() const;
    TremlaTextField* nasaURLLabel() const;
    TremlaTextField* usgsURLLabel() const;
    // Export of the shown list (File menu): asks where, then writes what --list would.
    void exportShownEarthquakes();
    // Replaces the save dialog (tests choose the target without one).
    void setExportTargetChooser(std::function<std::optional<ExportTarget>()> chooser)
    {
        m_exportTargetChooser = std::move(chooser);
    }

    // The preferences window, made on first use and then kept.
    void showPreferencePanel();
    PreferencesController* preferencesController() const { return m_preferencesController.get(); }
    // The stored position source changed: a new location manager for it, set up as at launch.
    void positionSourceChanged(const platform::Notification& notification);

    // The all-earthquakes map.
    void showMap();
    TremlaMapController* tremlaMapController() const { return m_tremlaMapController.get(); }
    // File > Search Past Earthquakes…: the catalogue's search form, made on first use.
    void showCatalogSearch();
    CatalogSearchWindow* catalogSearchWindow() const { return m_catalogSearch.get(); }

    // Fields.
    QMainWindow* window() const;
    TremlaFetcher* fetcher() const { return m_fetcher.get(); }
    QByteArray shakeData() const { return m_shakeData; }
    QTableView* tableView() const;
    QProgressBar* progressIndicatorMain() const;
    QAction* autoReloadButton() const;
    QLineEdit* searchField() const { return m_searchField; }
    QLabel* numberOfEarthquakesLabel() const;
    // The status line: how fresh the list is and when the next automatic reload comes.
    QLabel* elapsedTimeLabel() const;
    // Which feed is listed.
    QLabel* feedLabel() const;
    StatusModel* statusModel() const { return m_status.get(); }
    EarthquakeTableModel* tableModel() const { return m_model; }
    // The list header's context menu; other features add their items to it (addMenuPart).
    ListColumnsMenu* columnsMenu() const { return m_columnsMenu; }
    const SharedRecordList& earthquakes() const { return m_earthquakes; }
    const SharedRecordList& filteredEarthquakes() const { return m_filteredEarthquakes; }
    QTimer* timer() const { return m_timer.get(); }
    double periodInSeconds() const { return m_periodInSeconds; }
    double startTime() const { return m_startTime; }
    double elapsedTime() const { return m_elapsedTime; }
    const SortDescriptors& sortDescriptors() const { return m_sortDescriptors; }
    // The last download ended with the server's "304 Not Modified": the list shown is the one
    // before, checked and still current.
    bool lastDownloadUnchanged() const { return m_lastDownloadUnchanged; }
    // While automatic reload is on and failures hold it back: the moment from which a tick may
    // download again (the server's Retry-After, or the back-off). nullopt otherwise.
    std::optional<double> automaticReloadsHeldUntil() const;
    int selectedRow() const;
    RecordPtr selectedRecord() const;

    // While held (the window waits hidden in the tray), the alert of a failed download that
    // the user did not start waits too; releasing shows it, unless a good download came since.
    void setAlertsHeld(bool held);
    bool hasHeldAlert() const { return m_heldAlert.has_value(); }

signals:
    void elapsedTimeChanged(double elapsedTime);
    // Earthquakes that cross the notification thresholds came with a download.
    void earthquakesAnnounced(int count);
    // A download's alert was held, or the held one went (shown, or no longer true).
    void heldAlertChanged(bool held);

private:
    void setUpWindow();
    void setAutoReloadButton(bool on);
    void setCountLine(qsizetype count);
    void reloadTable();
    void showElapsedTime();
    void showStatus();
    void showForAWhile(const QString& text);
    // Tells the status line and the new-quake marks how a download ended: with a list, or
    // with the alert the user is about to see.
    void noteDownloadEnd(const platform::Alert* failure,
                         std::optional<platform::Date> listShownFrom = std::nullopt);
    // A download's alert; the status line says meanwhile that the reload cycle waits for it.
    // While alerts are held and the user did not ask for the download, it waits instead.
    void runAlert(const platform::Alert& alert);
    void showAlert(const platform::Alert& alert);
    // Empties the lists for the next download; their records go later (see m_retired).
    void retireRecords();
    void sortBy(const QString& key, bool ascending);
    void newPosition(const platform::Location& location);
    void refreshLocation();
    // Tells the status line, the Distance header and the notification rules whether a
    // position is known, and why not.
    void showPositionStatus();
    void tellPollingPolicy(bool succeeded, std::optional<double> retryAt);
    // A notification was chosen: the main window comes up with that earthquake selected and
    // its detail window open (just the window for a summary, or a quake no longer listed).
    void showEarthquake(const QString& eventId);

    // TremlaKeepLastList turned off, by whichever control: the saved copies are removed.
    void keptListSettingChanged(const QVariantMap& info);
    // While TremlaKeepLastList is on: the saved copies of the feed documents, which the feed
    // client asks about too; null while it is off.
    FeedCache* savedCopies();
    // At launch: the saved copy of the feed chosen, listed while the first download runs.
    void showSavedCopy();
    // After a failed download of url while TremlaKeepLastList is on: the list of its last good
    // download stays (previous holds those records, when the list shown was of url), or its
    // saved copy is listed. False when there is neither.
    bool keepLastList(const QUrl& url, RecordList previous);
    // Lists a saved document of url; false when it does not read.
    bool listSavedCopy(const QUrl& url);
    // Whether a failure's alert is shown while the last list stays: always after View >
    // Reload, after automatic downloads only for the first failure since a success.
    bool alertsKeptListFailure(bool manual) const;
    // The address and validators of the download that the announcement is of.
    TremlaFetcher::EndedDownload takeEndedDownload(const platform::Notification& notification);

    std::unique_ptr<QMainWindow> m_window;
    std::unique_ptr<Ui::MainWindow> m_ui;
    QLineEdit* m_searchField = nullptr;
    EarthquakeTableModel* m_model = nullptr;
    ListLayoutKeeper* m_listLayout = nullptr; // owned by the table's header
    ListColumnsMenu* m_columnsMenu = nullptr; // owned by the table's header
    // What the status line says for a few seconds after an export, instead of the status.
    QString m_transientStatus;
    QTimer* m_transientStatusTimer = nullptr;
    std::unique_ptr<StatusModel> m_status;
    NewArrivals m_newArrivals;
    Revisions m_revisions;

    std::unique_ptr<PreferencesController> m_preferencesController;
    bool m_positionSourceOverridden = false;

    QNetworkAccessManager& m_network;
    QString m_feedBaseUrl;
    platform::PositionSource m_positionSource;
    std::unique_ptr<platform::LocationManager> m_locationManager;
    std::unique_ptr<CatalogSearchWindow> m_catalogSearch;
    // Whether the desktop has a location service at all; its plugin does not say.
    std::unique_ptr<LocationServiceProbe> m_locationServiceProbe;
    bool m_locationServiceMissing = false;
    std::unique_ptr<TremlaFetcher> m_fetcher;
    std::unique_ptr<TremlaInfoController> m_infoController;
    QByteArray m_shakeData;
    bool m_lastDownloadUnchanged = false;
    // A position fix came after the list shown was made: the next list is new, if only in its
    // distances.
    bool m_positionMovedSinceList = false;
    SharedRecordList m_earthquakes;
    SharedRecordList m_filteredEarthquakes;
    // The records of the search; the shown list is these, or those of them in the map's view
    // while the all-earthquakes map lists its region. The map itself shows these.
    SharedRecordList m_searchedEarthquakes;
    // The last download's records, kept from the moment a new download replaces them until
    // the new ones are painted: destroying 20,000 records costs milliseconds that the new
    // table need not wait for. Nothing reads them.
    std::vector<SharedRecordList> m_retired;
    SortDescriptors m_sortDescriptors = defaultSortDescriptors();
    std::unique_ptr<QTimer> m_timer;
    double m_periodInSeconds = 0.0;
    double m_startTime = 0.0;
    double m_elapsedTime = 0.0;

    // The about panel is a child of the main window that deletes itself when closed; these
    // only point into the current one.
    platform::LinkAddresses m_linkAddresses = platform::buildLinkAddresses();
    QPointer<QDialog> m_aboutPanel;
    QPointer<QLabel> m_versionLabel;
    QPointer<TremlaTextField> m_tremlaURLLabel;
    QPointer<TremlaTextField> m_nasaURLLabel;
    QPointer<TremlaTextField> m_usgsURLLabel;
    std::function<std::optional<ExportTarget>()> m_exportTargetChooser;

    std::unique_ptr<TremlaMapController> m_tremlaMapController; // made by the first showMap
    std::unique_ptr<notify::EarthquakeNotifier> m_notifier;

    std::unique_ptr<FeedCache> m_savedCopies;
    // The download under way was asked for with View > Reload.
    bool m_manualReload = false;
    // The address whose good download (or saved copy) is listed, and when the server gave or
    // last confirmed it; empty while the list is of no good download.
    QUrl m_listUrl;
    platform::Date m_listFrom;
    // The event id of the selected earthquake, which the selection follows while
    // TremlaKeepSelection is on; kept while no row is selected, until another one is.
    QString m_keptSelectionID;
    // The download under way was asked for by the user (Reload, a settings change).
    bool m_manualDownload = false;
    bool m_alertsHeld = false;
    std::optional<platform::Alert> m_heldAlert;
};
