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
    void garbageFileNeverCrashes();
    void unreadableFileNeverCrashes();
    void fileNotReadFaithfullyIsNeverWritten_data();
    void fileNotReadFaithfullyIsNeverWritten();
    void unreadableFileIsNeverWritten();
    void wrongKindsSurviveARewrite();
    void folderThatCannotBeWrittenKeepsChangesForTheRun();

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

void tst_UserDefaults::garbageFileNeverCrashes()
{
    const QString path = freshPath();
    static const char head[] = "[\0\xff\xfe=\n[[[]]\n=\n\\\\\\\n@Variant(\0\0\0\x7f\0\0\0\x01)\n"
                               "Count=@Variant(\x01";
    QByteArray garbage(head, sizeof(head) - 1);
    for (int i = 0; i < 4096; ++i) {
        garbage.append(static_cast<char>((i * 7919) % 256));
    }
    writeFile(path, garbage);

    UserDefaults defaults(path);
    defaults.registerDefaults(registered());
    QCOMPARE(defaults.integerForKey(countKey), 30);
    QCOMPARE(defaults.boolForKey(flagKey), false);
    QCOMPARE(defaults.floatForKey(levelKey), 2.5f);
    defaults.valueForKey(countKey);

    defaults.setInteger(3, countKey);
    QCOMPARE(defaults.integerForKey(countKey), 3);
    defaults.synchronize();
}

void tst_UserDefaults::unreadableFileNeverCrashes()
{
    // A folder where the file should be: it can be neither read nor written (even by root).
    const QString path = freshPath();
    QVERIFY(QDir().mkpath(path));

    UserDefaults defaults(path);
    defaults.registerDefaults(registered());
    QCOMPARE(defaults.integerForKey(countKey), 30);
    QCOMPARE(defaults.floatForKey(levelKey), 2.5f);

    defaults.setInteger(3, countKey);
    QCOMPARE(defaults.integerForKey(countKey), 3);
    QVERIFY(!defaults.synchronize());
}

void tst_UserDefaults::fileNotReadFaithfullyIsNeverWritten_data()
{
    // Each file holds Count=12 in a readable line, and something the INI reader cannot take in
    // whole; a rewrite would drop or mangle that part.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<qint64>("count"); // what Count reads in this run

    QTest::newRow("a line without =")
        << QByteArray("[General]\nCount=12\nFlag true\n") << qint64(12);
    QTest::newRow("a # comment") << QByteArray("# mine\n[General]\nCount=12\n") << qint64(12);
    QTest::newRow("section cut short") << QByteArray("[General]\nCount=12\n[Gen") << qint64(12);
    QTest::newRow("key cut short") << QByteArray("[General]\nCount=12\nLev") << qint64(12);
    QTest::newRow("a value Qt cannot decode")
        << QByteArray("[General]\nCount=12\nLevel=@Variant(\\0\\0\\0\\x7f\\0\\0)\n") << qint64(12);
    QTest::newRow("an invalid value")
        << QByteArray("[General]\nCount=12\nLevel=@Invalid()\n") << qint64(12);
    QTest::newRow("Latin-1 text") << QByteArray("[General]\nCount=12\nPlace=caf\xe9\n")
                                  << qint64(12);
    QTest::newRow("UTF-8 cut in a character")
        << QByteArray("[General]\nCount=12\nPlace=caf\xc3") << qint64(12);
    QTest::newRow("a NUL byte") << QByteArray("[General]\nCount=12\nFlag=1\0\n", 27) << qint64(12);
    QTest::newRow("a byte-order mark")
        << QByteArray("\xef\xbb\xbf[General]\nCount=12\n") << qint64(12);
}

void tst_UserDefaults::fileNotReadFaithfullyIsNeverWritten()
{
    QFETCH(QByteArray, text);
    QFETCH(qint64, count);
    const QString path = freshPath();
    writeFile(path, text);
    {
        UserDefaults defaults(path);
        defaults.registerDefaults(registered());
        QVERIFY(!defaults.writesFile());
        QCOMPARE(defaults.integerForKey(countKey), count);
        QCOMPARE(defaults.floatForKey(levelKey), 2.5f);

        // Changes apply for the run...
        defaults.setInteger(99, countKey);
        defaults.setFloat(7.25f, levelKey);
        defaults.removeObjectForKey(flagKey);
        QCOMPARE(defaults.integerForKey(countKey), 99);
        QCOMPARE(defaults.floatForKey(levelKey), 7.25f);
        QCOMPARE(defaults.boolForKey(flagKey), false);
        QVERIFY(!defaults.synchronize());
        // ...also through the event loop, where QSettings would write on its own.
        QCoreApplication::processEvents();
    }
    // ...and the user's file is exactly as it was.
    QCOMPARE(fileText(path), text);
}

void tst_UserDefaults::unreadableFileIsNeverWritten()
{
    const QString path = freshPath();
    const QByteArray text = "[General]\nCount=12\n";
    writeFile(path, text);
    QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    if (QFile file(path); file.open(QIODevice::ReadOnly)) {
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QSKIP("permissions do not keep this user from reading (root)");
    }
    {
        UserDefaults defaults(path);
        defaults.registerDefaults(registered());
        QVERIFY(!defaults.writesFile());
        QCOMPARE(defaults.integerForKey(countKey), 30);
        defaults.setInteger(5, countKey);
        QCOMPARE(defaults.integerForKey(countKey), 5);
        QVERIFY(!defaults.synchronize());
    }
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QCOMPARE(fileText(path), text);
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

void tst_UserDefaults::folderThatCannotBeWrittenKeepsChangesForTheRun()
{
    // A plain file where the folder should be: no one can create anything below it.
    const QString blocker = freshPath();
    writeFile(blocker, "not a folder");
    const QString path = blocker + QStringLiteral("/tremla/settings.conf");
    {
        UserDefaults defaults(path);
        defaults.registerDefaults(registered());
        QCOMPARE(defaults.integerForKey(countKey), 30);
        defaults.setInteger(8, countKey);
        defaults.setBool(true, flagKey);
        QVERIFY(!defaults.synchronize());
        QCoreApplication::processEvents();
        QCOMPARE(defaults.integerForKey(countKey), 8);
        QCOMPARE(defaults.boolForKey(flagKey), true);
        QVERIFY(!defaults.synchronize());
    }
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(fileText(blocker), QByteArray("not a folder"));
}

QTEST_GUILESS_MAIN(tst_UserDefaults)
#include "tst_UserDefaults.moc"
