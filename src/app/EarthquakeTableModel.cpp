#include "app/EarthquakeTableModel.h"

#include "app/ListCellHints.h"
#include "platform/Clock.h"
#include "platform/Formatters.h"
#include "settings/DisplaySettings.h"
#include "widgets/MagnitudeScale.h"

#include <QColor>
#include <QFont>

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
    };
    return list;
}
} // namespace

EarthquakeTableModel::EarthquakeTableModel(QObject* parent)
    : QAbstractTableModel(parent), m_records(std::make_shared<RecordList>()),
      m_timeFormatter(
          std::make_unique<platform::DateFormatter>(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
{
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
        return distanceCellText(record.distanceFromHere());
    }
    if (identifier == QLatin1String("time")) {
        return record.time() ? m_timeFormatter->format(*record.time()) : QString();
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
        if (identifier != QLatin1String("placeDescription")) {
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        }
        return {};
    case Qt::DecorationRole:
        // The colour of the map's pin for this magnitude.
        if (identifier == QLatin1String("magnitude")) {
            return platform::magnitudeColor(platform::magnitudeStep(record->magnitude()));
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
    if (identifier == QLatin1String("placeDescription") && isNew(record)) {
        return QStringLiteral("New since the previous download");
    }
    return {};
}

QVariant EarthquakeTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return tr(columns()[static_cast<size_t>(section)].title);
    }
    // An empty Distance column says why.
    if (role == Qt::ToolTipRole && !m_positionProblem.isEmpty() &&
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
