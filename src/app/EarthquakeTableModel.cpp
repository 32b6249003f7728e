#include "app/EarthquakeTableModel.h"

#include "app/ListCellHints.h"
#include "platform/Clock.h"
#include "platform/Formatters.h"
#include "platform/NotificationCenter.h"
#include "settings/DisplaySettings.h"
#include "settings/SettingsKeys.h"
#include "timezone/EpicentreZone.h"
#include "widgets/MagnitudeScale.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace {
struct Column
{
    QString identifier;
    const char* title;
};

const std::vector<Column>& columns()
{
    static const std::vector<Column> list{
        {QStringLiteral("time"), QT_TRANSLATE_NOOP("EarthquakeTableModel", "Time (UTC)")},
        {QStringLiteral("magnitude"), QT_TRANSLATE_NOOP("EarthquakeTableModel", "Magnitude")},
        {QStringLiteral("placeDescription"), QT_TRANSLATE_NOOP("EarthquakeTableModel", "Place")},
        {QStringLiteral("distanceFromHere"), QT_TRANSLATE_NOOP("EarthquakeTableModel", "Distance")},
        {QStringLiteral("depth"), QT_TRANSLATE_NOOP("EarthquakeTableModel", "Depth")},
        // More of what the feed says, hidden until the header's menu shows them.
        {QStringLiteral("magnitudeType"),
         QT_TRANSLATE_NOOP("EarthquakeTableModel", "Magnitude type")},
        {QStringLiteral("status"), QT_TRANSLATE_NOOP("EarthquakeTableModel", "Review status")},
        {QStringLiteral("eventType"), QT_TRANSLATE_NOOP("EarthquakeTableModel", "Event type")},
        {QStringLiteral("feedFelt"), QT_TRANSLATE_NOOP("EarthquakeTableModel", "Felt reports")},
        {QStringLiteral("feedCdi"), QT_TRANSLATE_NOOP("EarthquakeTableModel", "CDI")},
        {QStringLiteral("feedMmi"), QT_TRANSLATE_NOOP("EarthquakeTableModel", "MMI")},
        {QStringLiteral("alertColor"), QT_TRANSLATE_NOOP("EarthquakeTableModel", "PAGER alert")},
        {QStringLiteral("significance"),
         QT_TRANSLATE_NOOP("EarthquakeTableModel", "Significance")},
        {QStringLiteral("timeUpdated"),
         QT_TRANSLATE_NOOP("EarthquakeTableModel", "Updated (UTC)")},
        {QStringLiteral("localTime"),
         QT_TRANSLATE_NOOP("EarthquakeTableModel", "Local time at the epicentre")},
        {QStringLiteral("tsunamiAlert"), QT_TRANSLATE_NOOP("EarthquakeTableModel", "Tsunami")},
    };
    return list;
}

// The colours of the PAGER alert levels, green to red; nothing for none or another text.
QVariant alertLevelColour(const FeedValue& alert)
{
    switch (pagerAlertLevel(alert)) {
    case 1:
        return QColor(0x2e, 0x9d, 0x3a);
    case 2:
        return QColor(0xe8, 0xc3, 0x1c);
    case 3:
        return QColor(0xf0, 0x7f, 0x16);
    case 4:
        return QColor(0xd7, 0x26, 0x1e);
    default:
        return {};
    }
}

// The mark of an event that is no earthquake (a quarry blast, an explosion): a grey one,
// unlike any magnitude's colour.
const QColor otherEventColour(0x8a, 0x8f, 0x98);
} // namespace

EarthquakeTableModel::EarthquakeTableModel(QObject* parent)
    : QAbstractTableModel(parent), m_records(std::make_shared<RecordList>()),
      m_timeFormatter(
          std::make_unique<platform::DateFormatter>(QStringLiteral("yyyy-MM-dd HH:mm:ss"))),
      m_zonedFormatter(
          std::make_unique<platform::DateFormatter>(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
{
    // A change of unit or clock shows in every list at once.
    platform::NotificationCenter::defaultCenter().addObserver(
        this, notifications::TremlaDisplayChanged,
        [this](const platform::Notification&) { displayChanged(); });
    // "12 min ago" grows older while nothing else changes.
    m_ageTimer.setInterval(30 * 1000);
    connect(&m_ageTimer, &QTimer::timeout, this, [this] {
        if (display::timeDisplay() == display::TimeDisplay::Relative && rowCount() > 0) {
            emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::DisplayRole});
        }
    });
    m_ageTimer.start();
}

