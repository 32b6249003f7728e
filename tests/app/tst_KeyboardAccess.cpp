/*
 * Starts the application against a local test server, sends it key presses and menu signals, and
 * compares the resulting focus, selection, sorting and window visibility with what is expected.
 * Each test gets a fresh fixture from init() and calls launch(), which serves the same
 * three-earthquake feed and waits until the main window is active. Rows 0, 1 and 2 therefore hold
 * Alpha, Bravo and Charlie until a test sorts the list, and many expected indexes rest on that. A
 * slot whose name ends in _data supplies the rows for the slot of the same name, and init() and
 * cleanup() run around every row.
 */
#include "app/CatalogSearchWindow.h"
#include "app/EarthquakeTableModel.h"
#include "app/ListColumnsMenu.h"
#include "app/TremlaAppDelegate.h"
#include "app/TremlaTextField.h"
#include "detail/TremlaInfoController.h"
#include "map/MapView.h"
#include "map/TremlaMapController.h"
#include "preferences/PreferencesController.h"

#include "AppFixture.h"
#include "RecordingPlatform.h"

#include <QAction>
#include <QDialog>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

using testsupport::HttpResponse;

namespace {

// One row of the feed. Latitude and depth are the same for all rows in feed(), so on a map only
// the longitude keeps the pins apart.
struct Quake
{
    const char* id;
    const char* place;
    double magnitude;
    double longitude;
};

// Three earthquakes, newest first; their magnitudes in another order than their times.
QByteArray feed()
{
    // The order here is the order of the list at launch. Magnitude order (Bravo, Alpha, Charlie)
    // differs from time order (Alpha, Bravo, Charlie), so a test can tell which column really
    // sorted the list. Changing a value here means rechecking the expected places and row numbers
    // in the tests.
    const Quake quakes[] = {
        {"a", "Alpha", 4.1, 10.0},
        {"b", "Bravo", 6.3, 40.0},
        {"c", "Charlie", 3.2, -60.0},
    };
    QJsonArray features;
    qint64 time = 1710424920000;
    for (const Quake& q : quakes) {
        // The coordinates follow GeoJSON order, longitude before latitude, with the depth third:
        // Bravo becomes [40, 20, 5].
        features.append(QJsonObject{
            {"type", "Feature"},
            {"id", q.id},
            {"properties", QJsonObject{{"mag", q.magnitude}, {"time", time}, {"place", q.place}}},
            {"geometry",
             QJsonObject{{"type", "Point"}, {"coordinates", QJsonArray{q.longitude, 20.0, 5.0}}}},
        });
        // Times are in milliseconds, so each earthquake is one minute older than the one before
        // it. This is what makes the array's order newest first.
        time -= 60000;
    }
    return QJsonDocument(QJsonObject{{"type", "FeatureCollection"}, {"features", features}})
        .toJson(QJsonDocument::Compact);
}

// Collects the texts a user would read: separators are skipped and the ampersand that marks a
// mnemonic is removed. text() returns a copy, so the action itself keeps its mnemonic.
QStringList texts(const QList<QAction*>& actions)
{
    QStringList out;
    for (const QAction* action : actions) {
        if (!action->isSeparator()) {
            out << action->text().remove(QLatin1Char('&'));
        }
    }
    return out;
}

} // namespace

// Q_INIT_RESOURCE declares a function of the global namespace, so it has to be used outside any
// namespace. That is why this wrapper stands after the anonymous namespace instead of inside it.
static void initResources()
{
    Q_INIT_RESOURCE(tremla);
}

// Everything the mouse does, from the keyboard: sorting, leaving the table, the way from the
// search field into the list, closing the secondary windows, the about panel's links and the
// map's pins.
class TestKeyboardAccess final : public QObject
{
    Q_OBJECT

    std::unique_ptr<testsupport::AppFixture> m_fixture;
    // Not owned: it points at the object install() returns by reference, and init() sets it again
    // before each test.
    testsupport::RecordingWorkspace* m_workspace = nullptr;

