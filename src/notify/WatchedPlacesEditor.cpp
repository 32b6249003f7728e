/*
 * Lists the watched places, each with a check box and a radius, and lets the user add, edit,
 * remove or switch them. The rows mirror m_places, which refill() loads from the store, so a row
 * number is also an index into that list. Changes go the long way round: a handler stores a
 * changed list, and refill() rewrites the rows when the change is announced through the
 * notification center. Changes made elsewhere arrive by the same path. While refill() writes,
 * m_filling keeps its own edits from being taken for the user's clicks.
 */
#include "notify/WatchedPlacesEditor.h"

#include "notify/WatchedPlaceDialog.h"
#include "platform/Formatters.h"
#include "platform/NotificationCenter.h"
#include "settings/PreferencesStore.h"
#include "settings/SettingsKeys.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>

namespace notify {

namespace {
enum Column
{
    NameColumn,
    RadiusColumn
};

// The sign becomes a letter: -33.87 with N and S gives "33.87° S". Zero takes the positive letter.
QString degrees(double value, const QString& positive, const QString& negative)
{
    return QStringLiteral("%1° %2").arg(platform::printfFixed(std::abs(value), 2),
                                        value < 0.0 ? negative : positive);
}
} // namespace

QString WatchedPlacesEditor::positionText(const WatchedPlace& place)
{
    if (place.myPosition) {
        return tr("Where you are");
    }
    return QStringLiteral("%1, %2").arg(degrees(place.coordinate.latitude, tr("N"), tr("S")),
                                        degrees(place.coordinate.longitude, tr("E"), tr("W")));
}

QString WatchedPlacesEditor::radiusText(const WatchedPlace& place, qint64 warningKilometres)
{
    const QString text =
        WatchedPlaces::distanceText(WatchedPlaces::radiusKilometres(place, warningKilometres));
    // An unset radius means that the shown value is the warning distance and will move with it,
    // hence the mark.
    return place.radiusKilometres ? text : tr("%1 (warning)").arg(text);
}

WatchedPlacesEditor::WatchedPlacesEditor(QWidget* parent) : QWidget(parent)
{
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("watchedPlacesList"));
    m_list->setAccessibleName(tr("Watched places"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    // The position is in each name's tooltip: the group has no room for a third column.
    m_list->setHeaderLabels({tr("Watched place"), tr("Radius")});
    m_list->header()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    m_list->header()->setSectionResizeMode(RadiusColumn, QHeaderView::ResizeToContents);
    m_list->header()->setStretchLastSection(false);
    m_list->setToolTip(tr("A new earthquake within the radius of a checked place is notified, "
                          "naming the nearest one"));
    // Room for five places; the list scrolls beyond.
    m_list->setMaximumHeight(m_list->fontMetrics().height() * 9);
    m_add = new QPushButton(tr("Add…"), this);
    m_add->setObjectName(QStringLiteral("watchedPlacesAdd"));
    m_edit = new QPushButton(tr("Edit…"), this);
    m_edit->setObjectName(QStringLiteral("watchedPlacesEdit"));

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_add);
    buttons->addWidget(m_edit);
    buttons->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);

    connect(m_add, &QPushButton::clicked, this, &WatchedPlacesEditor::add);
    connect(m_edit, &QPushButton::clicked, this,
            [this] { editRow(m_list->indexOfTopLevelItem(m_list->currentItem())); });
    // Works only while the list itself has the focus, so that pressing Delete elsewhere in the
    // window removes no place.
    auto* remove =
        new QShortcut(QKeySequence::Delete, m_list, nullptr, nullptr, Qt::WidgetShortcut);
    connect(remove, &QShortcut::activated, this,
            [this] { removeRow(m_list->indexOfTopLevelItem(m_list->currentItem())); });
    connect(m_list, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { editRow(m_list->indexOfTopLevelItem(item)); });
    connect(m_list, &QTreeWidget::itemChanged, this, &WatchedPlacesEditor::itemChanged);

    platform::NotificationCenter& center = platform::NotificationCenter::defaultCenter();
    center.addObserver(this, notifications::TremlaWatchedPlacesChanged,
                       [this](const platform::Notification&) { refill(); });
    // The user's own position may follow the warning distance.
    center.addObserver(this, notifications::ZKVPreferenceChangedNotification,
                       [this](const platform::Notification&) { refill(); });
    refill();
}

