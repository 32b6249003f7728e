#include "platform/UserDefaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>
#include <memory>

using platform::UserDefaults;

namespace {

const QString countKey = QStringLiteral("Count");
const QString flagKey = QStringLiteral("Flag");
const QString levelKey = QStringLiteral("Level");

// Defaults that differ from what a careless conversion of bad text gives (0, true, 0.0).
QVariantMap registered()
{
    return {{countKey, QVariant::fromValue<qint32>(30)},
            {flagKey, false},
            {levelKey, QVariant::fromValue(2.5f)}};
}

QByteArray fileText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(text), text.size());
}

} // namespace

class tst_UserDefaults final : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void registeredValuesAnswerUnsetKeysAndAreNotStored();
    void typedValuesReadBack();
    void valueForKey();
    void removeBringsRegisteredValueBack();
    void valuesPersistIntoNewStore();
    void wrongKindInFileGivesRegisteredDefault_data();
    void wrongKindInFileGivesRegisteredDefault();
    void keysBeforeAnySectionAreRead();
    void unusableSettingsNeverCrash_data();
    void unusableSettingsNeverCrash();
    void fileNotReadFaithfullyIsSetAsideWhole_data();
    void fileNotReadFaithfullyIsSetAsideWhole();
    void aSecondSetAsideKeepsTheFirst();
    void wrongKindsSurviveARewrite();

private:
    QString freshPath() { return m_dir->filePath(QStringLiteral("s%1.conf").arg(++m_count)); }

    std::unique_ptr<QTemporaryDir> m_dir;
    int m_count = 0;
};

void tst_UserDefaults::init()
{
    if (!m_dir) {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }
}

void tst_UserDefaults::registeredValuesAnswerUnsetKeysAndAreNotStored()
{
    const QString path = freshPath();
    {
        UserDefaults defaults(path);
        defaults.registerDefaults(registered());
        QCOMPARE(defaults.integerForKey(countKey), 30);
        QCOMPARE(defaults.boolForKey(flagKey), false);
        QCOMPARE(defaults.floatForKey(levelKey), 2.5f);
        QVERIFY(!defaults.hasStoredValue(countKey));

        // Something else is stored, so the file is really written.
        defaults.setInteger(1, QStringLiteral("Other"));
        QVERIFY(defaults.synchronize());
    }
    const QByteArray text = fileText(path);
    QVERIFY2(text.contains("Other"), text.constData());
    QVERIFY2(!text.contains("Count") && !text.contains("Flag") && !text.contains("Level"),
             text.constData());

    // Registered defaults live in the process only.
    UserDefaults again(path);
    QCOMPARE(again.integerForKey(countKey), 0);
    QVERIFY(!again.valueForKey(countKey).isValid());
}

void tst_UserDefaults::typedValuesReadBack()
{
    UserDefaults defaults(freshPath());
    defaults.registerDefaults(registered());

    const qint64 big = 9'000'000'123LL; // beyond 32 bits
    defaults.setInteger(big, countKey);
    QCOMPARE(defaults.integerForKey(countKey), big);
    defaults.setInteger(std::numeric_limits<qint64>::min(), countKey);
    QCOMPARE(defaults.integerForKey(countKey), std::numeric_limits<qint64>::min());

    defaults.setBool(true, flagKey);
    QCOMPARE(defaults.boolForKey(flagKey), true);
    defaults.setBool(false, flagKey);
    QCOMPARE(defaults.boolForKey(flagKey), false);
    QVERIFY(defaults.hasStoredValue(flagKey));

    for (const float value : {2.7f, 0.1f, -3.25f, 1.0e-7f, 3.4e38f}) {
        defaults.setFloat(value, levelKey);
        QCOMPARE(defaults.floatForKey(levelKey), value);
    }
}

void tst_UserDefaults::valueForKey()
{
    UserDefaults defaults(freshPath());
    defaults.registerDefaults(registered());

    QCOMPARE(defaults.valueForKey(levelKey).toFloat(), 2.5f);
    QCOMPARE(defaults.valueForKey(countKey).toLongLong(), 30);
    QVERIFY(!defaults.valueForKey(QStringLiteral("Unknown")).isValid());

    defaults.setFloat(6.5f, levelKey);
    defaults.setInteger(250, countKey);
    QCOMPARE(defaults.valueForKey(levelKey).toFloat(), 6.5f);
    QCOMPARE(defaults.valueForKey(countKey).toLongLong(), 250);
}