    TremlaAppDelegate* app() const { return m_fixture->app(); }
    void launch()
    {
        // The answer must be in place before the launch, because the first download is expected to
        // fetch it. Waiting for one finished download means the three rows are there when the test
        // goes on.
        m_fixture->setAnswer(HttpResponse::ok(feed()));
        m_fixture->launchWithoutWaiting();
        m_fixture->waitForFinished(1);
        app()->window()->show();
        // Key focus only works in an active window, so the tests that check hasFocus() or send
        // keys depend on this wait.
        QVERIFY(QTest::qWaitForWindowActive(app()->window()));
    }
    QMenu* sortByMenu() const
    {
        return app()->window()->findChild<QMenu*>(QStringLiteral("sortByMenu"));
    }
    // The menu as it is when it opens.
    QMenu* openSortByMenu() const
    {
        QMenu* menu = sortByMenu();
        if (menu) {
            // Emitting the signal lets whatever is connected to it bring the items and ticks up to
            // date, without opening a popup that would grab the keyboard. A missing menu comes
            // back as null.
            emit menu->aboutToShow();
        }
        return menu;
    }
    // Finds an item by its visible text, or returns null if there is none. The menu is refreshed
    // on each call, so look an action up again after a change instead of keeping the pointer. The
    // menu must exist: sortByMenuSorts() checks that before it calls this.
    QAction* sortByAction(const QString& text) const
    {
        for (QAction* action : openSortByMenu()->actions()) {
            if (action->text().remove(QLatin1Char('&')) == text) {
                return action;
            }
        }
        return nullptr;
    }
    // Reads the filtered list behind the table, in its current order. A record without a place
    // gives an empty string instead of being skipped, so the positions still match the row
    // numbers.
    QStringList shownPlaces() const
    {
        QStringList places;
        for (const RecordPtr& record : *app()->filteredEarthquakes()) {
            places << record->placeDescription().value_or(QString());
        }
        return places;
    }

private slots:
    void initTestCase() { initResources(); }
    void init()
    {
        m_fixture = std::make_unique<testsupport::AppFixture>();
        QVERIFY(m_fixture->isListening());
        m_workspace = &testsupport::RecordingWorkspace::install();
    }
    void cleanup() { m_fixture.reset(); }

