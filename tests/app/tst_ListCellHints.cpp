#include "app/EarthquakeTableModel.h"
#include "app/ListCellHints.h"
#include "platform/Clock.h"
#include "widgets/MagnitudeScale.h"

#include "TestEnvironment.h"

#include <QAbstractItemModelTester>
#include <QTextDocument>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// 2024-03-14 15:04:05 UTC.
constexpr double quakeSeconds = 1710428645.0;

SharedRecordList oneRecord(float magnitude)
{
    auto record = std::make_shared<TremlaDetails>();
    record->setEventID(QStringLiteral("us1"));
    record->setMagnitude(magnitude);
    record->setPlaceDescription(QStringLiteral("Alaska"));
    record->setTime(platform::Date::fromSecondsSince1970(quakeSeconds));
    return std::make_shared<RecordList>(RecordList{record});
}

int column(const char* identifier)
{
    return static_cast<int>(
        EarthquakeTableModel::columnIdentifiers().indexOf(QLatin1String(identifier)));
}

} // namespace

class TestListCellHints final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::useTemporarySettings(); }
    void cleanup() { platform::Clock::setSource({}); }

    void howLongAgo_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("now") << 0.0 << "less than a minute ago";
        QTest::newRow("just under a minute") << 59.9 << "less than a minute ago";
        QTest::newRow("ahead of the clock") << -300.0 << "less than a minute ago";
        QTest::newRow("no number") << notANumber << "less than a minute ago";
        QTest::newRow("a minute") << 60.0 << "1 min ago";
        QTest::newRow("just under an hour") << 3599.0 << "59 min ago";
        QTest::newRow("an hour") << 3600.0 << "1 h ago";
        QTest::newRow("hours and minutes") << 3.0 * 3600 + 12 * 60 + 59 << "3 h 12 min ago";
        QTest::newRow("a day") << 86400.0 << "1 d ago";
        QTest::newRow("days and hours") << 2 * 86400.0 + 5 * 3600 + 59 * 60 << "2 d 5 h ago";
        QTest::newRow("beyond any date") << 1e300 << "long ago";
    }
    void howLongAgo()
    {
        QFETCH(double, seconds);
        QTEST(agoText(seconds), "text");
    }

    void timeCellToolTipIsTheUsersClock()
    {
        EarthquakeTableModel model;
        QAbstractItemModelTester tester(&model);
        model.setRecords(oneRecord(4.6f));
        model.setTimeZone(QTimeZone(-5 * 3600));
        const double later = quakeSeconds + 3 * 3600 + 12 * 60;
        platform::Clock::setSource([later] { return later - platform::Date::referenceDateOffset; });
        QCOMPARE(model.data(model.index(0, column("time")), Qt::ToolTipRole).toString(),
                 QString("Mar 14, 2024, 10:04:05\u202fAM UTC-05 on your clock\n3 h 12 min ago"));
        // The cell itself stays in UTC.
        QCOMPARE(model.data(model.index(0, column("time"))).toString(),
                 QStringLiteral("2024-03-14 15:04:05"));
    }

    // The mark is the map pin's colour, on the same half-magnitude steps.
    void magnitudeMarkIsThePinColour_data()
    {
        QTest::addColumn<float>("magnitude");
        QTest::addColumn<double>("step");
        QTest::newRow("4.6 is drawn as 4.5") << 4.6f << 4.5;
        QTest::newRow("4.76 is drawn as 5") << 4.76f << 5.0;
        QTest::newRow("below the scale") << -1.2f << 0.0;
        QTest::newRow("beyond the scale") << 12.0f << 10.0;
        QTest::newRow("no number") << std::numeric_limits<float>::quiet_NaN() << 0.0;
    }
    void magnitudeMarkIsThePinColour()
    {
        QFETCH(float, magnitude);
        QFETCH(double, step);
        EarthquakeTableModel model;
        QAbstractItemModelTester tester(&model);
        model.setRecords(oneRecord(magnitude));
        const QVariant mark = model.data(model.index(0, column("magnitude")), Qt::DecorationRole);
        QCOMPARE(mark.typeId(), QMetaType::QColor);
        QCOMPARE(mark.value<QColor>(), platform::magnitudeColor(step));
        QCOMPARE(model.data(model.index(0, column("placeDescription")), Qt::DecorationRole),
                 QVariant());
        // The tooltip says what the colours mean.
        const QString tip =
            model.data(model.index(0, column("magnitude")), Qt::ToolTipRole).toString();
        QVERIFY(Qt::mightBeRichText(tip));
        for (const platform::MagnitudeLegendEntry& entry : platform::magnitudeLegend()) {
            QVERIFY2(tip.contains(platform::magnitudeColor(entry.magnitude).name()),
                     qPrintable(tip));
        }
    }

    // Yellow for the weak through orange to red, darker red for the strongest.
    void colourScale()
    {
        QCOMPARE(platform::magnitudeColor(0.0), platform::magnitudeColor(1.0));
        QCOMPARE(platform::magnitudeColor(1.0).hsvHue(), 55);
        int previousHue = 361;
        for (double m = 1.0; m <= 7.0; m += 0.5) {
            const int hue = platform::magnitudeColor(m).hsvHue();
            QVERIFY2(hue < previousHue || m == 1.0, qPrintable(QString::number(m)));
            previousHue = hue;
        }
        QCOMPARE(platform::magnitudeColor(7.0).hsvHue(), 0);
        QVERIFY(platform::magnitudeColor(9.0).value() < platform::magnitudeColor(7.0).value());
        QCOMPARE(platform::magnitudeColor(notANumber), platform::magnitudeColor(0.0));
    }
};

QTEST_MAIN(TestListCellHints)
#include "tst_ListCellHints.moc"
