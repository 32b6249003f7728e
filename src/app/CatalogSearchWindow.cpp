/*
 * Asks an earthquake catalogue for past events by a form and opens the answer in a results window.
 * A search runs in two steps on one CatalogSearch object: search() checks the form and has the
 * matches counted, counted() decides whether and how many to fetch, and fetched() shows the
 * records. The query is frozen in m_asked when the search begins, so later edits to the form
 * change neither the fetch nor the title. The form's values are stored when a search passes its
 * checks, and put back when the window is next built.
 */
#include "app/CatalogSearchWindow.h"

#include "app/CatalogResultsWindow.h"
#include "feed/FeedParser.h"
#include "platform/UserDefaults.h"
#include "widgets/Accessibility.h"
#include "widgets/WindowGeometry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTimeZone>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

using namespace catalog;

namespace {
// The names under which the form is stored. Renaming one loses what the user had stored under it,
// and a new one has to be added to settingsKeys(), remember() and restore() alike.
const QString fromKey = QStringLiteral("TremlaCatalogSearchFrom");
const QString toKey = QStringLiteral("TremlaCatalogSearchTo");
const QString minMagKey = QStringLiteral("TremlaCatalogSearchMinMagnitude");
const QString maxMagKey = QStringLiteral("TremlaCatalogSearchMaxMagnitude");
const QString minDepthKey = QStringLiteral("TremlaCatalogSearchMinDepth");
const QString maxDepthKey = QStringLiteral("TremlaCatalogSearchMaxDepth");
const QString whereKey = QStringLiteral("TremlaCatalogSearchWhere");
const QString pointKey = QStringLiteral("TremlaCatalogSearchPoint");
const QString boxKey = QStringLiteral("TremlaCatalogSearchBox");
const QString typeKey = QStringLiteral("TremlaCatalogSearchEventType");
const QString orderKey = QStringLiteral("TremlaCatalogSearchOrder");
const QString limitKey = QStringLiteral("TremlaCatalogSearchLimit");

// Range and decimals come before the value because Qt clamps and rounds a value to those in force
// when it is set. With Qt's default range up to 99.99, a radius of 200 would otherwise arrive as
// 99.99.
QDoubleSpinBox* spinBox(QWidget* parent, double from, double to, double value, int decimals,
                        const QString& suffix = {})
{
    auto* box = new QDoubleSpinBox(parent);
    box->setRange(from, to);
    box->setDecimals(decimals);
    box->setValue(value);
    box->setSuffix(suffix);
    return box;
}

QDateTimeEdit* dateTimeEdit(QWidget* parent, const QDateTime& value)
{
    auto* edit = new QDateTimeEdit(parent);
    // The edit works in UTC, so the literal 'UTC' in the display format holds whatever the
    // desktop's time zone is.
    edit->setTimeSpec(Qt::UTC);
    edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm:ss 'UTC'"));
    edit->setCalendarPopup(true);
    edit->setDateTime(value);
    return edit;
}

// An optional number: off, or on with its value.
QVariant optionalValue(const QCheckBox* on, const QDoubleSpinBox* value)
{
    // An unticked filter gives an invalid variant, which remember() stores as empty text.
    return on->isChecked() ? QVariant(value->value()) : QVariant();
}

// Counterpart of optionalValue(). The text "4.5" ticks the filter and sets 4.5; an invalid value
// or text that is no number unticks it and leaves the number in the box as it was.
void setOptional(QCheckBox* on, QDoubleSpinBox* box, const QVariant& value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    on->setChecked(value.isValid() && ok);
    if (ok) {
        box->setValue(number);
    }
}

// Magnitudes take a point whatever the locale, as in the lists.
QString numberText(double value)
{
    // One decimal in every case, so 6 reads "6.0".
    return QLocale::c().toString(value, 'f', 1);
}

QString dateText(const QDateTime& moment)
{
    return moment.toUTC().toString(QStringLiteral("yyyy-MM-dd"));
}
} // namespace

const QStringList& CatalogSearchWindow::settingsKeys()
{
    static const QStringList keys{fromKey,     toKey,       minMagKey, maxMagKey,
                                  minDepthKey, maxDepthKey, whereKey,  pointKey,
                                  boxKey,      typeKey,     orderKey,  limitKey};
    return keys;
}