    void sortByMenuSorts_data()
    {
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<QStringList>("places");
        // The list starts newest first: a column keeps that direction until an order is chosen.
        QTest::newRow("magnitude") << QStringList{"Magnitude"} << "magnitude" << false
                                   << QStringList{"Bravo", "Alpha", "Charlie"};
        QTest::newRow("magnitude, then ascending")
            << QStringList{"Magnitude", "Ascending"} << "magnitude" << true
            << QStringList{"Charlie", "Alpha", "Bravo"};
        // Only the direction changes here, so the column stays at time and the oldest comes first:
        // Charlie, Bravo, Alpha.
        QTest::newRow("ascending keeps the column") << QStringList{"Ascending"} << "time" << true
                                                    << QStringList{"Charlie", "Bravo", "Alpha"};
        // By name, descending gives Charlie, Bravo, Alpha, the same places as the row above. Only
        // the comparison of the key tells the two cases apart.
        QTest::newRow("place, descending")
            << QStringList{"Place", "Descending"} << "placeDescription" << false
            << QStringList{"Charlie", "Bravo", "Alpha"};
    }
    void sortByMenuSorts()
    {
        QFETCH(QStringList, choices);
        QFETCH(QString, key);
        QFETCH(bool, ascending);
        QFETCH(QStringList, places);
        launch();
        QVERIFY(sortByMenu());
        for (const QString& choice : choices) {
            QAction* action = sortByAction(choice);
            QVERIFY2(action, qPrintable(choice));
            action->trigger();
        }
        QCOMPARE(app()->sortDescriptors().first().key, key);
        QCOMPARE(app()->sortDescriptors().first().ascending, ascending);
        QCOMPARE(shownPlaces(), places);
        // The header shows the same, and the menu, opened again, ticks it.
        const QHeaderView* header = app()->tableView()->horizontalHeader();
        // The sort indicator names a logical section, which stays the same when columns are moved,
        // so it can be turned into an identifier directly.
        QCOMPARE(app()->tableModel()->identifierOfColumn(header->sortIndicatorSection()), key);
        QCOMPARE(header->sortIndicatorOrder(),
                 ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
        QStringList ticked;
        for (const QAction* action : openSortByMenu()->actions()) {
            if (action->isChecked()) {
                ticked << action->text().remove(QLatin1Char('&'));
            }
        }
        // Exactly two items are ticked, one column and one direction. The directions stand after
        // the columns in the menu, so the column is the first tick and the direction the last.
        QCOMPARE(ticked.size(), 2);
        QCOMPARE(ticked.last(),
                 ascending ? QStringLiteral("Ascending") : QStringLiteral("Descending"));
        QCOMPARE(ticked.first(), app()
                                     ->tableModel()
                                     ->headerData(header->sortIndicatorSection(), Qt::Horizontal)
                                     .toString());
    }

    void sortByMenuFollowsTheShownColumns()
    {
        launch();
        QHeaderView* header = app()->tableView()->horizontalHeader();
        const QStringList identifiers = EarthquakeTableModel::columnIdentifiers();
        const int place = static_cast<int>(identifiers.indexOf(QStringLiteral("placeDescription")));
        const int depth = static_cast<int>(identifiers.indexOf(QStringLiteral("depth")));
        // moveSection() takes visual positions while setSectionHidden() takes a logical index.
        // Hence the place column's logical index is converted first, and the depth column's is
        // used as it is.
        header->moveSection(header->visualIndex(place), 0);
        header->setSectionHidden(depth, true);
        QStringList expected;
        // Walks the header from left to right as shown and translates each position to its logical
        // index, so the expected texts reflect both the move and the hidden column. The model
        // alone would give the unmoved order.
        for (int visual = 0; visual < header->count(); ++visual) {
            const int logical = header->logicalIndex(visual);
            if (!header->isSectionHidden(logical)) {
                expected << app()->tableModel()->headerData(logical, Qt::Horizontal).toString();
            }
        }
        expected << "Ascending"
                 << "Descending";
        QCOMPARE(texts(openSortByMenu()->actions()), expected);
        QCOMPARE(expected.first(), QStringLiteral("Place"));
        QVERIFY(!expected.contains(QStringLiteral("Depth")));
    }

    // The header's menu (the columns beyond the first five, then where distances are measured
    // from) is one menu, and View > Columns offers the same items to the keyboard.
    void viewColumnsOffersTheHeadersMenu()
    {
        launch();
        auto* columns = app()->window()->findChild<QMenu*>(QStringLiteral("columnsMenu"));
        QVERIFY(columns);
        QVERIFY(app()
                    ->window()
                    ->findChild<QMenu*>(QStringLiteral("menuView"))
                    ->actions()
                    .contains(columns->menuAction()));
        emit columns->aboutToShow();
        // The menu made here belongs to the test and is destroyed with the pointer. It serves as
        // the reference that the View menu's items are compared with.
        const std::unique_ptr<QMenu> headerMenu = app()->columnsMenu()->makeMenu(-1);
        QCOMPARE(texts(columns->actions()), texts(headerMenu->actions()));
        QVERIFY(texts(columns->actions()).contains(QStringLiteral("Distance from My Position")));
        QCOMPARE(texts(columns->actions()).first(), QStringLiteral("Magnitude type"));

        // Opened twice, it holds its items once.
        emit columns->aboutToShow();
        QCOMPARE(columns->actions().size(), headerMenu->actions().size());

        QHeaderView* header = app()->tableView()->horizontalHeader();
        // The first item of the menu stands for the first added column, which starts hidden.
        // Triggering it must reveal that very section, which shows that the items work and do not
        // merely carry the right texts.
        const int logical = EarthquakeTableModel::firstAddedColumn;
        QVERIFY(header->isSectionHidden(logical));
        columns->actions().first()->trigger();
        QVERIFY(!header->isSectionHidden(logical));
    }

    void tabLeavesTheTable_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Tab") << int(Qt::NoModifier);
        QTest::newRow("Shift+Tab") << int(Qt::ShiftModifier);
        QTest::newRow("Ctrl+Tab") << int(Qt::ControlModifier);
        QTest::newRow("Ctrl+Shift+Tab") << int(Qt::ControlModifier | Qt::ShiftModifier);
    }
    void tabLeavesTheTable()
    {
        QFETCH(int, modifiers);
        launch();
        QTableView* table = app()->tableView();
        table->setFocus();
        table->selectRow(1);
        QTRY_VERIFY(table->hasFocus());
        // By default a table view uses Tab to move to the next cell. Comparing the current index
        // afterwards shows that the key moved the focus out and did not also move the cell.
        const QModelIndex current = table->currentIndex();
        // Qt reports Shift+Tab as Key_Backtab. The comparison is for Shift alone, so the
        // Ctrl+Shift+Tab row still sends Key_Tab, together with both modifiers.
        const int key = modifiers == Qt::ShiftModifier ? Qt::Key_Backtab : Qt::Key_Tab;
        QTest::keyClick(table, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(!table->hasFocus());
        QCOMPARE(table->currentIndex(), current);
    }

    void searchFieldLeadsIntoTheList_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("selectedBefore");
        QTest::addColumn<int>("selectedAfter");
        // In both selection columns -1 stands for no selected row. With nothing selected the key
        // has to choose row 0; with a selection, the row must stay as it was.
        QTest::newRow("Down, nothing selected") << int(Qt::Key_Down) << -1 << 0;
        QTest::newRow("Return, nothing selected") << int(Qt::Key_Return) << -1 << 0;
        QTest::newRow("Enter, nothing selected") << int(Qt::Key_Enter) << -1 << 0;
        QTest::newRow("Down keeps the selected row") << int(Qt::Key_Down) << 2 << 2;
        QTest::newRow("Return keeps the selected row") << int(Qt::Key_Return) << 1 << 1;
    }
    void searchFieldLeadsIntoTheList()
    {
        QFETCH(int, key);
        QFETCH(int, selectedBefore);
        QFETCH(int, selectedAfter);
        launch();
        if (selectedBefore >= 0) {
            app()->tableView()->selectRow(selectedBefore);
        }
        QLineEdit* field = app()->searchField();
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        QTest::keyClick(field, static_cast<Qt::Key>(key));
        QVERIFY(app()->tableView()->hasFocus());
        QCOMPARE(app()->selectedRow(), selectedAfter);
        // Return in the field only leads to the list: the details wait for the next Return.
        QVERIFY(!app()->infoController() || !app()->infoController()->window()->isVisible());
    }