WatchedPlacesEditor::~WatchedPlacesEditor()
{
    // The observers' lambdas hold this editor, so they are withdrawn before it goes.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

// Makes the rows match the stored list. m_places is replaced first, so that rows and indexes agree
// again once the loop ends. Surplus rows go from the end, missing ones are appended, and the rest
// are overwritten in place, which keeps the current row where it can.
void WatchedPlacesEditor::refill()
{
    const qint64 warning = PreferencesStore::preferenceDistanceWarning();
    m_places = WatchedPlaces::stored();
    m_filling = true;
    // Rows are kept and rewritten: this may run from within a row's own change.
    while (m_list->topLevelItemCount() > m_places.size()) {
        delete m_list->takeTopLevelItem(m_list->topLevelItemCount() - 1);
    }
    for (int row = 0; row < m_places.size(); ++row) {
        const WatchedPlace& place = m_places.at(row);
        // An item constructed with the tree as its parent appends itself, so the new row lands at
        // index row.
        QTreeWidgetItem* item = row < m_list->topLevelItemCount() ? m_list->topLevelItem(row)
                                                                  : new QTreeWidgetItem(m_list);
        item->setText(NameColumn, place.displayName());
        item->setToolTip(NameColumn, positionText(place));
        item->setText(RadiusColumn, radiusText(place, warning));
        item->setToolTip(RadiusColumn, place.radiusKilometres
                                           ? QString()
                                           : tr("The warning distance of the details, until you "
                                                "give your position a radius of its own"));
        // Setting texts, flags or the check state makes the tree emit itemChanged, which is why
        // m_filling stays true until the loop is done.
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(NameColumn, place.on ? Qt::Checked : Qt::Unchecked);
    }
    m_filling = false;
    // A row is always chosen, so that Edit has one.
    if (!m_list->currentItem() && m_list->topLevelItemCount() > 0) {
        m_list->setCurrentItem(m_list->topLevelItem(0));
    }
}

std::pair<int, WatchedPlace> WatchedPlacesEditor::runDialog(const WatchedPlace& place)
{
    WatchedPlaceDialog dialog(place, PreferencesStore::preferenceDistanceWarning(), this);
    dialog.setWindowModality(Qt::WindowModal);
    // exec() blocks until the dialog is closed, so the signal is queued: it goes out from the
    // dialog's own event loop, while the dialog is open.
    QMetaObject::invokeMethod(
        this, [this, &dialog] { emit dialogOpened(&dialog); }, Qt::QueuedConnection);
    const int result = dialog.exec();
    // The fields are read whatever the result, even after Cancel; callers must check the result
    // before using the place.
    return {result, dialog.place()};
}

void WatchedPlacesEditor::add()
{
    WatchedPlace place;
    // A new place needs a radius of its own, as an unset one stands for the warning distance. The
    // id stays empty during the dialog, which makes it the "Add" form without a Remove button.
    place.radiusKilometres = 100.0;
    auto [result, added] = runDialog(place);
    if (result != QDialog::Accepted) {
        return;
    }
    // The id is given only after OK, and the list is read afresh because it may have changed while
    // the dialog was open.
    added.id = WatchedPlaces::newId();
    WatchedPlaceList places = WatchedPlaces::stored();
    places.append(added);
    WatchedPlaces::store(places);
    // The place was appended, so its row is the last one after the refill.
    m_list->setCurrentItem(m_list->topLevelItem(m_list->topLevelItemCount() - 1));
}

// Without a current item the callers pass -1, which the range check turns into doing nothing.
void WatchedPlacesEditor::editRow(int row)
{
    if (row < 0 || row >= m_places.size()) {
        return;
    }
    const auto [result, edited] = runDialog(m_places.at(row));
    if (result == WatchedPlaceDialog::removeResult) {
        removeRow(row);
        return;
    }
    if (result != QDialog::Accepted) {
        return;
    }
    // The stored list may have changed meanwhile; the place is found by its id.
    WatchedPlaceList places = WatchedPlaces::stored();
    for (WatchedPlace& place : places) {
        // If the place was removed while the dialog was open, nothing matches and the edit is
        // dropped instead of bringing the place back.
        if (place.id == edited.id && place.myPosition == edited.myPosition) {
            place = edited;
        }
    }
    WatchedPlaces::store(places);
}

// Row 0 is taken to be the user's own position, so it is refused together with -1, the index of no
// item.
void WatchedPlacesEditor::removeRow(int row)
{
    // The user's own position stays.
    if (row <= 0 || row >= m_places.size()) {
        return;
    }
    WatchedPlaceList places = m_places;
    places.removeAt(row);
    WatchedPlaces::store(places);
}

// The tree reports every kind of change to an item, not just clicks on the check box. Changes made
// by refill(), those in the radius column and those that leave the check state as m_places has it
// are therefore dropped, which saves needless stores. m_places itself is not altered here;
// refill() brings it up to date.
void WatchedPlacesEditor::itemChanged(QTreeWidgetItem* item, int column)
{
    const int row = m_list->indexOfTopLevelItem(item);
    if (m_filling || column != NameColumn || row < 0 || row >= m_places.size()) {
        return;
    }
    const bool on = item->checkState(NameColumn) == Qt::Checked;
    if (on == m_places.at(row).on) {
        return;
    }
    WatchedPlaceList places = m_places;
    places[row].on = on;
    WatchedPlaces::store(places);
}

} // namespace notify