// The network manager is kept by reference and must outlive the window. The position is asked for
// through a function each time it is needed, so a search uses the one known at that moment.
CatalogSearchWindow::CatalogSearchWindow(QNetworkAccessManager& network,
                                         std::function<std::optional<platform::Location>()> here,
                                         QWidget* parent)
    : QWidget(parent, Qt::Window), m_network(network), m_here(std::move(here)),
      m_serviceUrl(defaultCatalogUrl())
{
    setWindowTitle(tr("Search Past Earthquakes"));
    platform::setAccessibleRole(this, QAccessible::Window);
    platform::WindowGeometryKeeper::keepWithinScreens(this);
    platform::addCloseKeys(this);
    // Read once, so that both ends of the default range come from the same instant and lie exactly
    // 30 days apart.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    m_from = dateTimeEdit(this, now.addDays(-30));
    m_to = dateTimeEdit(this, now);
    // The tick box stands in the label's place in the form. While it is off, query() leaves this
    // bound out, whatever number the box beside it shows.
    m_minMagOn = new QCheckBox(tr("Minimum magnitude"), this);
    m_minMag = spinBox(this, -2.0, 10.0, 4.5, 1);
    m_maxMagOn = new QCheckBox(tr("Maximum magnitude"), this);
    m_maxMag = spinBox(this, -2.0, 10.0, 10.0, 1);
    m_minDepthOn = new QCheckBox(tr("Minimum depth"), this);
    m_minDepth = spinBox(this, -10.0, 1000.0, 0.0, 1, tr(" km"));
    m_maxDepthOn = new QCheckBox(tr("Maximum depth"), this);
    m_maxDepth = spinBox(this, -10.0, 1000.0, 700.0, 1, tr(" km"));
    m_where = new QComboBox(this);
    // The index is cast to Where and also stored in the settings, so the items must keep the order
    // of that enumeration.
    m_where->addItems({tr("Anywhere"), tr("Within a radius of my position"),
                       tr("Within a radius of a point"), tr("Within a box")});
    m_latitude = spinBox(this, -90.0, 90.0, 0.0, 4, tr("°"));
    m_longitude = spinBox(this, -180.0, 180.0, 0.0, 4, tr("°"));
    m_radius = spinBox(this, 1.0, 20000.0, 200.0, 0, tr(" km"));
    m_south = spinBox(this, -90.0, 90.0, -90.0, 4, tr("°"));
    m_north = spinBox(this, -90.0, 90.0, 90.0, 4, tr("°"));
    m_west = spinBox(this, -180.0, 180.0, -180.0, 4, tr("°"));
    m_east = spinBox(this, -180.0, 180.0, 180.0, 4, tr("°"));
    m_eventType = new QComboBox(this);
    // query() takes index 0 for earthquakes only; the other entry sets no event type.
    m_eventType->addItems({tr("Earthquakes only"), tr("All events")});
    m_order = new QComboBox(this);
    // Same order as the array in query(), which is looked up by this index.
    m_order->addItems(
        {tr("Newest first"), tr("Oldest first"), tr("Largest first"), tr("Smallest first")});
    m_limit = new QSpinBox(this);
    // The lower end of 1 matters to counted(): a count of zero can then never exceed the limit.
    // The range also clamps a limit that comes from the settings.
    m_limit->setRange(1, int(largestAnswer));
    m_limit->setValue(int(largestAnswer));
    m_searchButton = new QPushButton(tr("Search"), this);
    m_searchButton->setDefault(true);
    m_cancelButton = new QPushButton(tr("Cancel"), this);
    m_cancelButton->setEnabled(false);
    m_status = new QLabel(this);
    m_status->setWordWrap(true);
    // Lets the user copy the message, which after a failure includes the address that was asked.
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_progress = new QProgressBar(this);
    m_progress->setVisible(false);

    auto* form = new QFormLayout;
    form->addRow(tr("From"), m_from);
    form->addRow(tr("To"), m_to);
    form->addRow(m_minMagOn, m_minMag);
    form->addRow(m_maxMagOn, m_maxMag);
    form->addRow(m_minDepthOn, m_minDepth);
    form->addRow(m_maxDepthOn, m_maxDepth);
    form->addRow(tr("Where"), m_where);
    auto* point = new QHBoxLayout;
    point->addWidget(m_latitude);
    point->addWidget(m_longitude);
    point->addWidget(m_radius);
    form->addRow(tr("Latitude, longitude, radius"), point);
    auto* box = new QHBoxLayout;
    for (QWidget* edge : {m_south, m_north, m_west, m_east}) {
        box->addWidget(edge);
    }
    form->addRow(tr("South, north, west, east"), box);
    form->addRow(tr("Event type"), m_eventType);
    form->addRow(tr("Order"), m_order);
    form->addRow(tr("Limit"), m_limit);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_progress, 1);
    buttons->addStretch();
    buttons->addWidget(m_cancelButton);
    buttons->addWidget(m_searchButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_status);
    layout->addLayout(buttons);

    connect(m_where, &QComboBox::currentIndexChanged, this, [this] { whereChanged(); });
    connect(m_searchButton, &QPushButton::clicked, this, [this] { search(); });
    connect(m_cancelButton, &QPushButton::clicked, this, [this] { cancel(); });
    // Asks what to do with an answer above the limit. The call blocks until the user has decided,
    // and anything but the two accepting buttons, Escape included, counts as Cancel. It is held as
    // a function so that counted() does not depend on a dialog.
    m_choice = [this](qint64 count, qint64 limit) {
        QMessageBox box(QMessageBox::Question, tr("Search Past Earthquakes"),
                        tr("%1 earthquakes match, more than the limit of %2.")
                            .arg(QLocale().toString(count), QLocale().toString(limit)),
                        QMessageBox::Cancel, this);
        QPushButton* first = box.addButton(tr("The First %1").arg(QLocale().toString(limit)),
                                           QMessageBox::AcceptRole);
        QPushButton* all =
            box.addButton(tr("All %1").arg(QLocale().toString(count)), QMessageBox::AcceptRole);
        box.exec();
        if (box.clickedButton() == first) {
            return LargeAnswer::First;
        }
        return box.clickedButton() == all ? LargeAnswer::All : LargeAnswer::Cancel;
    };
    // Runs only now because it writes into the widgets and relies on their ranges and items being
    // set.
    restore();
    // Called by hand since a combo box that stays at its first entry sends no change signal, and
    // the coordinate fields would all remain enabled.
    whereChanged();
}

