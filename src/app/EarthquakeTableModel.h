#pragma once

#include "list/EarthquakeList.h"
#include "list/Revisions.h"
#include "settings/WatchedPlaces.h"

#include <QAbstractTableModel>
#include <QSet>
#include <QStringList>
#include <QTimeZone>
#include <QTimer>

#include <functional>
#include <memory>

namespace platform {
class NumberFormatter;
class DateFormatter;
} // namespace platform

// The table's rows are the shown list, row i is element i. Each column's identifier is a
// record property name; the display text is made from the raw value, which RawValueRole
// gives unchanged.
class EarthquakeTableModel final : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int RawValueRole = Qt::UserRole + 1;

    explicit EarthquakeTableModel(QObject* parent = nullptr);
    ~EarthquakeTableModel() override;

    // The column identifiers in order.
    static const QStringList& columnIdentifiers();
    QString identifierOfColumn(int column) const;
    // The columns from this one on show more of what the feed says (magnitude type, review
    // status, event type, felt reports, CDI, MMI, PAGER alert, significance, update time,
    // local time at the epicentre, tsunami flag); a list starts with them hidden.
    static constexpr int firstAddedColumn = 5;
    static bool isAddedColumn(int column);
    // The distance unit or the time display has changed: every header and cell anew.
    void displayChanged();

    // The list shown; the model never owns a copy, so a change of the list shows at reload.
    void setRecords(SharedRecordList records);
    RecordPtr recordAt(int row) const;
    // Asks the views again for every row and cell (rows may have come or gone).
    void reloadData();

    // The earthquakes that came with the last download, shown in bold until the next one.
    void setNewEventIDs(QSet<QString> ids);
    bool isNew(const TremlaDetails& record) const;
    // What the feed revised since the download before, by event id: marked in the magnitude
    // cell until the next download.
    void setRevisions(QHash<QString, Revision> revisions);
    const Revision* revisionOf(const TremlaDetails& record) const;
    // The revision's lines for the tooltip and the detail window; empty when there is none.
    QString revisionNotes(const TremlaDetails& record) const;
    // Why no position is known (empty while one is): the Distance header's tooltip.
    void setPositionProblem(const QString& reason);
    // The zone of the time cell's tooltip; the system's unless set.
    void setTimeZone(const QTimeZone& zone) { m_zone = zone; }

    // The watched place the Distance column measures from; none for the user's position.
    void setDistanceSource(std::optional<WatchedPlace> place);
    const std::optional<WatchedPlace>& distanceSource() const { return m_distanceSource; }

    // Called when a header is clicked: the owner sorts and reloads.
    void setSortHandler(std::function<void(const QString& key, bool ascending)> handler);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order) override;

    // The text of one cell, as the table shows it.
    QString cellText(const TremlaDetails& record, const QString& identifier) const;
    QString toolTip(const TremlaDetails& record, const QString& identifier) const;
    // The cell's tooltip as plain text, with whether the row is new: what screen readers say.
    QString accessibleDescription(const TremlaDetails& record, const QString& identifier) const;

private:
    // The time column's text as TremlaTimeDisplay chooses: UTC, the user's clock (m_zone),
    // the epicentre's or how long ago.
    QString timeText(const TremlaDetails& record) const;
    QString epicentreTimeText(const TremlaDetails& record) const;

    SharedRecordList m_records;
    std::function<void(const QString&, bool)> m_sortHandler;
    std::unique_ptr<platform::DateFormatter> m_timeFormatter;
    // The same pattern, set to a zone's offset for each cell.
    std::unique_ptr<platform::DateFormatter> m_zonedFormatter;
    QSet<QString> m_newEventIDs;
    QString m_positionProblem;
    QHash<QString, Revision> m_revisions;
    QTimeZone m_zone = QTimeZone::systemTimeZone();
    std::optional<WatchedPlace> m_distanceSource;
    QTimer m_ageTimer;
};