    void escapeAndCtrlWCloseTheSecondaryWindows_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QKeySequence>("keys");
        // Pairs each window with both key sequences, which makes twelve rows. The names must match
        // the comparisons in the test below, where a name that matches none of them ends up in the
        // catalogue search branch.
        for (const char* window :
             {"preferences", "detail", "map", "detail map", "about", "catalogue search"}) {
            QTest::addRow("Escape, %s", window) << window << QKeySequence(Qt::Key_Escape);
            QTest::addRow("Ctrl+W, %s", window) << window << QKeySequence(Qt::CTRL | Qt::Key_W);
        }
    }
    void escapeAndCtrlWCloseTheSecondaryWindows()
    {
        QFETCH(QString, window);
        QFETCH(QKeySequence, keys);
        launch();
        // The detail window and its map are opened for the selected earthquake, so a row is
        // selected before any of the branches runs.
        app()->tableView()->selectRow(0);
        QWidget* shown = nullptr;
        if (window == QLatin1String("preferences")) {
            app()->showPreferencePanel();
            shown = app()->preferencesController()->window();
        } else if (window == QLatin1String("detail")) {
            app()->showInfoPanel();
            shown = app()->infoController()->window();
        } else if (window == QLatin1String("map")) {
            app()->showMap();
            shown = app()->tremlaMapController()->window();
        } else if (window == QLatin1String("detail map")) {
            app()->showInfoPanel();
            app()->infoController()->showMap();
            shown = app()->infoController()->earthquakeMapController()->window();
        } else if (window == QLatin1String("about")) {
            app()->showAboutPanel();
            shown = app()->aboutPanel();
        } else {
            app()->showCatalogSearch();
            shown = app()->catalogSearchWindow();
        }
        QVERIFY(shown);
        shown->activateWindow();
        QTRY_VERIFY(shown->isActiveWindow());
        // A window may be deleted when it closes, and the guard then turns null. Either a deleted
        // or a hidden window counts as closed, and the check never touches a dangling pointer.
        QPointer<QWidget> guard(shown);
        QTest::keySequence(shown, keys);
        QVERIFY(!guard || !guard->isVisible());
        // The keys must close the secondary window only, so the main window has to be still there.
        QVERIFY(app()->window()->isVisible());
    }

    void tabReachesTheDetailWindowsValues()
    {
        launch();
        app()->tableView()->selectRow(1);
        app()->showInfoPanel();
        TremlaInfoController* detail = app()->infoController();
        detail->window()->activateWindow();
        QTRY_VERIFY(detail->window()->isActiveWindow());
        QSet<QWidget*> reached;
        // Thirty presses are an upper bound meant to go round the window's stops at least once.
        // The set ignores repeats and order, so the test asks only whether a widget can be
        // reached, not when.
        for (int i = 0; i < 30; ++i) {
            QWidget* focus = QApplication::focusWidget();
            // Nothing may have the focus at first, in which case the key goes to the window
            // itself.
            QTest::keyClick(focus ? focus : detail->window(), Qt::Key_Tab);
            reached.insert(QApplication::focusWidget());
        }
        for (QLabel* value : {detail->magnitude(), detail->placeDescription(), detail->timeUTC(),
                              detail->depth(), detail->eventID()}) {
            QVERIFY2(reached.contains(value), qPrintable(value->objectName()));
        }
        QVERIFY(reached.contains(static_cast<QWidget*>(detail->mapButton())));
        // A caption is no stop of its own: it names its value.
        QVERIFY(!reached.contains(
            detail->window()->findChild<QLabel*>(QStringLiteral("magnitudeLabel"))));
        QCOMPARE(detail->window()->findChild<QLabel*>(QStringLiteral("magnitudeLabel"))->buddy(),
                 detail->magnitude());
    }

    void aboutLinksTakeFocusAndOpenWithKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void aboutLinksTakeFocusAndOpenWithKeys()
    {
        QFETCH(int, key);
        launch();
        app()->showAboutPanel();
        QDialog* panel = app()->aboutPanel();
        panel->activateWindow();
        QTRY_VERIFY(panel->isActiveWindow());
        const QList<TremlaTextField*> links = {app()->tremlaURLLabel(), app()->nasaURLLabel(),
                                               app()->usgsURLLabel()};
        // Tab reaches each link in turn.
        QList<TremlaTextField*> reached;
        // Stops as soon as all the links have been found, and after eight presses at the latest,
        // so a link that never takes the focus fails the comparison below instead of looping
        // forever.
        for (int i = 0; i < 8 && reached.size() < links.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : panel,
                            Qt::Key_Tab);
            if (auto* link = qobject_cast<TremlaTextField*>(QApplication::focusWidget());
                link && !reached.contains(link)) {
                reached << link;
            }
        }
        // Compared as sets, so the order in which Tab visits the links is left open.
        QCOMPARE(QSet<TremlaTextField*>(reached.begin(), reached.end()),
                 QSet<TremlaTextField*>(links.begin(), links.end()));
        for (TremlaTextField* link : links) {
            // Emptied for each link, so the comparison below proves that one key press opened
            // exactly one address, and the right one.
            m_workspace->opened.clear();
            link->setFocus();
            QTest::keyClick(link, static_cast<Qt::Key>(key));
            QCOMPARE(m_workspace->opened, QList<QUrl>{link->link()});
            QVERIFY(panel->isVisible()); // the dialog's default button did not take the key
        }
    }

    void aboutLinksUseThePalettesLinkColour()
    {
        launch();
        app()->showAboutPanel();
        QDialog* panel = app()->aboutPanel();
        // A changed copy of the panel's palette is set on the panel after its links exist. They
        // have to take up the new link colour as their text colour, so a colour fixed when they
        // were created would fail here.
        QPalette dark = panel->palette();
        dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
        dark.setColor(QPalette::Link, QColor(0x8a, 0xb4, 0xf8));
        panel->setPalette(dark);
        for (TremlaTextField* link :
             {app()->tremlaURLLabel(), app()->nasaURLLabel(), app()->usgsURLLabel()}) {
            QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0x8a, 0xb4, 0xf8));
        }
    }

    void tabStepsThroughTheMapsPins()
    {
        launch();
        app()->showMap();
        TremlaMapController* map = app()->tremlaMapController();
        MapView* view = map->mapView();
        QVERIFY(QTest::qWaitForWindowActive(map->window()));
        QCOMPARE(static_cast<int>(view->pins().size()), 3);
        view->setFocus();
        QTRY_VERIFY(view->hasFocus());
        QCOMPARE(view->selectedPinIndex(), -1);

        // In the list's order, newest first; the callout of the focused pin shows.
        QStringList stepped;
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(view, Qt::Key_Tab);
            QVERIFY(view->hasFocus());
            QVERIFY(!view->calloutLines().isEmpty());
            stepped << view->calloutLines().first();
        }
        // The first line of each callout is the place, so the three steps must read Alpha, Bravo,
        // Charlie, as the list does.
        QCOMPARE(stepped, shownPlaces());
        // Three Tabs have reached pin 2, so one step back selects pin 1, which is Bravo with
        // magnitude 6.3. Return below must then select row 1.
        QTest::keyClick(view, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(view->selectedPinIndex(), 1);
        QCOMPARE(view->pinAccessibleName(1), QStringLiteral("M6.3, Bravo"));

        // Return selects its row in the main list and opens its detail window.
        QTest::keyClick(view, Qt::Key_Return);
        QCOMPARE(app()->selectedRow(), 1);
        QVERIFY(app()->infoController());
        QVERIFY(app()->infoController()->window()->isVisible());
        QCOMPARE(app()->infoController()->placeDescription()->text(), QStringLiteral("Bravo"));
    }

    void returnOnTheDetailMapsPinLeadsToItsEarthquake()
    {
        launch();
        app()->tableView()->selectRow(2);
        app()->showInfoPanel();
        app()->infoController()->showMap();
        TremlaMapController* map = app()->infoController()->earthquakeMapController();
        map->window()->activateWindow();
        QTRY_VERIFY(map->window()->isActiveWindow());
        MapView* view = map->mapView();
        view->setFocus();
        QTRY_VERIFY(view->hasFocus());
        QTest::keyClick(view, Qt::Key_Tab);
        // This map's pin is number 0 although its earthquake is in row 2 of the list. Return
        // therefore has to go by the earthquake: taking the pin's number as a row would select
        // Alpha.
        QCOMPARE(view->selectedPinIndex(), 0);
        // Its row stays chosen in the list and its detail window comes up, over the map.
        QTest::keyClick(view, Qt::Key_Return);
        QCOMPARE(app()->selectedRow(), 2);
        // Window activation arrives through the event loop, so this is polled instead of checked
        // once.
        QTRY_VERIFY(app()->infoController()->window()->isActiveWindow());
        QCOMPARE(app()->infoController()->placeDescription()->text(), shownPlaces().at(2));
    }

    void tabLeavesTheMapAfterItsLastPin()
    {
        launch();
        app()->showMap();
        MapView* view = app()->tremlaMapController()->mapView();
        QVERIFY(QTest::qWaitForWindowActive(app()->tremlaMapController()->window()));
        view->setFocus();
        QTRY_VERIFY(view->hasFocus());
        QTest::keyClick(view, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(view->selectedPinIndex(), 2); // Shift+Tab starts from the last
        // Past the last pin the callout closes and the focus moves on: the map is the only
        // stop of its window, so it comes round to the map, ready for the first pin.
        QTest::keyClick(view, Qt::Key_Tab);
        // -1 means that no pin is selected. Leaving has to reset it, or the next Tab could not
        // start again at pin 0.
        QCOMPARE(view->selectedPinIndex(), -1);
        QVERIFY(view->calloutLines().isEmpty());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(view->selectedPinIndex(), 0);
    }
};

// Supplies main() with a QApplication, which the widgets need. The test class is declared in a
// .cpp, so its moc code has to be included after it.
QTEST_MAIN(TestKeyboardAccess)
#include "tst_KeyboardAccess.moc"