CatalogSearchWindow::~CatalogSearchWindow() = default;

// Enables just the fields that the chosen area uses: the radius alone around the user's position,
// all three numbers around a point, the four edges for a box. Disabled fields keep their values,
// and remember() stores them too.
void CatalogSearchWindow::whereChanged()
{
    const auto where = Where(m_where->currentIndex());
    const bool point = where == Where::AroundPoint;
    m_latitude->setEnabled(point);
    m_longitude->setEnabled(point);
    m_radius->setEnabled(point || where == Where::AroundMyPosition);
    for (QWidget* edge : {m_south, m_north, m_west, m_east}) {
        edge->setEnabled(where == Where::Box);
    }
}

// Translates the form into a query. A filter that is off stays unset rather than being sent with
// its widest value, while start and end are always set, which search() and resultsTitle() rely on
// when they dereference them.
CatalogQuery CatalogSearchWindow::query() const
{
    CatalogQuery q;
    q.start = m_from->dateTime().toUTC();
    q.end = m_to->dateTime().toUTC();
    if (m_minMagOn->isChecked()) {
        q.minMagnitude = m_minMag->value();
    }
    if (m_maxMagOn->isChecked()) {
        q.maxMagnitude = m_maxMag->value();
    }
    if (m_minDepthOn->isChecked()) {
        q.minDepth = m_minDepth->value();
    }
    if (m_maxDepthOn->isChecked()) {
        q.maxDepth = m_maxDepth->value();
    }
    switch (Where(m_where->currentIndex())) {
    case Where::Anywhere:
        break;
    case Where::AroundMyPosition:
        // Without a position function or a known position the circle stays unset. The query would
        // then cover the whole world, so search() checks for this case and refuses it.
        if (const std::optional<platform::Location> here = m_here ? m_here() : std::nullopt) {
            q.circle = CatalogCircle{here->latitude(), here->longitude(), m_radius->value()};
        }
        break;
    case Where::AroundPoint:
        q.circle = CatalogCircle{m_latitude->value(), m_longitude->value(), m_radius->value()};
        break;
    case Where::Box:
        q.box = CatalogBox{m_south->value(), m_north->value(), m_west->value(), m_east->value()};
        break;
    }
    if (m_eventType->currentIndex() == 0) {
        q.eventType = QStringLiteral("earthquake");
    }
    // Looks the order up by position: index 2, "Largest first", gives Magnitude. There is no
    // bounds check; the index has to be 0 to 3, which the filled combo box and the check in
    // restore() see to.
    q.order = std::array{CatalogOrder::Time, CatalogOrder::TimeAscending, CatalogOrder::Magnitude,
                         CatalogOrder::MagnitudeAscending}[size_t(m_order->currentIndex())];
    return q;
}

