// Which earthquakes of a download the list marks as arrived, over a run of downloads.
#include "list/NewArrivals.h"

#include <QtTest>

namespace {
struct Download
{
    QString feed;
    QStringList ids; // an empty id: a record without one
};
using Downloads = QList<Download>;

const QString week = QStringLiteral("All magnitudes · past week");
const QString day = QStringLiteral("All magnitudes · past day");

RecordList recordsWith(const QStringList& ids)
{
    RecordList records;
    for (const QString& id : ids) {
        auto record = std::make_shared<TremlaDetails>();
        record->setEventID(id);
        records.push_back(record);
    }
    return records;
}
} // namespace

Q_DECLARE_METATYPE(Download)

class TestNewArrivals final : public QObject
{
    Q_OBJECT
private slots:
    void marksOfTheLastDownload_data()
    {
        QTest::addColumn<Downloads>("downloads");
        QTest::addColumn<QStringList>("marked");
        QTest::newRow("the first download marks nothing")
            << Downloads{{week, {"a", "b"}}} << QStringList{};
        QTest::newRow("arrivals are marked")
            << Downloads{{week, {"a", "b"}}, {week, {"c", "a", "b"}}} << QStringList{"c"};
        QTest::newRow("the same earthquakes in another order keep the marks")
            << Downloads{{week, {"a"}}, {week, {"b", "a"}}, {week, {"a", "b"}}} << QStringList{"b"};
        QTest::newRow("an earthquake that left and came back has arrived")
            << Downloads{{week, {"a", "b"}}, {week, {"a"}}, {week, {"a", "b"}}} << QStringList{"b"};
        QTest::newRow("a list that only lost one has no arrivals")
            << Downloads{{week, {"a"}}, {week, {"b", "a"}}, {week, {"b"}}} << QStringList{};
        QTest::newRow("an id listed twice is one earthquake")
            << Downloads{{week, {"a", "b"}}, {week, {"c", "a", "b"}}, {week, {"c", "c", "a"}}}
            << QStringList{};
        QTest::newRow("an id listed twice is one arrival")
            << Downloads{{week, {"a"}}, {week, {"b", "a", "b"}}} << QStringList{"b"};
        QTest::newRow("records without an id are never new")
            << Downloads{{week, {"a"}}, {week, {"", "a", ""}}} << QStringList{};
        QTest::newRow("another feed marks nothing, and is the next one's baseline")
            << Downloads{{week, {"a"}}, {day, {"b", "a"}}} << QStringList{};
        QTest::newRow("after another feed")
            << Downloads{{week, {"a"}}, {day, {"b"}}, {day, {"c", "b", "a"}}}
            << QStringList{"a", "c"};
        QTest::newRow("back to the first feed")
            << Downloads{{week, {"a"}}, {day, {"b"}}, {week, {"a"}}, {week, {"b", "a"}}}
            << QStringList{"b"};
    }

    void marksOfTheLastDownload()
    {
        QFETCH(Downloads, downloads);
        QFETCH(QStringList, marked);
        NewArrivals arrivals;
        QSet<QString> marks;
        for (const Download& download : downloads) {
            marks = arrivals.downloadFinished(recordsWith(download.ids), download.feed);
        }
        QStringList sorted = marks.values();
        sorted.sort();
        QCOMPARE(sorted, marked);
    }
};

QTEST_GUILESS_MAIN(TestNewArrivals)
#include "tst_NewArrivals.moc"