void tst_UserDefaults::removeBringsRegisteredValueBack()
{
    UserDefaults defaults(freshPath());
    defaults.registerDefaults(registered());
    defaults.setInteger(5, countKey);
    defaults.setBool(true, flagKey);

    defaults.removeObjectForKey(countKey);
    defaults.removeObjectForKey(flagKey);
    defaults.removeObjectForKey(QStringLiteral("NeverSet"));

    QCOMPARE(defaults.integerForKey(countKey), 30);
    QCOMPARE(defaults.boolForKey(flagKey), false);
    QVERIFY(!defaults.hasStoredValue(countKey));
}

void tst_UserDefaults::valuesPersistIntoNewStore()
{
    const QString path = freshPath();
    {
        UserDefaults defaults(path);
        defaults.setInteger(12, countKey);
        defaults.setBool(true, flagKey);
        defaults.setFloat(2.7f, levelKey);
        QVERIFY(defaults.synchronize());
        QVERIFY(fileText(path).contains("Count=12"));
        defaults.setInteger(13, countKey); // written out when the store goes away
    }
    QVERIFY(fileText(path).contains("Count=13"));

    UserDefaults again(path);
    again.registerDefaults(registered());
    QCOMPARE(again.integerForKey(countKey), 13);
    QCOMPARE(again.boolForKey(flagKey), true);
    QCOMPARE(again.floatForKey(levelKey), 2.7f);
}

void tst_UserDefaults::wrongKindInFileGivesRegisteredDefault_data()
{
    QTest::addColumn<QByteArray>("count");
    QTest::addColumn<QByteArray>("flag");
    QTest::addColumn<QByteArray>("level");
    QTest::addColumn<qint64>("expectedCount");
    QTest::addColumn<bool>("expectedFlag");
    QTest::addColumn<float>("expectedLevel");

    QTest::newRow("good values") << QByteArray("42") << QByteArray("true") << QByteArray("4.25")
                                 << qint64(42) << true << 4.25f;
    QTest::newRow("words") << QByteArray("abc") << QByteArray("abc") << QByteArray("abc")
                           << qint64(30) << false << 2.5f;
    QTest::newRow("empty") << QByteArray("") << QByteArray("") << QByteArray("") << qint64(30)
                           << false << 2.5f;
    QTest::newRow("trailing junk") << QByteArray("12abc") << QByteArray("1x") << QByteArray("2.5.1")
                                   << qint64(30) << false << 2.5f;
    QTest::newRow("lists") << QByteArray("3, 5") << QByteArray("true, false") << QByteArray("2,7")
                           << qint64(30) << false << 2.5f;
    QTest::newRow("beyond range") << QByteArray("99999999999999999999") << QByteArray("maybe")
                                  << QByteArray("1e300") << qint64(30) << false << 2.5f;
    QTest::newRow("negative beyond range") << QByteArray("-1e30") << QByteArray("-")
                                           << QByteArray("-1e300") << qint64(30) << false << 2.5f;
    QTest::newRow("numbers of another kind")
        << QByteArray("7.9") << QByteArray("1") << QByteArray("3") << qint64(7) << true << 3.0f;
}

void tst_UserDefaults::wrongKindInFileGivesRegisteredDefault()
{
    QFETCH(QByteArray, count);
    QFETCH(QByteArray, flag);
    QFETCH(QByteArray, level);
    const QString path = freshPath();
    writeFile(path, "[General]\nCount=" + count + "\nFlag=" + flag + "\nLevel=" + level + "\n");

    UserDefaults defaults(path);
    defaults.registerDefaults(registered());

    QTEST(defaults.integerForKey(countKey), "expectedCount");
    QTEST(defaults.boolForKey(flagKey), "expectedFlag");
    QTEST(defaults.floatForKey(levelKey), "expectedLevel");
}

void tst_UserDefaults::keysBeforeAnySectionAreRead()
{
    // What a user typing the file by hand most likely writes.
    const QString path = freshPath();
    writeFile(path, "ZKVprefReloadMinutes=abc\nZKVprefDistanceWarning=250\n");

    UserDefaults defaults(path);
    defaults.registerDefaults({{QStringLiteral("ZKVprefReloadMinutes"), 30},
                               {QStringLiteral("ZKVprefDistanceWarning"), 1000}});

    QCOMPARE(defaults.integerForKey(QStringLiteral("ZKVprefReloadMinutes")), 30);
    QCOMPARE(defaults.integerForKey(QStringLiteral("ZKVprefDistanceWarning")), 250);
}