// Describes the search from m_asked, not from the form, which may have been edited meanwhile. With
// a minimum of 4.5 alone the first part is "M4.5+", with a maximum of 6 as well "M4.5 to 6.0", and
// without either it is left out.
QString CatalogSearchWindow::resultsTitle(qint64 count) const
{
    QStringList parts;
    if (m_asked.minMagnitude && m_asked.maxMagnitude) {
        parts << tr("M%1 to %2")
                     .arg(numberText(*m_asked.minMagnitude), numberText(*m_asked.maxMagnitude));
    } else if (m_asked.minMagnitude) {
        // Three significant digits without trailing zeros, so 5.0 gives "M5+".
        parts << tr("M%1+").arg(QLocale::c().toString(*m_asked.minMagnitude, 'g', 3));
    } else if (m_asked.maxMagnitude) {
        parts << tr("up to M%1").arg(numberText(*m_asked.maxMagnitude));
    }
    parts << tr("%1 to %2").arg(dateText(*m_asked.start), dateText(*m_asked.end));
    // The singular has a text of its own because the untranslated English string would read "1
    // earthquakes".
    parts << (count == 1 ? tr("1 earthquake") : tr("%n earthquakes", nullptr, int(count)));
    return parts.join(QStringLiteral(" · "));
}

// Search and Cancel are never enabled together. Every way a search can end has to come through
// here with false, or the form stays locked.
void CatalogSearchWindow::setBusy(bool busy)
{
    m_searchButton->setEnabled(!busy);
    m_cancelButton->setEnabled(busy);
    m_progress->setVisible(busy);
}

// Refuses a form that cannot be asked, with the reason in the status line, and otherwise starts
// the counting step. The rest happens in counted() and fetched() as the signals arrive.
void CatalogSearchWindow::search()
{
    // A new search replaces the object in m_search, which would destroy one that is still running.
    if (m_search && m_search->isRunning()) {
        return;
    }
    m_asked = query();
    // Equal moments are let through; only a reversed range is refused.
    if (*m_asked.start > *m_asked.end) {
        m_status->setText(tr("The search starts after it ends."));
        return;
    }
    if (Where(m_where->currentIndex()) == Where::AroundMyPosition && !m_asked.circle) {
        m_status->setText(tr("Your position is not known."));
        return;
    }
    // Comes after the checks, so a refused form does not overwrite the last good one in the
    // settings.
    remember();
    const QUrl url = m_serviceUrl;
    // Each search gets a fresh object. The earlier one goes, and its connections with it, so no
    // late signal from it can reach this window.
    m_search = std::make_unique<CatalogSearch>(m_network, url, defaultCatalogFormat(url));
    m_search->setLastLocation(m_here ? m_here() : std::nullopt);
    connect(m_search.get(), &CatalogSearch::progress, this,
            [this](qint64 events, qint64 expected, qint64 bytes) {
                // The total may not be known yet. A range of 0 to 0 makes Qt show a busy bar
                // instead of a share.
                if (expected > 0) {
                    // The bar takes int while the counts are 64-bit, hence the clamping. The range
                    // is set before the value because the bar ignores a value outside its range.
                    m_progress->setRange(0, int(std::min<qint64>(expected, INT_MAX)));
                    m_progress->setValue(int(std::min<qint64>(events, INT_MAX)));
                } else {
                    m_progress->setRange(0, 0);
                }
                m_progress->setFormat(tr("%1 of %2 · %3 kB")
                                          .arg(QLocale().toString(events),
                                               QLocale().toString(std::max<qint64>(expected, 0)),
                                               QLocale().toString(bytes / 1024)));
            });
    // The finished signal serves both steps. As a single shot, this connection is gone by the time
    // the fetch ends; otherwise counted() would run again and start another fetch. It is made
    // before count() so that an early end is not missed.
    connect(
        m_search.get(), &CatalogSearch::finished, this, [this] { counted(); },
        Qt::SingleShotConnection);
    setBusy(true);
    m_status->setText(tr("Counting…"));
    m_search->count(m_asked);
}

