/*
 * Tests the list's columns from the feed's JSON to the text a cell shows, and the header menu and
 * stored layout that decide which columns are seen. The cell tests send a one-feature document
 * through the parser, put the record in a model and read a cell or header; the sorting test works
 * on a bare record list, and the menu tests drive a real table header over an empty model. Unit,
 * time display and column layout live in the shared user defaults, so each row relies on the
 * cleanup before it having removed them.
 */
#include "app/EarthquakeTableModel.h"
#include "app/ListColumnsMenu.h"
#include "app/ListLayout.h"
#include "feed/FeedParser.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "settings/DisplaySettings.h"
#include "settings/SettingsKeys.h"

#include "TestEnvironment.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QMenu>
#include <QTableView>
#include <QtTest>

namespace {

// The one record of a document with these members in its properties, at Tokyo.
RecordPtr recordWith(const QByteArray& members, float metres = -1.0f)
{
    // The members are spliced in as raw JSON, so the caller writes the quotes; the comma comes
    // only with them, as a trailing one would make the document invalid. The fixed time is
    // 2023-11-14 22:13:20 UTC, and the third coordinate, 10.25, is the depth in kilometres.
    const QByteArray feed =
        "{\"type\":\"FeatureCollection\",\"features\":[{\"type\":\"Feature\",\"id\":\"a\","
        "\"properties\":{\"mag\":4.5,\"place\":\"Tokyo\",\"time\":1700000000000" +
        (members.isEmpty() ? QByteArray() : "," + members) +
        "},\"geometry\":{\"type\":\"Point\",\"coordinates\":[139.6917,35.6895,10.25]}}]}";
    ParseResult parsed = parseFeed(feed, false, 0.0f, std::nullopt);
    // Null tells the caller that the document gave no record, or more than one.
    if (parsed.records.size() != 1) {
        return nullptr;
    }
    RecordPtr record = parsed.records.front();
    // Set by hand because the document holds no distance; metres here, while the column shows
    // kilometres or miles.
    record->setDistanceFromHere(metres);
    return record;
}

int columnOf(const char* identifier)
{
    return static_cast<int>(
        EarthquakeTableModel::columnIdentifiers().indexOf(QLatin1String(identifier)));
}

// Models already alive learn of a changed setting from this notification; the time column's test
// expects them to answer with one header signal and one cell signal.
void announceDisplayChange()
{
    platform::NotificationCenter::defaultCenter().post(notifications::TremlaDisplayChanged);
}

} // namespace

