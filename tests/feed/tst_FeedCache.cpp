// The saved copies of feed documents: what comes back is what was saved or nothing, a damaged
// file is removed, only the addresses used last are kept, and a writer killed in the middle
// leaves the old document whole.
#include "feed/FeedCache.h"

#include "TestEnvironment.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

// The part "2.5_day" matters beyond this line: a row of damagedCopyIsRemoved_data looks for that
// text inside the saved file and swaps it, so another name here needs the same change there.
const QUrl dayFeed(QStringLiteral("https://feed.test/summary/2.5_day.geojson"));
const QUrl weekFeed(QStringLiteral("https://feed.test/summary/2.5_week.geojson"));

platform::Date at(double secondsSince1970)
{
    return platform::Date::fromSecondsSince1970(secondsSince1970);
}

// Gives a different address for each number, over plain http, so saving these also shows that
// https is not required.
QUrl numbered(int n)
{
    return QUrl(QStringLiteral("http://feed.test/%1.geojson").arg(n));
}

// The pattern wants names that end in ".feed". A stray such as "x.feed.Ab12Cd" is therefore not
// counted, which lets tests tell finished copies from leftovers.
QStringList feedFiles(const QString& directory)
{
    return QDir(directory).entryList({QStringLiteral("*.feed")}, QDir::Files);
}

// Reads the whole file, lets change edit the bytes in memory and writes them back under the same
// name. A failed QVERIFY in here returns from this helper, not from the test that called it.
void rewrite(const QString& path, const std::function<void(QByteArray&)>& change)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    change(bytes);
    // Truncating matters when the change made the bytes fewer: otherwise the old tail would remain
    // and "cut short" would leave the file at its former length.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

class TestFeedCache final : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // A folder inside the temporary one that nobody has made yet, so the first save of a test also
    // has to create it.
    QString folder() const { return m_dir->filePath(QStringLiteral("feeds")); }

