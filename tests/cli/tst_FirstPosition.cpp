// The wait for a source's first position: it ends with the fix, not with the limit.
#include "cli/FirstPosition.h"

#include <QSignalSpy>
#include <QtTest>

using namespace std::chrono_literals;

class TestFirstPosition final : public QObject
{
    Q_OBJECT

private slots:
    void aFixEndsTheWait()
    {
        FirstPosition position;
        QSignalSpy ended(&position, &FirstPosition::ended);
        // A limit no test waits for: only the fix can end the wait in time.
        position.start({platform::PositionSource::Kind::Fixed, {}, {61.2, -149.9}}, 1h);
        QVERIFY(position.isWaiting());
        QVERIFY(ended.wait(10000));
        QCOMPARE(ended.size(), 1);
        QVERIFY(!position.isWaiting());
        QVERIFY(position.location());
        QCOMPARE(position.location()->coordinate().latitude, 61.2);
        QCOMPARE(FirstPosition::waitFor({platform::PositionSource::Kind::Fixed, {}, {1.5, 2.5}}, 1h)
                     ->coordinate()
                     .longitude,
                 2.5);
    }

    void noSourceIsNothingToWaitFor()
    {
        FirstPosition position;
        QSignalSpy ended(&position, &FirstPosition::ended);
        position.start({platform::PositionSource::Kind::Off, {}, {}}, 1h);
        QVERIFY(!position.isWaiting());
        QVERIFY(!position.location());
        QVERIFY(!FirstPosition::waitFor({platform::PositionSource::Kind::Off, {}, {}}, 1h));
        QCOMPARE(ended.size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestFirstPosition)
#include "tst_FirstPosition.moc"