class TestListColumns final : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::useTemporarySettings(); }
    // Runs after each row. A unit, time display or layout left in the defaults would spoil the
    // rows that start from nothing stored, and a saved layout could show a column that the next
    // row expects hidden.
    void cleanup()
    {
        platform::UserDefaults::standard().removeObjectForKey(keys::TremlaDistanceUnit);
        platform::UserDefaults::standard().removeObjectForKey(keys::TremlaTimeDisplay);
        platform::UserDefaults::standard().removeObjectForKey(ListLayoutKeeper::columnsKey);
        platform::Clock::setSource({});
    }

    // What the feed gave, through the record into the list's added columns.
    void addedColumnsShowTheFeedsValues_data()
    {
        QTest::addColumn<QByteArray>("members");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("text");
        // A missing member, a null and a value of the wrong JSON type all leave the cell empty, so
        // no 0 appears that the feed didn't send.
        QTest::newRow("felt missing") << QByteArray() << "feedFelt"
                                      << "";
        QTest::newRow("felt null") << QByteArray("\"felt\":null") << "feedFelt"
                                   << "";
        QTest::newRow("felt integer") << QByteArray("\"felt\":1318") << "feedFelt"
                                      << "1318";
        QTest::newRow("felt as a string") << QByteArray("\"felt\":\"12\"") << "feedFelt"
                                          << "";
        QTest::newRow("cdi decimal") << QByteArray("\"cdi\":7.9") << "feedCdi"
                                     << "7.9";
        QTest::newRow("mmi decimal") << QByteArray("\"mmi\":8.806") << "feedMmi"
                                     << "8.806";
        QTest::newRow("sig") << QByteArray("\"sig\":1013") << "significance"
                             << "1013";
        QTest::newRow("magType") << QByteArray("\"magType\":\"mww\"") << "magnitudeType"
                                 << "mww";
        QTest::newRow("magType a number") << QByteArray("\"magType\":4") << "magnitudeType"
                                          << "";
        QTest::newRow("status") << QByteArray("\"status\":\"reviewed\"") << "status"
                                << "reviewed";
        QTest::newRow("type") << QByteArray("\"type\":\"quarry blast\"") << "eventType"
                              << "quarry blast";
        QTest::newRow("alert") << QByteArray("\"alert\":\"orange\"") << "alertColor"
                               << "orange";
        QTest::newRow("alert null") << QByteArray("\"alert\":null") << "alertColor"
                                    << "";
        // The feed's flag is a number: 1 reads as Yes and 0 as an empty cell, so quakes without a
        // tsunami flag stay blank.
        QTest::newRow("tsunami") << QByteArray("\"tsunami\":1") << "tsunamiAlert"
                                 << "Yes";
        QTest::newRow("tsunami 0") << QByteArray("\"tsunami\":0") << "tsunamiAlert"
                                   << "";
        QTest::newRow("updated") << QByteArray("\"updated\":1700000060000") << "timeUpdated"
                                 << "2023-11-14 22:14:20";
        // No member gives a zone. 22:13:20 UTC plus Tokyo's nine hours passes midnight, hence the
        // next day's date.
        QTest::newRow("epicentre's time") << QByteArray() << "localTime"
                                          << "2023-11-15 07:13:20";
    }
    void addedColumnsShowTheFeedsValues()
    {
        QFETCH(QByteArray, members);
        QFETCH(QString, column);
        QFETCH(QString, text);
        const RecordPtr record = recordWith(members);
        // Stops here on a failed parse; the list below would otherwise hold a null record.
        QVERIFY(record);
        EarthquakeTableModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setRecords(std::make_shared<RecordList>(RecordList{record}));
        const int c = columnOf(column.toLatin1().constData());
        // columnOf gives -1 for a name the model lacks, and an invalid index has no text, which
        // would pass the rows that expect an empty cell. This check catches it first.
        QVERIFY(EarthquakeTableModel::isAddedColumn(c));
        QCOMPARE(model.index(0, c).data().toString(), text);
    }

    // Quarry blasts and explosions carry a mark and say what they are; earthquakes neither.
    void eventsThatAreNoEarthquakesAreMarked_data()
    {
        QTest::addColumn<QByteArray>("members");
        QTest::addColumn<QString>("tip");
        QTest::newRow("quarry blast")
            << QByteArray("\"type\":\"quarry blast\"") << "Not an earthquake: quarry blast";
        QTest::newRow("explosion")
            << QByteArray("\"type\":\"explosion\"") << "Not an earthquake: explosion";
        QTest::newRow("earthquake") << QByteArray("\"type\":\"earthquake\"") << "";
        QTest::newRow("no type") << QByteArray() << "";
    }
    void eventsThatAreNoEarthquakesAreMarked()
    {
        QFETCH(QByteArray, members);
        QFETCH(QString, tip);
        EarthquakeTableModel model;
        model.setRecords(std::make_shared<RecordList>(RecordList{recordWith(members)}));
        const QModelIndex place = model.index(0, columnOf("placeDescription"));
        QCOMPARE(place.data(Qt::ToolTipRole).toString(), tip);
        QCOMPARE(place.data(Qt::DecorationRole).isValid(), !tip.isEmpty());
        QCOMPARE(place.data().toString(), QStringLiteral("Tokyo"));
    }

    // Every distance the list shows follows the unit; kilometres at first, as always.
    void distancesFollowTheUnit_data()
    {
        QTest::addColumn<QString>("unit"); // stored value, empty for none
        QTest::addColumn<QString>("distance");
        QTest::addColumn<QString>("depth");
        // 1234567 m are 1234.567 km or 767.12 mi. The depth of 10.25 km is written 10.2; divided
        // by 1.609344 it is 6.37, written 6.4 mi.
        QTest::newRow("nothing stored") << ""
                                        << "1,234.57 km"
                                        << "10.2 km";
        QTest::newRow("km") << "km"
                            << "1,234.57 km"
                            << "10.2 km";
        QTest::newRow("mi") << "mi"
                            << "767.12 mi"
                            << "6.4 mi";
        QTest::newRow("unreadable: km") << "leagues"
                                        << "1,234.57 km"
                                        << "10.2 km";
    }
    void distancesFollowTheUnit()
    {
        QFETCH(QString, unit);
        QFETCH(QString, distance);
        QFETCH(QString, depth);
        // Stored before the model is made, so no announcement is needed here, unlike in the test
        // of the time column.
        if (!unit.isEmpty()) {
            platform::UserDefaults::standard().setValue(unit, keys::TremlaDistanceUnit);
        }
        EarthquakeTableModel model;
        model.setRecords(std::make_shared<RecordList>(RecordList{recordWith({}, 1234567.0f)}));
        QCOMPARE(model.index(0, columnOf("distanceFromHere")).data().toString(), distance);
        QCOMPARE(model.index(0, columnOf("depth")).data().toString(), depth);
        // The shared helper takes kilometres, not the record's metres, and must agree with the
        // cell.
        QCOMPARE(display::distanceText(1234.567), distance);
    }

    // The time column and its header follow the clock chosen; the sort stays by the moment.
    void timeColumnFollowsTheClock_data()
    {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing stored") << ""
                                        << "Time (UTC)"
                                        << "2023-11-14 22:13:20";
        QTest::newRow("utc") << "utc"
                             << "Time (UTC)"
                             << "2023-11-14 22:13:20";
        QTest::newRow("the user's clock, UTC-5") << "local"
                                                 << "Time"
                                                 << "2023-11-14 17:13:20";
        QTest::newRow("at the epicentre") << "epicentre"
                                          << "Local time at the epicentre"
                                          << "2023-11-15 07:13:20";
        // The clock is set 750 s after the quake, which is 12 min 30 s, and the half minute is
        // dropped.
        QTest::newRow("how long ago") << "relative"
                                      << "Age"
                                      << "12 min ago";
        QTest::newRow("unreadable: UTC") << "martian"
                                         << "Time (UTC)"
                                         << "2023-11-14 22:13:20";
    }
    void timeColumnFollowsTheClock()
    {
        QFETCH(QString, display);
        QFETCH(QString, header);
        QFETCH(QString, text);
        platform::Clock::setSource([] {
            // 1700000000 + 12 min 30 s, in seconds since 2001.
            return 1700000000.0 + 750.0 - 978307200.0;
        });
        EarthquakeTableModel model;
        model.setTimeZone(QTimeZone(-5 * 3600));
        model.setRecords(std::make_shared<RecordList>(RecordList{recordWith({})}));
        // Made only after setRecords, so that signals from filling the model aren't counted.
        QSignalSpy headers(&model, &QAbstractItemModel::headerDataChanged);
        QSignalSpy cells(&model, &QAbstractItemModel::dataChanged);
        if (!display.isEmpty()) {
            platform::UserDefaults::standard().setValue(display, keys::TremlaTimeDisplay);
            announceDisplayChange();
            // One signal of each kind per announcement, also in the row for UTC, where the text
            // stays the same.
            QCOMPARE(headers.count(), 1);
            QCOMPARE(cells.count(), 1);
        }
        const int time = columnOf("time");
        QCOMPARE(model.headerData(time, Qt::Horizontal).toString(), header);
        QCOMPARE(model.index(0, time).data().toString(), text);
        QString key;
        // The model passes the sort on to this handler as a key. The key has to stay the same
        // whatever the cells show: sorted as text, "9 min ago" would come after "12 min ago".
        model.setSortHandler([&](const QString& k, bool) { key = k; });
        model.sort(time, Qt::AscendingOrder);
        QCOMPARE(key, QStringLiteral("time"));
    }

    // The header's menu: the added columns, hidden at first, shown and hidden by a check mark,
    // kept with the columns' layout for the next list.
    void headerMenuShowsAndHidesTheAddedColumns_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("title");
        // In the order of the model's identifiers from firstAddedColumn on, since the loop pairs
        // them by position. A new column needs its title at the same place here.
        const QStringList titles{"Magnitude type",
                                 "Review status",
                                 "Event type",
                                 "Felt reports",
                                 "CDI",
                                 "MMI",
                                 "PAGER alert",
                                 "Significance",
                                 "Updated (UTC)",
                                 "Local time at the epicentre",
                                 "Tsunami"};
        const QStringList& ids = EarthquakeTableModel::columnIdentifiers();
        for (qsizetype i = 0; i < titles.size(); ++i) {
            const QString id = ids.value(EarthquakeTableModel::firstAddedColumn + i);
            QTest::newRow(qPrintable(id)) << id << titles[i];
        }
    }
    // Three tables in turn stand for three openings of the list. They share the model and the
    // stored layout, and each later one checks what the one before it left: first the column shown
    // and moved to the front, then hidden again but still at the front.
    void headerMenuShowsAndHidesTheAddedColumns()
    {
        QFETCH(QString, column);
        QFETCH(QString, title);
        const int logical = columnOf(column.toLatin1().constData());
        EarthquakeTableModel model;
        std::unique_ptr<QMenu> menu;
        {
            QTableView table;
            table.setModel(&model);
            QHeaderView* header = table.horizontalHeader();
            // The order matters. The header has sections only once the model is set, and the
            // defaults hide the added columns, so the keeper has to come after them to lay the
            // stored layout on top.
            ListLayoutKeeper::setDefaultColumns(header);
            new ListLayoutKeeper(header, EarthquakeTableModel::columnIdentifiers());
            auto* columns = new ListColumnsMenu(header);
            for (int i = 0; i < header->count(); ++i) {
                QCOMPARE(header->isSectionHidden(i), EarthquakeTableModel::isAddedColumn(i));
            }
            menu = columns->makeMenu(logical);
            const QList<QAction*> actions = menu->actions();
            QCOMPARE(actions.size(), 11);
            QAction* action = actions.at(logical - EarthquakeTableModel::firstAddedColumn);
            QCOMPARE(action->text(), title);
            QVERIFY(action->isCheckable());
            QVERIFY(!action->isChecked());
            action->trigger();
            QVERIFY(!header->isSectionHidden(logical));
            // A hidden section has size 0, so showing it isn't enough: it must also get a width
            // the user can see.
            QVERIFY(header->sectionSize(logical) >= header->minimumSectionSize());
            // Moved to the front, it comes back there, shown, with the others still hidden.
            header->moveSection(header->visualIndex(logical), 0);
            // With -1 the menu is made for no particular section, and it takes its check marks
            // from the header as it is now. The 5 has to equal firstAddedColumn, here and in the
            // same index further down. The temporary menu lives to the end of the statement, long
            // enough to ask its action.
            QCOMPARE(columns->makeMenu(-1)->actions().at(logical - 5)->isChecked(), true);
            // The actions work on this header, so the menu goes before the table is destroyed at
            // the end of the block.
            menu.reset();
        }
        {
            QTableView table;
            table.setModel(&model);
            QHeaderView* header = table.horizontalHeader();
            ListLayoutKeeper::setDefaultColumns(header);
            new ListLayoutKeeper(header, EarthquakeTableModel::columnIdentifiers());
            auto* columns = new ListColumnsMenu(header);
            QCOMPARE(header->logicalIndex(0), logical);
            for (int i = 0; i < header->count(); ++i) {
                QCOMPARE(header->isSectionHidden(i),
                         EarthquakeTableModel::isAddedColumn(i) && i != logical);
            }
            // And hidden again, it stays hidden at the next one.
            columns->makeMenu(-1)->actions().at(logical - 5)->trigger();
            QVERIFY(header->isSectionHidden(logical));
        }
        QTableView table;
        table.setModel(&model);
        QHeaderView* header = table.horizontalHeader();
        ListLayoutKeeper::setDefaultColumns(header);
        new ListLayoutKeeper(header, EarthquakeTableModel::columnIdentifiers());
        // Hiding kept the position: the column is out of sight but still first in the header's
        // order.
        QVERIFY(header->isSectionHidden(logical));
        QCOMPARE(header->logicalIndex(0), logical);
    }

    // Parts of the program add their own items after the columns.
    void headerMenuTakesItemsOfOtherParts()
    {
        EarthquakeTableModel model;
        QTableView table;
        table.setModel(&model);
        auto* columns = new ListColumnsMenu(table.horizontalHeader());
        // Neither a column nor the -1 of no section, so the check below fails if the added part
        // isn't called.
        int asked = -2;
        columns->addMenuPart([&](QMenu& menu, int section) {
            asked = section;
            menu.addAction(QStringLiteral("Distance from ..."));
        });
        const std::unique_ptr<QMenu> menu = columns->makeMenu(columnOf("distanceFromHere"));
        QCOMPARE(asked, columnOf("distanceFromHere"));
        const QList<QAction*> actions = menu->actions();
        QCOMPARE(actions.size(), 13); // eleven columns, a separator, the item
        QVERIFY(actions.at(11)->isSeparator());
        QCOMPARE(actions.at(12)->text(), QStringLiteral("Distance from ..."));
    }

    // The PAGER alert level sorts by its rank, none first; the feed's numbers with nulls first.
    void addedColumnsSortByTheirValues_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QList<QByteArray>>("values"); // in ascending order
        // As plain text the order would be green, orange, red, yellow; by rank yellow comes before
        // orange, and null before green.
        QTest::newRow("alert") << "alertColor"
                               << QList<QByteArray>{"\"alert\":null", "\"alert\":\"green\"",
                                                    "\"alert\":\"yellow\"", "\"alert\":\"orange\"",
                                                    "\"alert\":\"red\""};
        QTest::newRow("cdi") << "feedCdi"
                             << QList<QByteArray>{"\"cdi\":null", "\"cdi\":2.5", "\"cdi\":7.2",
                                                  "\"cdi\":7.9"};
        // As text 1013 would come before 80 and 80 before 9, so the values have to be compared as
        // numbers. The empty entry is a record without the member.
        QTest::newRow("sig") << "significance"
                             << QList<QByteArray>{"", "\"sig\":9", "\"sig\":80", "\"sig\":1013"};
    }
    void addedColumnsSortByTheirValues()
    {
        QFETCH(QString, key);
        QFETCH(QList<QByteArray>, values);
        RecordList records;
        // Filled from the highest to the lowest, so a sort that does nothing fails. Each ID is the
        // value's place in the ascending list: the five alert records go in as 4, 3, 2, 1, 0 and
        // must come out as 0 to 4.
        for (qsizetype i = values.size() - 1; i >= 0; --i) {
            records.push_back(recordWith(values[i]));
            records.back()->setEventID(QString::number(i));
        }
        sortRecords(records, {{key, true}});
        QStringList order;
        for (const RecordPtr& r : records) {
            order << r->eventID();
        }
        QStringList expected;
        for (qsizetype i = 0; i < values.size(); ++i) {
            expected << QString::number(i);
        }
        QCOMPARE(order, expected);
    }
};

QTEST_MAIN(TestListColumns)
#include "tst_ListColumns.moc"