EarthquakeTableModel::~EarthquakeTableModel() = default;

const QStringList& EarthquakeTableModel::columnIdentifiers()
{
    static const QStringList ids = [] {
        QStringList list;
        for (const Column& c : columns()) {
            list.append(c.identifier);
        }
        return list;
    }();
    return ids;
}

QString EarthquakeTableModel::identifierOfColumn(int column) const
{
    return columnIdentifiers().value(column);
}

bool EarthquakeTableModel::isAddedColumn(int column)
{
    return column >= firstAddedColumn && column < static_cast<int>(columns().size());
}

QString EarthquakeTableModel::timeText(const TremlaDetails& record) const
{
    const std::optional<platform::Date>& time = record.time();
    if (!time) {
        return QString();
    }
    switch (display::timeDisplay()) {
    case display::TimeDisplay::Utc:
        break;
    case display::TimeDisplay::Local: {
        const QDateTime moment = time->toQDateTime();
        if (!moment.isValid()) {
            return QString();
        }
        m_zonedFormatter->setTimeZoneOffsetMinutes(m_zone.offsetFromUtc(moment) / 60);
        return m_zonedFormatter->format(*time);
    }
    case display::TimeDisplay::Epicentre:
        return epicentreTimeText(record);
    case display::TimeDisplay::Relative:
        return agoText(platform::Clock::now().secondsSince1970 - time->secondsSince1970);
    }
    return m_timeFormatter->format(*time);
}

QString EarthquakeTableModel::epicentreTimeText(const TremlaDetails& record) const
{
    const std::optional<platform::Date>& time = record.time();
    const std::optional<EpicentreZone> zone = time ? EpicentreZone::of(record) : std::nullopt;
    if (!zone) {
        return QString();
    }
    m_zonedFormatter->setTimeZoneOffsetMinutes(zone->offsetSecondsAt(*time) / 60);
    return m_zonedFormatter->format(*time);
}

void EarthquakeTableModel::displayChanged()
{
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    if (rowCount() > 0) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1),
                         {Qt::DisplayRole, Qt::ToolTipRole});
    }
}

void EarthquakeTableModel::setRecords(SharedRecordList records)
{
    beginResetModel();
    m_records = records ? std::move(records) : std::make_shared<RecordList>();
    endResetModel();
}

RecordPtr EarthquakeTableModel::recordAt(int row) const
{
    if (row < 0 || static_cast<size_t>(row) >= m_records->size()) {
        return nullptr;
    }
    return (*m_records)[static_cast<size_t>(row)];
}

void EarthquakeTableModel::reloadData()
{
    beginResetModel();
    endResetModel();
}

void EarthquakeTableModel::setNewEventIDs(QSet<QString> ids)
{
    m_newEventIDs = std::move(ids);
    if (rowCount() > 0) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::FontRole});
    }
}

bool EarthquakeTableModel::isNew(const TremlaDetails& record) const
{
    return !m_newEventIDs.isEmpty() && m_newEventIDs.contains(record.eventID());
}

void EarthquakeTableModel::setRevisions(QHash<QString, Revision> revisions)
{
    if (revisions.isEmpty() && m_revisions.isEmpty()) {
        return;
    }
    m_revisions = std::move(revisions);
    if (rowCount() > 0) {
        const int column =
            static_cast<int>(columnIdentifiers().indexOf(QLatin1String("magnitude")));
        emit dataChanged(index(0, column), index(rowCount() - 1, column),
                         {Qt::DisplayRole, Qt::ToolTipRole});
    }
}

const Revision* EarthquakeTableModel::revisionOf(const TremlaDetails& record) const
{
    if (m_revisions.isEmpty()) {
        return nullptr;
    }
    const auto it = m_revisions.constFind(record.eventID());
    return it == m_revisions.cend() ? nullptr : &*it;
}

