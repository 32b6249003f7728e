#include "preferences/PreferencesController.h"

#include "platform/LocationManager.h"
#include "platform/UserDefaults.h"
#include "settings/PreferencesStore.h"

#include "TestEnvironment.h"

#include <QFile>
#include <QtTest>

using platform::UserDefaults;

namespace {

QByteArray fileText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A new process on the same settings file: a fresh store with the defaults registered anew.
void reopen(const QString& path)
{
    UserDefaults::setStandardFile(path);
    PreferencesController::registerDefaults();
}

void verifyDefaults()
{
    QCOMPARE(PreferencesController::preferenceReloadMinutes(), 30);
    QCOMPARE(PreferencesController::preferenceAutoReload(), true);
    QCOMPARE(PreferencesController::preferenceHistoricalData(), 1);
    QCOMPARE(PreferencesController::preferenceAlternateTableRows(), true);
    QCOMPARE(PreferencesController::preferenceMagnitudeFilter(), true);
    QCOMPARE(PreferencesController::preferenceMagnitudeFilterValue(), 2.5f);
    QCOMPARE(PreferencesController::preferenceMagnitudeWarning(), 5.0f);
    QCOMPARE(PreferencesController::preferenceDistanceWarning(), 1000);
}

void writeOtherValues()
{
    PreferencesController::setPreferenceReloadMinutes(10);
    PreferencesController::setPreferenceAutoReload(false);
    PreferencesController::setPreferenceHistoricalData(3);
    PreferencesController::setPreferenceAlternateTableRows(false);
    PreferencesController::setPreferenceMagnitudeFilter(false);
    PreferencesController::setPreferenceMagnitudeFilterValue(2.7f);
    PreferencesController::setPreferenceMagnitudeWarning(6.5f);
    PreferencesController::setPreferenceDistanceWarning(250);
}

void verifyOtherValues()
{
    QCOMPARE(PreferencesController::preferenceReloadMinutes(), 10);
    QCOMPARE(PreferencesController::preferenceAutoReload(), false);
    QCOMPARE(PreferencesController::preferenceHistoricalData(), 3);
    QCOMPARE(PreferencesController::preferenceAlternateTableRows(), false);
    QCOMPARE(PreferencesController::preferenceMagnitudeFilter(), false);
    // Exactly the float nearest to 2.7, not a value that is merely close.
    QVERIFY(PreferencesController::preferenceMagnitudeFilterValue() == 2.7f);
    QCOMPARE(PreferencesController::preferenceMagnitudeWarning(), 6.5f);
    QCOMPARE(PreferencesController::preferenceDistanceWarning(), 250);
}

} // namespace

class tst_PreferencesStore final : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void firstRunReadsDefaults();
    void writeReadResetInOneRun();
    void valuesAndResetLastIntoLaterRuns();
    void settersUseTheStoredKeys();
    void directReadsByKeySeeWritesAtOnce();
    void resetWithNothingStoredChangesNothing();
    void positionSourceAsTheFileHoldsIt_data();
    void positionSourceAsTheFileHoldsIt();

private:
    QString m_path;
};

void tst_PreferencesStore::init()
{
    m_path = testsupport::useTemporarySettings();
    PreferencesController::registerDefaults();
}

void tst_PreferencesStore::firstRunReadsDefaults()
{
    verifyDefaults();
    QCOMPARE(PreferencesController::allKeys().size(), 8);
    for (const QString& key : PreferencesController::allKeys()) {
        QVERIFY2(!UserDefaults::standard().hasStoredValue(key), qPrintable(key));
    }
}

void tst_PreferencesStore::writeReadResetInOneRun()
{
    writeOtherValues();
    verifyOtherValues();

    PreferencesController::resetPreferences();
    verifyDefaults();

    PreferencesController::setPreferenceReloadMinutes(10);
    QCOMPARE(PreferencesController::preferenceReloadMinutes(), 10);
}

void tst_PreferencesStore::valuesAndResetLastIntoLaterRuns()
{
    writeOtherValues();
    reopen(m_path);
    verifyOtherValues();
    QVERIFY(fileText(m_path).contains("ZKVprefReloadMinutes=10"));

    PreferencesController::resetPreferences();
    reopen(m_path);
    verifyDefaults();
    for (const QString& key : PreferencesController::allKeys()) {
        QVERIFY2(!fileText(m_path).contains(key.toUtf8()), qPrintable(key));
    }
}