private slots:
    void initTestCase() { testsupport::useTemporarySettings(); }
    void init()
    {
        // Qt Test calls init before each test function and each data row, so every row starts
        // without copies. Assigning the new folder destroys the previous QTemporaryDir, which
        // removes its files.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    // The last row passes its length, 36, because the text holds a zero byte at index 34. Built
    // from a plain C string, the body would stop there and lose its last two bytes.
    void copyComesBackAsSaved_data()
    {
        QTest::addColumn<QByteArray>("etag");
        QTest::addColumn<QByteArray>("lastModified");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("both validators")
            << QByteArray("\"abc\"") << QByteArray("Tue, 02 Jan 2001 03:40:00 GMT")
            << QByteArray(R"({"type":"FeatureCollection","features":[]})");
        QTest::newRow("no validators, empty body") << QByteArray() << QByteArray() << QByteArray();
        // Bytes of the header's own form inside the body are the body's.
        QTest::newRow("body that looks like a header")
            << QByteArray("W/\"x\"") << QByteArray()
            << QByteArray("\n\nurl http://elsewhere/\nlength 3\n\n\0\xff", 36);
    }
    void copyComesBackAsSaved()
    {
        QFETCH(QByteArray, etag);
        QFETCH(QByteArray, lastModified);
        QFETCH(QByteArray, body);
        const FeedCache cache(folder());
        QVERIFY(cache.save(dayFeed, etag, lastModified, body, at(1767225600.5)));
        // A second address is saved after the first and before anything is loaded, so the checks
        // below fail if both copies share one file or the later save replaces the earlier.
        QVERIFY(cache.save(weekFeed, "\"other\"", {}, "another document", at(1767225000)));

        const std::optional<FeedCache::Entry> entry = cache.load(dayFeed);
        QVERIFY(entry);
        QCOMPARE(entry->url, dayFeed);
        QCOMPARE(entry->etag, etag);
        QCOMPARE(entry->lastModified, lastModified);
        QCOMPARE(entry->body, body);
        // QCOMPARE allows doubles a relative difference of about 1e-12, here some 0.002 seconds,
        // so a copy that dropped the half second would still be caught.
        QCOMPARE(entry->savedAt.secondsSince1970, 1767225600.5);
        QCOMPARE(cache.load(weekFeed)->body, QByteArray("another document"));

        // The server's 304 moves the moment on and leaves the document.
        cache.confirm(dayFeed, at(1767229200));
        // 3600 seconds after the moment of the save. The entry is loaded afresh, so the new moment
        // must have reached what load reads.
        QCOMPARE(cache.load(dayFeed)->savedAt.secondsSince1970, 1767229200.0);
        QCOMPARE(cache.load(dayFeed)->body, body);
    }

    void folderIsUnderTheCacheHome()
    {
        const QByteArray saved = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", m_dir->path().toLocal8Bit());
        const QString directory = FeedCache::defaultDirectory();
        QVERIFY(FeedCache().save(dayFeed, {}, {}, "[]", at(0)));
        // Put back before the two comparisons, because a failing QCOMPARE leaves the function at
        // once and later tests would then run with this test's cache folder.
        qputenv("XDG_CACHE_HOME", saved);
        QCOMPARE(directory, m_dir->filePath(QStringLiteral("Tremla/feeds")));
        QCOMPARE(feedFiles(directory).size(), 1);
    }

    // The limit counts bytes of the body and is inclusive: with a limit of 10, the ten bytes
    // "0123456789" are saved and the eleven of "0123456789A" are refused.
    void onlyDocumentsOfTheWebWithinTheLimit()
    {
        const FeedCache cache(folder(), 10);
        QVERIFY(cache.save(dayFeed, {}, {}, "0123456789", at(0)));
        // Too large: nothing is written, the copy before stays.
        QVERIFY(!cache.save(dayFeed, {}, {}, "0123456789A", at(1)));
        QCOMPARE(cache.load(dayFeed)->body, QByteArray("0123456789"));
        // A local file is its own copy.
        const QUrl local = QUrl::fromLocalFile(m_dir->filePath(QStringLiteral("2.5_day.geojson")));
        QVERIFY(!cache.save(local, {}, {}, "[]", at(0)));
        QVERIFY(!cache.load(local));
        QCOMPARE(feedFiles(folder()).size(), 1);
    }

    void damagedCopyIsRemoved_data()
    {
        QTest::addColumn<std::function<void(QByteArray&)>>("damage");
        using Damage = std::function<void(QByteArray&)>;
        QTest::newRow("cut short") << Damage([](QByteArray& b) { b.chop(1); });
        QTest::newRow("a byte more") << Damage([](QByteArray& b) { b.append('}'); });
        // The body ends in "[]}", so the third byte from the end is the '['. Turning it into '7'
        // keeps the length, and a check of the length alone would not notice.
        QTest::newRow("a body byte changed")
            << Damage([](QByteArray& b) { b[b.size() - 3] = '7'; });
        QTest::newRow("no header of ours") << Damage([](QByteArray& b) { b[0] = 't'; });
        QTest::newRow("header without its end")
            << Damage([](QByteArray& b) { b.replace("\n\n", "\n"); });
        QTest::newRow("length not a number")
            << Damage([](QByteArray& b) { b.replace("length ", "length x"); });
        // The replacement is as long as the text it replaces and the file keeps its name, so what
        // gives the copy away is the address written inside it.
        QTest::newRow("another address's copy")
            << Damage([](QByteArray& b) { b.replace("2.5_day", "4.5_day"); });
        QTest::newRow("empty") << Damage([](QByteArray& b) { b.clear(); });
    }
    void damagedCopyIsRemoved()
    {
        QFETCH(std::function<void(QByteArray&)>, damage);
        const FeedCache cache(folder());
        QVERIFY(cache.save(dayFeed, "\"a\"", {}, R"({"type":"FeatureCollection","features":[]})",
                           at(0)));
        // The path comes from the cache itself, so the damage hits the very file that load opens
        // next.
        rewrite(cache.filePath(dayFeed), damage);
        QVERIFY(!cache.load(dayFeed));
        QVERIFY(!QFileInfo::exists(cache.filePath(dayFeed)));
    }

    void oversizedOrFolderInItsPlaceIsRemoved()
    {
        // 200 bytes fit the default limit but not the limit of 100 used below. The file is sound,
        // and its size is the one reason to refuse it.
        QVERIFY(FeedCache(folder()).save(dayFeed, {}, {}, QByteArray(200, 'x'), at(0)));
        // Read with a lower limit, as a run with a smaller body limit would.
        const FeedCache smaller(folder(), 100);
        QVERIFY(!smaller.load(dayFeed));
        QVERIFY(!QFileInfo::exists(smaller.filePath(dayFeed)));

        // Makes a folder where the copy's file belongs. Load has to clear it away, or the save
        // that follows could not put its file there.
        QVERIFY(QDir().mkpath(smaller.filePath(weekFeed)));
        QVERIFY(!smaller.load(weekFeed));
        QVERIFY(!QFileInfo::exists(smaller.filePath(weekFeed)));
        QVERIFY(smaller.save(weekFeed, {}, {}, "[]", at(0)));
        QCOMPARE(smaller.load(weekFeed)->body, QByteArray("[]"));
    }

    // Fills the cache to its maximum with moments 1000, 1001 and so on. Confirming number 0 at
    // 2000 leaves number 1, with 1001, as the oldest, so the extra save at 2001 pushes that one
    // out. The maximum must stay below 100, or number 99 would no longer be a new address.
    void keepsTheAddressesUsedLast()
    {
        const FeedCache cache(folder());
        for (int n = 0; n < FeedCache::maximumAddresses; ++n) {
            QVERIFY(cache.save(numbered(n), {}, {}, QByteArray::number(n), at(1000 + n)));
        }
        // The oldest is used again; the next oldest is then the least recently used.
        cache.confirm(numbered(0), at(2000));
        QVERIFY(cache.save(numbered(99), {}, {}, "99", at(2001)));

        QCOMPARE(feedFiles(folder()).size(), FeedCache::maximumAddresses);
        QVERIFY(!cache.load(numbered(1)));
        QCOMPARE(cache.load(numbered(0))->body, QByteArray("0"));
        QCOMPARE(cache.load(numbered(2))->body, QByteArray("2"));
        QCOMPARE(cache.load(numbered(99))->body, QByteArray("99"));
    }

    // Where the system cannot make a nameless temporary file, a killed writer leaves a named
    // one; an old one goes with the next copy written, a young one may still be in use.
    void strayTemporaryFilesGoOnceOld()
    {
        const FeedCache cache(folder());
        QVERIFY(cache.save(dayFeed, {}, {}, "[]", at(0)));
        const QString old = cache.filePath(dayFeed) + QStringLiteral(".Ab12Cd");
        const QString young = cache.filePath(weekFeed) + QStringLiteral(".Ef34Gh");
        for (const QString& path : {old, young}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("half a docu");
        }
        // The file is opened again after its text was written and closed, because a later write
        // would set the modification time back to now.
        QFile file(old);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600),
                                 QFileDevice::FileModificationTime));
        file.close();

        // The sweep is part of save, whatever address is saved: this one is for the week feed, yet
        // the old leftover beside the day feed's copy goes.
        QVERIFY(cache.save(weekFeed, {}, {}, "{}", at(1)));
        QVERIFY(!QFile::exists(old));
        QVERIFY(QFile::exists(young));
        QCOMPARE(feedFiles(folder()).size(), 2);
    }

    // The expected letter says whose body must be found: the test fills the old document with 'o'
    // and the writer fills the new one with 'n'.
    void writerKilledLeavesOneWholeDocument_data()
    {
        QTest::addColumn<QString>("stopAt");
        QTest::addColumn<char>("expected");
        QTest::newRow("killed half-way through the body") << QStringLiteral("middle") << 'o';
        QTest::newRow("killed once the copy is in place") << QStringLiteral("after") << 'n';
    }
    void writerKilledLeavesOneWholeDocument()
    {
        QFETCH(QString, stopAt);
        QFETCH(char, expected);
        constexpr qint64 size = 8 * 1024 * 1024;
        const FeedCache cache(folder());
        QVERIFY(cache.save(dayFeed, "\"old\"", {}, QByteArray(size, 'o'), at(1000)));

        QProcess writer;
        // The order is the one the writer's main expects: directory, address, size and where to
        // stop. Size is the same for both documents, so only the letters tell them apart.
        writer.start(QStringLiteral(TREMLA_FEED_CACHE_WRITER),
                     {folder(), dayFeed.toString(), QString::number(size), stopAt});
        QVERIFY(writer.waitForStarted());
        QByteArray said;
        // The macro evaluates its condition repeatedly, and said gathers the output because
        // "stopped" may arrive in pieces. A writer that has ended also finishes the wait, so a
        // start that went wrong does not cost the full 20 seconds.
        QTRY_VERIFY_WITH_TIMEOUT((said += writer.readAllStandardOutput()).contains("stopped") ||
                                     writer.state() == QProcess::NotRunning,
                                 20000);
        QVERIFY2(writer.state() == QProcess::Running, writer.readAllStandardError().constData());
        writer.kill(); // SIGKILL: nothing of the writer's runs any more
        QVERIFY(writer.waitForFinished());
        // A normal exit would mean that the writer got to its end before the kill and the test
        // proved nothing.
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);

        const std::optional<FeedCache::Entry> entry = cache.load(dayFeed);
        QVERIFY2(entry, "the copy must still read");
        QCOMPARE(entry->body.size(), size);
        // Counting the letter over the full length rules out a mixture: a file half new and half
        // old would give 4194304 instead of 8388608.
        QCOMPARE(entry->body.count(expected), size);
        // The validators must belong to the body found. An old body with the new etag would make a
        // server answer "not modified" for a document that is not here.
        QCOMPARE(entry->etag, expected == 'o' ? QByteArray("\"old\"") : QByteArray("\"new\""));
        // Whatever the killed writer left does not stand in the way of the next one.
        QVERIFY(cache.save(dayFeed, {}, {}, "next", at(3000)));
        QCOMPARE(cache.load(dayFeed)->body, QByteArray("next"));
    }
};

QTEST_GUILESS_MAIN(TestFeedCache)
#include "tst_FeedCache.moc"
