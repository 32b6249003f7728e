// What a screen reader says of a cell beside its text: the cell's tooltip as plain text, and
// the bold type of a new earthquake and the mark of a revised one in words.
#include "app/EarthquakeTableModel.h"

#include <QAbstractItemModelTester>
#include <QtTest>

namespace {

// A record with just the fields these tests set; the time is the same for all, 14:02 UTC on 14
// March 2024.
RecordPtr record(const QString& id, const QString& place, float magnitude)
{
    auto r = std::make_shared<TremlaDetails>();
    r->setEventID(id);
    r->setPlaceDescription(place);
    r->setMagnitude(magnitude);
    r->setTime(platform::Date::fromSecondsSince1970(1710424920.0));
    r->setAlertColor(FeedValue::null());
    r->setTsunamiAlert(FeedValue::number(0));
    return r;
}

} // namespace

// The model is filled once in initTestCase() and only read afterwards, so the data rows are
// independent of each other.
class TestListDescriptions final : public QObject
{
    Q_OBJECT

    EarthquakeTableModel m_model;

    int column(const char* identifier) const
    {
        // The position in columnIdentifiers() is the column number; an identifier not in that list
        // gives -1, which is no valid column.
        return static_cast<int>(
            EarthquakeTableModel::columnIdentifiers().indexOf(QLatin1String(identifier)));
    }

private slots:
    void initTestCase()
    {
        auto records = std::make_shared<RecordList>();
        // The order matters: the data rows below address these as row 0 (new), row 1 (revised) and
        // row 2 (plain).
        records->push_back(record(QStringLiteral("new"), QStringLiteral("Alpha"), 3.1f));
        records->push_back(record(QStringLiteral("revised"), QStringLiteral("Bravo"), 6.2f));
        records->push_back(record(QStringLiteral("plain"), QStringLiteral("Charlie"), 2.7f));
        m_model.setRecords(records);
        m_model.setTimeZone(QTimeZone::utc());
        m_model.setNewEventIDs({QStringLiteral("new")});
        // The revision is attached by event id. Its new value repeats the magnitude of the record
        // "revised", 6.2, and its time is 180 seconds after the event, 14:05 UTC.
        Revision revision;
        revision.magnitudeChanged = true;
        revision.magnitudeFrom = QStringLiteral("4.8");
        revision.magnitudeTo = QStringLiteral("6.2");
        revision.at = platform::Date::fromSecondsSince1970(1710425100.0);
        m_model.setRevisions({{QStringLiteral("revised"), revision}});
        // The tester checks the model's consistency as it is constructed, so it comes after the
        // model is filled; failures are reported as test failures.
        QAbstractItemModelTester tester(&m_model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    void cellsDescribeWhatTheEyeSees_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<QStringList>("says");
        QTest::addColumn<QStringList>("saysNot");
        const QString isNew = QStringLiteral("New since the previous download");
        // Only the opening of the legend is compared, so its further wording can change without
        // touching these rows.
        const QString legend = QStringLiteral("Colour by magnitude, as on the map:");
        QTest::newRow("new: time")
            << 0 << "time" << QStringList{isNew, "on your clock"} << QStringList{};
        QTest::newRow("new: magnitude")
            << 0 << "magnitude" << QStringList{isNew, legend} << QStringList{"revised"};
        // This row matters for the count at the end of the test, which fails if the phrase occurs
        // twice in one description.
        QTest::newRow("new: place, once")
            << 0 << "placeDescription" << QStringList{isNew} << QStringList{};
        QTest::newRow("new: depth") << 0 << "depth" << QStringList{isNew} << QStringList{};
        // The "<" among the forbidden texts shows that tooltip markup must not reach the screen
        // reader.
        QTest::newRow("revised: magnitude")
            << 1 << "magnitude" << QStringList{"Magnitude revised from 4.8 to 6.2", legend}
            << QStringList{isNew, "<"};
        // The revision belongs to the magnitude cell alone; the place cell of the same earthquake
        // stays silent.
        QTest::newRow("revised: place")
            << 1 << "placeDescription" << QStringList{} << QStringList{isNew, "revised"};
        // An ordinary magnitude cell still explains its colour, with neither tags nor undecoded
        // entities such as "&nbsp;" left in.
        QTest::newRow("plain: magnitude") << 2 << "magnitude" << QStringList{legend}
                                          << QStringList{isNew, "revised", "&nbsp;", "<"};
        QTest::newRow("plain: depth") << 2 << "depth" << QStringList{} << QStringList{isNew};
    }
    void cellsDescribeWhatTheEyeSees()
    {
        QFETCH(int, row);
        QFETCH(QString, identifier);
        QFETCH(QStringList, says);
        QFETCH(QStringList, saysNot);
        const QString description = m_model.index(row, column(identifier.toLatin1().constData()))
                                        .data(Qt::AccessibleDescriptionRole)
                                        .toString();
        // An empty list of expected texts is a demand in itself: the description must be empty, as
        // for the depth of the plain row.
        if (says.isEmpty()) {
            QCOMPARE(description, QString());
        }
        for (const QString& text : says) {
            // The whole description is printed on failure, since the row's name does not show what
            // was said.
            QVERIFY2(description.contains(text), qPrintable(description));
        }
        for (const QString& text : saysNot) {
            QVERIFY2(!description.contains(text), qPrintable(description));
        }
        // Said once, not twice where the tooltip says it already.
        QVERIFY(description.count(QStringLiteral("New since")) <= 1);
    }
};

QTEST_MAIN(TestListDescriptions)
#include "tst_ListDescriptions.moc"
