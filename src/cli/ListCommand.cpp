#include "cli/ListCommand.h"

#include "cli/FeedAlerts.h"
#include "feed/FeedParser.h"
#include "feed/MappedDocument.h"
#include "feed/TremlaFetcher.h"
#include "settings/PreferencesStore.h"

#include <QEventLoop>

#include <utility>

using platform::NotificationCenter;

ListCommand::ListCommand(QNetworkAccessManager& network, ListRequest request, QObject* parent)
    : QObject(parent), m_network(network), m_request(std::move(request))
{
    connect(&m_position, &FirstPosition::ended, this, &ListCommand::finishIfReady);
}

ListCommand::~ListCommand()
{
    NotificationCenter::defaultCenter().removeObserver(this);
}

void ListCommand::start()
{
    // The window's launch: the period from the settings, and the feed's magnitude component
    // from the filter value only while the filter is on.
    const qint64 period =
        m_request.timePeriodIndex.value_or(PreferencesStore::preferenceHistoricalData());
    switch (m_request.magnitude) {
    case ListRequest::Magnitude::Stored:
        m_magnitudeFilter = PreferencesStore::preferenceMagnitudeFilter();
        m_magnitudeFilterValue = PreferencesStore::preferenceMagnitudeFilterValue();
        break;
    case ListRequest::Magnitude::On:
        m_magnitudeFilter = true;
        m_magnitudeFilterValue = m_request.minMagnitude;
        break;
    case ListRequest::Magnitude::Off:
        m_magnitudeFilter = false;
        break;
    }
    m_fetcher = std::make_unique<TremlaFetcher>(period, m_network);
    // A feed folder on this machine is read where the system keeps the file, not copied.
    m_fetcher->setMapsLocalFiles(true);
    if (!m_request.feedBaseUrl.isEmpty()) {
        m_fetcher->setBaseUrl(m_request.feedBaseUrl);
    }
    if (m_magnitudeFilter) {
        m_fetcher->setMinMagnitude(QVariant::fromValue(m_magnitudeFilterValue));
    }

    NotificationCenter& center = NotificationCenter::defaultCenter();
    center.addObserver(this, notifications::ZKVfetchFinished,
                       [this](const platform::Notification& n) { fetchComplete(n); });
    center.addObserver(this, notifications::ZKVfetchError,
                       [this](const platform::Notification& n) { fetchFailed(n); });

    m_position.start(m_request.positionSource, m_request.positionWait);
    m_fetcher->fetchData();
}

void ListCommand::fetchComplete(const platform::Notification& notification)
{
    if (notification.object != m_fetcher.get() || m_finished) {
        return;
    }
    m_downloaded = true;
    m_data = TremlaFetcher::finishedDocument(notification);
    m_mapped = TremlaFetcher::finishedMappedDocument(notification);
    m_httpStatus = TremlaFetcher::finishedHttpStatus(notification);
    // In a later turn, when this announcement, which holds the document too, is gone: then the
    // document can be let go of as soon as it is read.
    QMetaObject::invokeMethod(this, &ListCommand::finishIfReady, Qt::QueuedConnection);
}

void ListCommand::fetchFailed(const platform::Notification& notification)
{
    if (notification.object != m_fetcher.get() || m_finished) {
        return;
    }
    const platform::Alert alert = fetchErrorAlert(notification.userInfo);
    ListOutcome outcome;
    outcome.exitStatus = ListOutcome::downloadFailed;
    outcome.messages = {alert.message, alert.detail};
    finish(std::move(outcome));
}

void ListCommand::finishIfReady()
{
    if (m_finished || !m_downloaded || m_position.isWaiting()) {
        return;
    }
    const std::optional<platform::Location> here = m_position.location();
    // The client is done with, and so is its copy of the document (kept for a next request).
    m_fetcher.reset();
    // The records hold texts of their own: the document goes as it is read. Only geojson
    // writes the feed's own objects, and then the records keep the document instead.
    const bool keepFeedText = m_request.format == ListFormat::GeoJson;
    // Not counted as a holder: the reading gives the pages back only to a sole holder.
    const std::weak_ptr<const MappedDocument> mapping = m_mapped;
    ParseResult parsed =
        m_mapped ? parseFeedReleasing(std::exchange(m_mapped, nullptr), m_magnitudeFilter,
                                      m_magnitudeFilterValue, here, keepFeedText)
                 : parseFeedReleasing(std::exchange(m_data, QByteArray()), m_magnitudeFilter,
                                      m_magnitudeFilterValue, here, keepFeedText);
    ListOutcome outcome;
    if (parsed.result != ParseResult::read) {
        const platform::Alert alert = parseErrorAlert(parsed.errorDescription, m_httpStatus);
        outcome.exitStatus = ListOutcome::unreadable;
        outcome.messages = {alert.message, alert.detail};
        finish(std::move(outcome));
        return;
    }
    // As after a download in the window: the full list sorted, then the search applied,
    // which keeps that order.
    RecordList records = std::move(parsed.records);
    sortRecords(records, m_request.sortDescriptors);
    outcome.shown = m_request.searchText.isEmpty() ? std::move(records)
                                                   : filterRecords(records, m_request.searchText);
    if (m_request.write) {
        const std::shared_ptr<const MappedDocument> kept = mapping.lock();
        if (kept) {
            // Each piece reads the features' own text from the file's pages; given back after
            // each, they never add up to the document.
            writeListDocument(outcome.shown, m_request.format, [&](QByteArrayView piece) {
                m_request.write(piece);
                kept->releasePages();
            });
        } else {
            writeListDocument(outcome.shown, m_request.format, m_request.write);
        }
    } else {
        outcome.output = listDocument(outcome.shown, m_request.format);
    }
    outcome.messages = {countLineText(static_cast<qint64>(outcome.shown.size()))};
    finish(std::move(outcome));
}

void ListCommand::finish(ListOutcome outcome)
{
    m_finished = true;
    m_outcome = std::move(outcome);
    m_position.stop();
    emit finished();
}

ListOutcome runListCommand(QNetworkAccessManager& network, const ListRequest& request)
{
    ListCommand command(network, request);
    QEventLoop loop;
    QObject::connect(&command, &ListCommand::finished, &loop, &QEventLoop::quit,
                     Qt::QueuedConnection);
    command.start();
    if (!command.isFinished()) {
        loop.exec();
    }
    return command.outcome();
}
