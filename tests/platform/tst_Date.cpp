#include "platform/Date.h"

#include <QtTest>

class TestDate final : public QObject
{
    Q_OBJECT
private slots:
    void toQDateTimeKeepsTheMillisecond_data()
    {
        QTest::addColumn<qint64>("milliseconds");
        QTest::newRow("epoch") << qint64(0);
        QTest::newRow("one second") << qint64(1000);
        QTest::newRow("product lands below the integer") << qint64(1078625331860);
        QTest::newRow("recent") << qint64(1761770396123);
        QTest::newRow("before 1970") << qint64(-86399999);
    }
    void toQDateTimeKeepsTheMillisecond()
    {
        QFETCH(qint64, milliseconds);
        // As the parser makes it: milliseconds divided by 1000 in 64-bit floats.
        const auto date =
            platform::Date::fromSecondsSince1970(static_cast<double>(milliseconds) / 1000.0);
        QCOMPARE(date.toQDateTime().toMSecsSinceEpoch(), milliseconds);
    }

    void outOfRangeGivesNoMoment()
    {
        QVERIFY(!platform::Date::fromSecondsSince1970(std::nan("")).toQDateTime().isValid());
        QVERIFY(!platform::Date::fromSecondsSince1970(1e300).toQDateTime().isValid());
    }
};

QTEST_GUILESS_MAIN(TestDate)
#include "tst_Date.moc"