QString EarthquakeTableModel::revisionNotes(const TremlaDetails& record) const
{
    const Revision* revision = revisionOf(record);
    return revision
               ? revisionLines(*revision, platform::Clock::now(), m_zone).join(QLatin1Char('\n'))
               : QString();
}

void EarthquakeTableModel::setPositionProblem(const QString& reason)
{
    if (reason == m_positionProblem) {
        return;
    }
    m_positionProblem = reason;
    const int column =
        static_cast<int>(columnIdentifiers().indexOf(QLatin1String("distanceFromHere")));
    emit headerDataChanged(Qt::Horizontal, column, column);
}

void EarthquakeTableModel::setDistanceSource(std::optional<WatchedPlace> place)
{
    if (place == m_distanceSource) {
        return;
    }
    m_distanceSource = std::move(place);
    const int column =
        static_cast<int>(columnIdentifiers().indexOf(QLatin1String("distanceFromHere")));
    emit headerDataChanged(Qt::Horizontal, column, column);
    if (rowCount() > 0) {
        emit dataChanged(index(0, column), index(rowCount() - 1, column), {Qt::DisplayRole});
    }
}

void EarthquakeTableModel::setSortHandler(std::function<void(const QString&, bool)> handler)
{
    m_sortHandler = std::move(handler);
}

int EarthquakeTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_records->size());
}

int EarthquakeTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns().size());
}

QString EarthquakeTableModel::cellText(const TremlaDetails& record, const QString& identifier) const
{
    if (identifier == QLatin1String("distanceFromHere")) {
        if (m_distanceSource) {
            return distanceCellText(static_cast<float>(*WatchedPlaces::metresFrom(
                *m_distanceSource, record.latitude(), record.longitude())));
        }
        return distanceCellText(record.distanceFromHere());
    }
    if (identifier == QLatin1String("time")) {
        return timeText(record);
    }
    if (identifier == QLatin1String("magnitude")) {
        return platform::magnitudeText(record.magnitude());
    }
    if (identifier == QLatin1String("depth")) {
        return display::distanceText(static_cast<double>(record.depth()), 1, 1);
    }
    if (identifier == QLatin1String("placeDescription")) {
        return record.placeDescription().value_or(QString());
    }
    if (identifier == QLatin1String("feedFelt")) {
        return record.feedFelt().text();
    }
    if (identifier == QLatin1String("feedCdi")) {
        return record.feedCdi().text();
    }
    if (identifier == QLatin1String("feedMmi")) {
        return record.feedMmi().text();
    }
    if (identifier == QLatin1String("significance")) {
        return record.significance().text();
    }
    if (identifier == QLatin1String("timeUpdated")) {
        return record.timeUpdated() ? m_timeFormatter->format(*record.timeUpdated()) : QString();
    }
    if (identifier == QLatin1String("localTime")) {
        return epicentreTimeText(record);
    }
    if (identifier == QLatin1String("alertColor")) {
        return record.alertColor().isString() ? record.alertColor().toString() : QString();
    }
    if (identifier == QLatin1String("tsunamiAlert")) {
        return record.hasTsunamiAlert() ? tr("Yes") : QString();
    }
    return record.valueForKey(identifier).toString();
}