// Second step: the number of matches is known, and it is settled here whether to fetch all, fetch
// a part or stop.
void CatalogSearchWindow::counted()
{
    const CatalogOutcome& outcome = m_search->outcome();
    if (outcome.status != CatalogOutcome::Status::Found) {
        showProblem(outcome);
        return;
    }
    m_count = outcome.count;
    // Counts of a catalogue stay far below the int that the plural forms take.
    m_status->setText(tr("%Ln earthquakes match.", nullptr,
                         int(std::min<qint64>(m_count, std::numeric_limits<int>::max()))));
    // A copy, so that the limit chosen below goes to the service without altering m_asked.
    CatalogQuery asked = m_asked;
    // The user is asked only above the limit: with a limit of 500, a count of 500 is fetched at
    // once and one of 1,200 brings up the question. "First" then sets a limit of 500 on the query,
    // and "All" sets none.
    if (m_count > m_limit->value()) {
        switch (m_choice(m_count, m_limit->value())) {
        case LargeAnswer::First:
            asked.limit = m_limit->value();
            break;
        case LargeAnswer::All:
            break;
        // The line with the number of matches stays in the status, so the user can narrow the form
        // by it.
        case LargeAnswer::Cancel:
            setBusy(false);
            return;
        }
    } else if (m_count == 0) {
        setBusy(false);
        m_status->setText(tr("No earthquake matches."));
        return;
    }
    // Takes the place of the connection that led here. If the count's signal is still being
    // delivered, Qt does not call a connection made during that delivery, so fetched() waits for
    // the end of the fetch.
    connect(
        m_search.get(), &CatalogSearch::finished, this, [this] { fetched(); },
        Qt::SingleShotConnection);
    m_search->start(asked, m_count);
}

// Last step: frees the form again, then either reports the problem or opens the records in a new
// window.
void CatalogSearchWindow::fetched()
{
    setBusy(false);
    const CatalogOutcome& outcome = m_search->outcome();
    if (outcome.status != CatalogOutcome::Status::Found) {
        showProblem(outcome);
        return;
    }
    // Counts the records that came, which can be fewer than m_count when a limit was set.
    m_status->setText(countLineText(qint64(outcome.records.size())));
    // The results window gets its own list, so the next search may replace m_search and its
    // outcome. It deletes itself when closed and, as a child of this window, goes at the latest
    // together with it.
    auto* results =
        new CatalogResultsWindow(RecordList(outcome.records.begin(), outcome.records.end()),
                                 resultsTitle(qint64(outcome.records.size())), &m_network, this);
    results->show();
    emit resultsOpened(results);
}

// Shared ending for both steps when no records can be shown; it also unlocks the form.
void CatalogSearchWindow::showProblem(const CatalogOutcome& outcome)
{
    setBusy(false);
    switch (outcome.status) {
    // Both callers handle Found themselves; the case is here to complete the switch.
    case CatalogOutcome::Status::Found:
        break;
    case CatalogOutcome::Status::Cancelled:
        m_status->setText(tr("Cancelled."));
        break;
    case CatalogOutcome::Status::Failed:
        m_status->setText(
            tr("The service answered: %1\n%2").arg(outcome.message, outcome.failingUrl));
        break;
    case CatalogOutcome::Status::Unreadable:
        m_status->setText(tr("The answer could not be read: %1").arg(outcome.message));
        break;
    }
}

// Only passes the wish on. The buttons and the status line are left to the finished handlers,
// which reach showProblem() with the Cancelled status.
void CatalogSearchWindow::cancel()
{
    if (m_search) {
        m_search->cancel();
    }
}

// Fills in the area from outside the form. Choosing the box entry enables the four edges through
// whereChanged(), and each value is clamped to its field's range and rounded to four decimals, so
// 37.77493 becomes 37.7749.
void CatalogSearchWindow::setBox(double south, double north, double west, double east)
{
    m_where->setCurrentIndex(int(Where::Box));
    m_south->setValue(south);
    m_north->setValue(north);
    m_west->setValue(west);
    m_east->setValue(east);
}