void tst_PreferencesStore::settersUseTheStoredKeys()
{
    // Earlier versions wrote these names; a renamed key would lose the user's settings.
    writeOtherValues();
    UserDefaults& defaults = UserDefaults::standard();
    QCOMPARE(defaults.integerForKey(QStringLiteral("ZKVprefReloadMinutes")), 10);
    QCOMPARE(defaults.boolForKey(QStringLiteral("ZKVprefAutoReload")), false);
    QCOMPARE(defaults.integerForKey(QStringLiteral("ZKVprefHistoricalData")), 3);
    QCOMPARE(defaults.boolForKey(QStringLiteral("ZKVprefAlternateTableRows")), false);
    QCOMPARE(defaults.boolForKey(QStringLiteral("ZKVprefMagnitudeFiter")), false);
    QCOMPARE(defaults.floatForKey(QStringLiteral("ZKVprefMagnitudeValue")), 2.7f);
    QCOMPARE(defaults.floatForKey(QStringLiteral("ZKVprefMagnitudeWarningValue")), 6.5f);
    QCOMPARE(defaults.integerForKey(QStringLiteral("ZKVprefDistanceWarning")), 250);
    QVERIFY(!defaults.hasStoredValue(QStringLiteral("ZKVprefMagnitudeFilter")));
}

void tst_PreferencesStore::directReadsByKeySeeWritesAtOnce()
{
    UserDefaults& defaults = UserDefaults::standard();
    const QString warning = QStringLiteral("ZKVprefMagnitudeWarningValue");
    const QString distance = QStringLiteral("ZKVprefDistanceWarning");
    QCOMPARE(defaults.valueForKey(warning).toFloat(), 5.0f);
    QCOMPARE(defaults.valueForKey(distance).toLongLong(), 1000);

    PreferencesController::setPreferenceMagnitudeWarning(7.25f);
    PreferencesController::setPreferenceDistanceWarning(42);

    QCOMPARE(defaults.valueForKey(warning).toFloat(), 7.25f);
    QCOMPARE(defaults.valueForKey(distance).toLongLong(), 42);
}

void tst_PreferencesStore::resetWithNothingStoredChangesNothing()
{
    UserDefaults& defaults = UserDefaults::standard();
    defaults.setInteger(7, QStringLiteral("SomethingElse"));
    QVERIFY(defaults.synchronize());
    const QByteArray before = fileText(m_path);
    QVERIFY(!before.isEmpty());

    PreferencesController::resetPreferences();
    QVERIFY(defaults.synchronize());

    verifyDefaults();
    QCOMPARE(defaults.integerForKey(QStringLiteral("SomethingElse")), 7);
    QCOMPARE(fileText(m_path), before);
}

// The position source as a user may write it into the file by hand, quoted or not.
void tst_PreferencesStore::positionSourceAsTheFileHoldsIt_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("text");
    QTest::newRow("fixed, without quotes")
        << QByteArray("TremlaPositionSource=fixed:61.2,-149.9") << "fixed:61.2,-149.9";
    QTest::newRow("fixed, quoted")
        << QByteArray("TremlaPositionSource=\"fixed:61.2,-149.9\"") << "fixed:61.2,-149.9";
    QTest::newRow("fixed, a space after the comma")
        << QByteArray("TremlaPositionSource=fixed:61.2, -149.9") << "fixed:61.2,-149.9";
    QTest::newRow("off") << QByteArray("TremlaPositionSource=off") << "off";
    QTest::newRow("nothing stored") << QByteArray("Other=1") << "";
}

void tst_PreferencesStore::positionSourceAsTheFileHoldsIt()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, text);
    {
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[General]\n" + line + "\n");
    }
    reopen(m_path);
    QCOMPARE(PreferencesStore::positionSourceText(), text);
    if (text.startsWith(QLatin1String("fixed:"))) {
        const auto source = platform::parsePositionSource(text, nullptr);
        QVERIFY(source);
        QCOMPARE(source->fixed.latitude, 61.2);
        QCOMPARE(source->fixed.longitude, -149.9);
    }
}

QTEST_GUILESS_MAIN(tst_PreferencesStore)
#include "tst_PreferencesStore.moc"
