#pragma once

#include "cli/FirstPosition.h"
#include "list/EarthquakeList.h"
#include "list/ListExport.h"
#include "platform/LocationManager.h"
#include "platform/NotificationCenter.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>
#include <optional>

class MappedDocument;
class QNetworkAccessManager;
class TremlaFetcher;

// What one listing asks for. Anything not given here comes from the stored settings, read as
// the window reads them; nothing here is ever written to them.
struct ListRequest
{
    enum class Magnitude
    {
        Stored,
        On,
        Off
    };

    QString feedBaseUrl; // empty: the environment's or the build's
    platform::PositionSource positionSource{platform::PositionSource::Kind::Off, {}, {}};
    std::optional<qint64> timePeriodIndex;
    Magnitude magnitude = Magnitude::Stored;
    float minMagnitude = 0.0f; // with Magnitude::On
    QString searchText;
    SortDescriptors sortDescriptors = defaultSortDescriptors();
    ListFormat format = ListFormat::Csv;
    // Where the document goes, in pieces as it is written (once the list is known: a listing
    // that fails writes nothing); unset, it is kept whole in ListOutcome::output.
    ListWriter write;
    // How long the list waits for a first position before it goes on without distances.
    std::chrono::milliseconds positionWait{5000};
};

struct ListOutcome
{
    static constexpr int listed = 0;
    static constexpr int downloadFailed = 1;
    static constexpr int unreadable = 2;
    static constexpr int notWritten = 1; // standard output refused the list

    int exitStatus = listed;
    QByteArray output;    // for standard output, unless the request had it written
    QStringList messages; // lines for standard error; the count line last when listed
    RecordList shown;     // the shown list, in the shown order
};

// One download with the feed client, parsed, searched and sorted as the window's list is,
// then written out. Waits for the first position of the source (bounded) before parsing, so
// that distances are known when a position can be had.
class ListCommand final : public QObject
{
    Q_OBJECT
public:
    ListCommand(QNetworkAccessManager& network, ListRequest request, QObject* parent = nullptr);
    ~ListCommand() override;

    void start();
    bool isFinished() const { return m_finished; }
    const ListOutcome& outcome() const { return m_outcome; }
    TremlaFetcher* fetcher() const { return m_fetcher.get(); }

signals:
    void finished();

private:
    void fetchComplete(const platform::Notification& notification);
    void fetchFailed(const platform::Notification& notification);
    void finishIfReady();
    void finish(ListOutcome outcome);

    QNetworkAccessManager& m_network;
    ListRequest m_request;
    bool m_magnitudeFilter = false;
    float m_magnitudeFilterValue = 0.0f;
    std::unique_ptr<TremlaFetcher> m_fetcher;
    FirstPosition m_position;
    bool m_downloaded = false;
    QByteArray m_data;
    // The document, mapped, when it is a local file.
    std::shared_ptr<const MappedDocument> m_mapped;
    int m_httpStatus = 0;
    bool m_finished = false;
    ListOutcome m_outcome;
};

// Runs one listing to its end in a local event loop.
ListOutcome runListCommand(QNetworkAccessManager& network, const ListRequest& request);