QVariant EarthquakeTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) {
        return {};
    }
    const RecordPtr record = recordAt(index.row());
    const QString identifier = identifierOfColumn(index.column());
    switch (role) {
    case Qt::DisplayRole:
        if (identifier == QLatin1String("magnitude")) {
            if (const Revision* revision = revisionOf(*record)) {
                return cellText(*record, identifier) + QLatin1Char(' ') + revisionMark(*revision);
            }
        }
        return cellText(*record, identifier);
    case RawValueRole:
        return record->valueForKey(identifier);
    case Qt::TextAlignmentRole:
        // Texts start at the left, numbers and times line up at the right.
        if (identifier != QLatin1String("placeDescription") &&
            identifier != QLatin1String("magnitudeType") && identifier != QLatin1String("status") &&
            identifier != QLatin1String("eventType") && identifier != QLatin1String("alertColor")) {
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        }
        return {};
    case Qt::DecorationRole:
        // The colour of the map's pin for this magnitude.
        if (identifier == QLatin1String("magnitude")) {
            return platform::magnitudeColor(platform::magnitudeStep(record->magnitude()));
        }
        if (identifier == QLatin1String("alertColor")) {
            return alertLevelColour(record->alertColor());
        }
        if (identifier == QLatin1String("placeDescription") && record->isOtherThanEarthquake()) {
            return otherEventColour;
        }
        return {};
    case Qt::FontRole:
        if (isNew(*record)) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::ToolTipRole:
        return toolTip(*record, identifier);
    case Qt::AccessibleDescriptionRole:
        return accessibleDescription(*record, identifier);
    default:
        return {};
    }
}

QString EarthquakeTableModel::toolTip(const TremlaDetails& record, const QString& identifier) const
{
    if (identifier == QLatin1String("magnitude")) {
        const Revision* revision = revisionOf(record);
        return magnitudeToolTip(cellText(record, identifier),
                                revision ? revisionLines(*revision, platform::Clock::now(), m_zone)
                                         : QStringList{});
    }
    if (identifier == QLatin1String("time") && record.time()) {
        return timeToolTip(*record.time(), platform::Clock::now(), m_zone);
    }
    if (identifier == QLatin1String("placeDescription")) {
        QStringList lines;
        if (record.isOtherThanEarthquake()) {
            lines << tr("Not an earthquake: %1").arg(record.eventType());
        }
        if (isNew(record)) {
            lines << QCoreApplication::translate("EarthquakeTableModel",
                                                 "New since the previous download");
        }
        return lines.join(QLatin1Char('\n'));
    }
    return {};
}

QVariant EarthquakeTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        const QString& identifier = columns()[static_cast<size_t>(section)].identifier;
        if (m_distanceSource && identifier == QLatin1String("distanceFromHere")) {
            return tr("Distance from %1").arg(m_distanceSource->displayName());
        }
        if (section == 0) {
            // The time column says whose clock it shows.
            switch (display::timeDisplay()) {
            case display::TimeDisplay::Utc:
                break;
            case display::TimeDisplay::Local:
                return tr("Time");
            case display::TimeDisplay::Epicentre:
                return tr("Local time at the epicentre");
            case display::TimeDisplay::Relative:
                return tr("Age");
            }
        }
        return tr(columns()[static_cast<size_t>(section)].title);
    }
    // The place it measures from, in full where the column is narrow.
    if (role == Qt::ToolTipRole && m_distanceSource &&
        columns()[static_cast<size_t>(section)].identifier == QLatin1String("distanceFromHere")) {
        return tr("Distance from %1").arg(m_distanceSource->displayName());
    }
    // An empty Distance column says why.
    if (role == Qt::ToolTipRole && !m_positionProblem.isEmpty() && !m_distanceSource &&
        columns()[static_cast<size_t>(section)].identifier == QLatin1String("distanceFromHere")) {
        return tr("Position unknown: %1").arg(m_positionProblem);
    }
    return {};
}

void EarthquakeTableModel::sort(int column, Qt::SortOrder order)
{
    if (m_sortHandler && column >= 0 && column < columnCount()) {
        m_sortHandler(identifierOfColumn(column), order == Qt::AscendingOrder);
    }
}

QString EarthquakeTableModel::accessibleDescription(const TremlaDetails& record,
                                                    const QString& identifier) const
{
    // What the tooltip and the bold type tell the eye, as plain text for screen readers.
    QStringList parts;
    if (isNew(record) && identifier != QLatin1String("placeDescription")) {
        parts << QCoreApplication::translate("EarthquakeTableModel",
                                             "New since the previous download");
    }
    const QString tip = toolTip(record, identifier);
    if (!tip.isEmpty()) {
        parts << (Qt::mightBeRichText(tip) ? QTextDocumentFragment::fromHtml(tip).toPlainText()
                                           : tip);
    }
    return parts.join(QLatin1Char('\n'));
}
