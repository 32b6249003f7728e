#include "app/EarthquakeTableModel.h"
#include "feed/FeedParser.h"
#include "list/EarthquakeList.h"

#include "TestEnvironment.h"

#include <QAbstractItemModelTester>
#include <QtTest>

namespace {
RecordPtr record(const QString& id, float magnitude, const QString& place, double seconds,
                 float distance = -1.0f)
{
    auto r = std::make_shared<TremlaDetails>();
    r->setEventID(id);
    r->setMagnitude(magnitude);
    if (!place.isNull()) {
        r->setPlaceDescription(place);
    }
    r->setTime(platform::Date::fromSecondsSince1970(seconds));
    r->setDistanceFromHere(distance);
    return r;
}

QStringList ids(const RecordList& list)
{
    QStringList out;
    for (const RecordPtr& r : list) {
        out << r->eventID();
    }
    return out;
}
} // namespace

class TestEarthquakeList final : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::useTemporarySettings(); }

    void distanceCell_data()
    {
        QTest::addColumn<float>("metres");
        QTest::addColumn<QString>("text");
        QTest::newRow("unknown") << -1.0f << QString();
        QTest::newRow("zero") << 0.0f << QStringLiteral("0.00 km");
        QTest::newRow("850 m") << 850.0f << QStringLiteral("0.85 km");
        QTest::newRow("grouping") << 1234567.0f << QStringLiteral("1,234.57 km");
    }
    void distanceCell()
    {
        QFETCH(float, metres);
        QFETCH(QString, text);
        QCOMPARE(distanceCellText(metres), text);
    }

    // The magnitude column has one decimal as printf writes it, as the detail window and the
    // map callout do: an exact tie goes to the even neighbour.
    void magnitudeCell_data()
    {
        QTest::addColumn<float>("magnitude");
        QTest::addColumn<QString>("text");
        QTest::newRow("exact tie 2.25") << 2.25f << QStringLiteral("2.2");
        QTest::newRow("4.35 below its tie") << 4.35f << QStringLiteral("4.3");
        QTest::newRow("0.05 above its tie") << 0.05f << QStringLiteral("0.1");
        QTest::newRow("two decimals") << 4.26f << QStringLiteral("4.3");
    }
    void magnitudeCell()
    {
        QFETCH(float, magnitude);
        QFETCH(QString, text);
        auto list = std::make_shared<RecordList>(RecordList{record("a", magnitude, "x", 1)});
        EarthquakeTableModel model;
        model.setRecords(list);
        const int column =
            static_cast<int>(EarthquakeTableModel::columnIdentifiers().indexOf("magnitude"));
        QCOMPARE(model.index(0, column).data().toString(), text);
    }

    void onlyExactlyMinusOneIsUnknown()
    {
        QVERIFY(!distanceCellText(std::nextafter(-1.0f, 0.0f)).isEmpty());
        QVERIFY(!distanceCellText(std::nextafter(-1.0f, -2.0f)).isEmpty());
    }

    void filterMatchesWithoutCaseAndDiacritics_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("plain") << QStringLiteral("mexico") << QStringList{"a"};
        QTest::newRow("upper") << QStringLiteral("MEXICO") << QStringList{"a"};
        QTest::newRow("accented search") << QStringLiteral("MÉXICO") << QStringList{"a"};
        QTest::newRow("two spaces") << QStringLiteral("  ") << QStringList{"c"};
        QTest::newRow("wildcard is literal") << QStringLiteral("Oax*") << QStringList{};
        QTest::newRow("contiguous only") << QStringLiteral("oaxaca mexico") << QStringList{};
        QTest::newRow("common text keeps order")
            << QStringLiteral("a") << QStringList{"a", "b", "c"};
        QTest::newRow("decomposed accent") << QStringLiteral("Me\u0301xico") << QStringList{"a"};
        // Marks alone fold to nothing; they name no place, not every place.
        QTest::newRow("only a combining mark") << QStringLiteral("\u0301") << QStringList{};
        QTest::newRow("only combining marks") << QStringLiteral("\u0301\u0308") << QStringList{};
    }
    void filterMatchesWithoutCaseAndDiacritics()
    {
        QFETCH(QString, search);
        QFETCH(QStringList, expected);
        const RecordList list{record("a", 1, "Oaxaca, México", 1), record("b", 1, "Alaska", 2),
                              record("c", 1, "Near  the coast", 3), record("d", 1, QString(), 4),
                              record("e", 1, QStringLiteral(""), 5)};
        QCOMPARE(ids(filterRecords(list, search)), expected);
    }

    void sortsByDescriptorsWithTieBreakers()
    {
        // In no sort below is the input already in the expected order, and the ties stand in
        // the order opposite to the one their tie-breaker gives.
        const RecordList input{record("a", 2.5f, "Zeta", 10), record("b", 4.0f, "alpha", 5),
                               record("c", 2.5f, "Beta", 20), record("d", 4.0f, "Álamo", 30)};
        RecordList list = input;
        sortRecords(list, defaultSortDescriptors());
        QCOMPARE(ids(list), (QStringList{"d", "c", "a", "b"}));

        // Magnitude descending decides first; the earlier time order breaks ties.
        const SortDescriptors d =
            sortDescriptorsAfterClick(defaultSortDescriptors(), QStringLiteral("magnitude"), false);
        QCOMPARE(d, (SortDescriptors{{"magnitude", false}, {"time", false}}));
        list = input;
        sortRecords(list, d);
        QCOMPARE(ids(list), (QStringList{"d", "b", "c", "a"}));
        list = input;
        sortRecords(list, {{"magnitude", true}, {"time", false}});
        QCOMPARE(ids(list), (QStringList{"c", "a", "d", "b"}));

        // Text compares by collation, not by code point: Álamo sorts with the a's.
        list = input;
        sortRecords(list, {{"placeDescription", true}});
        QCOMPARE(ids(list), (QStringList{"d", "b", "c", "a"}));

        // Clicking a column already in the list moves it to the front.
        QCOMPARE(sortDescriptorsAfterClick(d, QStringLiteral("time"), true),
                 (SortDescriptors{{"time", true}, {"magnitude", false}}));
    }

    void sortKeepsNaNAndAbsentValuesOrdered()
    {
        RecordList list{record("a", std::nanf(""), "x", 1), record("b", 3.0f, "y", 2),
                        record("c", 1.0f, QString(), 3), record("d", std::nanf(""), "z", 4)};
        sortRecords(list, {{"magnitude", true}, {"time", false}});
        QCOMPARE(ids(list), (QStringList{"c", "b", "d", "a"}));
        sortRecords(list, {{"placeDescription", true}});
        QCOMPARE(ids(list), (QStringList{"c", "a", "b", "d"}));
    }

    void modelShowsRowsAndCells()
    {
        auto list = std::make_shared<RecordList>(
            RecordList{record("a", 4.26f, "Oaxaca, México", 1700000000.0, 1234567.0f),
                       record("b", 2.0f, QString(), 1700000100.0)});
        EarthquakeTableModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setRecords(list);
        QCOMPARE(model.rowCount(), 2);
        const int distance =
            static_cast<int>(EarthquakeTableModel::columnIdentifiers().indexOf("distanceFromHere"));
        const int place =
            static_cast<int>(EarthquakeTableModel::columnIdentifiers().indexOf("placeDescription"));
        const int magnitude =
            static_cast<int>(EarthquakeTableModel::columnIdentifiers().indexOf("magnitude"));
        const int time =
            static_cast<int>(EarthquakeTableModel::columnIdentifiers().indexOf("time"));
        QVERIFY(distance >= 0 && place >= 0 && magnitude >= 0 && time >= 0);
        QCOMPARE(model.index(0, distance).data().toString(), QStringLiteral("1,234.57 km"));
        QCOMPARE(model.index(1, distance).data().toString(), QString());
        QCOMPARE(model.index(0, place).data().toString(), QStringLiteral("Oaxaca, México"));
        QCOMPARE(model.index(0, magnitude).data().toString(), QStringLiteral("4.3"));
        QCOMPARE(model.index(0, time).data().toString(), QStringLiteral("2023-11-14 22:13:20"));
        // The raw value is the record's own, for sorting and export.
        QCOMPARE(model.index(0, magnitude).data(EarthquakeTableModel::RawValueRole).toFloat(),
                 4.26f);

        list->pop_back();
        model.reloadData();
        QCOMPARE(model.rowCount(), 1);
    }

    void headerClickAsksOwnerToSort()
    {
        EarthquakeTableModel model;
        QString key;
        bool ascending = false;
        model.setSortHandler([&](const QString& k, bool a) {
            key = k;
            ascending = a;
        });
        model.sort(1, Qt::AscendingOrder);
        QCOMPARE(key, EarthquakeTableModel::columnIdentifiers().at(1));
        QVERIFY(ascending);
    }
};

QTEST_GUILESS_MAIN(TestEarthquakeList)
#include "tst_EarthquakeList.moc"
