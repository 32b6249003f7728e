#include "app/ListLayout.h"

#include "platform/UserDefaults.h"

#include <QHeaderView>
#include <QSet>
#include <QStyle>
#include <QStyleOptionHeader>

#include <algorithm>
#include <utility>
#include <vector>

const QString ListLayoutKeeper::columnsKey = QStringLiteral("TremlaListColumns");
const QString ListLayoutKeeper::catalogColumnsKey = QStringLiteral("TremlaCatalogResultsColumns");
const QString ListLayoutKeeper::sortKey = QStringLiteral("TremlaListSort");

namespace {

QString storedText(const QString& key)
{
    const QVariant value = platform::UserDefaults::standard().valueForKey(key);
    // QSettings reads a value with commas as a list of strings.
    if (value.typeId() == QMetaType::QStringList) {
        return value.toStringList().join(QLatin1Char(','));
    }
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

// The width, or more where the column's title (in the user's language) needs more, with room
// for the sort arrow.
int fittingTitle(const QHeaderView* header, int logical, int width)
{
    if (header->model() == nullptr) {
        return width;
    }
    QStyleOptionHeader option;
    option.initFrom(header);
    option.text = header->model()->headerData(logical, Qt::Horizontal).toString();
    option.sortIndicator = QStyleOptionHeader::SortDown;
    const QSize need =
        header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header);
    return std::max(width, need.width());
}

} // namespace

void ListLayoutKeeper::setDefaultColumns(QHeaderView* header)
{
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setSectionResizeMode(2, QHeaderView::Stretch);
    header->setSectionsMovable(true);
    header->resizeSection(0, fittingTitle(header, 0, 160));
    header->resizeSection(1, fittingTitle(header, 1, 90));
    header->resizeSection(3, fittingTitle(header, 3, 110));
    header->resizeSection(4, fittingTitle(header, 4, 90));
    // The columns beyond the first five wait in the header's menu.
    for (int logical = 5; logical < header->count(); ++logical) {
        header->hideSection(logical);
    }
}

ListLayoutKeeper::ListLayoutKeeper(QHeaderView* header, const QStringList& identifiers,
                                   const QString& key)
    : QObject(header), m_header(header), m_identifiers(identifiers), m_columnsKey(key)
{
    restoreColumns();
    connect(m_header, &QHeaderView::sectionResized, this, [this](int logical) {
        // The stretching column's width follows the others and the window, never the user;
        // a hidden column's goes to 0 whenever the header gets round to it. Who hides one
        // stores that itself.
        if (m_header->sectionResizeMode(logical) != QHeaderView::Stretch &&
            !m_header->isSectionHidden(logical)) {
            storeColumns();
        }
    });
    connect(m_header, &QHeaderView::sectionMoved, this, &ListLayoutKeeper::storeColumns);
}

void ListLayoutKeeper::restoreColumns()
{
    const QString text = storedText(m_columnsKey);
    if (text.isEmpty()) {
        return;
    }
    struct StoredColumn
    {
        int logical;
        std::optional<int> width;
        bool hidden;
    };
    std::vector<StoredColumn> columns;
    QSet<int> seen;
    for (const QString& entry : text.split(QLatin1Char(','))) {
        const QStringList parts = entry.trimmed().split(QLatin1Char(':'));
        bool ok = false;
        const int width = parts.size() == 2 ? parts[1].trimmed().toInt(&ok) : 0;
        // "magnitudeType:hidden": a column the user hid, kept in its place.
        const bool hidden = parts.size() == 2 && parts[1].trimmed() == QLatin1String("hidden");
        if (!ok && !hidden) {
            return; // not our format: nothing of it is trusted
        }
        const int logical = static_cast<int>(m_identifiers.indexOf(parts[0].trimmed()));
        if (logical < 0) {
            continue; // a column this version does not have
        }
        if (seen.contains(logical)) {
            return;
        }
        seen.insert(logical);
        const bool usable =
            !hidden && width >= m_header->minimumSectionSize() && width <= maximumWidth;
        columns.push_back({logical, usable ? std::optional<int>(width) : std::nullopt, hidden});
    }
    // The stored columns first, in their order; any others keep theirs behind them.
    int visual = 0;
    for (const StoredColumn& column : columns) {
        m_header->moveSection(m_header->visualIndex(column.logical), visual++);
        m_header->setSectionHidden(column.logical, column.hidden);
        if (column.width && m_header->sectionResizeMode(column.logical) != QHeaderView::Stretch) {
            m_header->resizeSection(column.logical, *column.width);
        }
    }
}

void ListLayoutKeeper::storeColumns()
{
    QStringList entries;
    for (int visual = 0; visual < m_header->count(); ++visual) {
        const int logical = m_header->logicalIndex(visual);
        entries.append(QStringLiteral("%1:%2").arg(
            m_identifiers.value(logical), m_header->isSectionHidden(logical)
                                              ? QStringLiteral("hidden")
                                              : QString::number(m_header->sectionSize(logical))));
    }
    platform::UserDefaults::standard().setValue(entries.join(QLatin1Char(',')), m_columnsKey);
}

SortDescriptors ListLayoutKeeper::restoredSortDescriptors(const SortDescriptors& fallback) const
{
    return sortDescriptorsFromText(storedText(sortKey), m_identifiers).value_or(fallback);
}

void ListLayoutKeeper::storeSortDescriptors(const SortDescriptors& descriptors)
{
    platform::UserDefaults::standard().setValue(sortDescriptorsText(descriptors), sortKey);
}

QString ListLayoutKeeper::sortDescriptorsText(const SortDescriptors& descriptors)
{
    QStringList entries;
    for (const SortDescriptor& d : descriptors) {
        entries.append(d.key + (d.ascending ? QStringLiteral(":asc") : QStringLiteral(":desc")));
    }
    return entries.join(QLatin1Char(','));
}

std::optional<SortDescriptors>
ListLayoutKeeper::sortDescriptorsFromText(const QString& text, const QStringList& identifiers)
{
    if (text.trimmed().isEmpty()) {
        return std::nullopt;
    }
    SortDescriptors descriptors;
    QSet<QString> seen;
    for (const QString& entry : text.split(QLatin1Char(','))) {
        const QStringList parts = entry.trimmed().split(QLatin1Char(':'));
        if (parts.size() != 2 || !identifiers.contains(parts[0]) || seen.contains(parts[0]) ||
            (parts[1] != QLatin1String("asc") && parts[1] != QLatin1String("desc"))) {
            return std::nullopt;
        }
        seen.insert(parts[0]);
        descriptors.append({parts[0], parts[1] == QLatin1String("asc")});
    }
    return descriptors;
}
