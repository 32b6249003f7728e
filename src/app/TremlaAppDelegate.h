#pragma once

#include "app/EarthquakeList.h"
#include "platform/LocationManager.h"
#include "platform/NotificationCenter.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QMainWindow;
class QNetworkAccessManager;
class QProgressBar;
class QTableView;
class QTimer;
class EarthquakeTableModel;
class TremlaFetcher;
class TremlaMapController;

namespace Ui {
class MainWindow;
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
    void locationManagerDidUpdateLocations(platform::LocationManager& manager,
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
    int numberOfRowsInTableView() const;
    QVariant tableViewObjectValueForTableColumnRow(const QString& identifier, int row) const;
    void tableViewSortDescriptorsDidChange();
    void tableViewSelectionDidChange();
    void selectionHandOver();

    // The all-earthquakes map.
    void showMap();
    TremlaMapController* tremlaMapController() const { return m_tremlaMapController.get(); }

    // Fields.
    QMainWindow* window() const;
    TremlaFetcher* fetcher() const { return m_fetcher.get(); }
    QByteArray shakeData() const { return m_shakeData; }
    QTableView* tableView() const;
    QProgressBar* progressIndicatorMain() const;
    QAction* autoReloadButton() const;
    QLineEdit* searchField() const { return m_searchField; }
    QLabel* numberOfEarthquakesLabel() const;
    QLabel* elapsedTimeLabel() const;
    EarthquakeTableModel* tableModel() const { return m_model; }
    const SharedRecordList& earthquakes() const { return m_earthquakes; }
    const SharedRecordList& filteredEarthquakes() const { return m_filteredEarthquakes; }
    QTimer* timer() const { return m_timer.get(); }
    double periodInSeconds() const { return m_periodInSeconds; }
    double startTime() const { return m_startTime; }
    double elapsedTime() const { return m_elapsedTime; }
    const SortDescriptors& sortDescriptors() const { return m_sortDescriptors; }
    int selectedRow() const;
    RecordPtr selectedRecord() const;

signals:
    void elapsedTimeChanged(double elapsedTime);

private:
    void setUpWindow();
    void setAutoReloadButton(bool on);
    void setCountLine(qsizetype count);
    void reloadTable();
    void showElapsedTime();
    void sortBy(const QString& key, bool ascending);
    void newPosition(const platform::Location& location);
    void refreshLocation();

    std::unique_ptr<QMainWindow> m_window;
    std::unique_ptr<Ui::MainWindow> m_ui;
    QLineEdit* m_searchField = nullptr;
    EarthquakeTableModel* m_model = nullptr;

    QNetworkAccessManager& m_network;
    QString m_feedBaseUrl;
    platform::PositionSource m_positionSource;
    std::unique_ptr<platform::LocationManager> m_locationManager;
    std::unique_ptr<TremlaFetcher> m_fetcher;
    QByteArray m_shakeData;
    SharedRecordList m_earthquakes;
    SharedRecordList m_filteredEarthquakes;
    SortDescriptors m_sortDescriptors = defaultSortDescriptors();
    std::unique_ptr<QTimer> m_timer;
    double m_periodInSeconds = 0.0;
    double m_startTime = 0.0;
    double m_elapsedTime = 0.0;
    std::unique_ptr<TremlaMapController> m_tremlaMapController; // made by the first showMap
};
