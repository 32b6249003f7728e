#include "app/EarthquakeTableModel.h"
#include "app/ListCellHints.h"
#include "platform/Clock.h"
#include "platform/Formatters.h"
#include "widgets/MagnitudeScale.h"

#include "TestEnvironment.h"

#include <QAbstractItemModelTester>
#include <QTextDocument>
#include <QtTest>

#include <cmath>
#include <limits>

Q_DECLARE_METATYPE(Revision)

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

    // What a revised earthquake's cell says, on the user's clock in their zone.
    void revisionTexts_data()
    {
        QTest::addColumn<Revision>("revision");
        QTest::addColumn<double>("atSeconds");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QStringList>("lines");
        const double today = 1710425100.0; // 2024-03-14 14:05 UTC
        Revision up;
        up.magnitudeChanged = true;
        up.magnitudeFrom = QStringLiteral("4.8");
        up.magnitudeTo = QStringLiteral("6.2");
        QTest::newRow("magnitude up, today")
            << up << today << "▲" << QStringList{"Magnitude revised from 4.8 to 6.2 at 14:05"};
        Revision down = up;
        down.magnitudeFrom = QStringLiteral("10.1");
        down.magnitudeTo = QStringLiteral("9.8");
        QTest::newRow("magnitude down, yesterday")
            << down << today - 86400.0 << "▼"
            << QStringList{"Magnitude revised from 10.1 to 9.8 at 13 Mar, 14:05"};
        Revision alert;
        alert.alertChanged = true;
        alert.alertTo = QStringLiteral("yellow");
        alert.tsunamiSet = true;
        QTest::newRow("an alert level and a tsunami flag")
            << alert << today << "●"
            << QStringList{"Alert level revised from none to yellow at 14:05",
                           "Tsunami flag set at 14:05"};
    }
    void revisionTexts()
    {
        QFETCH(Revision, revision);
        QFETCH(double, atSeconds);
        platform::setFormattingLocale(QStringLiteral("en_GB"));
        revision.at = platform::Date::fromSecondsSince1970(atSeconds);
        const platform::Date now = platform::Date::fromSecondsSince1970(1710425400.0);
        QTEST(revisionMark(revision), "mark");
        QTEST(revisionLines(revision, now, QTimeZone::utc()), "lines");
        // The cell's tooltip carries them above the legend.
        const QString tip =
            magnitudeToolTip(revision.magnitudeTo, revisionLines(revision, now, QTimeZone::utc()));
        QFETCH(QStringList, lines);
        QVERIFY2(tip.contains(lines.first().toHtmlEscaped() + QStringLiteral("<br/>")),
                 qPrintable(tip));
        platform::setFormattingLocale(QStringLiteral("en_US"));
    }
};

QTEST_MAIN(TestListCellHints)
#include "tst_ListCellHints.moc"
