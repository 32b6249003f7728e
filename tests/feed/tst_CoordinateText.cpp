#include "feed/CoordinateText.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// The text as printf makes it from the same 32-bit arithmetic: what the quick formatting must
// match character for character.
QString printfText(float latitude, float longitude)
{
    const auto parts = [](float value, double& degrees, double& minutes, double& seconds) {
        const double a = std::fabs(static_cast<double>(value));
        degrees = std::trunc(a);
        const float m = static_cast<float>(a - degrees) * 60.0f;
        const float mi = std::trunc(m);
        minutes = mi;
        seconds = static_cast<double>((m - mi) * 60.0f);
    };
    double latD, latM, latS, lonD, lonM, lonS;
    parts(latitude, latD, latM, latS);
    parts(longitude, lonD, lonM, lonS);
    char buffer[512];
    std::snprintf(buffer, sizeof buffer,
                  "%c %02.0f\u00B0 %02.0f' %06.3f\",   %c %03.0f\u00B0 %02.0f' %06.3f\"",
                  latitude > 0 ? 'N' : 'S', latD, latM, latS, longitude > 0 ? 'E' : 'W', lonD, lonM,
                  lonS);
    return QString::fromUtf8(buffer);
}

// The UTF-8 text a listing writes, which must be the text's own UTF-8.
QByteArray utf8Text(float latitude, float longitude)
{
    char text[coordinateTextUtf8Capacity];
    return QByteArray(text, coordinateTextUtf8(latitude, longitude, text));
}

} // namespace

class TestCoordinateText final : public QObject
{
    Q_OBJECT

private slots:
    void workedValues_data();
    void workedValues();
    void matchesPrintfEverywhere();
    void roundsTiesToEvenAsPrintfDoes();
    void oddValuesDoNotBreakIt_data();
    void oddValuesDoNotBreakIt();
};

void TestCoordinateText::workedValues_data()
{
    QTest::addColumn<float>("latitude");
    QTest::addColumn<float>("longitude");
    QTest::addColumn<QString>("text");
    QTest::newRow("San Francisco")
        << 37.7749f << -122.4194f << "N 37° 46' 29.635\",   W 122° 25' 09.851\"";
    QTest::newRow("Sydney") << -33.8688f << 151.2093f
                            << "S 33° 52' 07.684\",   E 151° 12' 33.497\"";
    QTest::newRow("zero is south and west")
        << 0.0f << 0.0f << "S 00° 00' 00.000\",   W 000° 00' 00.000\"";
    QTest::newRow("half degrees") << -0.5f << 5.5f << "S 00° 30' 00.000\",   E 005° 30' 00.000\"";
    // The seconds print what the arithmetic gives: 59.99998 rounds to 60.000, with no carry
    // into the minutes.
    QTest::newRow("seconds that print as 60")
        << 1.05f << -1.05f << "N 01° 02' 60.000\",   W 001° 02' 60.000\"";
}

void TestCoordinateText::workedValues()
{
    QFETCH(float, latitude);
    QFETCH(float, longitude);
    QFETCH(QString, text);
    const QString made = coordinateText(latitude, longitude);
    QCOMPARE(made, text);
    QCOMPARE(made.size(), 39);
    QCOMPARE(made.at(4), QChar(0x00B0));
    QCOMPARE(utf8Text(latitude, longitude), text.toUtf8());
}

void TestCoordinateText::matchesPrintfEverywhere()
{
    QRandomGenerator random(20240727);
    for (int i = 0; i < 200000; ++i) {
        const float latitude = static_cast<float>(random.bounded(180.0) - 90.0);
        const float longitude = static_cast<float>(random.bounded(360.0) - 180.0);
        const QString expected = printfText(latitude, longitude);
        const QString made = coordinateText(latitude, longitude);
        if (made != expected) {
            QFAIL(qPrintable(QString("%1, %2: %3 instead of %4")
                                 .arg(latitude, 0, 'g', 9)
                                 .arg(longitude, 0, 'g', 9)
                                 .arg(made, expected)));
        }
        if (utf8Text(latitude, longitude) != expected.toUtf8()) {
            QFAIL(qPrintable(QString("%1, %2: UTF-8 %3 instead of %4")
                                 .arg(latitude, 0, 'g', 9)
                                 .arg(longitude, 0, 'g', 9)
                                 .arg(QString::fromUtf8(utf8Text(latitude, longitude)), expected)));
        }
    }
}

void TestCoordinateText::roundsTiesToEvenAsPrintfDoes()
{
    // Positions on a 1/4096 degree grid give seconds such as 14.0625, exactly halfway between
    // two printed values.
    int ties = 0;
    for (int k = 0; k < 90 * 4096; k += 7) {
        const float value = static_cast<float>(k) / 4096.0f;
        const double a = value;
        const float m = static_cast<float>(a - std::trunc(a)) * 60.0f;
        const double seconds = (m - std::trunc(m)) * 60.0f;
        if (std::fmod(seconds * 1000.0, 1.0) != 0.5) {
            continue;
        }
        ++ties;
        QCOMPARE(coordinateText(value, -value), printfText(value, -value));
    }
    QVERIFY(ties > 100);
}

void TestCoordinateText::oddValuesDoNotBreakIt_data()
{
    QTest::addColumn<float>("latitude");
    QTest::addColumn<float>("longitude");
    QTest::addColumn<bool>("finite");
    const float inf = std::numeric_limits<float>::infinity();
    QTest::newRow("negative zero") << -0.0f << -0.0f << true;
    QTest::newRow("poles and date line") << 90.0f << 180.0f << true;
    QTest::newRow("almost a whole degree") << 89.99999f << -179.99999f << true;
    QTest::newRow("tiny") << 1e-30f << -1e-30f << true;
    QTest::newRow("beyond the globe") << 1234.5678f << -98765.4321f << true;
    QTest::newRow("huge") << 3e38f << -3e38f << true;
    QTest::newRow("infinite") << inf << -inf << false;
    QTest::newRow("nan") << std::numeric_limits<float>::quiet_NaN()
                         << std::numeric_limits<float>::quiet_NaN() << false;
}

void TestCoordinateText::oddValuesDoNotBreakIt()
{
    QFETCH(float, latitude);
    QFETCH(float, longitude);
    QFETCH(bool, finite);
    const QString made = coordinateText(latitude, longitude);
    QCOMPARE(utf8Text(latitude, longitude), made.toUtf8());
    if (finite) {
        QCOMPARE(made, printfText(latitude, longitude));
    } else {
        // printf implementations differ on the sign of NaN; only the shape matters here.
        QVERIFY(made.startsWith(latitude > 0 ? "N " : "S "));
        QVERIFY(made.contains(longitude > 0 ? ",   E " : ",   W "));
    }
}

QTEST_GUILESS_MAIN(TestCoordinateText)
#include "tst_CoordinateText.moc"