namespace {
enum class Unusable
{
    Garbage,      // bytes that are no settings text at all
    FolderAtFile, // a folder where the file must go: it can be neither read nor written
    FileAtFolder, // a plain file where the folder must be: nothing can be made below it
};
} // namespace

void tst_UserDefaults::unusableSettingsNeverCrash_data()
{
    // Made so that no permission is involved: they hold for root as for anyone.
    QTest::addColumn<int>("unusable");
    QTest::addColumn<bool>("saves");
    QTest::newRow("garbage") << int(Unusable::Garbage) << true;
    QTest::newRow("a folder where the file must go") << int(Unusable::FolderAtFile) << false;
    QTest::newRow("a file where the folder must be") << int(Unusable::FileAtFolder) << false;
}

void tst_UserDefaults::unusableSettingsNeverCrash()
{
    QFETCH(int, unusable);
    QFETCH(bool, saves);
    QString path = freshPath();
    QByteArray kept;
    switch (static_cast<Unusable>(unusable)) {
    case Unusable::Garbage: {
        static const char head[] =
            "[\0\xff\xfe=\n[[[]]\n=\n\\\\\\\n@Variant(\0\0\0\x7f\0\0\0\x01)\n"
            "Count=@Variant(\x01";
        kept = QByteArray(head, sizeof(head) - 1);
        for (int i = 0; i < 4096; ++i) {
            kept.append(static_cast<char>((i * 7919) % 256));
        }
        writeFile(path, kept);
        break;
    }
    case Unusable::FolderAtFile:
        QVERIFY(QDir().mkpath(path));
        break;
    case Unusable::FileAtFolder:
        kept = "not a folder";
        writeFile(path, kept);
        path += QStringLiteral("/tremla/settings.conf");
        break;
    }
    QString aside;
    {
        UserDefaults defaults(path);
        defaults.registerDefaults(registered());
        QCOMPARE(defaults.integerForKey(countKey), 30);
        QCOMPARE(defaults.boolForKey(flagKey), false);
        QCOMPARE(defaults.floatForKey(levelKey), 2.5f);
        aside = defaults.setAsideUnreadableFile();

        // Changes apply for the run in any case, also through the event loop.
        defaults.setInteger(3, countKey);
        defaults.setBool(true, flagKey);
        QCOMPARE(defaults.synchronize(), saves);
        QCoreApplication::processEvents();
        QCOMPARE(defaults.integerForKey(countKey), 3);
        QCOMPARE(defaults.boolForKey(flagKey), true);
    }
    switch (static_cast<Unusable>(unusable)) {
    case Unusable::Garbage:
        // Kept whole beside a fresh file, which holds the changes.
        QCOMPARE(fileText(aside), kept);
        QCOMPARE(UserDefaults(path).integerForKey(countKey), 3);
        break;
    case Unusable::FolderAtFile:
        QVERIFY(aside.isEmpty());
        QVERIFY(QFileInfo(path).isDir());
        QVERIFY(QDir(path).isEmpty());
        break;
    case Unusable::FileAtFolder:
        QVERIFY(aside.isEmpty());
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(fileText(path.section(QLatin1Char('/'), 0, -3)), kept);
        break;
    }
}

void tst_UserDefaults::fileNotReadFaithfullyIsSetAsideWhole_data()
{
    // Each file holds Count=12 in a readable line, and something the INI reader cannot take in
    // whole; a rewrite in place would drop or mangle that part.
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("a line without =") << QByteArray("[General]\nCount=12\nFlag true\n");
    QTest::newRow("a # comment") << QByteArray("# mine\n[General]\nCount=12\n");
    QTest::newRow("section cut short") << QByteArray("[General]\nCount=12\n[Gen");
    QTest::newRow("key cut short") << QByteArray("[General]\nCount=12\nLev");
    QTest::newRow("a value Qt cannot decode")
        << QByteArray("[General]\nCount=12\nLevel=@Variant(\\0\\0\\0\\x7f\\0\\0)\n");
    QTest::newRow("an invalid value") << QByteArray("[General]\nCount=12\nLevel=@Invalid()\n");
    QTest::newRow("Latin-1 text") << QByteArray("[General]\nCount=12\nPlace=caf\xe9\n");
    QTest::newRow("UTF-8 cut in a character") << QByteArray("[General]\nCount=12\nPlace=caf\xc3");
    QTest::newRow("a NUL byte") << QByteArray("[General]\nCount=12\nFlag=1\0\n", 27);
    QTest::newRow("a byte-order mark") << QByteArray("\xef\xbb\xbf[General]\nCount=12\n");
}