// Stores the whole form, including fields that are disabled at the moment. The formats written
// here are the ones restore() reads, so the two have to change together.
void CatalogSearchWindow::remember() const
{
    platform::UserDefaults& defaults = platform::UserDefaults::standard();
    // Written in UTC, so the text carries its zone and reads back as the same moment after the
    // desktop's time zone has changed.
    defaults.setValue(m_from->dateTime().toUTC().toString(Qt::ISODate), fromKey);
    defaults.setValue(m_to->dateTime().toUTC().toString(Qt::ISODate), toKey);
    // Empty text stands for an unticked filter, which differs from a key that was never stored.
    defaults.setValue(optionalValue(m_minMagOn, m_minMag).toString(), minMagKey);
    defaults.setValue(optionalValue(m_maxMagOn, m_maxMag).toString(), maxMagKey);
    defaults.setValue(optionalValue(m_minDepthOn, m_minDepth).toString(), minDepthKey);
    defaults.setValue(optionalValue(m_maxDepthOn, m_maxDepth).toString(), maxDepthKey);
    defaults.setValue(m_where->currentIndex(), whereKey);
    // These placeholders format numbers with a decimal point in any locale, so the comma is free
    // to separate them. The initial values give "0,0,200".
    defaults.setValue(QStringLiteral("%1,%2,%3")
                          .arg(m_latitude->value())
                          .arg(m_longitude->value())
                          .arg(m_radius->value()),
                      pointKey);
    defaults.setValue(QStringLiteral("%1,%2,%3,%4")
                          .arg(m_south->value())
                          .arg(m_north->value())
                          .arg(m_west->value())
                          .arg(m_east->value()),
                      boxKey);
    defaults.setValue(m_eventType->currentIndex(), typeKey);
    defaults.setValue(m_order->currentIndex(), orderKey);
    defaults.setValue(m_limit->value(), limitKey);
}

// Puts the stored form back piece by piece. Whatever is missing or unreadable is skipped, and the
// constructor's value stays in its place.
void CatalogSearchWindow::restore()
{
    const platform::UserDefaults& defaults = platform::UserDefaults::standard();
    const auto moment = [&defaults](const QString& key) {
        QDateTime value = QDateTime::fromString(defaults.valueForKey(key).toString(), Qt::ISODate);
        return value;
    };
    // The range as it was last asked; without one, the last 30 days.
    const QDateTime from = moment(fromKey);
    const QDateTime to = moment(toKey);
    // The two moments are taken together or not at all, and only in an order that search() would
    // accept. A missing one parses to an invalid moment and fails here.
    if (from.isValid() && to.isValid() && from <= to) {
        m_from->setDateTime(from);
        m_to->setDateTime(to);
    }
    // Turns the empty text of an unticked filter into an invalid value, on which setOptional()
    // unticks the box.
    const auto optional = [&defaults](const QString& key) {
        const QString text = defaults.valueForKey(key).toString();
        return text.isEmpty() ? QVariant() : QVariant(text);
    };
    if (defaults.hasStoredValue(minMagKey)) {
        setOptional(m_minMagOn, m_minMag, optional(minMagKey));
    }
    if (defaults.hasStoredValue(maxMagKey)) {
        setOptional(m_maxMagOn, m_maxMag, optional(maxMagKey));
    }
    if (defaults.hasStoredValue(minDepthKey)) {
        setOptional(m_minDepthOn, m_minDepth, optional(minDepthKey));
    }
    if (defaults.hasStoredValue(maxDepthKey)) {
        setOptional(m_maxDepthOn, m_maxDepth, optional(maxDepthKey));
    }
    // Takes an index only if the combo box has such an entry. A stored 4 for a box with four
    // entries, 0 to 3, is ignored.
    const auto index = [&defaults](const QString& key, QComboBox* box) {
        bool ok = false;
        const int value = defaults.valueForKey(key).toInt(&ok);
        if (ok && value >= 0 && value < box->count()) {
            box->setCurrentIndex(value);
        }
    };
    index(whereKey, m_where);
    index(typeKey, m_eventType);
    index(orderKey, m_order);
    // Splits a list such as "37.5,-122.5,200" over the boxes in order. A list of the wrong length
    // is dropped whole, while a single unreadable part leaves just its own box unchanged.
    const auto numbers = [&defaults](const QString& key,
                                     std::initializer_list<QDoubleSpinBox*> boxes) {
        const QStringList parts = defaults.valueForKey(key).toString().split(QLatin1Char(','));
        if (parts.size() != qsizetype(boxes.size())) {
            return;
        }
        qsizetype i = 0;
        for (QDoubleSpinBox* box : boxes) {
            bool ok = false;
            // The position advances even when a part cannot be read, so the parts after it still
            // reach the right boxes.
            const double value = parts[i++].toDouble(&ok);
            if (ok) {
                box->setValue(value);
            }
        }
    };
    numbers(pointKey, {m_latitude, m_longitude, m_radius});
    numbers(boxKey, {m_south, m_north, m_west, m_east});
    bool ok = false;
    const int limit = defaults.valueForKey(limitKey).toInt(&ok);
    if (ok) {
        // The spin box clamps to its range, so a stored 0 becomes 1.
        m_limit->setValue(limit);
    }
}
