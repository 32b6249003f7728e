#pragma once

#include "list/EarthquakeList.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class QHeaderView;

// The list's column widths and order and its sort order, kept in the user defaults under keys
// of our own and put back at the next launch. Columns are named by their identifiers, so a
// column that a later version adds or drops leaves the others as they were. A stored value
// that cannot be read is ignored: the list then starts as its defaults make it.
class ListLayoutKeeper final : public QObject
{
    Q_OBJECT
public:
    // "time:160,magnitude:90,...,status:hidden": identifier and width, in the order shown,
    // or "hidden" for a column the header's menu hid.
    static const QString columnsKey;
    // "magnitude:desc,time:desc": the sort descriptors, the first deciding.
    static const QString sortKey;
    // Wider than any screen: a stored width beyond it is no width the user gave.
    static constexpr int maximumWidth = 4000;

    // The columns as a list starts before anything is restored: resizable and movable, the
    // place stretching, the others at their first widths, the columns beyond the first five
    // hidden.
    static void setDefaultColumns(QHeaderView* header);

    // The catalogue's results windows keep their columns apart from the main window's.
    static const QString catalogColumnsKey;

    // Puts the stored widths and order back onto the header, whose sections are the columns
    // named by the identifiers in logical order, and stores each later change, under the key.
    ListLayoutKeeper(QHeaderView* header, const QStringList& identifiers,
                     const QString& key = columnsKey);

    // The stored sort order, or the fallback when none is stored or it cannot be read.
    SortDescriptors restoredSortDescriptors(const SortDescriptors& fallback) const;
    void storeSortDescriptors(const SortDescriptors& descriptors);

    // Stores the header's columns as they are now; each resize and move does it on its own,
    // whoever hides or shows a column calls it.
    void storeColumns();

    // The text form of sort descriptors, and back; only the identifiers count as keys.
    static QString sortDescriptorsText(const SortDescriptors& descriptors);
    static std::optional<SortDescriptors> sortDescriptorsFromText(const QString& text,
                                                                  const QStringList& identifiers);

private:
    void restoreColumns();

    QHeaderView* m_header;
    QStringList m_identifiers;
    QString m_columnsKey;
};