void tst_UserDefaults::fileNotReadFaithfullyIsSetAsideWhole()
{
    QFETCH(QByteArray, text);
    const QString path = freshPath();
    writeFile(path, text);
    const QDate before = QDate::currentDate();
    QString aside;
    {
        UserDefaults defaults(path);
        defaults.registerDefaults(registered());
        // Until it is set aside the file is left as it is, and changes last for the run (the
        // command line reads settings and never writes them).
        QVERIFY(!defaults.writesFile());
        const QString other = QStringLiteral("Other");
        defaults.setInteger(99, other);
        QCOMPARE(defaults.integerForKey(other), qint64(99));
        QVERIFY(!defaults.synchronize());
        QCoreApplication::processEvents();
        QCOMPARE(fileText(path), text);

        aside = defaults.setAsideUnreadableFile();
        const QString prefix = path + QStringLiteral(".unreadable-");
        QVERIFY2(aside == prefix + before.toString(Qt::ISODate) ||
                     aside == prefix + QDate::currentDate().toString(Qt::ISODate),
                 qPrintable(aside));
        QVERIFY(defaults.writesFile());
        QVERIFY(defaults.setAsideUnreadableFile().isEmpty()); // once is enough
        // The user's file, every byte of it, is kept under the new name.
        QCOMPARE(fileText(aside), text);
        // What could be read stays, and a fresh file holds it.
        QCOMPARE(defaults.integerForKey(countKey), qint64(12));
        QCOMPARE(defaults.floatForKey(levelKey), 2.5f);
        QVERIFY2(fileText(path).contains("Count=12"), fileText(path).constData());
        QVERIFY2(fileText(path).contains("Other=99"), fileText(path).constData());

        // Changes are saved again.
        defaults.setFloat(7.25f, levelKey);
        QVERIFY(defaults.synchronize());
    }
    UserDefaults next(path);
    QVERIFY(next.writesFile());
    QVERIFY(next.setAsideUnreadableFile().isEmpty());
    QCOMPARE(next.integerForKey(countKey), qint64(12));
    QCOMPARE(next.floatForKey(levelKey), 7.25f);
    QCOMPARE(fileText(aside), text);
}

void tst_UserDefaults::aSecondSetAsideKeepsTheFirst()
{
    const QString path = freshPath();
    QStringList asides;
    for (const QByteArray& text :
         {QByteArray("[General]\nCount=1\n[Gen"), QByteArray("[General]\nCount=2\n[Gen")}) {
        writeFile(path, text);
        UserDefaults defaults(path);
        asides << defaults.setAsideUnreadableFile();
    }
    QCOMPARE(asides.size(), 2);
    QVERIFY(asides[0] != asides[1]);
    QVERIFY2(asides[1].startsWith(asides[0]), qPrintable(asides[1]));
    QCOMPARE(fileText(asides[0]), QByteArray("[General]\nCount=1\n[Gen"));
    QCOMPARE(fileText(asides[1]), QByteArray("[General]\nCount=2\n[Gen"));
}

void tst_UserDefaults::wrongKindsSurviveARewrite()
{
    // Text of the wrong kind is read faithfully (as text), so the file is written; what the
    // user typed is kept word for word.
    const QString path = freshPath();
    writeFile(path, "[General]\nCount=abc\nFlag=maybe\nLevel=1e300\n");
    {
        UserDefaults defaults(path);
        defaults.registerDefaults(registered());
        QVERIFY(defaults.writesFile());
        QCOMPARE(defaults.integerForKey(countKey), 30);
        QCOMPARE(defaults.boolForKey(flagKey), false);
        QCOMPARE(defaults.floatForKey(levelKey), 2.5f);
        QVERIFY(defaults.synchronize());
        QCOMPARE(fileText(path), QByteArray("[General]\nCount=abc\nFlag=maybe\nLevel=1e300\n"));
        defaults.setInteger(4, QStringLiteral("Other"));
        QVERIFY(defaults.synchronize());
    }
    const QByteArray text = fileText(path);
    for (const char* line : {"Count=abc\n", "Flag=maybe\n", "Level=1e300\n", "Other=4\n"}) {
        QVERIFY2(text.contains(line), text.constData());
    }
}

QTEST_GUILESS_MAIN(tst_UserDefaults)
#include "tst_UserDefaults.moc"
